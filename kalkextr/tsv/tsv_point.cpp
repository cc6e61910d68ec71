// tsv_point.cpp - the partial-internal-forces method at a result point:
// which sections it applies to, the partial-section model of a rolled
// profile or a parametric shape with its plastic shape factors (kept in the
// point's section values), and the check of a point's design forces.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/extr/shortcuts.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/tsv/plpoint.h"
#include "kalkextr/grades/stguete.h"
#include "kalkextr/tsv/tsv.h"

namespace {

// A leading minus in the name marks a turned section, which rolled_plates lays out differently. A
// null name counts as not turned.
bool turned(const char* name) { return name && name[0] == '-'; }

// Skips the first four characters before the table lookup. A shorter name yields the empty string
// at its terminator, so the pointer never runs past the end. The name itself must not be null; the
// callers test that first.
const char* profile_name(const char* name) {
  return std::strlen(name) >= 4 ? name + 4 : name + std::strlen(name);
}

// TSV_Is_Applicable uses this one list for rolled families and for parametric kinds, so a change
// here affects both.
bool excluded(int code) { return code == 0 || code == 4 || code == 8 || code == 9 || code == 10; }

// rolled_plates and shape_plates leave kind at -1 when a section gets no model, and TSV_Calc_Point
// then returns 2. Plates that are not set stay zero.
struct Plates {
  int kind = -1;  // -1: the method does not apply
  TSV_PartialSections p{};
};

// y and z locate the centre of the plate. z grows downward, so upper plates normally get a
// negative z.
void set_top(Plates& m, double y, double z, double b, double t) {
  m.p.y_o = y; m.p.z_o = z; m.p.b_o = b; m.p.t_o = t;
}
void set_bottom(Plates& m, double y, double z, double b, double t) {
  m.p.y_u = y; m.p.z_u = z; m.p.b_u = b; m.p.t_u = t;
}
void set_web(Plates& m, double y, double z, double h, double t) {
  m.p.y_s = y; m.p.z_s = z; m.p.h_s = h; m.p.t_s = t;
}

// Plates of a rolled profile from its family and the table values h, b, s, t.
Plates rolled_plates(int family, const float* v, bool turn, bool M) {
  Plates m;
  double h = v[0], b = v[1], s = v[2], t = v[3];
  switch (family) {
    case 1:
      // On its side, the two flanges stand upright and merge into one web, b long and 2t thick;
      // the old web becomes a single plate, h - t long, at mid-height.
      if (M && turn) {
        m.kind = TSV_T;
        set_bottom(m, 0, 0, h - t, s);
        set_web(m, 0, 0, b, 2 * t);
        break;
      }
      // The web runs between the flange centres: h = 200 and t = 10 give flanges at -95 and 95 and
      // a web 190 long.
      m.kind = TSV_I;
      set_top(m, 0, -(h - t) / 2, b, t);
      set_web(m, 0, 0, h - t, s);
      set_bottom(m, 0, (h - t) / 2, b, t);
      break;
    case 2:
      // Leaving here keeps kind at -1. Otherwise h = 100 and t = 10 put the flange at -45 and a 90
      // long web at 5, reaching from -40 to 50.
      if (M && turn) break;
      m.kind = TSV_T;
      set_top(m, 0, (t - h) / 2, b, t);
      set_web(m, 0, t / 2, h - t, s);
      break;
    case 3:
      if (M && !turn) break;
      if (M && turn) {
        m.kind = TSV_T;
        set_bottom(m, 0, (b - s) / 2, h - 2 * t, s);
        set_web(m, 0, 0, b, 2 * t);
        break;
      }
      m.kind = TSV_I;
      set_top(m, 0, -(h - t) / 2, b, t);
      set_web(m, (b - s) / 2, 0, h - 2 * t, s);
      set_bottom(m, 0, (h - t) / 2, b, t);
      break;
    case 4:
      // The two side walls merge into one web of thickness 2s on the axis, a model used only with
      // option M. Turning swaps the sides and their thicknesses before the plates are placed.
      if (!M) break;
      if (turn) {
        std::swap(h, b);
        std::swap(s, t);
      }
      m.kind = TSV_I;
      set_top(m, 0, -(h - t) / 2, b, t);
      set_web(m, 0, 0, h - 2 * t, 2 * s);
      set_bottom(m, 0, (h - t) / 2, b, t);
      break;
    case 5:
      if (M) break;
      m.kind = TSV_T;
      set_web(m, (b - s) / 2, -t / 2, h - t, s);
      set_bottom(m, 0, (h - t) / 2, b, t);
      break;
    case 6:
      if (M) break;
      m.kind = TSV_I;
      set_top(m, (b - s / 2) / 2, -(h - t) / 2, (s + b) / 2, t);
      set_web(m, 0, 0, h - 2 * t, s);
      set_bottom(m, -(b - s / 2) / 2, (h - t) / 2, (s + b) / 2, t);
      break;
    case 7:
      m.kind = TSV_TUBE;
      set_web(m, 0, 0, h, s);
      break;
    case 11:
      m.kind = TSV_RECT;
      // h_s along the web direction, t_s across.
      if (turn) set_web(m, 0, 0, b, h);
      else set_web(m, 0, 0, h, b);
      break;
    case 12:
      m.kind = TSV_ROUND;
      set_web(m, 0, 0, h, h / 2);
      break;
    default:
      break;
  }
  return m;
}

// Plates of a parametric shape from its dimensions d0 ... d7.
Plates shape_plates(int kind, const float* d, bool M) {
  Plates m;
  switch (kind) {
    case 1:
      m.kind = TSV_I;
      set_top(m, 0, -(d[0] - d[3]) / 2, d[1], d[3]);
      set_bottom(m, 0, (d[0] - d[3]) / 2, d[1], d[3]);
      set_web(m, 0, 0, d[0] - 2 * d[3], d[2]);
      break;
    case 2:
      m.kind = TSV_T;
      set_top(m, 0, (d[3] - d[0]) / 2, d[1], d[3]);
      set_web(m, 0, d[3] / 2, d[0] - d[3], d[2]);
      break;
    case 3:
      m.kind = TSV_I;
      set_top(m, 0, -(d[0] - d[3]) / 2, d[1], d[3]);
      set_bottom(m, 0, (d[0] - d[3]) / 2, d[1], d[3]);
      set_web(m, (d[1] - d[2]) / 2, 0, d[0] - 2 * d[3], d[2]);
      break;
    case 4:
      if (!M) break;
      m.kind = TSV_I;
      set_top(m, 0, -(d[0] - d[3]) / 2, d[1], d[3]);
      set_bottom(m, 0, (d[0] - d[3]) / 2, d[1], d[3]);
      set_web(m, 0, 0, d[0] - 2 * d[3], 2 * d[2]);
      break;
    case 5:
      if (M) break;
      m.kind = TSV_T;
      set_bottom(m, 0, (d[0] - d[3]) / 2, d[1], d[3]);
      set_web(m, (d[1] - d[2]) / 2, -d[3] / 2, d[0] - d[3], d[2]);
      break;
    case 6: {
      if (M) break;
      m.kind = TSV_I;
      const double w = (2 * d[1] - d[3]) / 2, y = (2 * d[1] - d[3]) / 4;
      set_top(m, y, -(d[0] - d[3]) / 2, w, d[3]);
      set_bottom(m, -y, (d[0] - d[3]) / 2, w, d[3]);
      set_web(m, 0, 0, d[0] - 2 * d[3], d[2]);
      break;
    }
    case 7:
      m.kind = TSV_TUBE;
      set_web(m, 0, 0, d[0], d[2]);
      break;
    case 8:
    case 9:
      // The web fills the gap between the plates. With d7 = 300, d1 = 20 and d5 = 10 the bottom
      // plate sits at 140, the top plate at -145, and the web is 270 long around -5, so it reaches
      // from -140 to 130.
      if (!M) break;
      m.kind = TSV_I;
      set_bottom(m, 0, (d[7] - d[1]) / 2, kind == 9 ? 2 * d[0] : d[0], d[1]);
      set_top(m, 0, (d[5] - d[7]) / 2, d[4], d[5]);
      set_web(m, 0, (d[5] - d[1]) / 2, d[7] - d[1] - d[5], d[6]);
      break;
    case 10:
      if (!M) break;
      m.kind = TSV_I;
      set_top(m, 0, (d[5] - d[7]) / 2, d[4], d[5]);
      set_bottom(m, 0, d[7] / 2 - d[3], d[4] - (2 * d[2] + d[6] / 2), d[1]);
      set_web(m, 0, d[5] / 2, d[7] - d[5], d[6]);
      break;
    case 11:
      m.kind = TSV_RECT;
      set_web(m, 0, 0, d[0], d[1]);
      break;
    case 12:
      m.kind = TSV_ROUND;
      // The thickness is half the difference of the two diameters: 100 and 80 give 10. With d2 = 0
      // it is the radius, as for the solid round profile in rolled_plates.
      set_web(m, 0, 0, d[0], (d[0] - d[2]) / 2);
      break;
    // The flanges may differ, so the web centre moves off zero: d0 = 200, d1 = 10 and d2 = 20 give
    // a web 170 long around -5.
    case 13:
      m.kind = TSV_I;
      set_top(m, 0, (d[1] - d[0]) / 2, d[4], d[1]);
      set_bottom(m, 0, (d[0] - d[2]) / 2, d[5], d[2]);
      set_web(m, 0, (d[1] - d[2]) / 2, d[0] - d[1] - d[2], d[3]);
      break;
    case 14:
      if (!M) break;
      m.kind = TSV_T;
      set_bottom(m, 0, 0, d[0] - 2 * d[3], d[2]);
      set_web(m, 0, 0, d[1], 2 * d[3]);
      break;
    default:
      break;
  }
  return m;
}

// The fitted I model of a rolled I profile (values counted from 1: A = 5,
// S = 17, value 22, r = 26); false when the fit does not hold.
bool fitted_I(const float* v, Plates& m) {
  const double h = v[0], b = v[1], s = v[2], t = v[3];
  const double A = v[4], S = v[16], W22 = v[21], r = v[25];
  // The negated test also turns away NaN. On every false return m is still untouched, so the
  // caller can fall back to rolled_plates.
  if (!(A > 0 && S > 0 && W22 > 0 && r >= 0)) return false;
  // A_r is the strip of both flanges, together t thick and s + 2r wide, that is counted with the
  // web. For b = 100, s = 6, t = 10 and r = 10, A_f is 1000 and A_r is 260; an A of 3000 then
  // leaves 1260 for A_w and 1740 for the flanges.
  const double A_f = b * t, A_r = t * (s + 2 * r);
  const double A_w = A + A_r - 2 * A_f;
  const double S_w = (h - 1.5 * t) * A_r / 2 + S + (t - h) * A_f;
  if (!(A_w > 0 && A_w < A && S_w > 0 && S_w < S)) return false;
  // The plates are sized to give back the table values: A_w + fl equals A, A_w * hw / 4 + fl * zf
  // equals S, and fl * bf / 4, from the two flanges alone, equals W22. Changing one of these
  // formulas breaks that balance.
  const double hw = 4 * S_w / A_w;
  const double fl = 2 * A_f - A_r;
  if (fl <= 0) return false;
  const double bf = 4 * W22 / fl;
  const double tf = fl / 2 / bf;
  const double zf = (S - S_w) / fl;
  m.kind = TSV_I;
  set_top(m, 0, -zf, bf, tf);
  set_bottom(m, 0, zf, bf, tf);
  set_web(m, 0, 0, hw, A_w / hw);
  return true;
}

// The model of the last point checked and what it was made of.
struct KeptModel {
  bool valid = false;
  int word = 0;
  bool has_record = false;
  TSV_PartialSections record{};
  double axes[5] = {};
  TSV_Model model{};
  TSV_PlateTerms terms;
};

}  // namespace

