// xeinw_tree.h - the action editor's tree under the root "Gesamte
// Belastung": actions with their folders and load cases, the imperfections
// and the load cases without action; the event function that shows the
// property panel of the selected entry; the icon colour tables; the sort of
// the action list by number.
#pragma once

#include "nachweise/actions/xeinw.h"

struct TreeView;
struct TreeViewItem;

// Image numbers of the tree's items (they also tell the item's kind).
enum XEinw_Tree_Image : int {
    XEINW_IMG_ACTION = 0,
    XEINW_IMG_LASTFALL = 1,
    XEINW_IMG_IMPERFEKTION = 2,
    XEINW_IMG_ROOT = 3,
    XEINW_IMG_UNASSIGNED_LASTFALL = 4,
    XEINW_IMG_FOLDER = 5,
    XEINW_IMG_IMPERF_GROUP = 7,
    XEINW_IMG_UNASSIGNED_GROUP = 8,
    XEINW_IMG_MARKED_LASTFALL = 9,
};

// Builds the tree from the model (a new tree view when asked or when there
// is none) and selects the item of the remembered selection.
void Build_Einwirk_Tree(int recreate);
TreeViewItem* Add_Ordner_Tree_Items(TreeView* tree, TreeViewItem* parent, XEinw_Lastfallordner* folder);
// Removes every item but the root and forgets the records' handles.
void Remove_XEinw_Tree_Items(int redraw);
void Reset_XEinw_Tree();
// Removes the tree view itself (the sheet ends).
void Delete_XEinw_Tree();
// The tree's event function: a selected item shows its panel; an opened or
// closed action or folder keeps its new state for the section.
int XEinw_Tree_Event(TreeView* tree, TreeViewItem* item, int flags, int extra);
// Shows (opens its branch) and selects an item.
void Show_XEinw_Tree_Item(TreeViewItem* item);
// Selects the visible item above (-1) or below (+1) the selected one and
// shows its panel; 0 when there is none.
int Step_XEinw_Tree_Selection(int direction);
void Sort_XEinw_Einwirkungen();

// Icon colour tables: palette indices, -1 for transparent.
int Get_XEinw_Colortable(int table, const int** entries, int* count);
int Get_XEinw_Colortable_1();
int Get_XEinw_Colortable_2();
int Get_XEinw_Colortable_3();
int Get_XEinw_Colortable_4();
int Get_XEinw_Colortable_6();
int Get_XEinw_Colortable_8();
