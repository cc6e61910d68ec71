// dwqb_outline.cpp - outline pieces of every line: joints of the faces of
// neighbouring lines at a node, free ends with end cuts, fillets, and the
// outline extents of the section.
#include "kalkextr/dwqb/dwqb_outline.h"
#include "kalkextr/dwqb/dwqb_query.h"

#include <cmath>

#include "kalkextr/dwqb/dwqb_topo.h"
#include "kalkextr/dwqb/dwqb_util.h"

namespace {

constexpr uint32_t kPlainCorner = DWQB_PIECE_EMPTY | DWQB_PIECE_DEFINED;  // 0x90000000
constexpr uint32_t kFillet = DWQB_PIECE_DEFINED | DWQB_PIECE_CURVED;      // 0x30000000

struct WallPoint {
  double y, z;
};

WallPoint Face_Point(const DWQB_LineGeometry* g, double s, double c) {
  WallPoint p;
  DWQB_Wall_Point(s, c, g, &p.y, &p.z);
  return p;
}

void Set_Piece(DWQB_OutlinePiece* p, uint32_t flags, WallPoint a, WallPoint e, double sa,
               double ca, double se, double ce) {
  if (!p) return;
  p->flags = flags;
  p->count = 0;
  p->y_a = a.y;
  p->z_a = a.z;
  p->y_e = e.y;
  p->z_e = e.z;
  p->sagitta = 0.0;
  p->s_a = sa;
  p->s_e = se;
  p->c_a = ca;
  p->c_e = ce;
  p->owner = nullptr;
}

// Sagitta of a fillet arc of radius |r| over a chord of length d: bulging to
// the right of the chord for r > 0 (a left-turning corner of the contour).
double Fillet_Sagitta(double r, double d) {
  const double root = r * r - d * d / 4.0;
  double h = root >= 0.0 ? std::fabs(r) - std::sqrt(root) : std::fabs(r);
  return r > 0.0 ? -h : h;
}

// A fillet piece from a to b: curved, with its own sagitta and sub-pieces.
void Set_Fillet_Piece(DWQB_OutlinePiece* p, WallPoint a, WallPoint b, double r, double sa,
                      double ca, double se, double ce) {
  if (!p) return;
  Set_Piece(p, kFillet, a, b, sa, ca, se, ce);
  const double d = std::hypot(b.y - a.y, b.z - a.z);
  const double h = Fillet_Sagitta(r, d);
  p->sagitta = h;
  if (std::fabs(h) <= 0.001 * d) {
    p->count = 0;
    return;
  }
  const double n = d * d + 4.0 * h * h;
  const double cos_a = (d * d - 4.0 * h * h) / n;
  const double alpha = std::atan2(std::sqrt(std::fmax(0.0, 1.0 - cos_a * cos_a)), cos_a);
  // alpha lies in [0, pi] for finite input; anything else gets the fewest pieces.
  const int k = std::isfinite(alpha) ? static_cast<int>(alpha * DWQB_ARC_PIECES_PER_RADIAN) : 0;
  p->count = 2 * k < 20 ? 20 : 2 * k;
}

// The end of a line at the node for a face mode, as the arriving line (a) or
// the leaving line (b) of a joint.
struct FaceEnd {
  double s0;    // line end parameter at the node
  double c;     // face offset
  int radius;   // index into DWQB_Line::radius
  bool at_start;
};

FaceEnd Arriving(int mode) {
  // mode 5: the right face arrives at the line's end; mode 10: the left face at its start.
  return mode == DWQB_FACE_RIGHT ? FaceEnd{1.0, -1.0, DWQB_END_SIDE_2, false}
                                 : FaceEnd{-1.0, 1.0, DWQB_START_SIDE_1, true};
}

FaceEnd Leaving(int mode) {
  // mode 5: the right face leaves at the line's start; mode 10: the left face at its end.
  return mode == DWQB_FACE_RIGHT ? FaceEnd{-1.0, -1.0, DWQB_START_SIDE_2, true}
                                 : FaceEnd{1.0, 1.0, DWQB_END_SIDE_1, false};
}

// Plain corner of line x at its face point (s, c).
void Plain_Corner(DWQB_Node* n, DWQB_Line* x, const FaceEnd& fe, double s, bool arriving,
                  DWQB_OutlinePiece* corner, DWQB_OutlinePiece* straight) {
  const WallPoint q = Face_Point(&x->geometry, s, fe.c);
  const WallPoint np{n->y, n->z};
  Set_Piece(corner, kPlainCorner, q, q, s, fe.c, s, fe.c);
  if (arriving)
    Set_Piece(straight, DWQB_PIECE_DEFINED, q, np, s, fe.c, fe.s0, 0.0);
  else
    Set_Piece(straight, DWQB_PIECE_DEFINED, np, q, fe.s0, 0.0, s, fe.c);
}

// Rotation of the end-cut line of x at the node (tangent direction plus the
// line's cut angle at that end).
double Cut_Rotation(const DWQB_Line* x, bool at_start) {
  const DWQB_LineGeometry& g = x->geometry;
  return at_start ? g.phi + g.alpha + x->cut_a : g.phi - g.alpha + x->cut_e;
}

// A free end of line x: end cut, then a fillet between face and end face or
// a plain corner.
void Free_End(DWQB_Node* n, DWQB_Line* x, int mode, bool arriving, DWQB_OutlinePiece* corner,
              DWQB_OutlinePiece* straight) {
  const FaceEnd fe = arriving ? Arriving(mode) : Leaving(mode);
  double s = fe.s0;
  if (x->kind == 1) {
    Plain_Corner(n, x, fe, s, arriving, corner, straight);
    return;
  }
  const double cut = fe.at_start ? x->cut_a : x->cut_e;
  if (std::fabs(cut) > 1e-6) {
    double sc = s;
    if (_Calc_Line_Node_Rot_Outline(n, x, Cut_Rotation(x, fe.at_start), fe.c, &sc))
      s = sc;
    else
      DWQB_Message("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", x->number);
  }
  const double r = x->radius[fe.radius];
  if (r <= 1e-6) {
    Plain_Corner(n, x, fe, s, arriving, corner, straight);
    return;
  }
  // Fillet between the face and the end face: the end face is an auxiliary
  // wall of thickness 0 from the node to the face point.  Both are moved by r
  // into the wall; their intersection is the fillet's centre.
  const WallPoint q = Face_Point(&x->geometry, s, fe.c);
  DWQB_LineGeometry aux, aux_moved, x_moved = x->geometry;
  DWQB_Init_Aux_Geometry(&aux, n->y, n->z, q.y, q.z, 0.0, 0.0, 0.0);
  aux_moved = aux;
  x_moved.R += mode == DWQB_FACE_LEFT ? -r : r;
  // The auxiliary line runs from the node outwards to the face; the wall lies
  // to its left for a leaving face and to its right for an arriving one.
  aux_moved.R += arriving ? -r : r;
  DWQB_Set_Intersect_Context(&x_moved, fe.c, &aux_moved, 0.0);
  double s1 = s, t1 = 1.0;
  if (!DWQB_Intersect_Faces(&s1, &t1)) {
    if (arriving)
      DWQB_Message("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n",
                   x->number, n->number);
    else
      DWQB_Message("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n",
                   n->number, x->number);
    Plain_Corner(n, x, fe, s, arriving, corner, straight);
    return;
  }
  const WallPoint t_face = Face_Point(&x->geometry, s1, fe.c);
  const WallPoint t_end = Face_Point(&aux, t1, 0.0);
  const WallPoint np{n->y, n->z};
  if (arriving) {
    Set_Fillet_Piece(corner, t_face, t_end, r, s1, fe.c, s, fe.c / 2.0);
    Set_Piece(straight, DWQB_PIECE_DEFINED, t_end, np, s, fe.c / 2.0, fe.s0, 0.0);
  } else {
    Set_Piece(straight, DWQB_PIECE_DEFINED, np, t_end, fe.s0, 0.0, s, fe.c / 2.0);
    Set_Fillet_Piece(corner, t_end, t_face, r, s, fe.c / 2.0, s1, fe.c);
  }
}

}  // namespace

