// dwqb_triangulation.h - the true wall area of the current thin-walled
// section as triangles: every line's band (its ten outline pieces, fillets
// and end cuts included) meshed strip by strip between its faces, every node
// carrying the stress coefficients of its point (dwqb_points.h), so that the
// stresses of any set of section forces follow node by node.
//
// A triangulation is a snapshot owned by the caller: it refers to no line or
// piece after it is built and is freed with DWQB_Free_Triangulation.  Lines
// meeting at a node keep separate nodes there.  Units: cm.
#pragma once

#include "kalkextr/dwqb/dwqb_points.h"

struct DWQB_TriangulationNode {
  int index;       // position in the node array
  int table_index; // compact-table index of its line
  int line;        // line number
  int spare;
  double y, z;
  double omega;    // sectorial coordinate about the pole
  double s, c;     // wall coordinates on its line
  double c_N, c_1, c_2;    // normal stress per unit N, M_1, M_2
  double c_V1, c_V2, c_T;  // shear stress per unit V_1, V_2, T_t
  double c_B;              // normal stress per unit bimoment
  double c_Tw;             // shear stress per unit warping torque
};

struct DWQB_TriangulationTriangle {
  int index;
  int table_index;
  int line;
  int node[3];
};

struct DWQB_Triangulation {
  int n_nodes;
  int n_triangles;
  DWQB_TriangulationNode* nodes;
  DWQB_TriangulationTriangle* triangles;
  int node_capacity;
  int triangle_capacity;
};

// Mesh options (DWQB_Triangulate_Outline takes the defaults for null).
struct DWQB_TriangulationOptions {
  int middle_min;      // least divisions along the middle of a line (10)
  int middle_max;      // greatest, used when a curved face asks for more (20)
  int region_min;      // least divisions of the region at a node (1)
  int region_max;      // greatest (10)
  int refinement;      // 1 none, 2 every triangle into 4, 3 into 9 (1)
  int flags;           // DWQB_TRI_* (0)
};
constexpr int DWQB_TRI_WITH_DETACHED = 0x1;  // mesh the lines of kind 1 as well

// Builds the triangulation of the current section; the eight stress
// arguments fix the reference point, axes and pole of every node's
// coefficients (as for DWQB_Calc_Point_Stress_Record).  Null on failure.
DWQB_Triangulation* DWQB_Triangulate_Outline(int frame, double ref_y, double ref_z,
                                             int angle_mode, double angle, int pole_frame,
                                             double pole_y, double pole_z,
                                             const DWQB_TriangulationOptions* options);
void DWQB_Free_Triangulation(DWQB_Triangulation* t);

// sigma, tau, sqrt(sigma^2 + 3 tau^2) at one node; 1, or 0 (out untouched)
// for a null argument.
int DWQB_Triangulation_Node_Stress(const DWQB_TriangulationNode* node,
                                   const DWQB_SectionForces* forces, double out[3]);
// Least and greatest sigma, tau, sigma_v over all nodes (all 0 without
// nodes).  1; 0 with zeroed outputs for a null argument; 0 after a message
// for a triangulation that counts nodes but has no node array.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQB_Triangulation* t,
                                                   const DWQB_SectionForces* forces,
                                                   double out_min[3], double out_max[3]);
// The same over the nodes of one line, by compact-table index or number.
int DWQB_Triangulation_Line_Stresses(const DWQB_Triangulation* t, int table_index,
                                     const DWQB_SectionForces* forces, double out_min[3],
                                     double out_max[3]);
int DWQB_Triangulation_Line_Stresses_By_Number(const DWQB_Triangulation* t, int line,
                                               const DWQB_SectionForces* forces,
                                               double out_min[3], double out_max[3]);
