// profgen_thin: the torsion and warping values of the profile generator that
// do not follow from the outline alone: the shear centre and warping
// constant of an open chain of walls whose thickness varies linearly along
// each wall (the mid-lines of a channel with sloped flanges), and the
// St. Venant torsion constants of rolled channels and angles (plates with
// edge corrections and the fillet term of the root radius) and of
// rectangular hollow sections (the formulas of EN 10210-2 / EN 10219-2).
// Lengths in cm.
#pragma once

#include <vector>

// One wall of an open chain: from (ya, za) to (ye, ze), thickness ta at the
// start and te at the end.  Consecutive walls share their end points.
struct ThinWall {
  double ya, za, ye, ze, ta, te;
};

struct ThinChainValues {
  double A = 0, y_S = 0, z_S = 0;  // area and centroid
  double y_M = 0, z_M = 0;         // shear centre
  double I_w = 0;                  // warping constant about the shear centre
};

// Values of an open chain of walls given in path order (thin-walled theory,
// the sectorial coordinate taken along the mid-line).  false for an empty
// or degenerate chain.
bool Thin_Chain_Values(const std::vector<ThinWall>& walls, ThinChainValues* out);

// Fillet term alpha D^4 of one L-shaped junction of two walls s and t with
// the root radius r (the junction of a channel's web and flange, the heel
// of an angle): D the diameter of the circle inscribed in the junction.
double Thin_L_Junction(double s, double t, double r);

// I_T of a rolled channel: two flanges of mean thickness tf with the 0.63 t
// correction of their free edge, the web between them and the fillet terms
// of both junctions, taken with the flange as thick as at the web face (tw_face).
double Thin_Channel_Torsion(double h, double b, double s, double tf, double tf_at_web, double r);

// I_T of a rolled angle with legs h and b, thickness t, root radius r.
double Thin_Angle_Torsion(double h, double b, double t, double r);

// I_T and C_t of a rectangular hollow section h x b with wall t and corner
// radii ro (outside) and ri (inside), by the formulas of the annexes of
// EN 10210-2 and EN 10219-2.
void Thin_Hollow_Torsion(double h, double b, double t, double ro, double ri, double* I_t,
                         double* C_t);
