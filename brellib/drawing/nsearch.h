// nsearch.h - pick areas: the screen rectangles that every drawn object of
// the system view and of the result window leaves behind while it is drawn,
// with the object and its pick type, so that a click or a rubber band finds
// the object again.  A pick type names the field inside its objects where
// the object's area is stored; removing an area clears that field.
//
// The areas and the registered types are this module's state.
#pragma once

#include <cstddef>

struct PickNode;

struct PickType {
    short id;              // 1, 2, 3 ... in registration order
    short ignore;          // nonzero: not hit by clicks
    int (*callback)(void *object, int x, int y);   // x = y = -1 for a rubber-band hit
    int handle_offset;     // offset of the PickArea* field inside the object
    PickType *next;
};

struct PickArea {
    unsigned short type;
    short x0, y0, x1, y1;  // screen rectangle, normalised
    short key;             // 0 system view, 1 result window
    void *object;
    PickNode *node;
    PickArea *prev, *next;
};

struct PickNode {
    short count;
    short axis;
    short split;
    short x0, y0, x1, y1;
    short key;
    PickArea *first;
    PickNode *left, *right;
};

// Ids of the types of the shell (spans, nodes, action titles) and of the
// loads (point-load tag and body, line-load tag and body).
constexpr int PICK_SPAN = 1;
constexpr int PICK_NODE = 2;
constexpr int PICK_ACTION_TITLE = 3;
constexpr int PICK_SLOAD_TAG = 4;
constexpr int PICK_SLOAD_BODY = 5;
constexpr int PICK_LLOAD_TAG = 6;
constexpr int PICK_LLOAD_BODY = 7;

// Registers the seven types once (the tolerance becomes 0); the callbacks
// stay null until the selection installs its own with Set_Pick_Callback.
void Register_Pick_Types(void);
int Register_Pick_Type(int (*callback)(void *object, int x, int y), int handle_offset);
void Set_Pick_Callback(int type, int (*callback)(void *object, int x, int y));
void Set_Ignore_Pickstate(int type, int state);
const PickType *Get_Pick_Type(int type);

// Frees every area (clearing its owner's field) and makes a new root over
// the rectangle; Reset_Pick_Index does the same over the stored bounds.
void Init_Pick_Index(int x0, int y0, int x1, int y1);
void Reset_Pick_Index(void);
// The root of the index (for tests of its shape).
const PickNode *Get_Pick_Root(void);
// The rectangle in drawing coordinates (rotated with the current drawing
// rotation) or in screen coordinates; stored in the object's field of the
// type when it overlaps the index bounds.
void Add_Pick_Area(int type, void *object, int x0, int y0, int x1, int y1, int key);
void Add_Screen_Pick_Area(int type, void *object, int x0, int y0, int x1, int y1, int key);
void Remove_Pick_Area(PickArea *area);

// Walks every area, node by node; the callback answers 0 to stop.
int Walk_Pick_Areas(int (*callback)(PickArea *area, void *user), void *user);
int Count_Pick_Areas(void);

// The first area of the view under the point (types that are not ignored)
// hands its object to its type's callback; answers the callback's result,
// 0 when nothing was hit.  The rectangle form hands every area lying wholly
// inside the rectangle to its callback with x = y = -1 and answers how many
// callbacks handled theirs.
int Pick_At(int x, int y, int key);
int Pick_In_Rect(int x0, int y0, int x1, int y1, int key);
// The same for the areas that touch the rectangle (or the area, which is
// left out), ignored types included.
int Pick_Touching_Rect(int x0, int y0, int x1, int y1, int key);
int Pick_Touching_Area(const PickArea *area, int key);
// Draws lines through the centres of a node's areas (a look at the index).
void Draw_Pick_Node_Chain(const PickNode *node);

// Mark list of a rubber-band pass: an object drawn in several views has an
// area in each, so the callbacks mark the object's selection slot and skip
// a slot that the pass has marked already.  Marking is on only while
// Pick_In_Rect runs; the first mark of a pass drops those of earlier ones.
void Add_To_Mark_List(const void *slot);
bool Is_In_Mark_List(const void *slot);
