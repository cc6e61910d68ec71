// bondutil.cpp - operations on the support record of a beam node.
#include "brellib/supports/bondutil.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "brelcalc/clcbrel.h"
#include "brelcalc/fekernel.h"
#include "brelcalc/springstiff.h"
#include "kwxlib/input_bounds.h"
#include "kwxlib/kwxmem.h"

const int SUPPORT_DOF_MAP[2][7] = {{2, 1, 0, 5, 4, 3, -1}, {0, 1, 2, 3, 4, 5, 6}};

const int *Support_Dof_Map(const Support *support) {
    return SUPPORT_DOF_MAP[support && support->type == 1 ? 0 : 1];
}

namespace {

void clear(Support *s, BeamSection *owner) {
    s->type = 0;
    for (double &r : s->restraint) r = 0.0;
    for (double &g : s->geometry) g = 0.0;
    s->extra = nullptr;
    s->owner = owner;
}

}  // namespace

int Support_Init(Support *support, BeamSection *owner, int type) {
    if (!support) return 0;
    clear(support, owner);
    support->type = type;
    return 0;
}

void Support_Copy(const Support *source, Support *target, BeamSection *owner) {
    if (!target || source == target) {
        if (target) target->owner = owner;
        return;
    }
    // The extra block has one owner: the target lets go of its own and does
    // not share the source's.
    Support_Free_Extra(target);
    if (!source) clear(target, owner);
    else *target = *source;
    target->extra = nullptr;
    target->owner = owner;
}

void Support_Free_Extra(Support *support) {
    if (!support || !support->extra) return;
    KWXFree(__FILE__, __LINE__, "Support extra", support->extra);
    support->extra = nullptr;
}

int Support_Read(FILE *file, Support *support, BeamSection *owner) {
    if (!file || !support) return 0;
    // Read into a scratch record, so that damaged input leaves the support as it was.
    Support s;
    clear(&s, owner);
    if (std::fscanf(file, " %d", &s.type) != 1) return 0;
    if (s.type != 0) {
        for (double &r : s.restraint)
            if (std::fscanf(file, " %lf", &r) != 1) return 0;
        for (int i = 0; i < 6; ++i) {
            if (std::fscanf(file, " %lf", &s.geometry[i]) != 1) return 0;
            // the second and third value: the support point's eccentricity, m
            if ((i == 1 || i == 2) && Refuse_Input_Value(file, s.geometry[i], INPUT_MAX_ECCENTRICITY_M,
                                                         "Exzentrizit\x84t des Lagers", "m"))
                return 0;
        }
    }
    Support_Free_Extra(support);
    *support = s;
    return 1;
}

int Support_Write(FILE *file, const Support *support) {
    if (!file || !support) return 0;
    if (std::fprintf(file, "%d\n", support->type) < 0) return 0;
    if (support->type == 0) return 1;
    for (double r : support->restraint)
        if (std::fprintf(file, " %lf", r) < 0) return 0;
    if (std::fprintf(file, "\n") < 0) return 0;
    for (double g : support->geometry)
        if (std::fprintf(file, " %lf", g) < 0) return 0;
    return std::fprintf(file, "\n") >= 0 ? 1 : 0;
}

int Support_To_View(const Support *support, SupportView *out, int view) {
    if (!support || support->type == 0 || !out) return 0;
    const double *r = support->restraint;  // r[0] = r1 ... r[6] = r7
    double alpha = support->geometry[3];
    double A, B, C, D, X, E, a;
    switch (view) {
    case 1: A = r[4]; B = r[5]; C = r[2]; D = r[1]; X = r[0]; E = r[3]; a = alpha; break;
    case 3: A = r[3]; B = r[4]; C = r[1]; D = r[0]; X = r[2]; E = r[5]; a = -alpha; break;
    case 5: A = r[4]; B = r[3]; C = r[0]; D = r[1]; X = r[2]; E = r[5]; a = alpha; break;
    case 6: A = r[5]; B = r[4]; C = r[1]; D = r[2]; X = r[0]; E = r[3]; a = -alpha; break;
    default: return 0;
    }
    const double pi = 3.14159265358979323846;
    double s = std::fabs(std::sin(a));
    if (s > 0.7071067811865476) {
        std::swap(A, B);
        std::swap(C, D);
        s = std::fabs(std::sin(a - pi / 2.0));
    }
    double T, R;
    if (s > 0.1) {
        T = D < 0 ? D : C < 0 ? C : std::sqrt(C * C + D * D);
        R = B < 0 ? B : A < 0 ? A : std::sqrt(A * A + B * B);
    } else {
        T = D;
        R = B;
    }
    out->valid = 1;
    out->translation = T;
    out->rotation = R;
    out->translation_3 = X;
    out->rotation_3 = E;
    out->warping = r[6];
    return 1;
}

