// umriss_db.cpp - shape outlines of profile-database records: centre lines
// of the walls with their thicknesses, tapered flanges and webs, root
// fillets and toe roundings, and the four-centre arcs of oval tubes.
#include <cmath>

#include "kalkextr/profil/profdata.h"
#include "kalkextr/profil/umriss.h"

namespace {

double Radius(const ProfilDataRecord* r, int i) {
  const double v = r->values[i];
  return v < 0 ? 0.0 : v;
}

struct Flange {
  double z_tip, z_web, t_tip, t_web, phi_deg;
};

// Centre line of a flange of length L from the tip to the web axis with the
// nominal thickness t at distance m from the tip.
Flange Taper(double t, double slope, double L, double m) {
  Flange f{t / 2, t / 2, t, t, 0.0};
  if (slope <= 0) return f;
  const double k = L == 0 ? 0.5 : m / L;
  const double phi = std::atan(slope / 100.0) / 2.0;
  f.z_tip = t / 2 - k * L * std::tan(phi);
  f.z_web = t / 2 + (1 - k) * L * std::tan(phi);
  f.t_tip = 2 * f.z_tip / std::cos(phi);
  f.t_web = 2 * f.z_web / std::cos(phi);
  f.phi_deg = phi * 180.0 / M_PI;
  return f;
}

void Line(ProfilUmriss* s, int i, int a, int e, double t_a, double t_e, double ang_a = 0,
          double ang_e = 0, double l_a = 0, double l_e = 0, double r_a = 0, double r_e = 0,
          double sagitta = 0) {
  Set_Umriss_Linie(s, i, a, e, sagitta, t_a, t_e, ang_a, ang_e, l_a, l_e, r_a, r_e);
}

void Oval(ProfilUmriss* s, double h, double b, double t) {
  const double A = (h - t) / 2, B = (b - t) / 2;
  double o[4];
  Fit_Oval_Arcs(A, B, o);
  const double p = o[0], q = o[1];
  Set_Umriss_Knoten(s, 0, b / 2 + p, h / 2 + q);
  Set_Umriss_Knoten(s, 1, b / 2 - p, h / 2 + q);
  Set_Umriss_Knoten(s, 2, b / 2 - p, h / 2 - q);
  Set_Umriss_Knoten(s, 3, b / 2 + p, h / 2 - q);
  Line(s, 0, 0, 1, t, t, 0, 0, 0, 0, 0, 0, -(A - q));
  Line(s, 1, 1, 2, t, t, 0, 0, 0, 0, 0, 0, -(B - p));
  Line(s, 2, 2, 3, t, t, 0, 0, 0, 0, 0, 0, -(A - q));
  Line(s, 3, 3, 0, t, t, 0, 0, 0, 0, 0, 0, -(B - p));
}

}  // namespace

// Used by the parametric oval tube as well.
void Umriss_Build_Oval(ProfilUmriss* s, double h, double b, double t) { Oval(s, h, b, t); }

void Fit_Oval_Arcs(double A, double B, double out[4]) {
  auto residual = [&](double p, double* q_out) {
    double q = std::sqrt(std::fmax(B * B - p * p, 0.0)) * A / B;
    const double dy = B - p, dz = A - q;
    const double R1 = (dy * dy + q * q) / (2 * dy);
    const double R2 = (p * p + dz * dz) / (2 * dz);
    if (q_out) *q_out = q;
    return (R1 - dy) * (R2 - dz) - p * q;
  };
  double p1 = 0.8 * B, p2 = 0.7 * B;
  double f1 = residual(p1, nullptr), f2 = residual(p2, nullptr);
  // The secant iteration stops when the residual no longer changes; a bound
  // on the steps keeps a case that does not settle from running forever.
  for (int step = 0; step < 200 && f1 != f2; ++step) {
    const double p3 = p2 - f2 * (p2 - p1) / (f2 - f1);
    const double f3 = residual(p3, nullptr);
    if (!std::isfinite(f3)) break;
    // Keep of the two earlier points the one whose residual is nearer.
    const double other_f = std::fabs(f1 - f3) < std::fabs(f2 - f3) ? f1 : f2;
    const double other_p = other_f == f1 ? p1 : p2;
    if (f3 == other_f) {
      p2 = p3;
      f2 = f3;
      break;
    }
    p1 = other_p;
    f1 = other_f;
    p2 = p3;
    f2 = f3;
  }
  double q = 0;
  residual(p2, &q);
  out[0] = p2;
  out[1] = q;
  out[2] = B - p2;
  out[3] = A - q;
}

