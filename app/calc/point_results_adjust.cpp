// point_results_adjust.cpp - the internal forces at the analysis core's
// result points, which the element gives about the beam's reference axis,
// moved to each cross-section's centroid and shear centre and turned into
// its principal axes, in place for every load case of the last solution.
#include "app/calc/calc_driver.h"

#include "brelcalc/clcbrel.h"
#include "brelcalc/plncalc.h"
#include "brelcalc/sectdata.h"
#include "brellib/system/system0.h"
#include "brellib/results/resultpts.h"
#include "kalkextr/extr/shortcuts.h"
#include "kalkextr/profil/lmstress.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kCmToM = 0.01;

// What the adjustment needs of a result point's section: its reference
// point, centroid and shear centre in m, and the turn into the principal
// axes with its cosine and sine.
struct PointFrame {
    bool known;
    double y0, z0, yS, zS, yM, zM;
    double alpha, cos_alpha, sin_alpha;
};

PointFrame frame_of(bool known, const SectionValuesAtX& v)
{
    PointFrame f{};
    f.known = known;
    if (!known) return f;
    f.y0 = v.ref_y * kCmToM;
    f.z0 = v.ref_z * kCmToM;
    f.yS = v.y_s * kCmToM;
    f.zS = v.z_s * kCmToM;
    f.yM = v.y_m * kCmToM;
    f.zM = v.z_m * kCmToM;
    f.alpha = v.alpha;
    f.cos_alpha = v.alpha == 0.0 ? 1.0 : std::cos(v.alpha);
    f.sin_alpha = v.alpha == 0.0 ? 0.0 : std::sin(v.alpha);
    return f;
}

// The frames of every result point while they are kept: the same for every
// solution of one calculation's load collectives.
bool g_keep = false;
std::vector<PointFrame> g_kept;

// The frame at result point i worked out, and kept when `keep` and it is
// the next one to keep; known is false when the point has none.
PointFrame point_frame(int i, bool keep)
{
    double x = 0.0, t = 0.0;
    const BeamSection* s = Member_Result_Point_Section(i, &x, &t, nullptr);
    SectionValuesAtX v{};
    const bool known = s && s->data && SectionData_Value_At(s->data, t, nullptr, &v);
    const PointFrame f = frame_of(known, v);
    if (keep && size_t(i) == g_kept.size()) g_kept.push_back(f);
    return f;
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
    // The usual element: every force and both torsion parts in the rows.
    bool every_place = split_torsion;
    for (int o : force) every_place = every_place && o >= 0;
    for (int o : torsion) every_place = every_place && o >= 0;
    double* all = const_cast<double*>(values);  // the core's own array, adjusted in place
    const bool keep = g_keep && Check_Run_Shortcuts();
    PointFrame fresh{};
    for (int i = 0; i < places; ++i) {
        const bool kept = keep && size_t(i) < g_kept.size();
        if (!kept) fresh = point_frame(i, keep);
        const PointFrame& p = kept ? g_kept[size_t(i)] : fresh;
        if (!p.known) continue;
        // Without the torsion parts the shear centre plays no part.
        const double yM = split_torsion ? p.yM : p.y0, zM = split_torsion ? p.zM : p.z0;
        for (int c = 0; c < cases; ++c) {
            double* row = all + (static_cast<long>(c) * places + i) * stride;
            if (every_place) {
                // The same reads and writes in the same order, none of them missing.
                double f[8] = {row[force[0]], row[force[1]], row[force[2]], row[torsion[0]],
                               row[force[4]], row[force[5]], row[torsion[1]], row[force[6]]};
                Transform_Schnittgroessen_Turned(p.y0, p.z0, 0.0, p.alpha, p.cos_alpha, p.sin_alpha, p.yS, p.zS, yM,
                                                 zM, f);
                row[force[0]] = f[0];
                row[force[1]] = f[1];
                row[force[2]] = f[2];
                row[force[4]] = f[4];
                row[force[5]] = f[5];
                row[force[6]] = f[7];
                row[torsion[0]] = f[3];
                row[torsion[1]] = f[6];
                double sum = 0.0;
                sum += row[torsion[0]];
                sum += row[torsion[1]];
                sum += row[torsion[2]];
                row[force[3]] = sum;
                continue;
            }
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
            Transform_Schnittgroessen_Turned(p.y0, p.z0, 0.0, p.alpha, p.cos_alpha, p.sin_alpha, p.yS, p.zS, yM, zM,
                                             f);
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
