// dwqb.h - the current thin-walled section: numbered nodes in the y-z plane
// and numbered lines (walls of given thickness, straight or circular arcs,
// with end-cut angles and end radii), the key of the description it was built
// from, and the buffer of its closed cells.
//
// There is exactly one current section (module state in dwqb_section.cpp).
// A builder calls DWQB_Free_Model (or DWQB_Reset_Section), then
// DWQB_Define_Node for every node, then DWQB_Define_Line for every line, and
// then the calculation or DWQB_Build_Outline.  Units: cm.  Not reentrant.
#pragma once

#include <cstdint>

#include "kalkextr/dwqb/dwqb_geom.h"
#include "kalkextr/dwqb/dwqb_values.h"

struct Querschnitt;
struct DWQB_Line;

// Section status.
enum {
  DWQB_STATUS_OK = 0,
  DWQB_STATUS_EMPTY = 1,
  DWQB_STATUS_ZERO_LENGTH = 2,
  DWQB_STATUS_NO_THICKNESS = 3,
  DWQB_STATUS_NODE_MISSING = 6,
  DWQB_STATUS_NO_MEMORY = 7,      // a record or a result buffer could not be allocated
  DWQB_STATUS_NO_SHEAR_GROUP = 8  // a line could not be placed in a shear chain
};

// Option bits of the section (DWQB_Section::options) beyond the value groups
// 2, 4, 8, 16 and 32 the builders set: the shear centre alone is given.
constexpr int DWQB_GIVEN_SHEAR_CENTRE = 0x40;

// Node flags.
enum {
  DWQB_NODE_OMEGA_KNOWN = 0x1000,
  DWQB_NODE_PART_WARPING = 0x2000
};

struct DWQB_Node {
  int number;
  int use_count;     // lines that start or end here
  int index;         // work field of the later steps
  double y, z;
  double work[4];
  double work2[3];   // the last one keeps the node's sectorial coordinate
  int work_int;
  int flags;         // DWQB_NODE_*
  DWQB_Node* prev;
  DWQB_Node* next;
};

// Outline piece flags.
constexpr uint32_t DWQB_PIECE_EMPTY = 0x80000000u;
constexpr uint32_t DWQB_PIECE_DEFINED = 0x10000000u;
constexpr uint32_t DWQB_PIECE_CURVED = 0x20000000u;
constexpr uint32_t DWQB_PIECE_JOINT = 0x40000000u;
constexpr uint32_t DWQB_PIECE_INDEX_MASK = 0xFu;

// One of the ten pieces of a line's own outline (see dwqb_outline.h).
struct DWQB_OutlinePiece {
  uint32_t flags;
  int count;              // straight sub-pieces of a curved piece
  double y_a, z_a;        // start point
  double y_e, z_e;        // end point
  double sagitta;         // arc rise of a curved piece without owner line
  double s_a, s_e;        // wall coordinates on its line at start and end
  double c_a, c_e;
  DWQB_Line* owner;       // set for the face pieces 2 and 7 only
};

// The nine reals that describe a line.
struct DWQB_LineData {
  double t_a, t_e;          // thickness at start and end
  double sagitta;           // signed rise of the arc; 0 straight, > 0 bulges left
  double cut_a, cut_e;      // end-cut angles (radians, 0 square)
  double r_a1, r_a2;        // radii start side 1, start side 2
  double r_e1, r_e2;        // radii end side 1, end side 2
};

// Side flags of the topology (dwqb_topo.h).
enum {
  DWQB_SIDE_1 = 0x1,
  DWQB_SIDE_2 = 0x2,
  DWQB_SIDE_2_RULE = 0x4,
  DWQB_SIDE_1_RULE = 0x8,
  DWQB_LOOP_FROM_SIDE_2 = 0x10,
  DWQB_LOOP_FROM_SIDE_1 = 0x20,
  DWQB_LOOP_CODE_MASK = 0x30,
  DWQB_SIDE_CELL = 0x10000,   // the side lies on the contour of a closed cell
  DWQB_SIDE_OUTER = 0x20000   // the side lies on any other contour
};

// Index of the four end radii and wing lines.
enum { DWQB_START_SIDE_1 = 0, DWQB_START_SIDE_2 = 1, DWQB_END_SIDE_1 = 2, DWQB_END_SIDE_2 = 3 };

struct DWQB_ResultNode;