int Support_Has_Restraint(const Support *support) {
    if (!support) return 0;
    const int *map = Support_Dof_Map(support);
    for (int i = 0; i < 7; ++i)
        if (map[i] >= 0 && support->restraint[i] != 0.0) return 1;
    return 0;
}

int Support_Define(Support *support, double x, int only_if_restrained) {
    if (!support) return 0;
    if (only_if_restrained && !Support_Has_Restraint(support)) return 0;
    return ClcBrel_DefineBoundCond(x, support);
}

namespace {

int support_kernel(const Support *s, double *v11, double *m11) {
    return Spring_Point_Stiffness(s->geometry, s->geometry[3], s->restraint, Support_Dof_Map(s), 7,
                                  v11, m11, 11);
}

}  // namespace

int Support_Stiffness(const Support *support, double *vector, double *matrix) {
    if (!support || !vector || !matrix) return 0;
    for (int i = 0; i < 11; ++i) vector[i] = 0.0;
    for (int i = 0; i < 121; ++i) matrix[i] = 0.0;
    return support_kernel(support, vector, matrix);
}

namespace {

// The answer for one support as the last assembly got it: every assembly of
// a calculation asks again for the same supports in the same order, and the
// answer depends on nothing but the support's type, restraints and geometry
// and the map of the node's components.
struct NodeAnswer {
    const Support *support;
    int type;
    double restraint[7];
    double geometry[6];
    int map[11];
    int n;
    int bits;
    double vector[11];
    double matrix[121];

    bool same(const Support *s, const int *dof_map, int count) const {
        return support == s && type == s->type && n == count &&
               std::memcmp(restraint, s->restraint, sizeof restraint) == 0 &&
               std::memcmp(geometry, s->geometry, sizeof geometry) == 0 &&
               std::memcmp(map, dof_map, sizeof map) == 0;
    }
};

std::vector<NodeAnswer> g_answers;
size_t g_next_answer = 0;

}  // namespace

int Support_Node_Stiffness(const ClcBrel_SectionData *condition, const int *dof_map, int n,
                           double *vector, double *matrix) {
    if (vector) Clear_Vector(vector, n);
    if (matrix && n > 0) Clear_Vector(matrix, n * n);
    if (!condition || !condition->bound_cond || ClcBrel_Is_Spring_Marker(condition->bound_cond) ||
        !dof_map || n <= 0 || !vector || !matrix)
        return 0;
    const Support *s = static_cast<const Support *>(condition->bound_cond);
    const size_t kept = n <= 11 ? g_answers.size() : 0;
    for (size_t m = 0, k = g_next_answer < kept ? g_next_answer : 0; m < kept; ++m, k = k + 1 == kept ? 0 : k + 1) {
        const NodeAnswer &a = g_answers[k];
        if (a.support != s) continue;
        if (!a.same(s, dof_map, n)) break;
        g_next_answer = k + 1;
        std::memcpy(vector, a.vector, sizeof(double) * size_t(n));
        std::memcpy(matrix, a.matrix, sizeof(double) * size_t(n) * size_t(n));
        return a.bits;
    }
    double v11[11] = {}, m11[121] = {};
    int bits = support_kernel(s, v11, m11);
    // Components the element does not carry have map entries outside 0..n-1.
    if (bits & 2) Scatter_Add_Matrix(11, 11, dof_map, m11, n, n, matrix);
    if (bits & 1) Scatter_Add_Vector(11, dof_map, v11, n, vector);
    // Kept for the next assembly (in place of an answer of this support
    // that no longer holds; a long list of other supports is let go).
    if (n > 11) return bits;
    size_t at = kept;
    for (size_t k = 0; k < kept; ++k)
        if (g_answers[k].support == s) at = k;
    if (at == kept) {
        if (kept >= 4096) {
            g_answers.clear();
            at = 0;
        }
        g_answers.emplace_back();
    }
    NodeAnswer &a = g_answers[at];
    a.support = s;
    a.type = s->type;
    std::memcpy(a.restraint, s->restraint, sizeof a.restraint);
    std::memcpy(a.geometry, s->geometry, sizeof a.geometry);
    std::memcpy(a.map, dof_map, sizeof a.map);
    a.n = n;
    a.bits = bits;
    std::memcpy(a.vector, vector, sizeof(double) * size_t(n));
    std::memcpy(a.matrix, matrix, sizeof(double) * size_t(n) * size_t(n));
    g_next_answer = at + 1;
    return bits;
}

int Support_Name(const Support *, char *text) {
    if (text) text[0] = '\0';
    return 0;
}
