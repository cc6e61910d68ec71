// Transformation and offset kernels (see fetrans.h).
#include "brelcalc/fetrans.h"

#include <cmath>

#include "brelcalc/fekernel.h"

namespace {

enum { U, V, W, PX, PY, PZ, TH };

// Column operations on a matrix of `rows` rows and row length `ld`, with the
// component positions of one node shifted by `base` (0 start node, n end node).
struct Cols {
    double* T;
    int rows, ld, n;
    const int* idx;

    bool has(int c) const { return idx[c] >= 0 && idx[c] < n; }

    void rotate(int base, int ci, int cj, double c, double s) const
    {
        if (!has(ci) || !has(cj)) return;
        Rotate_Pairs_Strided(c, s, base + idx[ci], base + idx[cj], T, ld, rows);
    }
    void rotate_angle(int base, int ci, int cj, double a) const
    {
        if (a == 0.0) return;
        rotate(base, ci, cj, std::cos(a), std::sin(a));
    }
    // column c += alpha * column s
    void add(int base, int c, int s, double alpha) const
    {
        if (alpha == 0.0 || !has(c) || !has(s)) return;
        int cc = base + idx[c], cs = base + idx[s];
        for (int r = 0; r < rows; ++r) T[r * ld + cc] += alpha * T[r * ld + cs];
    }
};

struct End {
    int base;
    double ex, ey, ez, ew, a;
};

void rotations(const Cols& m, const End* ends, int nends, int flags)
{
    static const int pairs[3][4] = {{V, W, PY, PZ}, {W, U, PZ, PX}, {U, V, PX, PY}};
    static const int bits[3] = {FE_TR_ROT_X, FE_TR_ROT_Y, FE_TR_ROT_Z};
    for (int k = 0; k < 3; ++k) {
        if (!(flags & bits[k])) continue;
        for (int p = 0; p < 4; p += 2)
            for (int e = 0; e < nends; ++e)
                m.rotate_angle(ends[e].base, pairs[k][p], pairs[k][p + 1], ends[e].a);
    }
}

double chord(const Cols& m, const Fe_Transform_Layout* s, int nbases)
{
    const int bases[2] = {0, s->n};
    double L1 = s->L;
    double dz = s->ez1 - s->ez0;
    if (dz != 0.0) {
        L1 = std::sqrt(s->L * s->L + dz * dz);
        double c = s->L / L1, sn = dz / L1;
        for (int e = 0; e < nbases; ++e) m.rotate(bases[e], U, W, c, sn);
        if (nbases == 2)
            for (int e = 0; e < nbases; ++e) m.rotate(bases[e], PX, PZ, c, sn);
    }
    double L2 = L1;
    double dy = s->ey1 - s->ey0;
    if (dy != 0.0) {
        L2 = std::sqrt(L1 * L1 + dy * dy);
        double c = L1 / L2, sn = dy / L2;
        for (int e = 0; e < nbases; ++e) m.rotate(bases[e], U, V, c, sn);
        if (nbases == 2)
            for (int e = 0; e < nbases; ++e) m.rotate(bases[e], PX, PY, c, sn);
    }
    return L2;
}

void offsets(const Cols& m, const End* ends, int nends, int flags)
{
    if (flags & FE_TR_OFFSETS) {
        for (int e = 0; e < nends; ++e) m.add(ends[e].base, W, PY, -ends[e].ex);
        for (int e = 0; e < nends; ++e) m.add(ends[e].base, U, PY, ends[e].ez);
        for (int e = 0; e < nends; ++e) m.add(ends[e].base, U, PZ, -ends[e].ey);
        for (int e = 0; e < nends; ++e) m.add(ends[e].base, V, PZ, ends[e].ex);
        for (int e = 0; e < nends; ++e) m.add(ends[e].base, V, PX, -ends[e].ez);
        for (int e = 0; e < nends; ++e) m.add(ends[e].base, W, PX, ends[e].ey);
        if (!(flags & FE_TR_NO_WARP_COUPLING)) {
            for (int e = 0; e < nends; ++e) m.add(ends[e].base, PZ, TH, ends[e].ez);
            for (int e = 0; e < nends; ++e) m.add(ends[e].base, PY, TH, ends[e].ey);
            for (int e = 0; e < nends; ++e) m.add(ends[e].base, U, TH, -ends[e].ew);
        }
    }
    if (flags & FE_TR_AXIAL_OFFSETS) {
        for (int e = 0; e < nends; ++e) {
            m.add(ends[e].base, U, PY, ends[e].ez);
            m.add(ends[e].base, U, PZ, -ends[e].ey);
            m.add(ends[e].base, U, TH, -ends[e].ew);
        }
    }
    if (flags & FE_TR_WARP_ORDINATE)
        for (int e = 0; e < nends; ++e) m.add(ends[e].base, U, TH, ends[e].ew);
}

}  // namespace

