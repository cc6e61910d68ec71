// lmbuild.cpp - the line-model builder: the key of a request, the one-entry
// cache, the values-only model of bars and sections given by their values,
// and the build of a walled shape through the section calculation.
#include "kalkextr/profil/lmbuild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_calc.h"
#include "kalkextr/dwqb/dwqb_outline.h"
#include "kalkextr/dwqb/dwqb_summary.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmshapes.h"
#include "kalkextr/profil/profdata.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/profil/qimport.h"
#include "kalkextr/profil/section_values_fault.h"
#include "kwxlib/kwxtext.h"
#include "kalkextr/shapevals.h"

namespace {

constexpr int kNoKind = 99999;
constexpr double kPi = 3.14159265358979323846;

// Identity of a built model; compared byte by byte (always zero-filled first).
struct LinienmodellKey {
  int kind;
  int profile;
  int ref_flag;
  float dim[36];
  double ref[3];
  char name[36];
  char mark;
  int length;   // extra data block: always empty here
};

LinienmodellKey g_cached{};
int g_value_options = 30;

// The last request as it came, with the axis type it left in the store: the
// cache holds its key (every request ends with its key cached), and an equal
// request forms the same key again, so it is a hit without forming it.  A
// request whose profile name the table did not know is not kept (its hit
// reports the name again).
struct LastRequest {
  bool valid = false;
  bool database = false;
  int kind = 0, profile = 0;
  int axis_in = 0, axis_out = 0;
  int ref_flag = 0;
  double ref[3] = {};
  bool has_name = false;
  char name[41] = {};  // the first 40 characters of the name text, terminated
  bool uses_values = false;
  float values[sizeof(CalcSectionValues::dim) / sizeof(float)] = {};
};
LastRequest g_last;

// Whether the key reads the section values (a section given by its values,
// a bar or a parametric shape: at most its eight dimensions).
bool Key_Uses_Values(const CalcSection& s) {
  return s.kind < 0 || (s.kind != CALC_SECTION_IMPORTED && s.profile < 1);
}

bool Has_Reference(const double* r) { return r && (r[0] != 0.0 || r[1] != 0.0 || r[2] != 0.0); }

bool Same_As_Last(const double* reference, const CalcSection& s, const char* name_text,
                  const float* V, int axis_type) {
  const LastRequest& l = g_last;
  if (!l.valid || l.kind != s.kind || l.profile != s.profile || l.axis_in != axis_type) return false;
  const bool ref = Has_Reference(reference);
  if (ref != (l.ref_flag != 0) || (ref && std::memcmp(reference, l.ref, sizeof l.ref) != 0)) return false;
  if ((name_text != nullptr) != l.has_name || (name_text && std::strncmp(name_text, l.name, 40) != 0))
    return false;
  if (l.uses_values && std::memcmp(V, l.values, sizeof l.values) != 0) return false;
  return l.database == (Is_Profil_Database_Enabled() != 0);
}

void Keep_Request(const double* reference, const CalcSection& s, const char* name_text,
                  const float* V, int axis_in, int axis_out) {
  LastRequest& l = g_last;
  l.valid = true;
  l.database = Is_Profil_Database_Enabled() != 0;
  l.kind = s.kind;
  l.profile = s.profile;
  l.axis_in = axis_in;
  l.axis_out = axis_out;
  l.ref_flag = Has_Reference(reference) ? 1 : 0;
  if (l.ref_flag) std::memcpy(l.ref, reference, sizeof l.ref);
  l.has_name = name_text != nullptr;
  std::memset(l.name, 0, sizeof l.name);
  if (name_text) std::strncpy(l.name, name_text, 40);
  l.uses_values = Key_Uses_Values(s);
  if (l.uses_values) std::memcpy(l.values, V, sizeof l.values);
}

void Key_Template(LinienmodellKey* k) {
  std::memset(k, 0, sizeof *k);
  k->kind = kNoKind;
  k->mark = ' ';
}

// Name from the fifth character on, blanks trimmed at both ends, zero-filled.
void Key_Name(const char* text, char* name) {
  std::memset(name, 0, 36);
  if (!text) return;
  size_t n = 0;
  while (n < 4 && text[n]) ++n;
  if (n < 4) return;
  const char* s = text + 4;
  size_t len = 0;
  while (len < 36 && s[len]) ++len;
  size_t a = 0, e = len;
  while (a < e && s[a] == ' ') ++a;
  while (e > a && s[e - 1] == ' ') --e;
  std::memcpy(name, s + a, e - a);
}

// The profile's name as a terminated string.
void Name_String(const LinienmodellKey& k, char out[37]) {
  std::memcpy(out, k.name, 36);
  out[36] = 0;
}

void Report_Unknown(const char* type, FILE* message_file) {
  if (type[0] == 'E' && message_file) std::fprintf(message_file, " %s\n", "Profil nicht bekannt.");
}

// Dimensions of a bar from its closed-form values (rectangle code 1, circle 4).
void Bar_Dims(LinienmodellKey* k, int code, float a, float b, int* axis_type) {
  const float in[2] = {a, b};
  double r[17] = {};
  Calc_Shape_Section_Values(code, in, r, 17);
  std::memset(k->dim, 0, sizeof k->dim);
  const double map[17] = {r[0], r[8], r[2], r[3], r[6], r[9], r[4], r[5], r[7],
                          r[1], r[10], 0.0, 0.0, r[13] - r[11], r[14] - r[11],
                          r[15] - r[12], r[16] - r[12]};
  for (int i = 0; i < 17; ++i) k->dim[i] = static_cast<float>(map[i]);
  k->kind = -1;
  k->profile = 0;
  if (*axis_type == 1) *axis_type = 5;
  else if (*axis_type == 2) *axis_type = 6;
}

double Recip(double v, double f = 1.0) { return v != 0.0 ? f / v : 0.0; }

void Place(const double ref[3], double* y, double* z) {
  const double c = std::cos(ref[2]), s = std::sin(ref[2]);
  const double yy = *y + ref[0], zz = *z + ref[1];
  *y = c * yy - s * zz;
  *z = s * yy + c * zz;
}

// A section known only by its values: no walls, two or four stress points.
int Values_Only_Model(const LinienmodellKey& k, int axis_type) {
  const float* d = k.dim;
  DWQB_Section* sec = DWQB_Get_Section();
  DWQB_SectionValues& v = sec->values;
  Linienmodell* lm = Get_Linienmodell();
  v.A = d[0];
  v.I_yy0 = v.I_mm = v.I_eta = d[1];
  v.I_zz0 = v.I_nn = v.I_zeta = d[5];
  v.y_S = d[11];
  v.z_S = d[12];
  v.t_max = std::min(d[14] - d[13], d[16] - d[15]);
  v.W_eta_max = d[2];
  v.W_eta_min = d[3];
  lm->n_stations = 1;
  const bool four = axis_type == 1 || axis_type == 2 || axis_type == 5 || axis_type == 6 ||
                    axis_type == 7;
  if (four) {
    v.W_zeta_max = d[6];
    v.W_zeta_min = d[7];
    v.I_T = d[10];
    const double py[4] = {d[14], d[13], d[14], d[13]}, pz[4] = {d[16], d[16], d[15], d[15]};
    lm->n_points = 4;
    for (int i = 0; i < 4; ++i) {
      LinienmodellPunkt& p = lm->point[i];
      p.y = py[i];
      p.z = pz[i];
      p.t = v.t_max;
      p.c_N = Recip(d[0]);
      p.c_M_eta = Recip(i == 0 || i == 2 ? d[2] : d[3]);
      p.c_M_zeta = Recip(i < 2 ? d[6] : d[7]);
      p.c_T = Recip(d[9]);
      if (axis_type <= 2) {
        p.c_V_eta = Recip(d[8]);
        p.c_V_zeta = Recip(d[4]);
      } else {
        p.c_V_eta = p.c_V_zeta = Recip(d[0], 1.5);
      }
    }
  } else {
    lm->n_points = 2;
    const double pz[2] = {d[16], d[15]};
    for (int i = 0; i < 2; ++i) {
      LinienmodellPunkt& p = lm->point[i];
      p.y = 0.0;
      p.z = pz[i];
      p.t = v.t_max;
      p.c_N = Recip(d[0]);
      p.c_M_eta = Recip(i == 0 ? d[2] : d[3]);
      p.c_V_zeta = Recip(d[4]);
    }
  }
  v.y_min = four ? d[13] : 0.0;
  v.y_max = four ? d[14] : 0.0;
  v.z_min = d[15];
  v.z_max = d[16];
  if (k.ref_flag) {
    Place(k.ref, &v.y_S, &v.z_S);
    Place(k.ref, &v.y_M, &v.z_M);
    const DWQB_ModelShift shift{k.ref[0], k.ref[1], k.ref[2]};
    DWQB_Transform_Model(&shift);
    for (int i = 0; i < lm->n_points; ++i) {
      LinienmodellPunkt& p = lm->point[i];
      Place(k.ref, &p.y, &p.z);
      if (i == 0) {
        v.y_min = v.y_max = p.y;
        v.z_min = v.z_max = p.z;
      }
      v.y_min = std::min(v.y_min, p.y);
      v.y_max = std::max(v.y_max, p.y);
      v.z_min = std::min(v.z_min, p.z);
      v.z_max = std::max(v.z_max, p.z);
    }
  }
  lm->y_S = v.y_S;
  lm->z_S = v.z_S;
  lm->y_M = v.y_M;
  lm->z_M = v.z_M;
  lm->axis_type = axis_type;
  return 0;
}

// Table values that replace the computed ones of a rolled profile.
// The values of a rolled profile came from the table file PROFIL (record
// numbers 1 ... 2364), not from the profile database.
bool Values_From_Table_File(const LinienmodellKey& k) {
  return k.profile >= 1 && k.profile <= PROFIL_MAX_RECORDS;
}

void Table_Values(const LinienmodellKey& k, double cy, double cz) {
  const int opt = g_value_options & 0x1E;
  if (!opt) return;
  const float* d = k.dim;
  DWQB_Section* sec = DWQB_Get_Section();
  DWQB_SectionValues& v = sec->values;
  const bool turned = k.mark == '-';
  if (opt & 2) {
    v.A = d[4];
    v.y_S = -cy - d[7];
    v.z_S = -cz - d[6];
    v.alpha = std::atan(d[8]);
    v.I_eta = d[13];
    v.I_zeta = d[18];
    v.W_eta_max = std::fabs(d[15]);
    v.W_eta_min = -std::fabs(d[14]);
    v.W_zeta_max = std::fabs(d[20]);
    v.W_zeta_min = -std::fabs(d[19]);
    if (turned) {
      const double y = v.y_S;
      v.y_S = -v.z_S;
      v.z_S = y;
      std::swap(v.I_eta, v.I_zeta);
      const double w1p = v.W_eta_max, w1m = v.W_eta_min, w2p = v.W_zeta_max, w2m = v.W_zeta_min;
      v.W_eta_max = -w2m;
      v.W_eta_min = -w2p;
      v.W_zeta_max = w1p;
      v.W_zeta_min = w1m;
    }
    sec->options |= 2;
  }
  // The plastic pair sits in slots 16 and 21 of the table.
  if ((opt & 16) && d[16] > 0.0f && d[21] > 0.0f) {
    v.W_pl_y = d[16];
    v.W_pl_z = d[21];
    if (turned && (opt & 2) && !(k.ref_flag && k.ref[2] != 0.0)) std::swap(v.W_pl_y, v.W_pl_z);
    sec->options |= 16;
  }
  if ((opt & 4) && d[23] > 0.0f) {
    v.I_T = d[23];
    sec->options |= 4;
  }
  if ((opt & 8) && d[24] > 0.0f) {
    v.C_M = d[24];
    sec->options |= 8;
    // The warping constant is the one about the table's shear centre (slots
    // 28 and 29, relative to the centroid): with the centroid given, the
    // shear centre is taken from the table too.  Only the table file holds
    // the shear centre there; a database record uses these slots otherwise.
    if ((opt & 2) && Values_From_Table_File(k) && (d[28] != 0.0f || d[29] != 0.0f)) {
      double dy = d[28], dz = d[29];
      if (turned) {
        const double y = dy;
        dy = -dz;
        dz = y;
      }
      v.y_M = v.y_S + dy;
      v.z_M = v.z_S + dz;
      sec->options |= DWQB_GIVEN_SHEAR_CENTRE;
    }
  }
}

// Closed-form values that replace the computed ones of a parametric shape.
void Formula_Values(const LinienmodellKey& k) {
  int groups = 0;
  if (g_value_options & 0x2000) groups |= QTYP_GROUP_SECTION;
  if (g_value_options & 0x4000) groups |= QTYP_GROUP_TORSION;
  if (g_value_options & 0x8000) groups |= QTYP_GROUP_WARPING;
  if (g_value_options & 0x10000) groups |= QTYP_GROUP_PLASTIC;
  if (!groups) return;
  QTypSectionValues q{};
  if (!Calc_QTyp_Section_Values(k.kind, k.dim, groups, &q)) return;
  DWQB_Section* sec = DWQB_Get_Section();
  DWQB_SectionValues& v = sec->values;
  if (q.groups & QTYP_GROUP_SECTION) {
    v.A = q.A;
    v.y_S = q.y_S;
    v.z_S = q.z_S;
    v.alpha = q.alpha;
    v.I_eta = q.I_1;
    v.I_zeta = q.I_2;
    v.W_eta_max = q.W_1p;
    v.W_eta_min = q.W_1m;
    v.W_zeta_max = q.W_2p;
    v.W_zeta_min = q.W_2m;
    sec->options |= 2;
  }
  if (q.groups & QTYP_GROUP_TORSION) {
    v.I_T = q.I_T;
    sec->options |= 4;
  }
  if (q.groups & QTYP_GROUP_WARPING) {
    v.C_M = q.C_M;
    sec->options |= 8;
  }
  if (q.groups & QTYP_GROUP_PLASTIC) {
    v.W_pl_y = q.W_pl1;
    v.W_pl_z = q.W_pl2;
    sec->options |= 16;
  }
}

// Copies the section's compact tables and stress points into the store and
// fills the plate table (from the shape when it gave one).
int Fill_Store(const LinienmodellShape* shape, int axis_type) {
  Linienmodell* lm = Get_Linienmodell();
  const DWQB_Section* sec = DWQB_Get_Section();
  const DWQB_CompactTables* t = DWQB_Get_Compact_Tables();
  lm->n_lines = sec->n_table_lines;
  lm->n_nodes = sec->n_table_nodes;
  for (int i = 0; i < lm->n_lines; ++i) {
    lm->line_number[i] = t->line_number[i];
    lm->line_start[i] = t->line_start[i];
    lm->line_end[i] = t->line_end[i];
    lm->line_t[i] = t->line_t[i];
  }
  for (int i = 0; i < lm->n_nodes; ++i) {
    lm->node_y[i] = t->node_y[i];
    lm->node_z[i] = t->node_z[i];
  }
  int rc = DWQB_Line_Stress_Coefficients();
  if (rc > 0) return rc;
  if (shape && shape->n_lines == lm->n_lines) {
    for (int k = 0; k < lm->n_lines; ++k) {
      LinienmodellPlatte& p = lm->plate[k];
      p.code = shape->part[k];
      p.c_t = shape->c_t[k];
      p.start_point = 33 * k;
      p.end_point = 33 * k + 30;
      p.cut_a = p.cut_e = 0.0;
    }
  } else {
    rc = DWQB_Export_Plates();
    if (rc > 0) return rc;
  }
  lm->axis_type = axis_type;
  return 0;
}

// An imported special section: its block in the working file, found by the
// key's name (#Q and six digits), defines the section.
int Imported_Model(const LinienmodellKey& key, int axis_type, FILE* working_file,
                   FILE* message_file) {
  char label[37];
  Name_String(key, label);
  if (!working_file || !label[0] || !Seek_Keyword_Line(working_file, label, 1)) return 99;
  static int kinds[100];
  static double records[100 * 9];
  int flags = 0;
  if (Read_Sonderquerschnitt_Block(working_file, message_file, kinds, records, &flags) != 0) return 99;
  DWQB_Section* sec = DWQB_Get_Section();
  const DWQB_CompactTables* t = DWQB_Get_Compact_Tables();
  const int n = sec->n_table_nodes, m = sec->n_table_lines;
  for (int i = 0; i < n; ++i) DWQB_Define_Node(t->node_number[i], t->node_y[i], t->node_z[i]);
  for (int i = 0; i < m; ++i) {
    DWQB_LineData d;
    std::memcpy(&d, &records[9 * i], sizeof d);
    DWQB_Define_Line(t->line_number[i], kinds[i], t->node_number[t->line_start[i]],
                     t->node_number[t->line_end[i]], &d);
  }
  if (key.ref_flag) {
    const DWQB_ModelShift place{key.ref[0], key.ref[1], key.ref[2]};
    DWQB_Transform_Model(&place);
    DWQB_SectionValues& v = sec->values;
    v.alpha += key.ref[2];
    if (sec->options & (32 | DWQB_GIVEN_SHEAR_CENTRE)) Place(key.ref, &v.y_M, &v.z_M);
  }
  int rc = DWQB_Calc_Section_Values();
  if (rc <= 0) rc = Fill_Store(nullptr, axis_type);
  if (rc > 0) {
    Clear_Linienmodell();
    return rc;
  }
  return 0;
}

// The fault of the values of the last section the builder computed, and
// the values it tested.
int g_values_fault = SECTION_VALUES_USABLE;
SectionValuesProbe g_values_probe;

// The test of the computed section values, whatever the section's source:
// RC when it is a failure already (above 0), 0 when the values are usable,
// otherwise the model is cleared and LM_VALUES_NOT_USABLE answered.
int Test_Section_Values(int rc, const LinienmodellKey& k) {
  if (rc > 0) return rc;
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  SectionValuesProbe p;
  p.A = v.A;
  p.I_y = v.I_mm;
  p.I_z = v.I_nn;
  p.I_1 = v.I_eta;
  p.I_2 = v.I_zeta;
  // The angle against the section's own axes: a placed section's axes are
  // turned by the placement's angle.
  p.alpha = v.alpha - (k.ref_flag ? k.ref[2] : 0.0);
  p.y_S = v.y_S;
  p.z_S = v.z_S;
  p.y_M = v.y_M;
  p.z_M = v.z_M;
  p.y_min = v.y_min;
  p.y_max = v.y_max;
  p.z_min = v.z_min;
  p.z_max = v.z_max;
  g_values_fault = Section_Values_Fault(p);
  g_values_probe = p;
  if (g_values_fault == SECTION_VALUES_USABLE) return 0;
  Clear_Linienmodell();
  return LM_VALUES_NOT_USABLE;
}

}  // namespace

