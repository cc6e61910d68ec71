// umriss.h - profile shape outlines: nodes in the section plane and the
// walls between them (straight or circular arcs with thickness, end cuts
// and corner radii).  Once computed every line holds the closed polygon of
// its wall outline and the record holds the bounding box of all outlines.
// Builders for profile-database records and for parametric plate shapes,
// and the output-list pictures and screen drawings of a shape, live here
// too.  z = 0 is the upper edge of a section and grows downwards; y runs
// from 0 to the width.
#pragma once

#include <cstdio>

struct ProfilDataRecord;

struct UmrissKnoten {
  int degree;   // lines that start or end here; 0: the node is not used
  double y, z;
};

struct UmrissLinie {
  int start, end;      // node indices
  int n_points;        // points of the outline arrays; 0 until computed
  double t_start, t_end;
  double angle_start, angle_end;      // end cuts, degrees, 0 square to the line
  double r_left_start, r_left_end;    // corner radii of the left side
  double r_right_start, r_right_end;  // corner radii of the right side
  double sagitta;      // 0 straight; > 0 bulges to the left
  double* outline_y;   // owned, closed implicitly
  double* outline_z;
};

struct ProfilUmriss {
  int n_nodes;
  int n_lines;
  double y_min, y_max, z_min, z_max;
  UmrissKnoten** nodes;   // pointers into one block (nodes[0])
  UmrissLinie** lines;    // pointers into one block (lines[0])
};

// ---- the record -----------------------------------------------------------

ProfilUmriss* New_ProfilUmriss(int node_count, int line_count);
int Set_Umriss_Knoten(ProfilUmriss* shape, int index, double y, double z);
int Set_Umriss_Linie(ProfilUmriss* shape, int index, int start, int end, double sagitta,
                     double t_start, double t_end, double angle_start, double angle_end,
                     double r_left_start, double r_left_end, double r_right_start,
                     double r_right_end);
// Computes every line's outline through the current thin-walled section
// (which is replaced) and the bounding box.
void Calc_ProfilUmriss(ProfilUmriss* shape);
int Free_ProfilUmriss(ProfilUmriss* shape);

// ---- profile-database records -----------------------------------------------

// The shape of a database record (families D E F K L R T U Z); null for a
// null record and for every other family (round bars O among them).
ProfilUmriss* Build_Profil_Umriss(const ProfilDataRecord* record);
// Four-centre arcs of the ellipse with semi-axis A along z and B along y:
// out[0] = p, out[1] = q (the tangent point), out[2] = B - p, out[3] = A - q.
void Fit_Oval_Arcs(double A, double B, double out[4]);

// ---- parametric plate shapes ------------------------------------------------

ProfilUmriss* Build_Kasten_Umriss(double h, double b, double t, double s, double e);
ProfilUmriss* Build_Kasten_Gurtstreifen_Umriss(double h, double b, double t_o, double t_u,
                                               double s, double e, double f, double w_u);
ProfilUmriss* Build_Kasten_Bodenblech_Umriss(double h, double b, double t_o, double t_u,
                                             double s, double e, double c);
ProfilUmriss* Build_I_Umriss(double h, double b_o, double b_u, double t_o, double t_u,
                             double s);
ProfilUmriss* Build_Rechteckkasten_Umriss(double h, double b, double t, double s);
ProfilUmriss* Build_U_Umriss(double h, double b, double t, double s);
ProfilUmriss* Build_T_Umriss(double h, double b, double t, double s);
ProfilUmriss* Build_L_Umriss(double h, double b, double t_h, double t_v);
ProfilUmriss* Build_Z_Umriss(double h, double b, double t, double s);
ProfilUmriss* Build_Rohr_Umriss(double h, double b, double t);
ProfilUmriss* Build_Blech_Umriss(double l, double t);
