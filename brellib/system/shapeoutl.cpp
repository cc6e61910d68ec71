// shapeoutl.cpp - corners and edge normals of the parametric steel shapes.
#include "brellib/system/shapeoutl.h"

#include <algorithm>
#include <cmath>

#include "kalkextr/qtyp/qtyp.h"

namespace {

// Computes corner points, corner normals and edge normals of section outlines in the y-z plane.
// For each shape, a vertex function builds its corners from the parameters and lets Give hand out
// one, while the circle computes its points directly. Edge i runs from corner i to corner i + 1,
// and the edge functions know the directions only by index, so a change in corner order must be
// made in both. The index after the last corner repeats the first and closes the contour. Nothing
// is kept between calls, and 0 is the answer to an invalid request.
constexpr double D = 0.707106781;
constexpr double kStep = 0.3926990816875;   // 22.5 degrees

// One corner: point, diagonal signs of its normal, convexity.
struct Corner {
    double y, z;
    int sy, sz;
    // 1 at a projecting corner, -1 at a re-entrant one.
    int convex;
};

// Without a haunch both ends take start_values, so the end argument matters only for haunched
// sections. The pointer must not be null; the callers test it first.
const double *Params(const QTyp *q, int end) {
    return end && q->haunch ? q->end_values : q->start_values;
}

// Hands out corner `index` of a contour of n corners (index n repeats 0).
int Give(const Corner *c, int n, int index, int *convexity, OutlinePoint *point, OutlinePoint *normal) {
    // An index outside 0..n answers 0 and leaves the outputs untouched; any output may be null.
    if (index < 0 || index > n) return 0;
    const Corner &k = c[index == n ? 0 : index];
    if (convexity) *convexity = k.convex;
    if (point) *point = OutlinePoint{0, k.y, k.z};
    // With signs of 1 or -1 the factor D gives a normal of length 1, at 45 degrees between the two
    // adjoining edges.
    if (normal) *normal = OutlinePoint{0, k.sy * D, k.sz * D};
    return 1;
}

int Normal(OutlinePoint *normal, double y, double z) {
    if (normal) *normal = OutlinePoint{0, y, z};
    return 1;
}

// The edge normal from a list of index groups; the last group's normal
// stands for every other index up to `last`.
int Axis_Normal(int index, int last, const int *up, int n_up, const int *down, int n_down, const int *left,
                int n_left, OutlinePoint *normal) {
    if (index < 0 || index > last) return 0;
    if (std::find(up, up + n_up, index) != up + n_up) return Normal(normal, 0, 1);
    if (std::find(down, down + n_down, index) != down + n_down) return Normal(normal, 0, -1);
    if (std::find(left, left + n_left, index) != left + n_left) return Normal(normal, -1, 0);
    // The +y edges are not listed by the callers. The closing index lands here too: index 12 of a
    // 12-corner contour gets the same normal as edge 0.
    return Normal(normal, 1, 0);
}

// Inner cell of types 7 and 9: four corners and their edges.
int Cell_Edge(int index, OutlinePoint *normal) {
    // The normals point into the cell, away from the steel: edge 0 lies on the +y side and gets
    // -y. Both cells must keep the same corner order to share this table.
    switch (index) {
        case 0: case 4: return Normal(normal, -1, 0);
        case 1: return Normal(normal, 0, -1);
        case 2: return Normal(normal, 1, 0);
        case 3: return Normal(normal, 0, 1);
        default: return 0;
    }
}

// Area-weighted mean of the positions in at, or 0 when the areas do not add up to more than zero,
// which avoids the division.
double Centroid(const double *area, const double *at, int n) {
    double a = 0, m = 0;
    for (int i = 0; i < n; ++i) a += area[i], m += area[i] * at[i];
    return a > 0 ? m / a : 0;
}

}  // namespace