int Linienmodell_Values_Fault(SectionValuesProbe* probe) {
  if (probe) *probe = g_values_probe;
  return g_values_fault;
}

int Get_Linienmodell_Value_Options() { return g_value_options; }
void Set_Linienmodell_Value_Options(int options) { g_value_options = options; }

int Build_Profil_Linienmodell(const double* reference, const CalcSection* section,
                              const char* name_text, const CalcSectionValues* values,
                              int axis_type, FILE* working_file, FILE* message_file) {
  if (!section) return 1;
  static const CalcSectionValues kNoValues{};
  const float* V = values ? values->dim : kNoValues.dim;
  const bool cached_valid = Linienmodell_Cache_Key() != kNoKind;
  Linienmodell* lm = Get_Linienmodell();
  if (cached_valid && Same_As_Last(reference, *section, name_text, V, axis_type)) {
    if (lm->axis_type == 0) return 1;
    lm->axis_type = g_last.axis_out;
    return 0;
  }
  const int axis_in = axis_type;
  g_last.valid = false;

  LinienmodellKey key;
  Key_Template(&key);
  key.kind = section->kind;
  key.profile = section->profile;
  Key_Name(name_text, key.name);
  if (name_text && name_text[0]) key.mark = name_text[0];
  if (reference && (reference[0] != 0.0 || reference[1] != 0.0 || reference[2] != 0.0)) {
    std::memcpy(key.ref, reference, sizeof key.ref);
    key.ref_flag = 1;
  }

  char name[37];
  Name_String(key, name);
  char type[8] = {};
  if (key.kind < 0) {
    key.dim[0] = V[0] * 1e4f;
    key.dim[1] = V[1] * 1e8f;
    key.dim[2] = std::fabs(V[3] * 1e6f);
    key.dim[3] = -std::fabs(V[2] * 1e6f);
  } else if (key.kind == CALC_SECTION_IMPORTED) {
    // all dimensions zero
  } else if (key.profile >= 1) {
    const int family = Get_Profil_Type(name);
    if (family == PROFIL_FLAT || family == PROFIL_ROUND) {
      float pv[36] = {};
      Get_Profil_Values(name, pv, type);
      Report_Unknown(type, message_file);
      if (family == PROFIL_FLAT) {
        if (key.mark == '-') Bar_Dims(&key, 1, pv[0], pv[1], &axis_type);
        else Bar_Dims(&key, 1, pv[1], pv[0], &axis_type);
      } else {
        Bar_Dims(&key, 4, pv[0], 0.0f, &axis_type);
      }
    } else {
      key.kind = 0;
      if (cached_valid && g_cached.kind == 0 && g_cached.profile == key.profile &&
          std::memcmp(g_cached.name, key.name, sizeof key.name) == 0) {
        std::memcpy(key.dim, g_cached.dim, sizeof key.dim);
      } else {
        Get_Profil_Values(name, key.dim, type);
        Report_Unknown(type, message_file);
      }
    }
  } else if (key.kind == 11) {
    Bar_Dims(&key, 1, V[1], V[0], &axis_type);
  } else if (key.kind == 12) {
    Bar_Dims(&key, 4, V[0], V[1], &axis_type);
  } else {
    Get_Parametric_Shape_Dims(key.kind, key.dim, V, key.name);
    if (key.kind == 14) key.mark = '-';
  }

  // From here on the key is the cached one.
  if (type[0] != 'E') Keep_Request(reference, *section, name_text, V, axis_in, axis_type);
  if (cached_valid && std::memcmp(&key, &g_cached, sizeof key) == 0) {
    if (lm->axis_type == 0) return 1;
    lm->axis_type = axis_type;
    return 0;
  }
  std::memcpy(&g_cached, &key, sizeof key);
  g_values_fault = SECTION_VALUES_USABLE;
  Set_Linienmodell_Cache_Key(key.kind == kNoKind ? kNoKind - 1 : key.kind);
  DWQB_Reset_Section();
  Clear_Linienmodell();

  if (key.kind < 0) return Values_Only_Model(key, axis_type);
  if (key.kind == CALC_SECTION_IMPORTED) {
    const int rc = Imported_Model(key, axis_type, working_file, message_file);
    if (rc > 0) Clear_Linienmodell();
    return Test_Section_Values(rc, key);
  }

  Name_String(key, name);
  LinienmodellShape shape{};
  int code = LM_SHAPE_NONE;
  const bool table = key.profile >= 1;
  bool by_name = !table;
  if (table) {
    const int family = Get_Profil_Type(name);
    if (family == 0) by_name = true;
    else code = Linienmodell_Shape_Of_Family(family);
  }
  if (by_name) code = Linienmodell_Shape_Of_Name(name);
  // The slots beyond the named values (shear centre, flange slope) mean
  // what the table file gives them only for its own records.
  float dims[36];
  std::memcpy(dims, key.dim, sizeof dims);
  if (table && !Values_From_Table_File(key))
    for (int i = 28; i < 36; ++i) dims[i] = 0.0f;
  Define_Linienmodell_Shape(code, dims, table, &shape);

  DWQB_Section* sec = DWQB_Get_Section();
  std::memset(sec->name, 0, sizeof sec->name);
  std::memcpy(sec->name, name, std::min<size_t>(27, std::strlen(name)));

  double y_min = 0, z_min = 0, y_max = 0, z_max = 0;
  if (sec->first_node) DWQB_Build_Outline(&y_min, &z_min, &y_max, &z_max);
  const double cy = (y_min + y_max) / 2, cz = (z_min + z_max) / 2;
  if (key.mark == '-') {
    const DWQB_ModelShift turn{-cy, -cz, kPi / 2};
    DWQB_Transform_Model(&turn);
  } else if (cy != 0.0 || cz != 0.0) {
    const DWQB_ModelShift shift{-cy, -cz, 0.0};
    DWQB_Transform_Model(&shift);
  }
  if (key.ref_flag) {
    const DWQB_ModelShift place{key.ref[0], key.ref[1], key.ref[2]};
    DWQB_Transform_Model(&place);
  }
  if (table && key.kind == 0) Table_Values(key, cy, cz);
  else if (key.kind >= 1 && key.kind <= 98) Formula_Values(key);
  if (key.ref_flag) {
    DWQB_SectionValues& v = sec->values;
    v.alpha += key.ref[2];
    if (sec->options & 2) Place(key.ref, &v.y_S, &v.z_S);
    if (sec->options & DWQB_GIVEN_SHEAR_CENTRE) Place(key.ref, &v.y_M, &v.z_M);
  }

  int rc = DWQB_Calc_Section_Values();
  if (rc <= 0) rc = Fill_Store(shape.n_lines > 0 ? &shape : nullptr, axis_type);
  if (rc > 0) {
    Clear_Linienmodell();
    return rc;
  }
  return Test_Section_Values(rc, key);
}

int Get_Profil_Linienmodell(const CalcSection* section, const char* name_text,
                            const CalcSectionValues* values, int axis_type, FILE* working_file,
                            FILE* message_file) {
  return Build_Profil_Linienmodell(nullptr, section, name_text, values, axis_type, working_file,
                                   message_file);
}
