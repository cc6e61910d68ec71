// Tree views of the output selection: the object kinds with their objects,
// the chapters with their items, the entries of a selection, the preview of
// what the print selection prints, and the transfer of check marks between
// such trees and the selection's entry, item and object states.
//
// Items carry their record as user data: objects (under a root whose user is
// the object kind), item defs (chapter trees), entries (selection trees).
// Kind and chapter nodes have the value id | 0x10000000, roots the value -1.
// The check bit of an item is state bit 1, bit 4 marks a partly checked
// node, bit 8 one that the preview leaves out.
#pragma once

#include "app/outlist/outsel.h"

class ViewTree;

constexpr int kTreeNodeValueBit = 0x10000000;

// A tree per object kind (OutputObjectKind::tree), replacing the previous.
void Build_Object_Kind_Trees(OutputControl* control);
// A tree per chapter (SelectionChapter::tree) and one of the selection's
// entries (OutputSelection::tree), replacing the previous ones.
void Build_Selection_Trees(OutputSelection* selection);
// Frees the trees of the object kinds, of the chapters and of the selection.
void Free_Object_Kind_Trees(OutputControl* control);
void Free_Selection_Trees(OutputSelection* selection);
// Shows what the print selection would print in the tree sheet
// "DRUCKLISTENVORSCHAU"; answers the sheet's answer (1 OK).
int Show_Print_List_Preview(OutputSelection* selection);
// Builds the tree of Show_Print_List_Preview without showing it (the
// caller deletes it).
ViewTree* Build_Print_List_Preview(OutputSelection* selection);
// Leaves out (bit 8) every element that has no leaf with a check box below.
void Clear_Tree_Partial_Marks(ViewTree* tree);

// Entry states <-> a selection tree.  Tree_to_Entry_States works only when
// flag is set; the other transfers do their work whatever the flag.
void Tree_to_Entry_States(int flag, ViewTree* tree);
void Entry_States_to_Tree(int flag, ViewTree* tree);
// Item states of an entry <-> a chapter tree.  For an entry that stands for
// several (id 0, a group, the entry of a component chapter) the user is
// asked whether the other entries take the same states when they differ.
void Tree_to_Item_States(OutputSelection* selection, ViewTree* tree, SelectionEntry* entry);
void Item_States_to_Tree(int flag, ViewTree* tree, SelectionEntry* entry);
// Object states of an entry's item (without item def: of every item of the
// entry's chapter of the tree's object kind) <-> an object kind tree; with
// ask, the user is asked as above.
void Tree_to_Object_States(OutputSelection* selection, ViewTree* tree, SelectionEntry* entry,
                           const OutputItemDef* def, int ask);
void Object_States_to_Tree(int flag, ViewTree* tree, SelectionEntry* entry, const OutputItemDef* def);
// 1 when the other entries that the entry stands for agree with the tree.
int Tree_Matches_Item_States(OutputSelection* selection, ViewTree* tree, SelectionEntry* entry);
int Tree_Matches_Object_States(OutputSelection* selection, ViewTree* tree, SelectionEntry* entry,
                               const OutputItemDef* def);
// The entry's item state of the item def and its index (-1 and null when
// the entry has none).
OutputItemState* Find_Item_State(SelectionEntry* entry, const OutputItemDef* def, int* index);