int Flanged_Box_Vertex(const QTyp *q, int contour, int index, int end, int *convexity, OutlinePoint *point,
                       OutlinePoint *normal) {
    if (!q) return 0;
    const double *P = Params(q, end);
    const double tf = P[0], tw = P[1], b = P[2], h = P[3], a = P[4];
    // The negated form also refuses NaN, which a test for <= 0 would let through.
    if (!(tf > 0 && tw > 0 && b > 0 && h > 0)) return 0;
    // m and n are the distances from the flange tip to the outer and inner web face. With b = 400,
    // a = 50 and tw = 10 they are 45 and 55, so the faces lie at y = 155 and 145. For a below tw /
    // 2 the overhang m stays 0 and corners 1 and 2 coincide, but the numbering holds.
    const double m = std::max(a - tw / 2, 0.0), n = std::max(a, 0.0) + tw / 2;
    if (contour == 0) {
        const Corner c[12] = {{b / 2, -h / 2, 1, -1, 1},        {b / 2, tf - h / 2, 1, 1, 1},
                              {b / 2 - m, tf - h / 2, 1, 1, -1}, {b / 2 - m, h / 2 - tf, 1, -1, -1},
                              {b / 2, h / 2 - tf, 1, -1, 1},     {b / 2, h / 2, 1, 1, 1},
                              {-b / 2, h / 2, -1, 1, 1},         {-b / 2, h / 2 - tf, -1, -1, 1},
                              {m - b / 2, h / 2 - tf, -1, -1, -1}, {m - b / 2, tf - h / 2, -1, 1, -1},
                              {-b / 2, tf - h / 2, -1, 1, 1},    {-b / 2, -h / 2, -1, -1, 1}};
        return Give(c, 12, index, convexity, point, normal);
    }
    if (contour == 1) {
        const Corner c[4] = {{b / 2 - n, tf - h / 2, -1, 1, -1},
                             {b / 2 - n, h / 2 - tf, -1, -1, -1},
                             {n - b / 2, h / 2 - tf, 1, -1, -1},
                             {n - b / 2, tf - h / 2, 1, 1, -1}};
        return Give(c, 4, index, convexity, point, normal);
    }
    return 0;
}

int Flanged_Box_Edge_Normal(int contour, int index, OutlinePoint *normal) {
    if (contour == 1) return Cell_Edge(index, normal);
    if (contour != 0) return 0;
    // Directions along z: up means +z, down means -z. Edge 1, for example, is the top face of the
    // lower flange, and edge 3 the underside of the upper one.
    static const int up[] = {1, 5, 9}, down[] = {3, 7, 11}, left[] = {6, 8, 10};
    return Axis_Normal(index, 12, up, 3, down, 3, left, 3, normal);
}

int Trough_Vertex(const QTyp *q, int contour, int index, int end, int *convexity, OutlinePoint *point,
                  OutlinePoint *normal) {
    if (!q || contour != 0) return 0;
    const double *P = Params(q, end);
    const double H = P[0], B = P[1], tw = P[3], tp = P[4], tf = std::max(P[5], 0.0), a = P[6];
    const double bf = std::max(P[2], P[3]);
    if (!(P[0] > 0 && P[1] > 0 && P[3] > 0 && P[4] > 0)) return 0;
    // J is the distance from the web axis to the outer flange tip, limited so that the flange
    // covers the full web thickness. With bf = 200 and tw = 10 it stays within 5 and 195: at 5 the
    // outer tip is flush with the outer web face, at 195 the inner tip is flush with the inner
    // one. The inner max keeps the upper limit from falling below the lower, which std::clamp does
    // not allow.
    const double J = std::clamp(std::max(P[7], 0.0), tw / 2, std::max(tw / 2, bf - tw / 2));
    const double web = H - tp - tf;
    const double area[3] = {B * tp, 2 * tw * web, 2 * bf * tf};
    // web is negative when tp + tf exceeds H, so the sum can fall to zero or below although the
    // plate area is positive.
    if (area[0] + area[1] + area[2] <= 0) return 0;
    const double at[3] = {tp / 2, tp + web / 2, H - tf / 2};
    const double zc = Centroid(area, at, 3);
    // All four are for the +y half; the corner list mirrors them by sign for the other half.
    const double yo = B / 2 - a + tw / 2, yi = B / 2 - a - tw / 2, yfo = B / 2 - a + J, yfi = yfo - bf;
    const double z0 = -zc, z1 = tp - zc, z2 = H - tf - zc, z3 = H - zc;
    const Corner c[20] = {{B / 2, z0, 1, -1, 1},  {B / 2, z1, 1, 1, 1},   {yo, z1, 1, 1, -1},
                          {yo, z2, 1, -1, -1},    {yfo, z2, 1, -1, 1},    {yfo, z3, 1, 1, 1},
                          {yfi, z3, -1, 1, 1},    {yfi, z2, -1, -1, 1},   {yi, z2, -1, -1, -1},
                          {yi, z1, -1, 1, -1},    {-yi, z1, 1, 1, -1},    {-yi, z2, 1, -1, -1},
                          {-yfi, z2, 1, -1, 1},   {-yfi, z3, 1, 1, 1},    {-yfo, z3, -1, 1, 1},
                          {-yfo, z2, -1, -1, 1},  {-yo, z2, -1, -1, -1},  {-yo, z1, -1, 1, -1},
                          {-B / 2, z1, -1, 1, 1}, {-B / 2, z0, -1, -1, 1}};
    return Give(c, 20, index, convexity, point, normal);
}

