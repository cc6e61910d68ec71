// Table kinds: the seven operations through which a table kind creates,
// frees, reads, writes, copies, resets and edits its settings record, the
// operation sets of the area and line tables, the set of kinds without
// settings of their own, and the settings text the read and write
// operations exchange.
#pragma once

#include <cstdio>

struct TableKindOps {
  void* (*defaults)();                      // shared default record, never freed
  void* (*free)(void* record);              // frees an own record; answers the default
  void* (*read)(FILE* in, void* current);   // null on a read error
  int (*write)(FILE* out, void* record);    // 1 on success, 0 on a write error
  void* (*copy)(void* target, void* source);
  void (*reset)(void* record);
  void* (*edit)(void* record);              // null when cancelled or absent
};

// The operation set of a table kind: 1 area tables, 2 line tables, 30
// contours, any other kind the set without settings.  Never null.
const TableKindOps* Get_Table_Kind_Ops(int kind);

// The set of kinds without settings: one shared properties object stands
// for all of them; the text is the single "0".
const TableKindOps* Default_Table_Kind_Ops();

// The two further complete sets of table settings (defaults of the table
// flags 0x10 and 0x40); no kind number selects them.
const TableKindOps* Table_Kind_Ops_Flag10();
const TableKindOps* Table_Kind_Ops_Flag40();