// Answers without looking at options or at whether the section is turned;
// TSV_Is_Applicable_With_Options takes both into account. A positive profile number means a rolled
// profile, judged by its family; otherwise the parametric kind decides.
int TSV_Is_Applicable(const CalcSection* section, const CalcSectionValues* values, const char* name) {
  if (!section || !values || !name) return 0;
  if (section->kind == CALC_SECTION_IMPORTED) return 0;
  if (section->profile > 0) {
    const int family = Get_Profil_Type(profile_name(name));
    return family <= 12 && !excluded(family) ? 1 : 0;
  }
  return section->kind >= 1 && section->kind <= 13 && !excluded(section->kind) ? 1 : 0;
}

int TSV_Is_Applicable_With_Options(const CalcSection* section, const CalcSectionValues* values,
                                   const char* name, int options) {
  if (!section || !values || !name) return 0;
  if (section->kind == CALC_SECTION_IMPORTED) return 0;
  const bool M = options & 1, turn = turned(name);
  // The answers for rolled profiles agree with the cases in which rolled_plates finds a model, so
  // the two switches have to be changed together.
  if (section->profile > 0) {
    switch (Get_Profil_Type(profile_name(name))) {
      case 1: case 7: case 11: case 12: return 1;
      case 2: return turn && M ? 0 : 1;
      case 3: return !turn && M ? 0 : 1;
      case 4: return M ? 1 : 0;
      case 5: case 6: return M ? 0 : 1;
      default: return 0;
    }
  }
  switch (section->kind) {
    case 1: case 3: case 6: case 7: case 11: case 12: case 13: return 1;
    case 4: case 8: case 9: case 10: case 14: return M ? 1 : 0;
    case 2: case 5: return M ? 0 : 1;
    default: return 0;
  }
}

