// dwqb_query.cpp - line look-up with its cache, piece and wall points, chord
// walks and frame conversions of the current thin-walled section.
#include "kalkextr/dwqb/dwqb_query.h"

#include <algorithm>
#include <cmath>

DWQB_Line* DWQB_Find_Line(int number) {
  DWQB_Section* s = DWQB_Get_Section();
  if (s->cache_line && s->cache_number == number) return s->cache_line;
  for (DWQB_Line* l = s->first_line; l; l = l->next) {
    if (l->number == number) {
      s->cache_line = l;
      s->cache_number = number;
      return l;
    }
  }
  return nullptr;
}

DWQB_OutlinePiece* DWQB_Find_Line_Pieces(int number) {
  DWQB_Line* l = DWQB_Find_Line(number);
  return l ? l->piece : nullptr;
}

void DWQB_Init_Piece_Curve(DWQB_PieceCurve* c, const DWQB_OutlinePiece* p) {
  c->piece = p;
  if (p && (p->flags & DWQB_PIECE_CURVED) && !p->owner)
    DWQB_Init_Aux_Geometry(&c->arc, p->y_a, p->z_a, p->y_e, p->z_e, p->sagitta, 0.0, 0.0);
}

void DWQB_Piece_Curve_Point(const DWQB_PieceCurve* c, double t, double* y, double* z) {
  double yy = 0.0, zz = 0.0;
  const DWQB_OutlinePiece* p = c->piece;
  if (p) {
    if (!(p->flags & DWQB_PIECE_CURVED)) {
      yy = ((1.0 - t) * p->y_a + (1.0 + t) * p->y_e) / 2.0;
      zz = ((1.0 - t) * p->z_a + (1.0 + t) * p->z_e) / 2.0;
    } else if (!p->owner) {
      DWQB_Wall_Point(t, 0.0, &c->arc, &yy, &zz);
    } else {
      const double s = (t * (p->s_e - p->s_a) + p->s_a + p->s_e) / 2.0;
      const double cc = (t * (p->c_e - p->c_a) + p->c_a + p->c_e) / 2.0;
      DWQB_Wall_Point(s, cc, &p->owner->geometry, &yy, &zz);
    }
  }
  if (y) *y = yy;
  if (z) *z = zz;
}

void DWQB_Line_Point(double t, const DWQB_OutlinePiece* p, double* y, double* z) {
  DWQB_PieceCurve c;
  DWQB_Init_Piece_Curve(&c, p);
  DWQB_Piece_Curve_Point(&c, t, y, z);
}


void DWQB_Line_Mid_Point_At(const DWQB_Line* line, double s, double* y, double* z) {
  double yy = 0.0, zz = 0.0;
  if (line) {
    const DWQB_LineGeometry& g = line->geometry;
    double u, v;
    if (g.n < 1) {
      u = s * g.half_chord;
      v = 0.0;
    } else {
      u = g.R * std::sin(g.alpha * s);
      v = g.R * std::cos(g.alpha * s);
    }
    yy = g.m_y + u * g.cos_phi - v * g.sin_phi;
    zz = g.m_z + u * g.sin_phi + v * g.cos_phi;
  }
  if (y) *y = yy;
  if (z) *z = zz;
}

void DWQB_Line_Wall_Point(const DWQB_Line* line, double s, double c, double* y, double* z) {
  if (!line) {
    if (y) *y = 0.0;
    if (z) *z = 0.0;
    return;
  }
  const DWQB_OutlinePiece* p = line->piece;
  const bool side1 = c <= 0.0;
  const double s1 = side1 ? p[1].s_a : p[8].s_e;
  const double s2 = side1 ? p[3].s_e : p[6].s_a;
  const double sp = ((s1 + s2) + (s2 - s1) * s) / 2.0;
  const int cand[2] = {side1 ? 1 : 8, side1 ? 2 : 7};
  const DWQB_OutlinePiece* face = &p[side1 ? 3 : 6];
  for (int k : cand) {
    const DWQB_OutlinePiece& q = p[k];
    if (!(q.flags & DWQB_PIECE_DEFINED) || (q.flags & DWQB_PIECE_EMPTY)) continue;
    const double upper = side1 ? q.s_e : q.s_a;
    if (upper >= sp) {
      face = &q;
      break;
    }
  }
  const double lo = std::min(face->s_a, face->s_e), hi = std::max(face->s_a, face->s_e);
  const double v = std::clamp(sp, lo, hi);
  const double t =
      face->s_e == face->s_a ? 0.0 : (2.0 * v - (face->s_a + face->s_e)) / (face->s_e - face->s_a);
  double fy, fz;
  DWQB_Line_Point(t, face, &fy, &fz);

  const double s0 = side1 ? p[0].s_a : p[9].s_e;
  const double s4 = side1 ? p[4].s_e : p[5].s_a;
  const double sm = ((s0 + s4) + (s4 - s0) * s) / 2.0;
  double my, mz;
  DWQB_Line_Mid_Point_At(line, sm, &my, &mz);
  const double ac = std::fabs(c);
  if (y) *y = my + ac * (fy - my);
  if (z) *z = mz + ac * (fz - mz);
}

void DWQB_Line_Wall_Coordinates(const DWQB_Line* line, double y, double z, double* s,
                                double* c) {
  if (!line) {
    if (s) *s = 0.0;
    if (c) *c = 0.0;
    return;
  }
  DWQB_Wall_Coordinates(y, z, &line->geometry, s, c);
}

