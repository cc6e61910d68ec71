// Table kinds: default records, the settings text and the operation sets.
#include "viewer/table_kind_ops.h"

#include <cstdlib>
#include <cstring>

#include "viewer/contour_kind_ops.h"
#include "viewer/table_props.h"
#include "viewer/table_sheets.h"

namespace {

// The four default records, all zero until built; writable, so a caller may
// put its own table's settings there.
TablePropsSettings g_default_area;
TablePropsSettings g_default_line;
TablePropsSettings g_default_flag10;
TablePropsSettings g_default_flag40;
bool g_defaults_built = false;

void Build_Defaults() {
  if (g_defaults_built) return;
  g_defaults_built = true;
  TableProps(nullptr, 0x1, 0, 0).getSettings(&g_default_area);
  TableProps(nullptr, 0x8, 0, 0).getSettings(&g_default_line);
  TableProps(nullptr, 0x10, 0, 0).getSettings(&g_default_flag10);
  TableProps(nullptr, 0x40, 0, 0).getSettings(&g_default_flag40);
}

bool Same_Settings(const TablePropsSettings* a, const TablePropsSettings* b) {
  return std::memcmp(a, b, sizeof *a) == 0;
}

TablePropsSettings* New_Record(const TablePropsSettings* from) {
  auto* r = static_cast<TablePropsSettings*>(std::malloc(sizeof(TablePropsSettings)));
  if (r) std::memcpy(r, from, sizeof *r);
  return r;
}

// The operations, one instance per default record.
template <TablePropsSettings* Def, void* (*EditFn)(void*) = nullptr>
struct SettingsOps {
  static void* Defaults() {
    Build_Defaults();
    return Def;
  }

  static void* Free(void* record) {
    if (record && record != Def) std::free(record);
    return Def;
  }

  static void* Read(FILE* in, void* current) {
    if (!in) return nullptr;
    long lead = 0;
    if (std::fscanf(in, " %li", &lead) != 1) return nullptr;
    auto* cur = static_cast<TablePropsSettings*>(current);
    if (lead == 0) {
      if (!cur || cur == Def) return Def;
      Build_Defaults();
      std::memcpy(cur, Def, sizeof *cur);
      return cur;
    }
    // Values start from the default so that the fields the text leaves out
    // keep their default values; the current record stays untouched until
    // the whole text was read.
    if (cur && cur != Def) Build_Defaults();
    TablePropsSettings v;
    std::memcpy(&v, Def, sizeof v);
    long flags = 0, layout = 0, packed = 0;
    if (std::fscanf(in, " %li %li %li", &flags, &layout, &packed) != 3) return nullptr;
    v.flags = static_cast<uint32_t>(flags);
    v.layout = static_cast<uint32_t>(layout);
    v.packed = static_cast<uint32_t>(packed);
    if ((v.flags & 0x2) && v.layout != 0) {
      if (std::fscanf(in, " %f %f %f %f", &v.spacing[0], &v.spacing[1], &v.origin[0],
                      &v.origin[1]) != 4)
        return nullptr;
    }
    if (v.flags & 0x4) {
      float minX, maxX, minY, maxY;
      if (std::fscanf(in, " %f %f %f %f", &minX, &maxX, &minY, &maxY) != 4) return nullptr;
      v.areaMinX = minX < maxX ? minX : maxX;
      v.areaMaxX = minX < maxX ? maxX : minX;
      v.areaMinY = minY < maxY ? minY : maxY;
      v.areaMaxY = minY < maxY ? maxY : minY;
      v.areaEmpty = 0;
    }
    if (v.layout == 0) {
      if (std::fscanf(in, " %f %f", &v.limitPercent, &v.limitAbsolute) != 2) return nullptr;
    }
    if (cur == Def) return New_Record(&v);
    if (!cur) return Def;
    std::memcpy(cur, &v, sizeof v);
    return cur;
  }

  static int Write(FILE* out, void* record) {
    if (!out) return 0;
    auto* r = static_cast<const TablePropsSettings*>(record);
    if (!r || r == Def || Same_Settings(r, Def)) return std::fputs("0", out) >= 0 ? 1 : 0;
    if (std::fprintf(out, "1 0x%x 0x%x 0x%x", r->flags, r->layout, r->packed) < 0) return 0;
    if ((r->flags & 0x2) && r->layout != 0 &&
        std::fprintf(out, "\n%.6g %.6g %.6g %.6g", r->spacing[0], r->spacing[1], r->origin[0],
                     r->origin[1]) < 0)
      return 0;
    if ((r->flags & 0x4) &&
        std::fprintf(out, "\n%.6g %.6g %.6g %.6g", r->areaMinX, r->areaMaxX, r->areaMinY,
                     r->areaMaxY) < 0)
      return 0;
    if (r->layout == 0 &&
        std::fprintf(out, "\n%.6g %.6g", r->limitPercent, r->limitAbsolute) < 0)
      return 0;
    return 1;
  }

  static void* Copy(void* target, void* source) {
    auto* t = static_cast<TablePropsSettings*>(target);
    auto* s = static_cast<TablePropsSettings*>(source);
    if (s == Def) {
      if (!t || t == Def) return Def;
      Build_Defaults();
      std::memcpy(t, Def, sizeof *t);
      return t;
    }
    if (t == Def) {
      if (!s) Build_Defaults();
      return New_Record(s ? s : Def);
    }
    if (!t) return Def;
    // A null source into an own record: the record takes the defaults (the
    // byte copy from nowhere would crash).
    if (!s) {
      Build_Defaults();
      s = Def;
    }
    std::memcpy(t, s, sizeof *t);
    return t;
  }

  static void Reset(void* record) {
    if (!record || record == Def) return;
    Build_Defaults();
    std::memcpy(record, Def, sizeof(TablePropsSettings));
  }

  static constexpr TableKindOps kOps = {Defaults, Free, Read, Write, Copy, Reset, EditFn};
};

// The kinds without settings share one properties object.
int g_no_settings_object = 0;

void* NoSettings_Defaults() { return &g_no_settings_object; }
void* NoSettings_Free(void*) { return &g_no_settings_object; }
void* NoSettings_Read(FILE* in, void*) {
  int value = 0;
  if (!in || std::fscanf(in, " %i", &value) != 1) return nullptr;
  return &g_no_settings_object;
}
int NoSettings_Write(FILE* out, void*) { return out && std::fputc('0', out) != EOF ? 1 : 0; }
void* NoSettings_Copy(void*, void*) { return &g_no_settings_object; }
void NoSettings_Reset(void*) {}

constexpr TableKindOps kNoSettingsOps = {NoSettings_Defaults, NoSettings_Free, NoSettings_Read,
                                         NoSettings_Write,    NoSettings_Copy, NoSettings_Reset,
                                         nullptr};

}  // namespace

const TableKindOps* Get_Table_Kind_Ops(int kind) {
  switch (kind) {
    case 1: return &SettingsOps<&g_default_area, Edit_Area_Table_Settings>::kOps;
    case 2: return &SettingsOps<&g_default_line, Edit_Line_Table_Settings>::kOps;
    case 30: return Contour_Kind_Ops();
    default: return &kNoSettingsOps;
  }
}

const TableKindOps* Default_Table_Kind_Ops() { return &kNoSettingsOps; }
const TableKindOps* Table_Kind_Ops_Flag10() { return &SettingsOps<&g_default_flag10>::kOps; }
const TableKindOps* Table_Kind_Ops_Flag40() { return &SettingsOps<&g_default_flag40>::kOps; }
