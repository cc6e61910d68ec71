// load.h - the application part of the action model's actions and load cases
// (what ties them to the drawing and picking), the kind tables through which
// the action model creates it, the load-type lookup, and the operations only
// the application can do: copying loads into another load case and splitting
// a span-wise load case into one load case per beam section.
//
// The application installs the tables at start-up:
//     Set_Lastfall_Default_Hooks(Get_Load_Model_Hooks());
#pragma once

#include <cstdio>

#include "brellib/loads/lload.h"
#include "brellib/loads/sload.h"

struct ActionExt {
    Einwirkung *einwirkung;  // null while the action is not yet made
    void *client;            // never set in this program
    int mouse;               // heading of the action in the system view
    PickArea *pick;
};

struct LoadCaseExt {
    Lastfall *lastfall;
    void *client;
    int mouse;               // tag of the load case in the system view
    PickArea *pick;
};

extern const KindOps ActionExtOps;
extern const KindOps LoadCaseExtOps;

// The action model's hooks with the tables of this module.
const Lastfall_Hooks *Get_Load_Model_Hooks(void);
// Point table for 1, line table for 2, null for any other kind.
const LoadTypeOps *Get_Load_Type_Ops(int kind);

// Table slots.
void *ActionExt_Create(void *einwirkung);
void ActionExt_Free(void *ext, const KindOps *table);
void *ActionExt_Read(FILE *file, void *einwirkung);
int ActionExt_Write(FILE *file, void *ext, const KindOps *table);
void *LoadCaseExt_Create(void *lastfall);
void LoadCaseExt_Free(void *ext, const KindOps *table);
void *LoadCaseExt_Read(FILE *file, void *lastfall);
int LoadCaseExt_Write(FILE *file, void *ext, const KindOps *table);
int LoadCaseExt_Expand(Lastfall *lastfall);

ActionExt *ActionExt_New_Empty(void);
LoadCaseExt *LoadCaseExt_New_Empty(void);

// Copies and splits; every new load is a master with its own value record.
int SLoad_Copy_To_LoadCase(const PointLoad *load, Lastfall *target);
int LLoad_Copy_To_LoadCase(const LineLoad *load, Lastfall *target);
void SLoad_Split_To_Sections(const PointLoad *load, Einwirkung *expanded);
void LLoad_Split_To_Sections(LineLoad *load, Einwirkung *expanded);

// Deletion from the application side (current action set and check group).
void Action_Ext_Delete(ActionExt *ext);
void LoadCase_Ext_Delete(LoadCaseExt *ext);
int Edit_LoadCase_in_Editor(LoadCaseExt *ext);
int Edit_Action_in_Editor(ActionExt *ext);
void Release_Action_Areas(void);

// ---- result selection list -------------------------------------------------
// The list of results in the result window, built from the result-item
// table.  An entry's object is its table item; its panel set is the item's
// panel group.
struct ResultTableItem;
struct ViewPanelSet;

struct ResultItem {
    int kind;                 // -1 empty, RESULT_ITEM_KIND for a table item
    int number;               // the table entry's case index, -1 when empty
    ResultTableItem *object;  // null when empty
    char *short_name;         // at most 39 characters
    char *long_name;          // at most 99 characters
};

// The result-item table hands its entries, their count and the list-content
// flag word over (bit 8: list the table's entries).
void Set_Result_Table_Entries(ResultTableItem *const *entries, int count, int flags);
// The result window's string list (-1 none) and whether the window shows it.
void Set_Result_List_Window(int stringlist, int shown, int *selected);
// Non-zero when the names were made, 0 when memory is short.
int Build_Result_Selection_List(void);
void Fill_Result_Selection_List(void);
int Result_Selection_Count(void);
int Selected_Result_Number(void);
int Selected_Result_Kind(void);
ResultTableItem *Selected_Result_Object(void);
// Panel group of the selected entry; null when the list is empty.
const ViewPanelSet *Selected_Result_Panels(void);
int Get_Result_Long_Name(char *buffer, int length, int index);
