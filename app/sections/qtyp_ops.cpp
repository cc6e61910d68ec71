// qtyp_ops.cpp - the cross-section table of the section records over the
// cross-section type record, and its section values at a position.
#include "app/sections/qtyp_ops.h"
#include "app/sections/qtyp_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "app/options/design_code.h"
#include "app/sections/qtypinfo.h"
#include "app/sections/section_editor.h"
#include "brelcalc/sectdata.h"
#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kalkextr/qtyp/qtyp_calc.h"
#include "kalkextr/grades/stguete.h"

namespace {

QTyp* Q(const SectionData* r) { return r ? static_cast<QTyp*>(r->cross_section) : nullptr; }

int Init(SectionData* r) {
    auto* q = new (std::nothrow) QTyp{};
    if (!q) return 0;
    r->cross_section = q;
    r->ops = QTyp_Section_Data_Ops();
    return QTyp_Init(q);
}

int Copy(SectionData* t, const SectionData* s) {
    if (!t || !s) return 0;
    if (Q(t) && Q(s)) QTyp_Copy(Q(t), Q(s));
    return 1;
}

void Free(SectionData* r) {
    if (!r) return;
    if (QTyp* q = Q(r)) {
        QTyp_Release_Import(q);
        delete q;
    }
    r->cross_section = nullptr;
}

int Read(FILE* f, SectionData* r) {
    if (!f || !r) return 0;
    r->cross_section = nullptr;
    r->ops = QTyp_Section_Data_Ops();
    auto* q = new (std::nothrow) QTyp{};
    if (!q) return 0;
    if (!QTyp_Read(f, q)) {
        delete q;
        return 0;
    }
    r->cross_section = q;
    return 1;
}

int Write(FILE* f, const SectionData* r) {
    if (!f || !r || !Q(r)) return 0;
    return QTyp_Write(f, Q(r));
}

int Update(SectionData* r) {
    if (!Q(r)) return 0;
    QTyp_Update_From_Profile_Table(Q(r));
    return 1;
}

int Restrict(SectionData* r, double a, double b) {
    if (!Q(r)) return 0;
    QTyp_Cut_Haunch(Q(r), a, b);
    return 1;
}

int Copy_At(SectionData* t, const SectionData* s, double x) {
    if (!t || !s) return 0;
    if (Q(t) && Q(s)) QTyp_Copy_At(Q(t), Q(s), x);
    return 1;
}

// E and G from the grade table (MN/m2 -> kN/m2), gamma from the record.
int Material(const SectionData* r, SectionMaterial* m) {
    if (!m) return 0;
    SectionMaterial_Defaults(m);
    const QTyp* q = Q(r);
    if (!q) return 0;
    if (const StahlGuete* g = Get_Stahlguete(Make_Steel_Grade_Key(q->grade))) {
        m->e_modulus = g->E * 1000.0;
        m->g_modulus = g->G * 1000.0;
        m->alpha_t = g->alpha_T;
    }
    m->variable = q->haunch;
    m->gamma_m = q->gamma * 0.01;
    return 1;
}

int Values_At(const SectionData* r, double x, void* context, SectionValuesAtX* out) {
    return QTyp_Values_At(Q(r), x, context, out);
}

int Info(void* text, const SectionData* r) { return QTypOps_Info(text, r); }

int Edit(const char* title, SectionData* r, void* parameters) {
    return Edit_Section_Data(title, r, static_cast<SectionEditContext*>(parameters));
}

void Draw(const SectionData* r, double x, double scale, void (*to_px)(float, float, int*, int*),
          void (*)(int, int, float*, float*)) {
    QTypOps_Draw(r, x, scale, to_px, nullptr);
}

const SectionDataOps kOps = {
    0,        Init,     Copy,    Free,    Read,    Write,   Update, Restrict,
    Copy_At,  Material, Values_At, nullptr, Draw, Info,  Edit,
};

// Values of a section without thin-walled values (31 in record order).
const double kDefault[31] = {-10, 10, -20, 20, 0, 0, 0, 0, 0, 100, 2000, 1000, 2.2, 100000, 0, 0,
                             0,   0,  0,   0,  0, 0, 0, 0, 2000, 1000, 0, 0, 0, 0, 100000};

void Fill_Default(SectionValuesAtX* out) {
    static_assert(sizeof(SectionValuesAtX) == sizeof kDefault);
    std::memcpy(static_cast<void*>(out), kDefault, sizeof kDefault);
}

}  // namespace

const SectionDataOps* QTyp_Section_Data_Ops() { return &kOps; }

