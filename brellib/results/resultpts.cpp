// resultpts.cpp - result points of the engine and sections of the beam, for
// the three result families.
#include "brellib/results/resultpts.h"

#include <cmath>

#include "brelcalc/clcbrel.h"
#include "brellib/system/system0.h"

namespace {

struct Family {
    const double *positions;
    int count;
    ClcBrel_SectionData *const *sections;
};

bool member_family(Family *f) {
    f->count = ClcBrel_Get_PointResults(&f->positions, nullptr, nullptr, nullptr, nullptr);
    f->sections = ClcBrel_Get_PointSections();
    return f->positions && f->sections && f->count > 0;
}

bool node_family(Family *f) {
    f->count = ClcBrel_Get_SupportResults(&f->positions, nullptr, nullptr, nullptr, nullptr);
    f->sections = ClcBrel_Get_SupportSections();
    return f->positions && f->sections && f->count > 0;
}

bool spring_family(Family *f) {
    f->count = ClcBrel_Get_SpringResults(&f->positions, nullptr, nullptr, nullptr, nullptr);
    f->sections = ClcBrel_Get_SpringSections();
    return f->positions && f->sections && f->count > 0;
}

double relative(const BeamSection *node, double x) {
    return node->length != 0.0 ? (x - node->x) / node->length : 0.0;
}

BeamSection *section_of(bool (*family)(Family *), int i, double *x, double *rel, int *ordinal) {
    Family f{};
    if (i < 0 || !family(&f) || i >= f.count || !f.sections[i]) return nullptr;
    const double xa = f.sections[i]->xa;
    const double xe = f.sections[i]->xe;
    const double h = 0.5 * 1e-5;
    int k = 0;
    for (BeamSection *n = Get_First_Section(); n; n = n->next, ++k) {
        if (xa + h >= n->x && xe - h <= n->x + n->length) {
            const double px = f.positions[i];
            if (x) *x = px;
            if (rel) *rel = relative(n, px);
            if (ordinal) *ordinal = k;
            return n;
        }
    }
    return nullptr;
}

int index_of(bool (*family)(Family *), const BeamSection *node, double x, double *px,
             double *rel) {
    Family f{};
    if (!node || !family(&f)) return -1;
    const double lo = node->x, hi = node->x + node->length;
    const double xc = x < lo ? lo : (x > hi ? hi : x);
    const double t = 1e-5;
    for (int j = 0; j < f.count && f.sections[j]; ++j) {
        const ClcBrel_SectionData *s = f.sections[j];
        if (!(s->xa >= lo - t / 2 && s->xe <= hi + t / 2)) continue;
        if (!(s->xa - t * 0.001 <= xc && xc <= s->xe + t * 0.001)) continue;
        // The nearest point of the run of points on this engine section.
        int best = j;
        for (int k = j + 1; k < f.count && f.sections[k] == s; ++k)
            if (std::fabs(f.positions[k] - xc) < std::fabs(f.positions[best] - xc)) best = k;
        if (px) *px = f.positions[best];
        if (rel) *rel = relative(node, f.positions[best]);
        return best;
    }
    return -1;
}

}  // namespace

BeamSection *Member_Result_Point_Section(int i, double *x, double *rel, int *ordinal) {
    return section_of(member_family, i, x, rel, ordinal);
}
BeamSection *Node_Result_Point_Section(int i, double *x, double *rel, int *ordinal) {
    return section_of(node_family, i, x, rel, ordinal);
}
BeamSection *Spring_Result_Point_Section(int i, double *x, double *rel, int *ordinal) {
    return section_of(spring_family, i, x, rel, ordinal);
}

int Member_Result_Point_Index(const BeamSection *section, double x, double *px, double *rel) {
    return index_of(member_family, section, x, px, rel);
}
int Node_Result_Point_Index(const BeamSection *section, double x, double *px, double *rel) {
    return index_of(node_family, section, x, px, rel);
}
int Spring_Result_Point_Index(const BeamSection *section, double x, double *px, double *rel) {
    return index_of(spring_family, section, x, px, rel);
}