namespace {

int Piece_Chords(const DWQB_OutlinePiece* p, int n, DWQB_ChordCallback cb, void* user) {
  if (n < 1) n = 1;
  const double sm = (p->s_a + p->s_e) / 2.0, sh = (p->s_e - p->s_a) / 2.0;
  DWQB_PieceCurve curve;
  DWQB_Init_Piece_Curve(&curve, p);
  double y0, z0;
  DWQB_Piece_Curve_Point(&curve, -1.0, &y0, &z0);
  double s0 = sm - sh;
  int r = 0;
  for (int i = 1; i <= n; ++i) {
    const double t = i == n ? 1.0 : i * 2.0 / n - 1.0;
    double y, z;
    DWQB_Piece_Curve_Point(&curve, t, &y, &z);
    const double s1 = sm + sh * t;
    r = cb(y0, z0, y, z, s0, s1, user);
    if (!r) return 0;
    y0 = y;
    z0 = z;
    s0 = s1;
  }
  return r;
}

}  // namespace

int DWQB_Walk_Piece_Chords(const DWQB_OutlinePiece* piece, int n, DWQB_ChordCallback callback,
                           void* user) {
  if (!piece || !callback) return 0;
  if (n < 0) n = piece->count;
  return Piece_Chords(piece, n, callback, user);
}

namespace {

struct CutWalk {
  DWQB_ChordCallback cb;
  void* user;
  double s0;
  double my, mz;  // mid-line point at the cut
  int crossings;
};

// Visits the part of one chord with parameters up to the cut.
int Cut_Chord(double y1, double z1, double y2, double z2, double s1, double s2, void* user) {
  CutWalk& w = *static_cast<CutWalk*>(user);
  const bool in1 = s1 <= w.s0, in2 = s2 <= w.s0;
  if (!in1 && !in2) return 1;
  if (in1 && in2) return w.cb(y1, z1, y2, z2, s1, s2, w.user);
  const double f = (w.s0 - s1) / (s2 - s1);
  const double xy = y1 + f * (y2 - y1), xz = z1 + f * (z2 - z1);
  const int k = ++w.crossings;
  if (k == 2 && !w.cb(w.my, w.mz, xy, xz, w.s0, w.s0, w.user)) return 0;
  if (in1) {
    if (!w.cb(y1, z1, xy, xz, s1, w.s0, w.user)) return 0;
  } else {
    if (!w.cb(xy, xz, y2, z2, w.s0, s2, w.user)) return 0;
  }
  if (k == 1 && !w.cb(xy, xz, w.my, w.mz, w.s0, w.s0, w.user)) return 0;
  return 1;
}

}  // namespace

int DWQB_Walk_Cut_Contour(const DWQB_Line* line, double s0, DWQB_ChordCallback callback,
                          void* user) {
  if (!line || !callback) return 0;
  CutWalk w{callback, user, s0, 0.0, 0.0, 0};
  DWQB_Line_Mid_Point_At(line, std::clamp(s0, -1.0, 1.0), &w.my, &w.mz);
  for (const DWQB_OutlinePiece& p : line->piece) {
    if (!(p.flags & DWQB_PIECE_DEFINED) || (p.flags & DWQB_PIECE_EMPTY)) continue;
    const int n = (p.flags & DWQB_PIECE_CURVED) ? std::max(1, 2 * p.count) : 1;
    if (!Piece_Chords(&p, n, Cut_Chord, &w)) return 0;
  }
  return 1;
}

namespace {

DWQB_Line* Search_Line(int number) {
  for (DWQB_Line* l = DWQB_Get_Section()->first_line; l; l = l->next)
    if (l->number == number) return l;
  return nullptr;
}

}  // namespace

int DWQB_Get_Line_Work_Pair(int number, double* a, double* b) {
  const DWQB_Line* l = Search_Line(number);
  if (!l) return 0;
  if (a) *a = l->work_d[4];
  if (b) *b = l->work_d[5];
  return 1;
}

int DWQB_Get_Line_Info(int number, int* i5, int* i3, int* i1, int* i4, int* i2, double* r1,
                       double* r2, double* w2, double* w1) {
  const DWQB_Line* l = Search_Line(number);
  if (!l) return 0;
  if (i5) *i5 = l->work[4];
  if (i3) *i3 = l->work[2];
  if (i1) *i1 = l->work[0];
  if (i4) *i4 = l->work[3];
  if (i2) *i2 = l->work[1];
  if (r1) *r1 = l->work_r[0];
  if (r2) *r2 = l->work_r[1];
  if (w2) *w2 = l->work_d[1];
  if (w1) *w1 = l->work_d[0];
  return 1;
}

int DWQB_To_Model_Point(int frame, double y, double z, double* y_out, double* z_out) {
  const DWQB_Section* s = DWQB_Get_Section();
  double dy, dz;
  switch (frame) {
    case DWQB_FRAME_MODEL:
      dy = dz = 0.0;
      break;
    case DWQB_FRAME_CENTROID:
      dy = s->gross.y_S;
      dz = s->gross.z_S;
      break;
    case DWQB_FRAME_SHEAR_CENTRE:
      dy = s->shear_centre.y_M;
      dz = s->shear_centre.z_M;
      break;
    default:
      return 0;
  }
  if (y_out) *y_out = y + dy;
  if (z_out) *z_out = z + dz;
  return 1;
}

int DWQB_To_Model_Angle(int mode, double angle, double* angle_out) {
  if (mode != DWQB_ANGLE_FROM_Y && mode != DWQB_ANGLE_FROM_PRINCIPAL) return 0;
  if (angle_out)
    *angle_out = mode == DWQB_ANGLE_FROM_PRINCIPAL ? angle + DWQB_Get_Section()->gross.alpha
                                                   : angle;
  return 1;
}