int QTyp_Values_At(const QTyp* q, double x, void* context, SectionValuesAtX* out) {
    if (!out) return 0;
    if (!q || !QTyp_Calc_Section_Values(q, x, static_cast<const double*>(context), 1)) {
        Fill_Default(out);
        return 0;
    }
    const DWQB_SectionValues& v = DWQB_Get_Section()->values;
    *out = SectionValuesAtX{};
    out->y_min = v.y_min;
    out->y_max = v.y_max;
    out->z_min = v.z_min;
    out->z_max = v.z_max;
    out->alpha = v.alpha;
    out->y_s = v.y_S;
    out->z_s = v.z_S;
    out->y_m = v.y_M;
    out->z_m = v.z_M;
    out->area = v.A;
    out->i_1 = v.I_eta;
    out->i_2 = v.I_zeta;
    out->i_t = v.I_T;
    out->c_m = v.C_M;
    // shear centre relative to the centroid, in the principal axes
    const double dy = v.y_M - v.y_S, dz = v.z_M - v.z_S;
    double m = dy, n = dz;
    if (v.alpha != 0.0) {
        m = dy * std::cos(v.alpha) + dz * std::sin(v.alpha);
        n = dz * std::cos(v.alpha) - dy * std::sin(v.alpha);
    }
    out->i_m2 = m * m + n * n + v.i_p2;
    out->r_1 = v.K_eta - 2.0 * m;
    out->r_2 = v.K_zeta - 2.0 * n;
    out->r_omega = v.r_omega;
    out->ref_angle = 0.0;
    out->ref_y = v.y_M;
    out->ref_z = v.z_M;
    Section_Values_Refer(out);
    return 1;
}

namespace {

// The 5-point Gauss rule on [-1, 1] of the thin-walled analysis.
const double kGaussS[5] = {0.0, -0.538469310105683, 0.538469310105683, -0.906179845938664, 0.906179845938664};
const double kGaussW[5] = {0.2844444444444445, 0.239314335249683, 0.239314335249683, 0.1184634425280945,
                           0.1184634425280945};

}  // namespace

int QTyp_Point_Value(const QTyp* q, double x, void* context, double y, double z, double out[3]) {
    if (!out) return 0;
    out[0] = y, out[1] = z, out[2] = 0.0;
    if (!q || !QTyp_Calc_Section_Values(q, x, static_cast<const double*>(context), 1)) return 0;
    const Linienmodell* lm = Get_Linienmodell();
    if (!lm || lm->axis_type == 0) return 0;
    const int n = std::min(lm->n_lines, LINIENMODELL_MAX_LINES);
    int best = -1;
    double best_e = 0.0, best_value = 0.0, weights = 0.0, weighted = 0.0;
    for (int i = 0; i < n; ++i) {
        const int a = lm->line_start[i], b = lm->line_end[i];
        if (a < 0 || b < 0 || a >= lm->n_nodes || b >= lm->n_nodes) return 0;
        const double t = lm->line_t[i];
        const double ya = lm->node_y[a], za = lm->node_z[a];
        const double dy = lm->node_y[b] - ya, dz = lm->node_z[b] - za;
        const double L = std::sqrt(dy * dy + dz * dz);
        if (!(t > 0.0) || !(L > 0.0)) continue;
        const double va = lm->omega_a[i], ve = lm->omega_e[i];
        const double tau = ((y - ya) * dy + (z - za) * dz) / (L * L);
        const double e = ((z - za) * dy - (y - ya) * dz) / L;
        const double reach = 0.75 * t / L;
        if (tau >= -reach && tau <= 1.0 + reach && std::fabs(e) <= 0.75 * t) {
            if (best < 0 || std::fabs(e) < best_e) {
                best = i;
                best_e = std::fabs(e);
                best_value = va + tau * (ve - va);
            }
            continue;
        }
        if (best >= 0) continue;
        for (int k = 0; k < 5; ++k) {
            const double n1 = (1.0 - kGaussS[k]) / 2.0, n2 = (1.0 + kGaussS[k]) / 2.0;
            const double py = ya + n2 * dy, pz = za + n2 * dz;
            const double d2 = (py - y) * (py - y) + (pz - z) * (pz - z);
            const double w = L * t * kGaussW[k] / (d2 / (t * t) + 0.0001);
            weights += w;
            weighted += w * (n1 * va + n2 * ve);
        }
    }
    if (best >= 0) out[2] = best_value;
    else out[2] = weights != 0.0 ? weighted / weights : 0.0;
    return 1;
}

int Section_Value_At_Hook(void* section_data, double x, double y, double z, double* out) {
    if (!out) return 0;
    const auto* data = static_cast<const SectionData*>(section_data);
    double r[3] = {0.0, 0.0, 0.0};
    const int found = data ? QTyp_Point_Value(Q(data), x, nullptr, y, z, r) : 0;
    *out = found ? r[2] : 0.0;
    return found;
}
