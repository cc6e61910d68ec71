// linienmodell.h - the line-model store of the profile module: the compact
// line and node tables of the thin-walled line model last built, its
// stress-point table (eleven stations and three points per line with their
// unit stress coefficients) and its plate table, and the one-entry cache of
// the line-model builder.
#pragma once

constexpr int LINIENMODELL_MAX_LINES = 100;
constexpr int LINIENMODELL_STATIONS = 11 * LINIENMODELL_MAX_LINES;
constexpr int LINIENMODELL_POINTS = 33 * LINIENMODELL_MAX_LINES;

// One point of the stress-point table.
struct LinienmodellPunkt {
  double y, z;
  double omega;
  double t;
  double c_N, c_M_eta, c_M_zeta, c_B, c_V_eta, c_V_zeta, c_T, c_T_omega;
};

// One entry of the plate table (code -2: no plate).
struct LinienmodellPlatte {
  int code;
  double c_t;
  int start_point, end_point;
  double cut_a, cut_e;
};

struct Linienmodell {
  // 0: no valid line model; otherwise the axis type of the last request.
  int axis_type;
  // Compact line table and node table.
  int n_lines;
  int line_number[LINIENMODELL_MAX_LINES];
  int line_start[LINIENMODELL_MAX_LINES];
  int line_end[LINIENMODELL_MAX_LINES];
  float line_t[LINIENMODELL_MAX_LINES];
  int n_nodes;
  float node_y[LINIENMODELL_MAX_LINES], node_z[LINIENMODELL_MAX_LINES];
  // Stress-point table.
  int n_table_lines, n_stations, n_points;
  double alpha, cos_alpha, sin_alpha;
  double y_S, z_S, y_M, z_M;
  double omega_a[LINIENMODELL_MAX_LINES], omega_e[LINIENMODELL_MAX_LINES];
  double q_torsion[LINIENMODELL_MAX_LINES];
  double q_y[LINIENMODELL_STATIONS], q_z[LINIENMODELL_STATIONS], q_omega[LINIENMODELL_STATIONS];
  LinienmodellPunkt point[LINIENMODELL_POINTS];
  // Plate table.
  LinienmodellPlatte plate[LINIENMODELL_MAX_LINES];
  // Stresses of the last evaluation (kN/cm2) at every stress point, and
  // their extremes: minimum, maximum and absolute extreme of sigma, of tau
  // and of sigma_v, in this order, with the index of the point of each.
  double sigma[LINIENMODELL_POINTS], tau[LINIENMODELL_POINTS], sigma_v[LINIENMODELL_POINTS];
  double extreme[9];
  int extreme_index[9];
};

// Positions in Linienmodell::extreme.
enum {
  LM_SIGMA_MIN, LM_SIGMA_MAX, LM_SIGMA_ABS,
  LM_TAU_MIN, LM_TAU_MAX, LM_TAU_ABS,
  LM_SIGMA_V_MIN, LM_SIGMA_V_MAX, LM_SIGMA_V_ABS
};

// The one line-model store.
Linienmodell* Get_Linienmodell();

// Clears the store: axis type 0, counts and tables zero, cos alpha 1.
// Returns 0.
int Clear_Linienmodell();

// A number that changes whenever the store is cleared (every build of a
// line model starts so) or its stress coefficients are written: what is
// derived from the point table is valid as long as the number stays.  A
// caller that fills the point table itself clears the store first.
unsigned Linienmodell_Version();
void Touch_Linienmodell();

// Key number of the cached line model; 99999 means none is cached.
int Linienmodell_Cache_Key();
void Set_Linienmodell_Cache_Key(int key);
// Invalidates the builder's cache so that the next request rebuilds.
void Reset_Linienmodell_Cache();