namespace {

// _Calc_Line_Node_Rot_Outline with the sine and cosine of theta given.
int Rot_Outline(DWQB_Node* n, DWQB_Line* l, double theta, double sin_theta, double cos_theta,
                double c, double* s) {
  DWQB_LineGeometry aux;
  const double len = l->geometry.length;
  DWQB_Init_Aux_Geometry(&aux, n->y, n->z, n->y - len * sin_theta, n->z + len * cos_theta, 0.0,
                         0.0, 0.0);
  double x0 = 0.0, x1 = *s;
  if (DWQB_Intersect_Straight_Faces(&aux, 0.0, &l->geometry, c, &x0, &x1)) {
    *s = x1;
    return 1;
  }
  DWQB_Set_Intersect_Context(&aux, 0.0, &l->geometry, c);
  if (DWQB_Intersect_Faces(&x0, &x1)) {
    *s = x1;
    return 1;
  }
  DWQB_Message(
      "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, Linie "
      "%d\n",
      n->number, theta, l->number);
  return 0;
}

}  // namespace

int _Calc_Line_Node_Rot_Outline(DWQB_Node* n, DWQB_Line* l, double theta, double c, double* s) {
  if (!n || !l || !s) return 0;
  return Rot_Outline(n, l, theta, std::sin(theta), std::cos(theta), c, s);
}

