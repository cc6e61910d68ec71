// tsv_ex_lines.cpp - line results of the extended partial-internal-forces
// method (partial internal forces and utilisations of every partial line)
// and its two protocol texts: the list of the section's lines and the
// result at a point.
#include <cmath>
#include <cstring>

#include "kalkextr/dwqb/dwqb_method.h"
#include "kalkextr/kxalloc.h"
#include "kalkextr/tsv/tsv_ex.h"

// SUB and END enclose the index of a symbol in the protocol texts, as in y SUB "s" END; END also
// closes the sequence that puts the 2 after cm. An opening sequence without its END would run on
// into the following text.
#define SUB "\xCE\\"
#define END "\xCE" "r"

// Creates the array when a is null and enlarges it to exactly count items, never shrinking it. New
// items are not cleared and a->count stays as it was, so the caller fills the items and then sets
// count.
TSV_Ex_LineArray* TSV_Ex_Line_Array_Grow(TSV_Ex_LineArray* a, int count) {
  if (!a) {
    a = static_cast<TSV_Ex_LineArray*>(KX_CALLOC("TSV_Ex_LineArray", 1, sizeof(TSV_Ex_LineArray)));
    if (!a) return nullptr;
  }
  if (a->capacity < count) {
    auto* items = static_cast<TSV_Ex_LineResult*>(
        KX_REALLOC("TSV_Ex_LineResult", a->items, sizeof(TSV_Ex_LineResult) * count));
    if (!items) return nullptr;
    // The member is replaced only after the null check, so a failed call leaves items and capacity
    // of an existing array as they were.
    a->items = items;
    a->capacity = count;
  }
  return a;
}

void TSV_Ex_Line_Array_Free(TSV_Ex_LineArray* a) {
  if (!a) return;
  KX_FREE("TSV_Ex_LineResult", a->items);
  KX_FREE("TSV_Ex_LineArray", a);
}

// Linear search that returns the first match. Partial lines of one section line carry the same
// number, so a later one is reached by stepping on from the position. The position is left
// unwritten on a miss.
TSV_Ex_LineResult* TSV_Ex_Line_Array_Find(TSV_Ex_LineArray* a, int number, int* position) {
  if (!a) return nullptr;
  for (int i = 0; i < a->count; ++i)
    if (a->items[i].number == number) {
      if (position) *position = i;
      return &a->items[i];
    }
  return nullptr;
}