int Trough_Edge_Normal(int contour, int index, OutlinePoint *normal) {
    if (contour != 0) return 0;
    static const int up[] = {1, 5, 9, 13, 17}, down[] = {3, 7, 11, 15, 19}, left[] = {6, 8, 14, 16, 18};
    return Axis_Normal(index, 20, up, 5, down, 5, left, 5, normal);
}

int Recessed_Box_Vertex(const QTyp *q, int contour, int index, int end, int *convexity, OutlinePoint *point,
                        OutlinePoint *normal) {
    if (!q) return 0;
    const double *P = Params(q, end);
    const double H = P[0], B = P[1], tw = P[2], tp = P[3], tr = P[4];
    if (!(H > 0 && B > 0 && tw > 0 && tp > 0 && tr > 0)) return 0;
    // The lower limits keep the webs within the plate width and the recessed plate below the web
    // tops. With p = 0 and tr = 20, p becomes 10 and zt equals z3: corners 4 and 5 then coincide,
    // as do 6 and 7, and the edge numbers remain valid.
    const double a = std::max(P[5], tw / 2), p = std::max(P[6], tr / 2);
    const double area[3] = {2 * tw * (H - tp), tp * B, tr * (B - tw - 2 * a)};
    const double at[3] = {tp + (H - tp) / 2, tp / 2, H - tr};
    const double zc = Centroid(area, at, 3);
    const double yo = B / 2 - a + tw / 2, yi = B / 2 - a - tw / 2;
    const double z0 = -zc, z1 = tp - zc, z3 = H - zc, zt = H - p + tr / 2 - zc, zu = H - p - tr / 2 - zc;
    if (contour == 0) {
        const Corner c[12] = {{B / 2, z0, 1, -1, 1}, {B / 2, z1, 1, 1, 1},   {yo, z1, 1, 1, -1},
                              {yo, z3, 1, 1, 1},     {yi, z3, -1, 1, 1},     {yi, zt, -1, 1, -1},
                              {-yi, zt, 1, 1, -1},   {-yi, z3, 1, 1, 1},     {-yo, z3, -1, 1, 1},
                              {-yo, z1, -1, 1, -1},  {-B / 2, z1, -1, 1, 1}, {-B / 2, z0, -1, -1, 1}};
        return Give(c, 12, index, convexity, point, normal);
    }
    if (contour == 1) {
        // The cell ends at zu, the underside of the recessed plate, while the outer contour runs
        // along its top face zt.
        const Corner c[4] = {{yi, z1, -1, 1, -1}, {yi, zu, -1, -1, -1}, {-yi, zu, 1, -1, -1}, {-yi, z1, 1, 1, -1}};
        return Give(c, 4, index, convexity, point, normal);
    }
    return 0;
}

int Recessed_Box_Edge_Normal(int contour, int index, OutlinePoint *normal) {
    if (contour == 1) return Cell_Edge(index, normal);
    if (contour != 0 || index < 0 || index > 12) return 0;
    // Edges 4 and 6 are the side walls of the recess and face each other, so 4 points to -y and 6
    // falls to the +y default, together with 0, 2 and the closing 12.
    switch (index) {
        case 1: case 3: case 5: case 7: case 9: return Normal(normal, 0, 1);
        case 4: case 8: case 10: return Normal(normal, -1, 0);
        case 11: return Normal(normal, 0, -1);
        default: return Normal(normal, 1, 0);
    }
}

int Rect_Vertex(const QTyp *q, int contour, int index, int end, int *convexity, OutlinePoint *point,
                OutlinePoint *normal) {
    if (!q || contour != 0) return 0;
    const double *P = Params(q, end);
    const double h = P[0], b = P[1];
    if (!(h > 0 && b > 0)) return 0;
    const Corner c[4] = {{b / 2, -h / 2, 1, -1, 1}, {b / 2, h / 2, 1, 1, 1}, {-b / 2, h / 2, -1, 1, 1},
                         {-b / 2, -h / 2, -1, -1, 1}};
    return Give(c, 4, index, convexity, point, normal);
}