namespace {

[[gnu::always_inline]] inline void Line_Node_Outline_Body(
    DWQB_Node* n, DWQB_Line* a, int mode_a, DWQB_OutlinePiece* a_corner,
    DWQB_OutlinePiece* a_straight, DWQB_Line* b, int mode_b, DWQB_OutlinePiece* b_straight,
    DWQB_OutlinePiece* b_corner) {
  if (!b) {
    Free_End(n, a, mode_a, true, a_corner, a_straight);
    return;
  }
  if (!a) {
    Free_End(n, b, mode_b, false, b_corner, b_straight);
    return;
  }
  const FaceEnd fa = Arriving(mode_a), fb = Leaving(mode_b);
  const DWQB_LineGeometry* ga = &a->geometry;
  const DWQB_LineGeometry* gb = &b->geometry;

  // Tangents of the joining faces: ta into the node, tb away from it.
  double tay, taz, tby, tbz;
  DWQB_Wall_Derivative(fa.s0, fa.c, ga, &tay, &taz);
  DWQB_Wall_Derivative(fb.s0, fb.c, gb, &tby, &tbz);
  const double la = ga->length > 0.0 ? ga->length : 1.0;
  const double lb = gb->length > 0.0 ? gb->length : 1.0;
  const double sga = mode_a == DWQB_FACE_LEFT ? -1.0 : 1.0;
  const double sgb = mode_b == DWQB_FACE_LEFT ? -1.0 : 1.0;
  tay *= sga / la;
  taz *= sga / la;
  tby *= sgb / lb;
  tbz *= sgb / lb;
  const double cross = tay * tbz - taz * tby;

  auto bisector = [&]() {
    double sa = fa.s0, sb = fb.s0;
    if (std::fabs(tay + tby) + std::fabs(taz + tbz) > 1e-6) {
      const double theta = std::atan2(taz + tbz, tay + tby);
      const double st = std::sin(theta), ct = std::cos(theta);
      Rot_Outline(n, a, theta, st, ct, fa.c, &sa);
      Rot_Outline(n, b, theta, st, ct, fb.c, &sb);
    }
    Plain_Corner(n, a, fa, sa, true, a_corner, a_straight);
    Plain_Corner(n, b, fb, sb, false, b_corner, b_straight);
  };

  if (std::fabs(cross) <= 0.01) {
    bisector();
    return;
  }
  double sa = fa.s0, sb = fb.s0;
  bool met = DWQB_Intersect_Straight_Faces(ga, fa.c, gb, fb.c, &sa, &sb) != 0;
  if (!met) {
    DWQB_Set_Intersect_Context(ga, fa.c, gb, fb.c);
    met = DWQB_Intersect_Faces(&sa, &sb) != 0;
  }
  if (!met) {
    DWQB_Message("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                 n->number, a->number, b->number);
    bisector();
    return;
  }

  const double ra = a->radius[fa.radius], rb = b->radius[fb.radius];
  double r = rb;
  if (std::fabs(ra - rb) > 1e-6) {
    DWQB_Message("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", a->number, b->number,
                 ra, rb);
    r = (ra + rb) / 2.0;
  }
  if (r <= 1e-6) {
    Plain_Corner(n, a, fa, sa, true, a_corner, a_straight);
    Plain_Corner(n, b, fb, sb, false, b_corner, b_straight);
    return;
  }

  // Fillet: both faces moved by r towards the fillet's centre.
  r = cross < 0.0 ? -r : r;
  DWQB_LineGeometry ma = *ga, mb = *gb;
  ma.R += mode_a == DWQB_FACE_LEFT ? -r : r;
  mb.R += mode_b == DWQB_FACE_LEFT ? -r : r;
  DWQB_Set_Intersect_Context(&ma, fa.c, &mb, fb.c);
  double sa1 = sa, sb1 = sb;
  if (!DWQB_Intersect_Faces(&sa1, &sb1)) {
    DWQB_Message(
        "_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
        n->number, a->number, b->number);
    Plain_Corner(n, a, fa, sa, true, a_corner, a_straight);
    Plain_Corner(n, b, fb, sb, false, b_corner, b_straight);
    return;
  }
  const WallPoint t1 = Face_Point(ga, sa1, fa.c), t2 = Face_Point(gb, sb1, fb.c);
  const double d2 = (t2.y - t1.y) * (t2.y - t1.y) + (t2.z - t1.z) * (t2.z - t1.z);
  const double h = Fillet_Sagitta(r, std::sqrt(d2));
  DWQB_LineGeometry arc;
  DWQB_Init_Aux_Geometry(&arc, t1.y, t1.z, t2.y, t2.z, h, 0.0, 0.0);
  const WallPoint m = Face_Point(&arc, 0.0, 0.0);
  const WallPoint np{n->y, n->z};
  Set_Fillet_Piece(a_corner, t1, m, r, sa1, fa.c, sa, fa.c / 2.0);
  Set_Piece(a_straight, DWQB_PIECE_DEFINED, m, np, sa, fa.c / 2.0, fa.s0, 0.0);
  Set_Piece(b_straight, DWQB_PIECE_DEFINED, np, m, fb.s0, 0.0, sb, fb.c / 2.0);
  Set_Fillet_Piece(b_corner, m, t2, r, sb, fb.c / 2.0, sb1, fb.c);
}


#if DWQB_AVX2
DWQB_TARGET_AVX2 void Line_Node_Outline_Avx2(DWQB_Node* n, DWQB_Line* a, int mode_a,
                                             DWQB_OutlinePiece* a_corner,
                                             DWQB_OutlinePiece* a_straight, DWQB_Line* b,
                                             int mode_b, DWQB_OutlinePiece* b_straight,
                                             DWQB_OutlinePiece* b_corner) {
  Line_Node_Outline_Body(n, a, mode_a, a_corner, a_straight, b, mode_b, b_straight, b_corner);
}
#endif

}  // namespace

void _Line_Node_Outline(DWQB_Node* n, DWQB_Line* a, int mode_a, DWQB_OutlinePiece* a_corner,
                        DWQB_OutlinePiece* a_straight, DWQB_Line* b, int mode_b,
                        DWQB_OutlinePiece* b_straight, DWQB_OutlinePiece* b_corner) {
  if (!n || (!a && !b)) return;
#if DWQB_AVX2
  if (DWQB_Has_Avx2()) {
    Line_Node_Outline_Avx2(n, a, mode_a, a_corner, a_straight, b, mode_b, b_straight, b_corner);
    return;
  }
#endif
  Line_Node_Outline_Body(n, a, mode_a, a_corner, a_straight, b, mode_b, b_straight, b_corner);
}

namespace {

bool Defined(const DWQB_OutlinePiece& p) { return (p.flags & DWQB_PIECE_DEFINED) != 0; }

// Next line around node n from line w, turning clockwise or counter-clockwise.
DWQB_Line* Turn(const DWQB_Line* w, const DWQB_Node* n, bool clockwise) {
  if (w->end == n) return w->wing[clockwise ? DWQB_END_SIDE_1 : DWQB_END_SIDE_2];
  return w->wing[clockwise ? DWQB_START_SIDE_2 : DWQB_START_SIDE_1];
}

// The neighbour of line l at node n, starting from wing w and passing over
// lines of kind 1; null when the ring comes back to l or ends.
DWQB_Line* Find_Neighbour(DWQB_Line* l, const DWQB_Node* n, DWQB_Line* w, bool clockwise) {
  if (l->kind == 1) return nullptr;
  for (int guard = 0; w && w != l && guard < 1000; ++guard) {
    if (w->kind != 1) return w;
    w = Turn(w, n, clockwise);
  }
  return nullptr;
}

void Right_Face_Start(DWQB_Line* l) {
  if (Defined(l->piece[0])) return;
  DWQB_Node* n = l->start;
  DWQB_Line* w = Find_Neighbour(l, n, l->wing[DWQB_START_SIDE_2], true);
  if (!w)
    _Line_Node_Outline(n, nullptr, 0, nullptr, nullptr, l, DWQB_FACE_RIGHT, &l->piece[0],
                       &l->piece[1]);
  else if (w->end == n)
    _Line_Node_Outline(n, w, DWQB_FACE_RIGHT, &w->piece[3], &w->piece[4], l, DWQB_FACE_RIGHT,
                       &l->piece[0], &l->piece[1]);
  else
    _Line_Node_Outline(n, w, DWQB_FACE_LEFT, &w->piece[8], &w->piece[9], l, DWQB_FACE_RIGHT,
                       &l->piece[0], &l->piece[1]);
}

void Right_Face_End(DWQB_Line* l) {
  if (Defined(l->piece[4])) return;
  DWQB_Node* n = l->end;
  DWQB_Line* w = Find_Neighbour(l, n, l->wing[DWQB_END_SIDE_2], false);
  if (!w)
    _Line_Node_Outline(n, l, DWQB_FACE_RIGHT, &l->piece[3], &l->piece[4], nullptr, 0, nullptr,
                       nullptr);
  else if (w->end == n)
    _Line_Node_Outline(n, l, DWQB_FACE_RIGHT, &l->piece[3], &l->piece[4], w, DWQB_FACE_LEFT,
                       &w->piece[5], &w->piece[6]);
  else
    _Line_Node_Outline(n, l, DWQB_FACE_RIGHT, &l->piece[3], &l->piece[4], w, DWQB_FACE_RIGHT,
                       &w->piece[0], &w->piece[1]);
}

void Left_Face_End(DWQB_Line* l) {
  if (Defined(l->piece[5])) return;
  DWQB_Node* n = l->end;
  DWQB_Line* w = Find_Neighbour(l, n, l->wing[DWQB_END_SIDE_1], true);
  if (!w)
    _Line_Node_Outline(n, nullptr, 0, nullptr, nullptr, l, DWQB_FACE_LEFT, &l->piece[5],
                       &l->piece[6]);
  else if (w->end == n)
    _Line_Node_Outline(n, w, DWQB_FACE_RIGHT, &w->piece[3], &w->piece[4], l, DWQB_FACE_LEFT,
                       &l->piece[5], &l->piece[6]);
  else
    _Line_Node_Outline(n, w, DWQB_FACE_LEFT, &w->piece[8], &w->piece[9], l, DWQB_FACE_LEFT,
                       &l->piece[5], &l->piece[6]);
}

void Left_Face_Start(DWQB_Line* l) {
  if (Defined(l->piece[9])) return;
  DWQB_Node* n = l->start;
  DWQB_Line* w = Find_Neighbour(l, n, l->wing[DWQB_START_SIDE_1], false);
  if (!w)
    _Line_Node_Outline(n, l, DWQB_FACE_LEFT, &l->piece[8], &l->piece[9], nullptr, 0, nullptr,
                       nullptr);
  else if (w->end == n)
    _Line_Node_Outline(n, l, DWQB_FACE_LEFT, &l->piece[8], &l->piece[9], w, DWQB_FACE_LEFT,
                       &w->piece[5], &w->piece[6]);
  else
    _Line_Node_Outline(n, l, DWQB_FACE_LEFT, &l->piece[8], &l->piece[9], w, DWQB_FACE_RIGHT,
                       &w->piece[0], &w->piece[1]);
}

// The face piece between two corner pieces: from the end of `before` to the
// start of `after`, following the line's own face.
void Face_Piece(DWQB_Line* l, DWQB_OutlinePiece& face, const DWQB_OutlinePiece& before,
                const DWQB_OutlinePiece& after) {
  Set_Piece(&face, DWQB_PIECE_DEFINED, WallPoint{before.y_e, before.z_e},
            WallPoint{after.y_a, after.z_a}, before.s_e, before.c_e, after.s_a, after.c_a);
  face.owner = l;
  if (l->geometry.n > 0) {
    face.flags = DWQB_PIECE_DEFINED | DWQB_PIECE_CURVED;
    face.count = l->geometry.n;
  }
}

double Cross(double uy, double uz, double vy, double vz) { return uy * vz - uz * vy; }

// Where a corner has passed over the node, the node point drops out of the
// band: the two inner pieces meet at the junction point instead.
void Node_Check(DWQB_OutlinePiece& into, DWQB_OutlinePiece& from, const DWQB_Node* far,
                double ny, double nz) {
  if (!Defined(into) || !Defined(from)) return;
  double dy = ny - far->y, dz = nz - far->z;
  const double len = std::hypot(dy, dz);
  if (len > 0.0) {
    dy /= len;
    dz /= len;
  } else {
    dy = 1.0;
    dz = 0.0;
  }
  double jy, jz;
  if (Cross(dy, dz, from.y_a - into.y_a, from.z_a - into.z_a) < -1e-7) {
    jy = into.y_a;
    jz = into.z_a;
  } else if (Cross(dy, dz, from.y_e - from.y_a, from.z_e - from.z_a) < -1e-7) {
    jy = from.y_e;
    jz = from.z_e;
  } else {
    return;
  }
  from.y_a = jy;
  from.z_a = jz;
  into.y_e = jy;
  into.z_e = jz;
}

// An undefined piece: empty, spanning the whole line on its right face.
void Reset_Piece(DWQB_OutlinePiece& p) {
  p.flags = DWQB_PIECE_EMPTY;
  p.count = 0;
  p.y_a = p.z_a = p.y_e = p.z_e = 0.0;
  p.sagitta = 0.0;
  p.s_a = -1.0;
  p.s_e = 1.0;
  p.c_a = -1.0;
  p.c_e = -1.0;
  p.owner = nullptr;
}

void Line_Outline(DWQB_Line* l) {
  Right_Face_Start(l);
  Right_Face_End(l);
  if (!Defined(l->piece[2])) {
    if (!(Defined(l->piece[0]) && Defined(l->piece[1]) && Defined(l->piece[3]) &&
          Defined(l->piece[4]))) {
      DWQB_Message("Fehler in _Set_Line_Outlines: line %d\n", l->number);
      return;
    }
    Face_Piece(l, l->piece[2], l->piece[1], l->piece[3]);
  }
  Left_Face_End(l);
  Left_Face_Start(l);
  if (!Defined(l->piece[7])) {
    if (!(Defined(l->piece[5]) && Defined(l->piece[6]) && Defined(l->piece[8]) &&
          Defined(l->piece[9]))) {
      DWQB_Message("Fehler in _Set_Line_Outlines: line %d\n", l->number);
      return;
    }
    Face_Piece(l, l->piece[7], l->piece[6], l->piece[8]);
  }
}

}  // namespace

void _Set_Line_Outlines() {
  DWQB_Section* s = DWQB_Get_Section();
  // The joints read only whether a piece is defined, and every piece they
  // define is written whole: the other fields are reset afterwards on the
  // pieces that stayed undefined.
  for (DWQB_Line* l = s->first_line; l; l = l->next)
    for (DWQB_OutlinePiece& p : l->piece) p.flags = DWQB_PIECE_EMPTY;
  for (DWQB_Line* l = s->first_line; l; l = l->next)
    if (l->has_geometry) Line_Outline(l);
  for (DWQB_Line* l = s->first_line; l; l = l->next) {
    for (DWQB_OutlinePiece& p : l->piece)
      if (!Defined(p)) Reset_Piece(p);
    for (uint32_t k = 0; k < 10; ++k)
      l->piece[k].flags = (l->piece[k].flags & ~DWQB_PIECE_INDEX_MASK) | k;
    if (l->wing[DWQB_START_SIDE_1] || l->wing[DWQB_START_SIDE_2]) {
      l->piece[0].flags |= DWQB_PIECE_JOINT;
      l->piece[9].flags |= DWQB_PIECE_JOINT;
    }
    if (l->wing[DWQB_END_SIDE_1] || l->wing[DWQB_END_SIDE_2]) {
      l->piece[4].flags |= DWQB_PIECE_JOINT;
      l->piece[5].flags |= DWQB_PIECE_JOINT;
    }
    if (!l->start || !l->end) continue;
    // Start node: piece 9 runs into the node, piece 0 out of it.
    Node_Check(l->piece[9], l->piece[0], l->end, l->piece[0].y_a, l->piece[0].z_a);
    // End node: piece 4 runs into it, piece 5 out of it.
    Node_Check(l->piece[4], l->piece[5], l->start, l->piece[5].y_a, l->piece[5].z_a);
  }
}

int DWQB_Build_Outline(double* y_min, double* z_min, double* y_max, double* z_max) {
  DWQB_Section* s = DWQB_Get_Section();
  const DWQB_SectionValues& v = s->values;
  double e[4] = {0, 0, 0, 0};  // y_min, z_min, y_max, z_max
  int result;
  if (v.y_max > v.y_min && v.z_max > v.z_min) {
    e[0] = v.y_min;
    e[1] = v.z_min;
    e[2] = v.y_max;
    e[3] = v.z_max;
    result = 0;
  } else {
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    bool started = false;
    auto widen = [&](double y, double z) {
      if (!started) {
        e[0] = e[2] = y;
        e[1] = e[3] = z;
        started = true;
        return;
      }
      e[0] = std::fmin(e[0], y);
      e[2] = std::fmax(e[2], y);
      e[1] = std::fmin(e[1], z);
      e[3] = std::fmax(e[3], z);
    };
    for (DWQB_Line* l = s->first_line; l; l = l->next) {
      for (const DWQB_OutlinePiece& p : l->piece) {
        if (!Defined(p) || (p.flags & DWQB_PIECE_EMPTY)) continue;
        if (!(p.flags & DWQB_PIECE_CURVED)) {
          widen(p.y_a, p.z_a);
          widen(p.y_e, p.z_e);
          continue;
        }
        int n = 2 * p.count;
        if (n < 1) n = 1;
        double y, z;
        DWQB_PieceCurve curve;
        DWQB_Init_Piece_Curve(&curve, &p);
        DWQB_Piece_Curve_Point(&curve, -1.0, &y, &z);
        widen(y, z);
        for (int i = 1; i <= n; ++i) {
          DWQB_Piece_Curve_Point(&curve, i == n ? 1.0 : i * 2.0 / n - 1.0, &y, &z);
          widen(y, z);
        }
      }
    }
    result = 1;
  }
  if (y_min) *y_min = e[0];
  if (z_min) *z_min = e[1];
  if (y_max) *y_max = e[2];
  if (z_max) *z_max = e[3];
  return result;
}
