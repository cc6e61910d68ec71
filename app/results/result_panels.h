// result_panels.h - the panels of the result window: the panel rows and
// groups, the catalogue of groups by result kind (which rows in which order
// under which output item of the screen selection), the choice of the rows
// shown, the descriptor tables that say which block column holds which
// quantity, the curve panels and the support-reaction panels drawn from the
// selected result-table item.
#pragma once

#include "app/window/view_panels.h"

struct ResultBlock;
struct ResultTableItem;

// ---- rows and groups --------------------------------------------------------
// A group is the panel set of the result window, a row one of its panels
// (kind = visible flag, extent = height, start and end = top and bottom).
using ResultPanelRow = ViewPanel;
using ResultPanelGroup = ViewPanelSet;
using PanelDrawFn = void (*)(int x0, int y0, int x1, int y1);
using PanelSizeFn = int (*)();

struct PanelSelectionEntry {
    int item;       // output item of the screen selection; -1 never shown
    int required;   // result bits of the case's summary flags; -1 none
    int mask;       // option mask: the row needs (option word & ~mask) != 0
};

extern ResultPanelGroup LoadCasePanels, ActionPanels, ExtremisationPanels, LoadCollectivePanels,
    CheckSummaryPanels, CollectiveGroupPanels, AllChecksSummaryPanels, NoPanels;
// The system view's panel set of the drawn system.
extern ResultPanelGroup& SystemViewPanels;

// Visible flags of the group's rows from the selection table for the case of
// the member-point block (null: no block test); 1 when a row is shown.
int Select_Panel_Rows(ResultPanelGroup* group, const PanelSelectionEntry* table, int length,
                      const ResultBlock* block, int icase);
// Height of a curve row: 90 x the "Grenzlinien" factor, at least 60.
int Size_Curve_Panel();
// The option word of the global options (bit 0x10 warping torsion, bit
// 0x10000000 Wagner effect).
int Global_Option_Word();

// ---- descriptor tables --------------------------------------------------------
struct ResultComponentDesc {
    int component;      // block column; -1 when the kind's blocks do not hold it
    int plot_flags;     // 0x6020, 0x6021 or 0x6022
    int link;           // link group (index of one member), -1 none
    const char* caption;
    const char* unit;   // null for dimensionless quantities
    double factor;
};

constexpr int ACTION_TABLE_SIZE = 39;
constexpr int COLLECTIVE_TABLE_SIZE = 49;
constexpr int ENVELOPE_TABLE_SIZE = 88;
constexpr int LOADCASE_TABLE_SIZE = 47;
constexpr int SUMMARY_TABLE_SIZE = 5;

const ResultComponentDesc* Action_Result_Table();
const ResultComponentDesc* Collective_Result_Table();
const ResultComponentDesc* Envelope_Result_Table();
const ResultComponentDesc* LoadCase_Result_Table();
const ResultComponentDesc* Summary_Result_Table();

// Widens [min, max] to the common span of the link group.
void Widen_Range_To_Link_Group(const ResultBlock* block, int icase, int own, int link,
                               const ResultComponentDesc* table, int count, double* min, double* max);

// Draw operations bound to table entries (the rows of the groups).
PanelDrawFn Item_Curve_Panel(int entry);
PanelDrawFn MinMax_Curve_Panel(int min_entry, int max_entry);   // caption from the entry
PanelDrawFn Stress_MinMax_Curve_Panel(int min_entry, int max_entry);
PanelDrawFn LoadCase_Curve_Panel(int entry);
PanelDrawFn Action_Curve_Panel(int entry);
void Draw_Item_Curve_Panel(int entry, int x0, int y0, int x1, int y1);
void Draw_MinMax_Curve_Panel(int min_entry, int max_entry, const char* caption, int x0, int y0, int x1, int y1);
// Entry e of the load-case table for the selected load case; entry e of the
// action table (minimum and maximum) for the selected action.
void Draw_LoadCase_Curve_Panel(int entry, int x0, int y0, int x1, int y1);
void Draw_Action_Curve_Panel(int entry, int x0, int y0, int x1, int y1);

// ---- support reactions ------------------------------------------------------
// Sources of the reaction rows.
enum ReactionSource { REACTION_LOADCASE, REACTION_COLLECTIVE, REACTION_ACTION, REACTION_ENVELOPE };
// Size and draw operations of quantity q (0 force X .. 6 bimoment) for a source.
PanelSizeFn Reaction_Panel_Size(int source, int quantity);
PanelDrawFn Reaction_Panel_Draw(int source, int quantity);
// The two value accessors of the reaction descriptors (user data: the
// descriptor): one value per support, or its minimum and maximum.
int Fill_Get_Value(int row, int sub, void* desc, double* x, double* value);
int Fill_Get_MinMax(int row, int sub, void* desc, double* x, double* values);
// What those operations do: fill the quantity's descriptor and answer the
// row's height (0 without support results); draw the bars with the caption.
int Size_Reaction_Panel(int source, int quantity);
void Draw_Reaction_Panel(int source, int quantity, int x0, int y0, int x1, int y1);

// The result family (x positions, values of one case) of a member-point block.
struct ResultFamily;
bool Block_Result_Family(const ResultBlock* block, int icase, ResultFamily* out);
