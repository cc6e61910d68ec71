// objtree_checks.h - the design checks in the object tree: their items and
// labels, the check editor for an activated item and the removal of a
// marked part from its owner in the check model.
#pragma once

#include <string>

struct TreeView;
struct TreeViewItem;
struct ExtremierungTerm;
struct LastkollektivTerm;

// Item kinds of the checks.
constexpr int TREE_CHECKS = 11, TREE_CHECK = 12, TREE_EXTREMISATION = 13, TREE_COLLECTIVE = 14,
              TREE_GENERATION_RULE = 15, TREE_EXTREMISATION_TERM = 16, TREE_COLLECTIVE_TERM = 17;

// The checks folder and its items below the root, when the check options
// are set and a check group exists.  0 when an item could not be added.
int Add_Check_Items(TreeView* tree, TreeViewItem* root);

// "Einwirkung %d" or "Lastfall %d" / "Imperfektion %d" of a term's object
// (type 1 action, 2 load case), with ": name" when it has one.  Answers the
// action's kind for an action, -1 otherwise.
int Describe_Term_Object(int type, const void* object, char* out, int size);
// The labels of the terms, numbered from 1 within their parent.
std::string Extremierung_Term_Label(int index, const ExtremierungTerm* term);
std::string Lastkollektiv_Term_Label(int index, const LastkollektivTerm* term);

// Removes an extremisation, load collective, generation rule or term from
// its owner; 1 when removed.
int Delete_Check_Tree_Object(int kind, void* object);

// The application's tree hooks.
int App_Tree_Add_Items(TreeView* tree, TreeViewItem* root);
int App_Tree_Event(TreeViewItem* item, int kind, void* object);
