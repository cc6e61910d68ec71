// dwqb_section.cpp - module state of the current thin-walled section and its
// define, free and reset operations, the section key and the cell buffer.
//
// Node and line records are recycled through free lists: building many
// sections one after the other allocates only for the largest one.
#include <cstddef>
#include <cstring>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_util.h"
#include "kalkextr/xmasque/querschnitt.h"
#include "kwxlib/kwxmem.h"

namespace {

DWQB_Section g_section = [] {
  DWQB_Section s{};
  s.name[0] = ' ';
  s.id[0] = s.id[1] = s.id[2] = -1;
  return s;
}();

}  // namespace

DWQB_Section* DWQB_Get_Section() { return &g_section; }

void DWQB_Free_Model() {
  DWQB_Section& s = g_section;
  for (DWQB_Line* l = s.first_line; l;) {
    DWQB_Line* next = l->next;
    l->next = s.free_lines;
    s.free_lines = l;
    l = next;
  }
  for (DWQB_Node* n = s.first_node; n;) {
    DWQB_Node* next = n->next;
    n->next = s.free_nodes;
    s.free_nodes = n;
    n = next;
  }
  s.first_line = s.last_line = nullptr;
  s.first_node = s.last_node = nullptr;
  s.status = DWQB_STATUS_OK;
  for (int i = 0; i < 2; ++i) {
    Free_Querschnitt(s.masque[i]);
    s.masque[i] = nullptr;
    s.masque_failed[i] = 0;
  }
  if (s.method_object && s.method_ops && s.method_ops->release)
    s.method_ops->release(s.method_object, s.method_ops->user);
  s.method_object = nullptr;
  s.method_failed = 0;
  s.cache_line = nullptr;
  s.cache_number = 0;
}

void DWQB_Reset_Section() {
  DWQB_Free_Model();
  DWQB_Section& s = g_section;
  std::memset(s.name, 0, sizeof s.name);
  s.name[0] = ' ';
  s.id[0] = s.id[1] = s.id[2] = -1;
  s.options = 0;
  s.n_table_lines = 0;
  s.n_table_nodes = 0;
  s.cell_count = 0;
  std::memset(&s.values, 0, sizeof s.values);
  // The result tree of the last calculation refers to the lines just freed.
  s.result_root = s.result_lines = nullptr;
}

DWQB_Node* DWQB_Define_Node(int number, double y, double z) {
  DWQB_Section& s = g_section;
  DWQB_Node* n = s.free_nodes;
  if (n) {
    s.free_nodes = n->next;
  } else {
    n = static_cast<DWQB_Node*>(KWXMalloc(__FILE__, __LINE__, "DWQB_Node", sizeof(DWQB_Node)));
    if (!n) {
      // Without the record the section would silently lose a node.
      s.status = DWQB_STATUS_NO_MEMORY;
      return nullptr;
    }
  }
  std::memset(n, 0, sizeof *n);
  n->number = number;
  n->y = y;
  n->z = z;
  n->prev = s.last_node;
  if (s.last_node)
    s.last_node->next = n;
  else
    s.first_node = n;
  s.last_node = n;
  return n;
}

void DWQB_Build_Line_Geometry(DWQB_Line* line) {
  if (!line) return;
  if (!line->start || !line->end) {
    line->has_geometry = false;
    return;
  }
  DWQB_Init_Line_Geometry(&line->geometry, line->start->y, line->start->z, line->end->y,
                          line->end->z, line->sagitta, line->t_a, line->t_e);
  line->has_geometry = true;
}

DWQB_Line* DWQB_Define_Line(int number, int kind, int start_number, int end_number,
                            const DWQB_LineData* data) {
  DWQB_Section& s = g_section;
  DWQB_Line* l = s.free_lines;
  if (l) {
    s.free_lines = l->next;
  } else {
    l = static_cast<DWQB_Line*>(KWXMalloc(__FILE__, __LINE__, "DWQB_Line", sizeof(DWQB_Line)));
    if (!l) {
      s.status = DWQB_STATUS_NO_MEMORY;
      return nullptr;
    }
  }
  std::memset(l, 0, sizeof *l);
  for (DWQB_OutlinePiece& p : l->piece) p.flags = DWQB_PIECE_EMPTY;
  l->prev = s.last_line;
  if (s.last_line)
    s.last_line->next = l;
  else
    s.first_line = l;
  s.last_line = l;

  DWQB_LineData d{};
  if (data) d = *data;
  l->number = number;
  l->kind = kind;
  l->t_a = d.t_a;
  l->t_e = d.t_e;
  l->sagitta = d.sagitta;
  l->cut_a = d.cut_a;
  l->cut_e = d.cut_e;
  l->radius[DWQB_START_SIDE_1] = d.r_a1;
  l->radius[DWQB_START_SIDE_2] = d.r_a2;
  l->radius[DWQB_END_SIDE_1] = d.r_e1;
  l->radius[DWQB_END_SIDE_2] = d.r_e2;
  l->t_mean = (d.t_a + d.t_e) / 2.0;

  for (DWQB_Node* n = s.first_node; n; n = n->next) {
    if (n->number == start_number) {
      l->start = n;
      ++n->use_count;
    }
    if (n->number == end_number) {
      l->end = n;
      ++n->use_count;
    }
  }
  if (l->start && l->end)
    DWQB_Build_Line_Geometry(l);
  else
    s.status = DWQB_STATUS_NODE_MISSING;
  return l;
}

