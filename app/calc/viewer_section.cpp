// viewer_section.cpp - the section values of the result viewer's mesh from
// the thin-walled analysis of a section's cross-section type record: the
// lines of the current thin-walled section with their thickness and the
// sectorial coordinates of their end nodes, the centroid and shear centre.
#include "app/calc/viewer_section.h"

#include <vector>

#include "brelcalc/sectdata.h"
#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kalkextr/qtyp/qtyp_calc.h"
#include "viewer/qxbsection.h"

namespace {

std::vector<ViewerSectionLine> g_lines;

int Section_Values(const SectionData* data, double t, const ViewerSectionPlacement* placement, int flag,
                   ViewerSectionValues* out) {
    const auto* q = data ? static_cast<const QTyp*>(data->cross_section) : nullptr;
    if (!q || !out) return 0;
    double p[3] = {0.0, 0.0, 0.0};
    if (placement) p[0] = placement->dy, p[1] = placement->dz, p[2] = placement->orientation;
    if (!QTyp_Calc_Section_Values(q, t, placement ? p : nullptr, flag)) return 0;
    const DWQB_Section* s = DWQB_Get_Section();
    if (!s) return 0;
    g_lines.clear();
    for (const DWQB_Line* l = s->first_line; l; l = l->next) {
        if (!l->start || !l->end) continue;
        g_lines.push_back(ViewerSectionLine{float(l->start->y), float(l->start->z), float(l->end->y),
                                            float(l->end->z), float(l->t_mean), l->start->work2[2],
                                            l->end->work2[2]});
    }
    const DWQB_SectionValues& v = s->values;
    *out = ViewerSectionValues{0, int(g_lines.size()), g_lines.data(), v.y_S, v.z_S, v.y_M, v.z_M};
    return 1;
}

}  // namespace

void Install_Viewer_Section_Values() { Set_Viewer_Section_Values(Section_Values); }
