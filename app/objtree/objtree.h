// objtree.h - the object tree of the main window's tree panel: the sections
// and supports of the beam, the actions with their load cases and loads;
// marks that follow the selection list, and the selection that follows the
// marks the user sets in the tree.
#pragma once

struct TreeView;
struct TreeViewItem;

// Item kinds.
constexpr int TREE_ROOT = 0, TREE_SECTIONS = 1, TREE_SECTION = 2, TREE_SUPPORTS = 3, TREE_SUPPORT = 4,
              TREE_ACTIONS = 5, TREE_ACTION = 6, TREE_LOADCASE_GROUP = 7, TREE_LOADCASE = 8, TREE_POINT_LOAD = 9,
              TREE_LINE_LOAD = 10, TREE_IMPERFECTION_CASE = 18, TREE_IMPERFECTION_LOAD = 19;

// What the application adds to the tree: items at the end of every build
// (null: none; nonzero answer: built), the editor of an activated item of
// kind 0, 11 to 17 or above 19 (nonzero: the model changed), and the
// deletion of a marked item of kind 20 or more (nonzero: deleted).
struct TreeHooks {
    int (*add_items)(TreeView* tree, TreeViewItem* root);
    int (*event)(TreeViewItem* item, int kind, void* object);
    int (*remove)(TreeView* tree, TreeViewItem* item, int kind, void* object);
};
TreeHooks& Tree_Hooks(void);

// A new tree of the current model, null when it cannot be built.
TreeView* Build_Object_Tree(void);
// Builds a new tree for the panel; the marks and open flags of the shown
// one carry over.  Answers 1 when a tree is shown afterwards.
int Switch_Tree_View(void);
TreeView* Main_Object_Tree(void);
// The panel's rectangle (the screen layout calls it).
void Set_Tree_Rect(int x0, int y0, int x1, int y1);
// Marks from the selection list; selection entries from the marks (answers
// the number of entries that changed).
int Mark_Tree_From_Selection(TreeView* tree);
int Sync_Selection_From_Tree(TreeView* tree);
// A freed load's item forgets it; 1 when an item was unbound.
int Tree_Forget_Object(void* object);
// Shows, refreshes or hides the panel's tree after a turn of the main loop
// by the shell's tree flags and the panel width.
void Refresh_Tree_Panel(void);
// After the main sheet's edit: marks the user changed reach the selection,
// then an item the user activated opens its editor.
void Take_Tree_Marks(void);
// Colours, images and event function of a tree of the main window or the dialog.
void Setup_Object_Tree_View(TreeView* tree);

// The icons: the tables of the eighteen icons and of the image sets of the
// item kinds (once), the colours they draw with (once), one image slot
// (0 <= index < 200) or one kind's four image indices (0 <= kind < 50; an
// index outside 0 .. 199 becomes -1), and the tables handed to a tree.
void Init_Tree_Tables(void);
void Setup_Tree_Images(void);
void Set_Tree_Image(int index, int icon);
void Set_Tree_Image_Set(int kind, int a, int b, int c, int d);
void Set_Tree_View_Images(TreeView* tree);

// The event function of both trees: an activated item opens the editor of
// its object; a change sets the tree-rebuild flag of the shell.
int Tree_Event(TreeView* tree, TreeViewItem* item, int event, int extra);
// A new item of the object tree under `parent` with its text, state and
// kind (the kind is its image too); null when the tree takes no more.
TreeViewItem* Add_Object_Tree_Item(TreeView* t, TreeViewItem* parent, void* object, const char* text, int state,
                                   int kind);
// The dialog "Objekte bearbeiten": its own tree with the buttons that edit,
// create and delete the marked objects.
int Edit_Objects_Dialog(void);