ProfilUmriss* Build_Profil_Umriss(const ProfilDataRecord* r) {
  if (!r) return nullptr;
  const double h = r->values[0], b = r->values[1], s = r->values[2], t = r->values[3];
  const double r1 = Radius(r, 26), r2 = Radius(r, 27), r3 = Radius(r, 28);
  const double slope = r->values[37], web_slope = r->values[38];
  ProfilUmriss* u = nullptr;
  switch (r->family) {
    case 'D': {
      const Flange f = Taper(t, slope, b / 2, b / 4);
      u = New_ProfilUmriss(6, 5);
      Set_Umriss_Knoten(u, 0, b, f.z_tip);
      Set_Umriss_Knoten(u, 1, b / 2, f.z_web);
      Set_Umriss_Knoten(u, 2, 0, f.z_tip);
      Set_Umriss_Knoten(u, 3, b, h - f.z_tip);
      Set_Umriss_Knoten(u, 4, b / 2, h - f.z_web);
      Set_Umriss_Knoten(u, 5, 0, h - f.z_tip);
      Line(u, 0, 0, 1, f.t_tip, f.t_web, f.phi_deg, 0, 0, 0, r2, r1);
      Line(u, 1, 2, 1, f.t_tip, f.t_web, -f.phi_deg, 0, r2, r1, 0, 0);
      Line(u, 2, 1, 4, s, s, 0, 0, r1, r1, r1, r1);
      Line(u, 3, 3, 4, f.t_tip, f.t_web, -f.phi_deg, 0, r2, r1, 0, 0);
      Line(u, 4, 5, 4, f.t_tip, f.t_web, f.phi_deg, 0, 0, 0, r2, r1);
      break;
    }
    case 'T': {
      const Flange f = Taper(t, slope, b / 2, b / 4);
      const double d = web_slope > 0 ? (h - f.z_web) * web_slope / 100.0 : 0.0;
      u = New_ProfilUmriss(4, 3);
      Set_Umriss_Knoten(u, 0, b, f.z_tip);
      Set_Umriss_Knoten(u, 1, b / 2, f.z_web);
      Set_Umriss_Knoten(u, 2, 0, f.z_tip);
      Set_Umriss_Knoten(u, 3, b / 2, h);
      Line(u, 0, 0, 1, f.t_tip, f.t_web, f.phi_deg, 0, 0, 0, r2, r1);
      Line(u, 1, 2, 1, f.t_tip, f.t_web, -f.phi_deg, 0, r2, r1, 0, 0);
      Line(u, 2, 1, 3, s + d, s - d, 0, 0, r1, r3, r1, r3);
      break;
    }
    case 'U': {
      const double L = b - s / 2;
      double m = b / 2;
      if (r->series == 16 || ((r->series == 15 || r->series == 54) && h > 300)) m = L / 2;
      const Flange f = Taper(t, slope, L, m);
      u = New_ProfilUmriss(4, 3);
      Set_Umriss_Knoten(u, 0, 0, f.z_tip);
      Set_Umriss_Knoten(u, 1, b - s / 2, f.z_web);
      Set_Umriss_Knoten(u, 2, b - s / 2, h - f.z_web);
      Set_Umriss_Knoten(u, 3, 0, h - f.z_tip);
      Line(u, 0, 0, 1, f.t_tip, f.t_web, -f.phi_deg, 0, r2, r1, 0, 0);
      Line(u, 1, 1, 2, s, s, 0, 0, r1, r1, 0, 0);
      Line(u, 2, 2, 3, f.t_web, f.t_tip, 0, f.phi_deg, r1, r2, 0, 0);
      break;
    }
    case 'Z':
      u = New_ProfilUmriss(4, 3);
      Set_Umriss_Knoten(u, 0, b, t / 2);
      Set_Umriss_Knoten(u, 1, b / 2, t / 2);
      Set_Umriss_Knoten(u, 2, b / 2, h - t / 2);
      Set_Umriss_Knoten(u, 3, 0, h - t / 2);
      Line(u, 0, 0, 1, t, t, 0, 0, 0, 0, r2, r1);
      Line(u, 1, 1, 2, s, s, 0, 0, 0, r1, r1, 0);
      Line(u, 2, 2, 3, t, t, 0, 0, r1, r2, 0, 0);
      break;
    case 'L': {
      const double r2o = r->series == 60 ? r2 : 0.0, r3o = r->series == 60 ? r3 : 0.0;
      u = New_ProfilUmriss(3, 2);
      Set_Umriss_Knoten(u, 0, b - s / 2, 0);
      Set_Umriss_Knoten(u, 1, b - s / 2, h - s / 2);
      Set_Umriss_Knoten(u, 2, 0, h - s / 2);
      Line(u, 0, 0, 1, s, s, 0, 0, r2, r1, r2o, r3o);
      Line(u, 1, 1, 2, s, s, 0, 0, r1, r2, r3o, r2o);
      break;
    }
    case 'R':
      u = New_ProfilUmriss(4, 4);
      Set_Umriss_Knoten(u, 0, b - s / 2, s / 2);
      Set_Umriss_Knoten(u, 1, s / 2, s / 2);
      Set_Umriss_Knoten(u, 2, b - s / 2, h - s / 2);
      Set_Umriss_Knoten(u, 3, s / 2, h - s / 2);
      Line(u, 0, 1, 0, s, s, 0, 0, r2, r2, r1, r1);
      Line(u, 1, 0, 2, s, s, 0, 0, r2, r2, r1, r1);
      Line(u, 2, 1, 3, s, s, 0, 0, r1, r1, r2, r2);
      Line(u, 3, 3, 2, s, s, 0, 0, r1, r1, r2, r2);
      break;
    case 'K':
      u = New_ProfilUmriss(2, 2);
      Set_Umriss_Knoten(u, 0, h - s / 2, h / 2);
      Set_Umriss_Knoten(u, 1, s / 2, h / 2);
      Line(u, 0, 0, 1, s, s, 0, 0, 0, 0, 0, 0, -(h - s) / 2);
      Line(u, 1, 1, 0, s, s, 0, 0, 0, 0, 0, 0, -(h - s) / 2);
      break;
    case 'E':
      u = New_ProfilUmriss(4, 4);
      Oval(u, h, b, t);
      break;
    case 'F':
      u = New_ProfilUmriss(2, 1);
      Set_Umriss_Knoten(u, 0, 0, h / 2);
      Set_Umriss_Knoten(u, 1, b, h / 2);
      Line(u, 0, 0, 1, h, h);
      break;
    default:
      return nullptr;
  }
  return u;
}
