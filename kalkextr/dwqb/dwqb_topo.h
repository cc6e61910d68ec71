// dwqb_topo.h - topology of the current thin-walled section: the winged-edge
// structure (neighbour lines in angular order around every node), connected
// parts, the contour loops around the walls and which of them enclose closed
// cells, and the walkers over cells and over the parts of the result tree.
//
// Side 1 of a line is its left side seen from the start node towards the end
// node ("links"), side 2 its right side ("rechts").
#pragma once

#include "kalkextr/dwqb/dwqb.h"

// Builds the whole topology of the current section.
void _Winged_Edge_Structure();

// Walks one contour loop from a side of its first line; start flags
// DWQB_LOOP_START_SIDE_1 or DWQB_LOOP_START_SIDE_2.
void _Winged_Edge_Outline(DWQB_Line* first, int start_flags);

constexpr int DWQB_LOOP_START_SIDE_1 = 0x29;  // 0x20 | 0x8 | 0x1
constexpr int DWQB_LOOP_START_SIDE_2 = 0x16;  // 0x10 | 0x4 | 0x2

// Angular key of a line at a node: the direction in which it leaves the node,
// in [0, 2 pi).
double DWQB_Line_Node_Angle(const DWQB_Line* line, const DWQB_Node* node);
// Order of two lines (pointers to DWQB_Line*) by their angular key at the
// node whose ring the winged-edge structure is sorting: -1, 0 or 1.
int DWQB_Compare_Node_Angle(const void* a, const void* b);

// Callbacks of DWQB_Walk_Cells; each optional, each answers 0 to stop.
struct DWQB_CellCallbacks {
  int (*cell_start)(DWQB_Line* owner, int side_flags, void* user);
  int (*per_line)(DWQB_Line* line, DWQB_Line* owner, int side_flags, void* user2);
  int (*cell_end)(DWQB_Line* owner, int side_flags, void* user);
  void* user;
  void* user2;
};

// Visits every closed cell whose loop owner is a line of the part.  1, or 0
// when a callback answered 0 or the part is no group record.
int DWQB_Walk_Cells(DWQB_ResultNode* part, const DWQB_CellCallbacks* callbacks);

// Callbacks of DWQB_Walk_Parts; each optional, each answers 0 to stop.
struct DWQB_PartCallbacks {
  int (*root_start)(DWQB_ResultNode* root, void* user);
  int (*part_start)(DWQB_ResultNode* part, void* part_user);
  int (*child)(DWQB_Line* line, int kind, void* child_user);
  int (*link)(DWQB_ShearLink* link, void* link_user);
  int (*part_end)(DWQB_ResultNode* part, void* part_user);
  int (*root_end)(DWQB_ResultNode* root, void* user);
  void* user;
  void* part_user;
  void* child_user;
  void* link_user;
};

// Visits the result tree of the last calculation: root, every part with its
// child records and shear links.  1, or 0 when a callback answered 0, there
// is no root, or the root or a part is no group.
int DWQB_Walk_Parts(const DWQB_PartCallbacks* callbacks);

// The line's kind, 0 for a null line.
int DWQB_Line_Kind(const DWQB_Line* line);
