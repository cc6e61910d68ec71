// loadcalc.h - putting the beam and its loads into the analysis core: the
// load components (how every value kind of a point or line load becomes the
// load, geometry and imposed-deformation vectors the beam element takes), the
// definition of sections, supports, springs and loads, and the calculation
// step that defines everything and lets the application solve it.
//
// Load vectors have 11 entries in the element's order (0 X along the beam,
// 1 Y, 2 Z, 3-5 about X, Y, Z, 6-10 zero); geometry vectors 3 entries
// (0, eccentricity Y, eccentricity Z).
#pragma once

#include "brellib/loads/lload.h"
#include "brellib/loads/sload.h"

// Line-load component kinds: 0 line load with geometry, 1 one vector over the
// whole length (self weight), 2 temperature, 4 pre-deformation.
int LLoad_Get_Component(const LineLoad *load, int *kind, double *xa, double *geometry_a,
                        double *vector_a, double *xb, double *geometry_b, double *vector_b,
                        int i);
// Point-load component kinds: 0 point load, 1 imposed deformation, 4 jump.
// The side is 2 (the section ending at x) for a load on the left face.
int SLoad_Get_Component(const PointLoad *load, int *kind, double *x, int *side,
                        double *geometry, double *vector);

// Definitions of one section node, its support and springs, and one load.
void Define_Section_To_Engine(BeamSection *node);
void Define_Springs_To_Engine(BeamSection *node);
int Define_LLoad_To_Engine(const LineLoad *load);
int Define_SLoad_To_Engine(const PointLoad *load);

// What the calculation asks of the application's calculation driver; a null
// entry is skipped (a missing set-up or solution counts as failed).
struct Calculation_Hooks {
    int (*setup_engine)(void);               // element, callbacks, engine, log; 1 on success
    int (*solve_all)(void);                  // non-zero when solved
    void (*finish_calculation)(void);        // log closed and shown, checks, result tables
    void (*build_result_selection_list)(void);
};
void Set_Calculation_Hooks(const Calculation_Hooks *hooks);  // null: none

// Walk callbacks of the calculation (each answers 1).
int Prepare_LoadCase_Callback(Lastfall *lastfall, int *position, void *user);
int Normalise_Trapezoid_Callback(LastfallLast *load, int *position, void *user);
int Define_Load_Callback(LastfallLast *load, int *position, void *user);

int Calculate_System(void);
void Clear_Calc_Results(void);