void TSV_Fill_Model(TSV_Model* m, int kind_word, const TSV_PartialSections* ps, double alpha,
                    double y_S, double z_S, double y_M, double z_M) {
  *m = TSV_Model{};
  // Undoes the packing of TSV_Calc_Point: the kind is in the lowest 4 bits, the tag in the 20 bits
  // above.
  m->tag = (kind_word >> 4) & 0xFFFFF;
  m->kind = kind_word & 0xF;
  m->alpha = alpha;
  m->y_S = y_S;
  m->z_S = z_S;
  m->y_M = y_M;
  m->z_M = z_M;
  // Without a record the plates and the reference point stay zero, while the tag, kind and axes
  // are already set.
  if (!ps) return;
  m->y_R = ps->y_R; m->z_R = ps->z_R;
  m->y_o = ps->y_o; m->z_o = ps->z_o; m->b_o = ps->b_o; m->t_o = ps->t_o;
  m->y_u = ps->y_u; m->z_u = ps->z_u; m->b_u = ps->b_u; m->t_u = ps->t_u;
  m->y_s = ps->y_s; m->z_s = ps->z_s; m->h_s = ps->h_s; m->t_s = ps->t_s;
}

int TSV_Check_Point(const double* forces, const double* material, const CalcSection* section,
                    CalcSectionValues* values, const char* name, TSV_Result* result) {
  (void)name;
  if (!result) return 0;
  // No section values is not an error: the result is reset and 1 is returned.
  if (!values) {
    TSV_Init_Result(result);
    return 1;
  }
  // The axes come from the section currently held by dwqb, not from the values passed in, so that
  // section must be the one being checked.
  const DWQB_SectionValues& v = DWQB_Get_Section()->values;
  const int word = Get_TSV_Kind_Word(section, values);
  const auto* ps =
      reinterpret_cast<const TSV_PartialSections*>(Get_TSV_Point_Record(section, values));
  const double axes[5] = {v.alpha, v.y_S, v.z_S, v.y_M, v.z_M};
  if (!Check_Run_Shortcuts()) {
    TSV_Model m;
    TSV_Fill_Model(&m, word, ps, axes[0], axes[1], axes[2], axes[3], axes[4]);
    return TSV_Evaluate_Load_Factor(forces, material, &m, result);
  }
  // The model and its terms kept while the point's record and the
  // section's axes stay the same to the bit (the member check asks point
  // after point of one section).
  thread_local KeptModel kept;
  // record is compared only if both sides have one. The comparison is of bytes, so even a change
  // from 0.0 to -0.0 rebuilds the model.
  if (!kept.valid || kept.word != word || kept.has_record != (ps != nullptr) ||
      (ps && std::memcmp(&kept.record, ps, sizeof *ps) != 0) ||
      std::memcmp(kept.axes, axes, sizeof axes) != 0) {
    // Marked invalid until the rebuild is complete, so a half-filled entry is not taken for a
    // match.
    kept.valid = false;
    kept.word = word;
    kept.has_record = ps != nullptr;
    if (ps) kept.record = *ps;
    std::memcpy(kept.axes, axes, sizeof axes);
    TSV_Fill_Model(&kept.model, word, ps, axes[0], axes[1], axes[2], axes[3], axes[4]);
    TSV_Prepare(&kept.model, &kept.terms);
    kept.valid = true;
  }
  return TSV_Evaluate_Load_Factor_Prepared(forces, material, &kept.model, &kept.terms, result);
}