namespace {

// Shear utilisation of a line: its yield function with only the normalised
// shear variables.
double shear_utilisation(const OptBlock* b, const OptLineRecord& l, const double* v, double fy) {
  // Plastic shear force and torsion of a rectangle b x t at the shear yield stress fy / sqrt(3).
  // With b = 10, t = 1 and fy = 23.5 that stress is 13.57, giving Vpl = 135.7 and Tpl = 19 / 4 *
  // 13.57 = 64.4.
  const double Vpl = l.b * l.t * fy / std::sqrt(3.0);
  const double Tpl = l.t * l.t * (2.0 * l.b - l.t) / 4.0 * fy / std::sqrt(3.0);
  double x[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  // x keeps the variable order of the block, because the yield function reads its arguments by
  // position. Normal force and moments stay 0, and a capacity of 0 gives 0 instead of a division
  // by zero.
  for (int k = 0; k < b->D && k < 8; ++k) {
    int code = b->var_flags[k] & YF_CODE_MASK;
    if (code == YF_VY || code == YF_VZ) x[k] = Vpl > 0.0 ? v[k] / Vpl : 0.0;
    else if (code == YF_T) x[k] = Tpl > 0.0 ? v[k] / Tpl : 0.0;
  }
  const YieldFunction* f = b->lin->function;
  return f->value(x, f->user);
}

}  // namespace

// Turns the solved blocks into one result per partial line, in section axes. An array passed in
// through lines is reused, otherwise a new one is stored there and belongs to the caller. Index i
// means the same partial line in the set, the problem, the solution and the shear results, so
// these must be in the same order.
int TSV_Ex_Fill_Line_Results(const TSV_Ex_Context* ctx, double fy, TSV_Ex_LineArray** lines) {
  if (!ctx || !lines) return 0;
  const int n = ctx->set->n_lines;
  TSV_Ex_LineArray* a = TSV_Ex_Line_Array_Grow(*lines, n);
  if (!a) return 0;
  *lines = a;
  for (int i = 0; i < n; ++i) {
    TSV_Ex_LineResult& r = a->items[i];
    std::memset(&r, 0, sizeof r);
    r.one = 1;
    const OptLineRecord& l = ctx->set->lines[i];
    // Number and kind come from the entry that line_index points to, the position from the entry
    // looked up for i itself. If either is absent, its fields keep the zeros from the memset.
    const DWQB_LineTableEntry* top =
        l.line_index >= 0 && l.line_index < ctx->table->count ? &ctx->table->items[l.line_index] : nullptr;
    const DWQB_LineTableEntry* own = TSG_Get_Line(ctx->table, i, 1, nullptr, nullptr);
    if (top) {
      r.number = top->number;
      r.kind = top->kind;
      r.table_value = top->A;
    }
    if (own) {
      r.y = own->y;
      r.z = own->z;
    }
    r.angle = l.phi;
    // These shears are the starting values. Kinds 0 and 2 keep them because their blocks hold no
    // shear forces; kinds 1 and 3 overwrite them below with the shears of the optimisation.
    if (ctx->shears && i < ctx->shears->count) {
      const TSG_LineShear& s = ctx->shears->items[i];
      r.shear_number = s.number;
      r.V_y = s.V_1;
      r.V_z = s.V_2;
      r.T = s.T;
      r.tau_f = s.tau;
      r.U_tau = s.U_tau;
    }
    const OptBlock* b = ctx->problem->blocks[i];
    const double* v = ctx->solution->blocks[i].values;
    // Rotation from the line's own axes into y and z by phi. At phi = 90 degrees, M_1 = 5 and M_2
    // = 0 give M_y = 0 and M_z = 5. Kinds without M_1 or a second shear force use the same
    // formulas with that component set to 0.
    const double c = std::cos(l.phi), sn = std::sin(l.phi);
    switch (ctx->kind) {
      case 3: {  // N, M_1, M_2, V_y, V_z, T
        r.V_y = c * v[3] - sn * v[4];
        r.V_z = c * v[4] + sn * v[3];
        r.T = v[5];
        r.U_tau = shear_utilisation(b, l, v, fy);
        r.tau_f = fy * r.U_tau;
        r.N = v[0];
        r.M_y = c * v[1] - sn * v[2];
        r.M_z = sn * v[1] + c * v[2];
        break;
      }
      case 1: {  // N, M_2, V_y, T
        r.V_y = c * v[2];
        r.V_z = sn * v[2];
        r.T = v[3];
        r.U_tau = shear_utilisation(b, l, v, fy);
        r.tau_f = fy * r.U_tau;
        r.N = v[0];
        r.M_y = -sn * v[1];
        r.M_z = c * v[1];
        break;
      }
      case 0:  // N, M_2, Ut
        r.N = v[0];
        r.M_y = -sn * v[1];
        r.M_z = c * v[1];
        break;
      case 2:  // N, M_1, M_2, Ut
        r.N = v[0];
        r.M_y = c * v[1] - sn * v[2];
        r.M_z = c * v[2] + sn * v[1];
        break;
      default:
        break;
    }
    r.U = ctx->solution->blocks[i].G;
    // Splits the total so that U^2 = U_sigma^2 + U_tau^2: U = 1.0 with U_tau = 0.6 leaves 0.8. The
    // clamp at 0 prevents the root of a negative number when U_tau exceeds U.
    r.U_sigma = std::sqrt(std::fmax(0.0, r.U * r.U - r.U_tau * r.U_tau));
    r.y_s = r.y;
    r.z_s = r.z;
    r.w_s = l.omega;
    r.t = l.t;
    r.b = l.b;
    r.sub_index = l.sub_index;
  }
  a->count = n;
  return 1;
}

namespace {

void label(FILE* f, const char* lead, const char* p, const TSV_Ex_LineResult& r) {
  // The sub-index becomes a letter, 0 as a and 2 as c. Both formats have the same width, so the
  // columns line up with and without a letter.
  if (r.sub_index >= 0) std::fprintf(f, "%s%s%3d%c:  ", lead, p, r.number, 'a' + r.sub_index);
  else std::fprintf(f, "%s%s%3d:   ", lead, p, r.number);
}

}  // namespace

int TSV_Ex_Print_Lines(FILE* f, int, const char* prefix) {
  if (!f) return 0;
  const char* p = prefix ? prefix : "";
  // The load only serves to get the line array filled; the columns printed below are geometry and
  // do not depend on it.
  const double forces[8] = {100.0, 0, 0, 0, 0, 0, 0, 0};
  const double material[2] = {23.5, 23.5};
  TSV_Ex_Result result{};
  TSV_Ex_LineArray* lines = nullptr;
  int ok = TSV_Ex_Check_Point(forces, material, nullptr, &result, &lines);
  if (!ok || !lines) {
    TSV_Ex_Line_Array_Free(lines);
    return 0;
  }
  std::fprintf(f, " %sLinien des Querschnitts:\n", p);
  for (int i = 0; i < lines->count; ++i) {
    const TSV_Ex_LineResult& r = lines->items[i];
    label(f, " ", p, r);
    // The angle is held in radians and printed in degrees, the factor being 180 / pi.
    std::fprintf(f, "y" SUB "s" END " = %.2f cm,  z" SUB "s" END " = %.2f cm,  w" SUB "s" END
                 " = %.2f cm\xCE/2" END ",  t = %.2f cm,  b = %.2f cm,  %s = %.2f \xF8\n",
                 r.y_s, r.z_s, r.w_s, r.t, r.b, "\xBA", r.angle * 57.29577951308232);
  }
  TSV_Ex_Line_Array_Free(lines);
  return 1;
}

// Prints the blocks whose flags are set in res. It still returns 1 when neither flag is set; 0
// means that the stream or the result is missing.
int TSV_Ex_Print_Result(FILE* f, int, const char* prefix, const double* forces,
                        const TSV_Ex_Result* res, const TSV_Ex_LineArray* lines) {
  if (!f || !res) return 0;
  const char* p = prefix ? prefix : "";
  if ((res->flags & TSV_EX_EVALUATED) && lines) {
    // Moments are held in kN cm, so the factor 0.01 prints 2350 as 23.50 kNm. The umlaut and sharp
    // s bytes are separate literals because a hex escape would otherwise swallow the following
    // letter e as another digit.
    std::fprintf(f, "%sSchnittgr\x94" "\xE1" "en bzgl. yz-Richtung in kN, m:  My = %.2f,  Mz = %.2f,  Vy = %.2f,"
                 "  Vz = %.2f\n", p, res->rotated[4] * 0.01, res->rotated[5] * 0.01, res->rotated[1],
                 res->rotated[2]);
    std::fprintf(f, "%sTeilschnittgr\x94" "\xE1" "en der Linien des Querschnitts in kN, m:\n", p);
    for (int i = 0; i < lines->count; ++i) {
      const TSV_Ex_LineResult& r = lines->items[i];
      label(f, "", p, r);
      // Entries of kind 1 show only their shear forces here and a single utilisation in the next
      // list.
      if (r.kind == 1) std::fprintf(f, "Schweissnaht:");
      else std::fprintf(f, "N = %.2f,  My = %.2f,  Mz = %.2f,", r.N, r.M_y * 0.01, r.M_z * 0.01);
      std::fprintf(f, "  Vy = %.2f,  Vz = %.2f,  T = %.2f\n", r.V_y, r.V_z, r.T * 0.01);
    }
    std::fprintf(f, "%sAusnutzungen der Linien des Querschnitts\n", p);
    for (int i = 0; i < lines->count; ++i) {
      const TSV_Ex_LineResult& r = lines->items[i];
      label(f, "", p, r);
      if (r.kind == 1) std::fprintf(f, "Schweissnaht:  U" SUB "%s" END " = U = %.3f\n", "\xD6", r.U);
      else
        std::fprintf(f, "U" SUB "%s" END " = %.3f,  U" SUB "%s" END " = %.3f,  U = %.3f\n", "\xCC", r.U_sigma,
                     "\xD6", r.U_tau, r.U);
    }
  }
  if (res->flags & TSV_EX_FACTOR_DONE) {
    std::fprintf(f, "%smax. Lastfaktor (plast.): f" SUB "pl" END " = %.3f\n", p, res->f_pl);
    if (res->flags & TSV_EX_WARPING_NEGLECTED) {
      const double Mw = forces ? forces[7] : 0.0;
      // Applied value times the limit load factor, less the value in the result's own forces. The
      // factor 0.0001 converts cm^2 to m^2.
      std::fprintf(f, "%sVerw\x94lbungsungleichgewicht im Grenzzustand:  %sB = %.3f kNm" "\xCE/2" END "\n", p,
                   "\xA3", (Mw * res->f_pl - res->forces[7]) * 0.0001);
      std::fprintf(f, "%sAusnutzung", p);
      std::fprintf(f, " (ohne Verw\x94lbungsgleichgewicht)");
    } else {
      std::fprintf(f, "%sAusnutzung", p);
    }
    std::fprintf(f, ":  U" SUB "pl" END " = %.3f\n", res->U_pl);
  }
  return 1;
}