void Fe_Build_Element_Transform(const Fe_Transform_Layout* s, double* T, double* chord_length)
{
    if (!s || !T || !s->idx || s->n <= 0) return;
    const int n2 = 2 * s->n;
    Cols m{T, n2, n2, s->n, s->idx};
    End ends[2] = {{0, s->ex0, s->ey0, s->ez0, s->ew0, s->a0},
                   {s->n, s->ex1, s->ey1, s->ez1, s->ew1, s->a1}};
    if (s->flags & FE_TR_IDENTITY) Set_Identity(T, n2);
    rotations(m, ends, 2, s->flags);
    double L = s->L;
    if (s->flags & FE_TR_CHORD) L = chord(m, s, 2);
    offsets(m, ends, 2, s->flags);
    if (chord_length) *chord_length = L;
}

void Fe_Build_Node_Transform(const Fe_Transform_Layout* s, double* T)
{
    if (!s || !T || !s->idx || s->n <= 0) return;
    Cols m{T, s->n, s->n, s->n, s->idx};
    End start{0, s->ex0, s->ey0, s->ez0, s->ew0, s->a0};
    if (s->flags & FE_TR_IDENTITY) Set_Identity(T, s->n);
    rotations(m, &start, 1, s->flags);
    offsets(m, &start, 1, s->flags);
}

void Fe_Build_Mid_Rotation(const Fe_Transform_Layout* s, double* T, double* chord_length)
{
    if (!s || !T || !s->idx || s->n <= 0) return;
    Cols m{T, s->n, s->n, s->n, s->idx};
    double a = (s->a0 + s->a1) / 2;
    if (s->flags & FE_TR_IDENTITY) Set_Identity(T, s->n);
    if (s->flags & FE_TR_ROT_X) m.rotate_angle(0, V, W, a);
    if (s->flags & FE_TR_ROT_Y) m.rotate_angle(0, W, U, a);
    if (s->flags & FE_TR_ROT_Z) m.rotate_angle(0, U, V, a);
    double L = s->L;
    if (s->flags & FE_TR_CHORD) L = chord(m, s, 1);
    if (chord_length) *chord_length = L;
}

void Apply_Load_Eccentricity(const double* offset, double omega, const double* F, double* out,
                             double* K, int ld)
{
    if (!offset || !F) return;
    const double ex = offset[0], ey = offset[1], ez = offset[2];
    if (out) {
        for (int i = 0; i < 11; ++i) out[i] += F[i];
        if (ez != 0.0) {
            out[3] += -ez * F[1];
            out[4] += ez * F[0];
            out[6] += ez * F[5];
        }
        if (ey != 0.0) {
            out[3] += ey * F[2];
            out[5] += -ey * F[0];
            out[6] += ey * F[4];
        }
        if (ex != 0.0) {
            out[4] += -ex * F[2];
            out[5] += ex * F[1];
        }
        if (omega != 0.0) out[6] += omega * F[0];
    }
    if (K) {
        auto k = [&](int i, int j) -> double& { return K[i * ld + j]; };
        k(3, 3) += ey * F[1] + ez * F[2];
        k(4, 4) += ex * F[0] + ez * F[2];
        k(5, 5) += ex * F[0] + ey * F[1];
        if (ey != 0.0) {
            k(3, 4) += -ey * F[0];
            k(4, 3) += -ey * F[0];
        }
        if (ez != 0.0) {
            k(3, 5) += -ez * F[0];
            k(5, 3) += -ez * F[0];
        }
        double c45 = -(ez * F[1] + ey * F[2]) / 2;
        k(4, 5) += c45;
        k(5, 4) += c45;
    }
}