DWQB_Line* DWQB_Define_Straight_Line(int number, int start_number, int end_number,
                                     double thickness) {
  DWQB_LineData d{};
  d.t_a = d.t_e = thickness;
  return DWQB_Define_Line(number, 0, start_number, end_number, &d);
}

namespace {

// The fixed part and the length as one defined byte sequence (the length in
// little-endian order), so that comparison never reads padding or depends on
// the host's byte order.
void Key_Head_Bytes(const DWQB_SectionKey* k, unsigned char out[DWQB_KEY_FIXED_SIZE + 4]) {
  std::memcpy(out, k->fixed, DWQB_KEY_FIXED_SIZE);
  const uint32_t len = static_cast<uint32_t>(k->length);
  for (int i = 0; i < 4; ++i) out[DWQB_KEY_FIXED_SIZE + i] = (len >> (8 * i)) & 0xFFu;
}

}  // namespace

int DWQB_Compare_Key(const DWQB_SectionKey* a, const DWQB_SectionKey* b) {
  if (!a || !b) return (a ? 1 : 0) - (b ? 1 : 0);
  unsigned char ha[DWQB_KEY_FIXED_SIZE + 4], hb[DWQB_KEY_FIXED_SIZE + 4];
  Key_Head_Bytes(a, ha);
  Key_Head_Bytes(b, hb);
  int r = std::memcmp(ha, hb, sizeof ha);
  if (r != 0 || a->length <= 0) return r;
  if (!a->block || !b->block) return (a->block ? 1 : 0) - (b->block ? 1 : 0);
  return std::memcmp(a->block, b->block, static_cast<size_t>(a->length));
}

int DWQB_Copy_Key(DWQB_SectionKey* dst, const DWQB_SectionKey* src) {
  if (!dst || !src || dst == src) return dst && src ? 1 : 0;
  std::memcpy(dst->fixed, src->fixed, DWQB_KEY_FIXED_SIZE);
  dst->length = src->length;
  if (src->length <= 0) return 1;
  if (!src->block) {
    dst->length = 0;
    return 0;
  }
  if (!dst->block || dst->capacity < src->length) {
    void* p = KWXRealloc(__FILE__, __LINE__, "DWQB_SectionKey", dst->block,
                         static_cast<size_t>(src->length));
    if (!p) {
      dst->length = 0;
      return 0;
    }
    dst->block = static_cast<unsigned char*>(p);
    dst->capacity = src->length;
  }
  std::memcpy(dst->block, src->block, static_cast<size_t>(src->length));
  return 1;
}

void DWQB_Free_Key(DWQB_SectionKey* key) {
  if (!key) return;
  KWXFree(__FILE__, __LINE__, "DWQB_SectionKey", key->block);
  key->block = nullptr;
  key->capacity = 0;
  key->length = 0;
}

namespace {

void Cells_Point_Into_Block(DWQB_CellBuffer& c, int n) {
  c.count = n;
  c.cells = static_cast<DWQB_CellEntry*>(c.block);
  if (!c.block) {
    c.matrix = c.rhs = nullptr;
    c.n_doubles = 0;
    return;
  }
  c.matrix = reinterpret_cast<double*>(static_cast<unsigned char*>(c.block) +
                                       static_cast<size_t>(n) * sizeof(DWQB_CellEntry));
  c.rhs = c.matrix + static_cast<size_t>(n) * n;
  c.n_doubles = n * n + 3 * n;
}

size_t Cells_Block_Size(int cap) {
  return static_cast<size_t>(cap) * sizeof(DWQB_CellEntry) +
         (static_cast<size_t>(cap) * cap + 3 * static_cast<size_t>(cap)) * sizeof(double);
}

}  // namespace

int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line* first_line, int side_flags, void* /*user*/) {
  DWQB_CellBuffer& c = g_section.cells;
  const int n = c.count + 1;
  if (n > c.capacity) {
    const int cap = c.count + 11;
    void* p = KWXRealloc(__FILE__, __LINE__, "DWQB_Cells", c.block, Cells_Block_Size(cap));
    if (!p) {
      DWQB_Message("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n);
      Cells_Point_Into_Block(c, c.capacity);
      return 0;
    }
    c.block = p;
    c.capacity = cap;
  }
  Cells_Point_Into_Block(c, n);
  c.cells[n - 1].first_line = first_line;
  c.cells[n - 1].side_flags = side_flags;
  return 1;
}
