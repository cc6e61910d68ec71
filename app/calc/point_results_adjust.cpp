// point_results_adjust.cpp - the internal forces at the analysis core's
// result points, which the element gives about the beam's reference axis,
// moved to each cross-section's centroid and shear centre and turned into
// its principal axes, in place for every load case of the last solution.
#include "app/calc/calc_driver.h"

#include "brelcalc/clcbrel.h"
#include "brelcalc/plncalc.h"
#include "brelcalc/sectdata.h"
#include "brellib/system0.h"
#include "brellib/resultpts.h"
#include "kalkextr/extr/shortcuts.h"
#include "kalkextr/profil/lmstress.h"

#include <vector>

namespace {

constexpr double kCmToM = 0.01;

// The section values of every result point while they are kept: the same
// for every solution of one calculation's load collectives.
struct PointSection {
    const BeamSection* section;
    bool known;
    SectionValuesAtX values;
};
bool g_keep = false;
std::vector<PointSection> g_kept;

// The section values at result point i; false when the point has none.
bool point_section(int i, SectionValuesAtX* v)
{
    const bool keep = g_keep && Check_Run_Shortcuts();
    if (keep && size_t(i) < g_kept.size()) {
        *v = g_kept[size_t(i)].values;
        return g_kept[size_t(i)].known;
    }
    double x = 0.0, t = 0.0;
    const BeamSection* s = Member_Result_Point_Section(i, &x, &t, nullptr);
    *v = SectionValuesAtX{};
    const bool known = s && s->data && SectionData_Value_At(s->data, t, nullptr, v);
    if (keep && size_t(i) == g_kept.size()) g_kept.push_back({s, known, *v});
    return known;
}

}  // namespace

void Keep_Point_Section_Values(int on)
{
    g_keep = on != 0;
    g_kept.clear();
    if (!g_keep) g_kept.shrink_to_fit();
}

int Adjust_Point_Results()
{
    const double* positions = nullptr;
    const double* values = nullptr;
    int places = 0, cases = 0, stride = 0;
    if (!ClcBrel_Get_PointResults(&positions, &values, &places, &cases, &stride) || !values) return 0;
    // N, V, V, T, M, M, B of part 3 and the torsion parts of part 5.
    int force[7], torsion[3];
    for (int k = 0; k < 7; ++k) force[k] = Fe_Result_Index(k, 3);
    for (int k = 0; k < 3; ++k) torsion[k] = Fe_Result_Index(k, 5);
    for (int& o : force)
        if (o >= stride) o = -1;
    for (int& o : torsion)
        if (o >= stride) o = -1;
    const bool split_torsion = force[3] >= 0 && torsion[0] >= 0;
    double* all = const_cast<double*>(values);  // the core's own array, adjusted in place
    for (int i = 0; i < places; ++i) {
        SectionValuesAtX v{};
        if (!point_section(i, &v)) continue;
        const double y0 = v.ref_y * kCmToM, z0 = v.ref_z * kCmToM;
        const double yS = v.y_s * kCmToM, zS = v.z_s * kCmToM;
        // Without the torsion parts the shear centre plays no part.
        const double yM = split_torsion ? v.y_m * kCmToM : y0, zM = split_torsion ? v.z_m * kCmToM : z0;
        for (int c = 0; c < cases; ++c) {
            double* row = all + (static_cast<long>(c) * places + i) * stride;
            double f[8] = {};
            auto get = [&](int o) { return o >= 0 ? row[o] : 0.0; };
            f[0] = get(force[0]);
            f[1] = get(force[1]);
            f[2] = get(force[2]);
            f[3] = split_torsion ? get(torsion[0]) : get(force[3]);
            f[4] = get(force[4]);
            f[5] = get(force[5]);
            f[6] = split_torsion ? get(torsion[1]) : 0.0;
            f[7] = get(force[6]);
            Transform_Schnittgroessen(0.0, y0, z0, 0.0, v.alpha, yS, zS, yM, zM, &f[0], &f[1], &f[2], &f[3],
                                      &f[4], &f[5], &f[6], &f[7]);
            auto put = [&](int o, double value) {
                if (o >= 0) row[o] = value;
            };
            put(force[0], f[0]);
            put(force[1], f[1]);
            put(force[2], f[2]);
            put(force[4], f[4]);
            put(force[5], f[5]);
            put(force[6], f[7]);
            if (split_torsion) {
                put(torsion[0], f[3]);
                put(torsion[1], f[6]);
                double sum = 0.0;
                for (int o : torsion) sum += get(o);
                row[force[3]] = sum;
            } else {
                put(force[3], f[3]);
            }
        }
    }
    return 1;
}
