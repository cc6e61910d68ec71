// nchwtree.h - the check tree of the check editor sheet: a root
// "Nachweise", one item per check and below it the check's extremisation
// rules, load collectives and generation rules; built from the model,
// emptied before every change of it, and its selection events, which show
// the panel of the selected object.
#pragma once

struct TreeView;
struct TreeViewItem;

// Object kinds of the tree items.
enum { NCHW_ITEM_CHECK = 0, NCHW_ITEM_EXTR = 1, NCHW_ITEM_LKOM = 2, NCHW_ITEM_RULE = 3 };

void Build_Nchw_Tree(int rebuild);
void Clear_Nchw_Tree(int redraw);
// Event bits: 1 selection, 2 opening or closing.  Answers 0 when consumed.
int Nchw_Tree_Event(TreeView* tree, TreeViewItem* item, int event, void* extra);
// The kind of an item (NCHW_ITEM_*, -1 for the root).
int Nchw_Tree_Item_Kind(const TreeViewItem* item);

// Clear, rebuild without a new tree view, redraw, and show the item of the
// object (a check, rule or collective; null: none) as selected.
void Nchw_Refresh_Tree(void* object);
// Walks the model in tree order: the object before (step -1) or after
// (step 1) the given one, null at the ends.
void* Nchw_Tree_Neighbour(void* object, int step, int* kind);
// Shows the panel of an object of the kind.
void Nchw_Show_Object(void* object, int kind);