void Transfer_Point_Offset(const double* offset, double omega, const double* d, double* out)
{
    if (!out || !offset || !d) return;
    const double ex = offset[0], ey = offset[1], ez = offset[2];
    for (int i = 0; i < 11; ++i) out[i] += d[i];
    out[0] += ez * d[4] - ey * d[5] + omega * d[6];
    out[1] += -ez * d[3] + ex * d[5];
    out[2] += ey * d[3] - ex * d[4];
    out[4] += ey * d[6];
    out[5] += ez * d[6];
}

int Support_Spring_Stiffness(const double* geometry, double angle, const double* constants,
                             const int* map, int count, double* diag, double* K, int ld)
{
    if (!geometry || !constants || !diag || !K) return 0;
    if (map && count < 1) return 0;
    double c[11] = {};
    bool torsion = !map, warping = !map;
    int entries = map ? count : 11;
    for (int i = 0; i < entries; ++i) {
        int comp = map ? map[i] : i;
        if (comp < 0 || comp > 10) continue;
        if (comp == 3) torsion = true;
        if (comp == 6) warping = true;
        if (constants[i] != 0.0) c[comp] = constants[i];
    }
    bool any = false;
    for (double v : c) any = any || v != 0.0;
    if (!any) return 0;
    const double ey = geometry[1], ez = geometry[2];
    if (ey == 0.0 && ez == 0.0 && angle == 0.0) {
        for (int k = 0; k < 11; ++k) diag[k] += c[k];
        return 1;
    }
    const double rigid = 1e12;
    for (double& v : c)
        if (v < 0.0) v = rigid;
    auto k = [&](int i, int j) -> double& { return K[i * ld + j]; };
    for (int i = 0; i < 11; ++i) k(i, i) += c[i];
    const double ct = std::cos(angle), st = std::sin(angle);
    const double a = ey * ct - ez * st, b = ey * st + ez * ct;
    k(0, 4) += b * c[0];
    k(4, 0) += b * c[0];
    k(0, 5) += -a * c[0];
    k(5, 0) += -a * c[0];
    k(4, 4) += b * b * c[0];
    k(5, 5) += a * a * c[0];
    k(4, 5) += -a * b * c[0];
    k(5, 4) += -a * b * c[0];
    if (torsion) {
        k(1, 3) += -b * c[1];
        k(3, 1) += -b * c[1];
        k(3, 3) += b * b * c[1];
        k(2, 3) += a * c[2];
        k(3, 2) += a * c[2];
        k(3, 3) += a * a * c[2];
    }
    if (warping) {
        k(4, 6) += a * c[4];
        k(6, 4) += a * c[4];
        k(6, 6) += a * a * c[4];
        k(5, 6) += b * c[5];
        k(6, 5) += b * c[5];
        k(6, 6) += b * b * c[5];
    }
    if (angle != 0.0) {
        struct Plane {
            int i, j, m[2], nm;
        };
        const Plane planes[2] = {{1, 2, {3, 0}, 1}, {4, 5, {0, 6}, 2}};
        for (const Plane& p : planes) {
            double kii = k(p.i, p.i), kjj = k(p.j, p.j), kij = k(p.i, p.j);
            k(p.i, p.i) = ct * ct * kii + 2 * ct * st * kij + st * st * kjj;
            k(p.j, p.j) = st * st * kii - 2 * ct * st * kij + ct * ct * kjj;
            double off = ct * st * (kjj - kii) + (ct * ct - st * st) * kij;
            k(p.i, p.j) = off;
            k(p.j, p.i) = off;
            for (int q = 0; q < p.nm; ++q) {
                int m = p.m[q];
                double kmi = k(m, p.i), kmj = k(m, p.j);
                k(m, p.i) = k(p.i, m) = ct * kmi + st * kmj;
                k(m, p.j) = k(p.j, m) = ct * kmj - st * kmi;
            }
        }
    }
    return 2;
}