// Follows the corner order of Rect_Vertex, which starts at +y, -z and goes up the +y side first.
int Rect_Edge_Normal(int contour, int index, OutlinePoint *normal) {
    if (contour != 0) return 0;
    switch (index) {
        case 0: case 4: return Normal(normal, 1, 0);
        case 1: return Normal(normal, 0, 1);
        case 2: return Normal(normal, -1, 0);
        case 3: return Normal(normal, 0, -1);
        default: return 0;
    }
}

// Sixteen points stand in for the circle, and the diameter comes from start_values whichever end
// is asked for.
int Circle_Vertex(const QTyp *q, int contour, int index, int, int *convexity, OutlinePoint *point,
                  OutlinePoint *normal) {
    if (!q || (contour != 0 && contour != 1) || index < 0 || index > 16) return 0;
    const double r = q->start_values[0] / 2;
    if (!(r > 0)) return 0;
    const double t = index == 16 ? 0.0 : index * kStep;
    // The closing point takes exact values, because the cosine and sine of 16 rounded steps need
    // not reproduce point 0 exactly.
    const double c = index == 16 ? 1.0 : std::cos(t), s = index == 16 ? 0.0 : std::sin(t);
    // 0 marks a point on a curve, which is neither a projecting nor a re-entrant corner.
    if (convexity) *convexity = 0;
    if (point) *point = OutlinePoint{0, r * c, r * s};
    if (normal) *normal = OutlinePoint{0, c, s};
    return 1;
}

int Circle_Edge_Normal(int contour, int index, OutlinePoint *normal) {
    if ((contour != 0 && contour != 1) || index < 0 || index > 16) return 0;
    if (index == 16) return Normal(normal, 0.9807852804043253, 0.19509032201062404);
    // The normal of a chord points along its middle angle, half a step past its first point: for
    // index 2 that is 45 + 11.25 = 56.25 degrees. Index 16 above repeats the direction of edge 0.
    const double phi = index * kStep + 0.19634954084375;
    return Normal(normal, std::cos(phi), std::sin(phi));
}

int I_Section_Vertex(const QTyp *q, int contour, int index, int end, int *convexity, OutlinePoint *point,
                     OutlinePoint *normal) {
    if (!q || contour != 0) return 0;
    const double *P = Params(q, end);
    const double H = P[0], bn = P[1], bp = P[2], tp = P[4], tn = P[5], tw = P[6];
    // A web height of exactly 0 is still accepted; flanges that overlap are not.
    if (!(H > 0 && bn > 0 && bp > 0 && tp > 0 && tn > 0 && tw > 0) || H < tp + tn) return 0;
    const double web = H - tp - tn;
    const double area[3] = {bp * tp, bn * tn, tw * web};
    const double at[3] = {H - tp / 2, tn / 2, tn + web / 2};
    // Heights are taken from the lower face and then shifted so that zc becomes z = 0. With H =
    // 120, tp = tn = tw = 10, bp = 200 and bn = 100, the areas 2000, 1000 and 1000 at 115, 5 and
    // 60 give zc = 73.75, so z0 = -73.75 and z3 = 46.25.
    const double zc = Centroid(area, at, 3);
    const double z0 = -zc, z1 = tn - zc, z2 = H - tp - zc, z3 = H - zc;
    const Corner c[12] = {{bn / 2, z0, 1, -1, 1},  {bn / 2, z1, 1, 1, 1},    {tw / 2, z1, 1, 1, -1},
                          {tw / 2, z2, 1, -1, -1}, {bp / 2, z2, 1, -1, 1},   {bp / 2, z3, 1, 1, 1},
                          {-bp / 2, z3, -1, 1, 1}, {-bp / 2, z2, -1, -1, 1}, {-tw / 2, z2, -1, -1, -1},
                          {-tw / 2, z1, -1, 1, -1}, {-bn / 2, z1, -1, 1, 1}, {-bn / 2, z0, -1, -1, 1}};
    return Give(c, 12, index, convexity, point, normal);
}

int I_Section_Edge_Normal(int contour, int index, OutlinePoint *normal) {
    if (contour != 0) return 0;
    // The same groups as for the outer contour of the flanged box, since both go round their
    // twelve corners in the same order.
    static const int up[] = {1, 5, 9}, down[] = {3, 7, 11}, left[] = {6, 8, 10};
    return Axis_Normal(index, 12, up, 3, down, 3, left, 3, normal);
}
