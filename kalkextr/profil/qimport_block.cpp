// qimport_block: the reader of one imported special section's block in the
// working file "MOLT.EIN".  It fills the current thin-walled section's
// header (name, kind, given value groups) and import tables (nodes, lines)
// and the caller's per-line kind and nine-value line record, from which the
// line-model builder defines the section.  Every count is held to the
// tables' 100 entries and every number to a magnitude of 1e15 (a number
// beyond it, infinite or not a number is refused with a message before the
// geometry sees it); a block that does not parse is refused whole.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/profil/qimport.h"
#include "kalkextr/profil/qimport_xchg.h"

namespace {

constexpr int kMaxEntries = 100;

bool Line(FILE* f, char* buf, int size) { return std::fgets(buf, size, f) != nullptr; }

// One integer count on its own line.
bool Count(FILE* f, int* n) {
  char buf[100];
  return Line(f, buf, sizeof buf) && std::sscanf(buf, " %d", n) == 1;
}

void Limit_Message(FILE* msg, const char* text) {
  if (msg) std::fprintf(msg, " %s\n", text);
}

// Numbers of a block: finite and within the section's magnitude.
bool Sane(double v) { return std::isfinite(v) && std::fabs(v) <= kMaxQImportMagnitude; }

template <class... T>
bool All_Sane(FILE* msg, T... v) {
  if ((Sane(static_cast<double>(v)) && ...)) return true;
  Limit_Message(msg, "Ung\x81ltige Zahl im 9T-MOLT-Profil.");
  return false;
}

}  // namespace

int Read_Sonderquerschnitt_Block(FILE* f, FILE* msg, int* line_kinds, double* line_records,
                                 int* flags) {
  DWQB_Section* sec = DWQB_Get_Section();
  std::memset(sec->name, 0, sizeof sec->name);
  std::memcpy(sec->name, " ?????", 6);
  sec->id[0] = 1;
  sec->id[1] = sec->id[2] = -1;
  sec->options = 0;
  sec->n_table_lines = sec->n_table_nodes = 0;
  if (flags) *flags = 0;
  if (!f || !line_kinds || !line_records) return 1;
  DWQB_CompactTables* T = DWQB_Edit_Compact_Tables();

  char buf[100];
  if (!Line(f, buf, sizeof buf)) return 1;
  int kind = 0, ext = 0;
  const int got = std::sscanf(buf, " %i %i", &kind, &ext);
  if (got != 1 && got != 2) return 1;
  const bool extended = got == 2 && ext > 0;
  const int newer = Use_QImport_Newlines();
  sec->id[0] = kind;
  sec->id[1] = sec->id[2] = 0;

  // Name between apostrophes, at most 27 characters.
  if (!Line(f, buf, sizeof buf)) return 1;
  if (const char* q = static_cast<const char*>(std::memchr(buf, '\'', std::strlen(buf)))) {
    ++q;
    int n = 0;
    char name[28] = {};
    while (q[n] && q[n] != '\'' && q[n] != '\n' && q[n] != '\r' && n < 27) {
      name[n] = q[n];
      ++n;
    }
    std::memcpy(sec->name, name, sizeof name);
  }

  int n = 0;
  if (!Count(f, &n) || n < 0) return 1;
  if (n > kMaxEntries) {
    Limit_Message(msg, "Es sind zuviele Knoten im 9T-MOLT-Profil vorhanden.");
    return 1;
  }
  for (int i = 0; i < n; ++i) {
    int k = 0;
    float y = 0, z = 0;
    if (!Line(f, buf, sizeof buf) || std::sscanf(buf, " %d%f%f", &k, &y, &z) != 3) return 1;
    if (!All_Sane(msg, y, z)) return 1;
    T->node_number[i] = k;
    T->node_y[i] = y;
    T->node_z[i] = z;
  }
  int m = 0;
  if (!Count(f, &m) || m < 0) return 1;
  if (m > kMaxEntries) {
    Limit_Message(msg, "Es sind zuviele Kanten im 9T-MOLT-Profil vorhanden.");
    return 1;
  }
  for (int i = 0; i < m; ++i) {
    int k = 0, a = 0, e = 0;
    float t = 0;
    if (!Line(f, buf, sizeof buf) || std::sscanf(buf, " %d%d%d%f", &k, &a, &e, &t) != 4) return 1;
    if (!All_Sane(msg, t)) return 1;
    int ia = -1, ie = -1;
    for (int j = 0; j < n; ++j) {
      if (ia < 0 && T->node_number[j] == a) ia = j;
      if (ie < 0 && T->node_number[j] == e) ie = j;
    }
    if (ia < 0 || ie < 0) return 1;
    T->line_number[i] = k;
    T->line_start[i] = ia;
    T->line_end[i] = ie;
    T->line_t[i] = t;
    line_kinds[i] = 0;
    double* r = line_records + 9 * i;
    for (int j = 0; j < 9; ++j) r[j] = 0.0;
    r[0] = r[1] = t;
  }

  if (extended && newer) {
    int k = 0;
    if (!Count(f, &k)) return 1;
    if (k > m) k = m;
    char row[200];
    for (int i = 0; i < k; ++i) {
      int code = 0, number = 0, a = 0, e = 0;
      double v[9];
      if (!Line(f, row, sizeof row) ||
          std::sscanf(row, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &code, &number, &a,
                      &e, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]) != 13)
        return 1;
      if (!All_Sane(msg, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8])) return 1;
      line_kinds[i] = code;
      double* r = line_records + 9 * i;
      // File: thicknesses, sagitta, four radii, two end cuts; record:
      // thicknesses, sagitta, two end cuts, four radii.
      r[0] = v[0];
      r[1] = v[1];
      r[2] = v[2];
      r[3] = v[7];
      r[4] = v[8];
      r[5] = v[3];
      r[6] = v[4];
      r[7] = v[5];
      r[8] = v[6];
    }
    if (!Line(f, row, sizeof row)) return 1;
    int c = 0;
    double F[8];
    const int items = std::sscanf(row, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &c, &F[0], &F[1],
                                  &F[2], &F[3], &F[4], &F[5], &F[6], &F[7]);
    if (items < 1) return 1;
    for (int i = 0; i + 1 < items; ++i)
      if (!All_Sane(msg, F[i])) return 1;
    DWQB_SectionValues& v = sec->values;
    if ((c & 4) && items >= 2) {
      v.I_T = F[0];
      sec->options |= 4;
    }
    if ((c & 8) && items >= 3) {
      v.C_M = F[1];
      sec->options |= 8;
    }
    if ((c & 32) && items == 9) {
      v.C_S = F[2];
      v.y_M = F[3];
      v.z_M = F[4];
      // i_M and the two section radii (F6 to F8) have no place in the
      // section values; the calculation derives them.
      sec->options |= 32;
    }
  }
  sec->n_table_lines = m;
  sec->n_table_nodes = n;
  return 0;
}