// Returns 2 when no model applies and 3 when one was stored. Bit 0 of options is M, bit 1 asks for
// the fitted model of family 1.
int TSV_Calc_Point(int tag, const CalcSection* section, CalcSectionValues* values, const char* name,
                   int options) {
  if (!section || !values || !name || section->kind == CALC_SECTION_IMPORTED) return 2;
  // The kind word and the 16 floats are cleared before anything can fail, so a return of 2 further
  // down leaves no model of an earlier call behind.
  Set_TSV_Kind_Word(section, values, 0);
  float* rec = Get_TSV_Point_Record(section, values);
  std::memset(rec, 0, sizeof(float) * 16);
  const bool M = options & 1, turn = turned(name);
  Plates m;
  if (section->profile > 0) {
    const int family = Get_Profil_Type(profile_name(name));
    if (family > 12) return 2;
    float pv[40] = {};
    char type[8] = {};
    // The name must lead to the same profile number that the section carries; otherwise the table
    // values would belong to another profile.
    if (Get_Profil_Values(profile_name(name), pv, type) != section->profile) return 2;
    bool fitted = false;
    if ((options & 2) && family == 1) fitted = fitted_I(pv, m);
    if (!fitted) m = rolled_plates(family, pv, turn, M);
  } else {
    m = shape_plates(section->kind, values->dim, M);
  }
  if (m.kind < 0) return 2;
  // The web centre becomes the reference point of the model.
  m.p.y_R = m.p.y_s;
  m.p.z_R = m.p.z_s;
  auto* ps = reinterpret_cast<TSV_PartialSections*>(rec);
  *ps = m.p;
  // Kind 3 with tag 5 gives 0x1000053. The word has to be written before the checks below, because
  // TSV_Check_Point reads it back.
  Set_TSV_Kind_Word(section, values, m.kind | ((tag & 0xFFFFF) << 4) | 0x1000000);

  // Plastic shape factors: the plastic load factor of the elastic limit moments.
  if (Build_Profil_Linienmodell(nullptr, section, name, values, 1, nullptr, nullptr) <= 0) {
    const DWQB_SectionValues& v = DWQB_Get_Section()->values;
    const int code = (1 << 16) | (section->grade & 0xFFFF);
    // The thickness goes in as millimetres and the strength is scaled to kN/cm2, so 235 becomes
    // 23.5 and fy * Wy is a moment in kNcm.
    const double fy = Get_Stahlguete_fy(code, v.t_max * 10.0) * 0.1;
    const double material[2] = {fy, fy};
    // The smaller modulus belongs to the fibre that yields first, so fy times it is the elastic
    // limit moment.
    const double Wy = std::min(std::fabs(v.W_eta_max), std::fabs(v.W_eta_min));
    const double Wz = std::min(std::fabs(v.W_zeta_max), std::fabs(v.W_zeta_min));
    TSV_Result r;
    // U is the inverse of the load factor, so its inverse is the shape factor: U = 0.8 stores
    // 1.25. If the check gives no usable U, the factor keeps the zero from the clearing above.
    double fy_forces[8] = {0, 0, 0, 0, fy * Wy, 0, 0, 0};
    if (TSV_Check_Point(fy_forces, material, section, values, name, &r) &&
        (r.flags & TSV_PARTIAL_FORCES) && r.U > 0.0)
      ps->alpha_pl_y = static_cast<float>(1.0 / r.U);
    double fz_forces[8] = {0, 0, 0, 0, 0, fy * Wz, 0, 0};
    if (TSV_Check_Point(fz_forces, material, section, values, name, &r) &&
        (r.flags & TSV_PARTIAL_FORCES) && r.U > 0.0)
      ps->alpha_pl_z = static_cast<float>(1.0 / r.U);
  }
  // A model without shape factors still counts as stored.
  return 3;
}

// Option 0 means no M and no fitted model.
int TSV_Calc_Point_Plain(int tag, const CalcSection* section, CalcSectionValues* values,
                         const char* name) {
  return TSV_Calc_Point(tag, section, values, name, 0);
}
