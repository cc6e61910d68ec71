// Tree views: items bound to the program's objects, with text, kind, image,
// state bits (bit 0 marked, 0x8000 owned by the tree, 0x18 a placeholder
// that is not drawn) and open flag; drawn
// into a screen rectangle with the runtime.  The program builds a tree,
// looks items up by their object, walks them and copies states between an
// old and a new tree.
#pragma once

struct TreeViewItem {
  TreeViewItem* parent = nullptr;
  TreeViewItem* first_child = nullptr;
  TreeViewItem* next = nullptr;
  void* object = nullptr;     // the search id
  char* text = nullptr;       // code page 850, owned by the item (setTreeViewItemText)
  int kind = 0, image = 0;
  int state = 0;
  int open = 1;
  // Set while the item carries a mark of its own: set by the user or the
  // program on it or on an item above it; a parent that is marked only
  // because all its items are (bit 0 of the state) has none.
  int own_mark = 0;
};

struct TreeView;

// Events passed to a tree's event function: an item activated (a double
// click on its row) has both bits of TREE_EVENT_ACTIVATE.
constexpr int TREE_EVENT_ACTIVATE = 0x4001;
// In selection mode a click on an item's text (or a script's press of it)
// selects it and a click on its +/- opens or closes it, instead of marking.
constexpr int TREE_EVENT_SELECT = 1;
constexpr int TREE_EVENT_OPEN = 2;
using TreeViewEventFct = int (*)(TreeView* tree, TreeViewItem* item, int event, int extra);

TreeView* newTreeView();
void deleteTreeView(TreeView* tree);
// Adds an item below parent (null: at the top) for the object; answers it, null without a tree.
TreeViewItem* addTreeViewItem(TreeView* tree, TreeViewItem* parent, void* object);
void setTreeViewItemText(TreeViewItem* item, const char* text);
// Finds the item of an object below item (null: in the whole tree).
TreeViewItem* searchTreeViewItemID(TreeView* tree, TreeViewItem* item, void* object);
// Calls fct for every item in order (depth first) until it answers 0; answers the number of calls.
int applyToTreeViewElements(TreeView* tree, int (*fct)(TreeViewItem* item, void* user), void* user);

// One picture of an image table: width x height pixels in rows, each a
// digit naming an entry of its colour table, or '.' where it is transparent.
struct TreeViewImage {
  int width = 0, height = 0;
  const char* pixels = nullptr;
  const int* colours = nullptr;
};
// The images of the items: kind_table holds four image indices per item
// kind (int[kinds][4]: the item unmarked, marked and two more states, -1
// none), image_table the images (TreeViewImage[images]); an item shows the
// image of its image kind left of its text.  Without tables and with a
// count of images, each row draws the library's picture of its item's image
// (Draw_TreeViewImage).
// Colours: 8 values (background, text, marked background, marked text,
// lines, inactive, selection, frame).
void setTreeViewImages(TreeView* tree, int kinds, const void* kind_table, int images, const void* image_table);
// A null tree answers the library's default colours.
void getTreeViewColours(TreeView* tree, int colours[8]);
void setTreeViewColours(TreeView* tree, const int colours[8]);

// The event function (null: the library's default handling).
void setTreeViewEventFct(TreeView* tree, TreeViewEventFct fct);
// The library's default handling of an event: nothing happens, answers 0.
int Default_TreeView_Check_Event_Fct(TreeView* tree, TreeViewItem* item, int event, int extra);
// Selection mode (see TREE_EVENT_SELECT); the events wait for
// dispatchTreeViewEvent like an activation.
void setTreeViewSelectMode(TreeView* tree, int on);
// The items as the tree shows them (open branches only), top to bottom;
// answers their number (at most capacity are stored).
int getTreeViewVisibleItems(TreeView* tree, TreeViewItem** items, int capacity);
// The first item at the top, null for an empty tree.
TreeViewItem* getTreeViewRoot(TreeView* tree);

// States.
void setTreeViewItemState(TreeViewItem* item, int bits, int on);
void clearTreeViewItemState(TreeView* tree, TreeViewItem* item, int bits);   // item null: all
// A parent is marked (bit 0) when the items below it that can be marked
// (state bit 0x10) are all marked, and has bit 2 while some item below it
// is marked; placeholders (bits 0x18) do not count, folders only with a
// mark of their own.
void updateTreeViewState(TreeView* tree);
// Copies marks and open flags from the items of src to the items of dst
// with the same object (test, when given, must answer nonzero for the pair).
void copyTreeViewState(TreeView* dst, TreeView* src, int (*test)(TreeViewItem* d, TreeViewItem* s));

// Selection (one item).
TreeViewItem* getTreeViewSelection(TreeView* tree);
void setTreeViewSelection(TreeView* tree, TreeViewItem* item);
void clearTreeViewSelection(TreeView* tree);

// On the screen.
void setTreeViewRect(TreeView* tree, int x0, int y0, int x1, int y1);
void activateTreeView(TreeView* tree);
void deactivateTreeView(TreeView* tree);
void redrawTreeView(TreeView* tree);
// The replacement takes the place (rectangle and activity) of the shown tree.
TreeView* switchTreeView(TreeView* shown, TreeView* replacement);
// Nonzero (once) when the user changed marks or open flags since the last call.
int updateTreeView(TreeView* tree);
// An item the user activated since the last call goes to the event
// function with TREE_EVENT_ACTIVATE (in selection mode: the selected or
// opened item with its event); answers 1 when one was waiting.  The
// owner calls it after taking the marks (updateTreeView), outside the
// sheet's edit, so that the editor it opens may change the model.
int dispatchTreeViewEvent(TreeView* tree);
// Number of sheet items the tree needs in a sheet.
int getTreeViewInfo(TreeView* tree);
// Draws an image of the tree images at (x, y) on the background colour.
void Draw_TreeViewImage(int image, int x, int y, int background);
// Shows the tree in a modal sheet with OK; answers 1 (OK) or 0.
int TreeViewPropSheet(TreeView* tree, const char* title, int x0, int y0, int x1, int y1);

// Removes an item with everything below it from the tree (the selection
// and a waiting event forget it); answers the removed item's object, null
// when the item is not in the tree.
void* removeTreeViewElement(TreeView* tree, TreeViewItem* item);

// The record of the extended tree sheet.  flags: 0x1000 shows the tree for
// reading only (OK alone, no cancel), 0x4000 picks one item: a press or a
// click selects an item instead of marking it, and OK leaves the picked
// item as the only marked item of the tree.  The sheet stands in rect
// (moved back inside the screen); the colour sets, their size and the
// styles are the caller's substitutions (kept, not drawn by this library);
// user1 and user2 are handed back untouched.
struct TreeViewSheetProps {
  int flags = 0;
  int x0 = 0, y0 = 0, x1 = 639, y1 = 479;
  int cx = 319, cy = 239;
  int field = 1;
  int colourSetCount = 0, colourSetSize = 0, styleCount = 0;
  const int* colourSets = nullptr;
  const int* colourUsage = nullptr;
  const int* styles = nullptr;
  int user1 = 0, user2 = 0;
};
// The RGB record that stands for the clear colour in colour descriptions.
extern const unsigned char TREEVIEW_CLEAR_RGB[3];

// Shows the tree in a modal sheet described by props (null: defaults) with
// the title and the help key number; extra is reserved (0).  Answers 1 for
// OK, 0 for cancel or without a tree.
int TreeViewPropSheetEx(const char* title, int helpId, TreeView* tree, TreeViewSheetProps* props, int extra);