struct DWQB_Line {
  int number;
  DWQB_Node* start;   // null when the number was not found
  DWQB_Node* end;
  int kind;           // 1: takes no part in the joints of the outline
  double t_a, t_e;
  double cut_a, cut_e;
  double radius[4];   // DWQB_START_SIDE_1 ... DWQB_END_SIDE_2
  double sagitta;
  double t_mean;      // (t_a + t_e) / 2
  int work[6];
  double work_d[7];   // the calculation keeps the line's length in work_d[0]
  DWQB_Line* prev;
  DWQB_Line* next;
  // Topology (winged edges).
  int side_flags[2];          // side 1, side 2
  DWQB_Line* wing[4];         // DWQB_START_SIDE_1 ... DWQB_END_SIDE_2
  DWQB_Line* loop_owner[2];   // side 1, side 2
  DWQB_Line* part;            // representative line of the part
  bool has_geometry;
  DWQB_LineGeometry geometry;
  DWQB_OutlinePiece piece[10];
  DWQB_ResultNode* result;
  double work_r[2];
};

// Key of the description from which the current section was built: the
// builder's fixed 224 bytes, then an attached byte block of given length.
constexpr int DWQB_KEY_FIXED_SIZE = 224;
struct DWQB_SectionKey {
  unsigned char fixed[DWQB_KEY_FIXED_SIZE];
  int32_t length;
  int32_t capacity;
  unsigned char* block;   // owned
};

// One closed cell: the first line of its outline loop and that loop's side flags.
struct DWQB_CellEntry {
  DWQB_Line* first_line;
  int side_flags;
};

// Cell buffer: count entries, then a count x count matrix and 3 * count reals
// (right-hand sides and solution of the cell equations), in one block.
struct DWQB_CellBuffer {
  int count;
  int capacity;
  void* block;
  DWQB_CellEntry* cells;
  double* matrix;
  double* rhs;
  int n_doubles;   // count * count + 3 * count
};

// Operations of a calculation method installed by the member checks.
struct DWQB_CalcMethodOps {
  void* (*create)(const double* key, void* user);
  int (*evaluate)(void* object, void* a, void* b, void* c, void* d, void* e, void* user);
  void (*release)(void* object, void* user);
  void* user;
};

struct DWQB_Section {
  char name[28];
  int id[3];          // id[0]: origin mark (negative = no section data)
  int options;        // DWQB_GIVEN_* bits: values given by the builder
  int n_table_lines;  // counts of the compact line-model tables
  int n_table_nodes;
  int cell_count;
  DWQB_SectionValues values;
  int status;
  DWQB_Node* first_node;
  DWQB_Node* last_node;
  DWQB_Line* first_line;
  DWQB_Line* last_line;
  DWQB_Node* free_nodes;
  DWQB_Line* free_lines;
  Querschnitt* masque[2];   // built-in default material, given material
  int masque_failed[2];
  const DWQB_CalcMethodOps* method_ops;
  void* method_object;
  double method_key;
  int method_failed;
  DWQB_CellBuffer cells;
  DWQB_ResultNode* result_root;   // section root of the last calculation's result tree
  DWQB_ResultNode* result_lines;  // line list root of that tree
  DWQB_GrossValues gross;         // of the section root's outline integrals
  DWQB_ShearCentreValues shear_centre;
  DWQB_ValueSummary summary;
  DWQB_Line* cache_line;    // look-up cache of DWQB_Find_Line
  int cache_number;
};

// The current section.
DWQB_Section* DWQB_Get_Section();

void DWQB_Free_Model();
void DWQB_Reset_Section();

// Defines a node and returns it; null (status DWQB_STATUS_NO_MEMORY) when no
// record could be had.
DWQB_Node* DWQB_Define_Node(int number, double y, double z);

// Defines a line (data null: all zeros) and returns it; null (status
// DWQB_STATUS_NO_MEMORY) when no record could be had.
DWQB_Line* DWQB_Define_Line(int number, int kind, int start_number, int end_number,
                            const DWQB_LineData* data);
DWQB_Line* DWQB_Define_Straight_Line(int number, int start_number, int end_number,
                                     double thickness);

// Rebuilds a line's geometry from its nodes, its sagitta and thicknesses.
void DWQB_Build_Line_Geometry(DWQB_Line* line);

int DWQB_Compare_Key(const DWQB_SectionKey* a, const DWQB_SectionKey* b);
int DWQB_Copy_Key(DWQB_SectionKey* dst, const DWQB_SectionKey* src);
void DWQB_Free_Key(DWQB_SectionKey* key);

// Appends one cell entry to the cell buffer of the current section; fits as
// the cell-end callback of DWQB_Walk_Cells (user is not used).  1 or 0.
int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line* first_line, int side_flags, void* user = nullptr);
