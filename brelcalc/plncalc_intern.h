// Internal state of the beam element shared by its sources (plncalc.cpp owns
// the one instance).  Inside the element every node vector is kept in the
// full component order u, v, w, phi_x, phi_y, phi_z, theta (7 values, 14 for
// an element); only the engine's buffers use the d active DOF positions.
#pragma once

#include <vector>

#include "brelcalc/plncalc.h"

enum { FE_NC = 7, FE_NE = 14 };

// The element's work of every pass (stiffness, end results) is built for
// processors with AVX2 and FMA as well, chosen when the program starts; the
// clang builds keep the default code (see the band solver).
#if defined(__clang__)
#define FE_CLONES
#else
#define FE_CLONES __attribute__((target_clones("arch=haswell", "default")))
#endif

// Result state of one element end: values, length-scaled slopes, section
// forces and their length-scaled derivatives along x (component order;
// forces N, Vy, Vz, Mx, My, Mz, Mw).
struct Fe_EndRecord {
    double u[FE_NC];
    double slope[FE_NC];  // L*w', L*v', L*phi_x' at 2, 1, 3
    double F[FE_NC];
    double dF[FE_NC];
};

// One column of the running solution.  What every pass reads and writes
// comes first, together; the load parts that only some loads fill follow.
struct Fe_ColumnState {
    // 2 line loads, 4 point loads, 8 imposed displacements, 0x10 temperature,
    // 0x20 imperfection; 0x10000 timp is built for this solution, 0x20000 the
    // loads have been carried into the imperfect geometry
    int flags;
    int fn_ready;          // fn holds the loads of this column (they stay through the passes)
    int hl_used;           // Hl holds entries (line loads away from the reference axis)
    double u[FE_NE];
    double f[FE_NE];
    double uprev[FE_NE];
    double fprev[FE_NE];
    Fe_EndRecord er[2];
    double fn[FE_NE];      // equivalent nodal loads of line loads and temperature
    double ql[2][FE_NC];   // line-load ordinates at both ends
    double qb[2][FE_NC];   // bedding reaction of the line springs at both ends
    double temp[2][FE_NC]; // imposed strains at both ends (times alpha_t)
    double kw[2];          // Wagner coefficient of both ends from the last pass
    double pl[FE_NE];      // point loads
    double ui[FE_NE];      // imposed displacements
    double imp[FE_NE];     // imperfection ordinates (m, rad)
    // Second order: load-height matrices (7 x 7, component order) of the line
    // loads and of the point loads at both ends: the destabilising effect of a
    // load applied away from the reference axis.  Held only by the columns of
    // a second-order solution (Hl of end 0, 1, then Hp of end 0, 1; see
    // fe_heights), empty for the many columns of first order.
    std::vector<double> heights;
    // Second order with an initial deformation: T_imp and T_imp,inv (14 x 14
    // each, one after the other), which place the element in its imperfect
    // geometry (u_loc = T_imp^T u, f = T_imp f_loc).  Allocated on first use.
    std::vector<double> timp;
};

// The load-height matrices of a column: Hl of end e at fe_heights(cs) +
// e * 49, Hp at + (2 + e) * 49; made (zero) on first use.  The reading
// form gives zeros for a column that has none.
enum { FE_HEIGHTS_HP = 2 * FE_NC * FE_NC, FE_HEIGHTS_SIZE = 4 * FE_NC * FE_NC };
inline double* fe_heights(Fe_ColumnState& cs)
{
    if (cs.heights.empty()) cs.heights.assign(FE_HEIGHTS_SIZE, 0.0);
    return cs.heights.data();
}
const double* fe_heights_read(const Fe_ColumnState& cs);

// The part of a load item's contribution to its column that does not depend
// on the factor of the load case: worked out once and kept with the section
// record while the item, its piece of the section and the element options
// stay as they were.
struct Fe_ItemTerms {
    const void* item;
    int work, kind, side, order, options;
    double rs, re, xa, xe;
    int ready;     // 0 nothing to add (an item that does not apply)
    int height;    // H holds load-height matrices
    double q;      // line loads: length of the section per chord length
    int hn[2];     // entries of H in use (active and not 0) ...
    double t[2][FE_NC];  // per end; an initial deformation uses both as one 14-vector
    unsigned char hidx[2][FE_NC * FE_NC];  // ... where they are ...
    double hval[2][FE_NC * FE_NC];         // ... and their values, packed
    // What every collective reads comes first; the full matrices, read
    // only when the terms are worked out, last.
    double H[2][FE_NC * FE_NC];
};

struct Fe_SectionRecord {
    int state;
    int haunch;
    double Ed, Gd, alpha_t;
    double length;
    // What every pass looks at first, at the head of the record.
    std::vector<Fe_ColumnState> states;
    int nstates;
    struct Fe_SpringSums* sums;  // line-spring sums (plncalc_spring.h), null until slot 6
    Fe_SectionValues start, end;
    // Transformations between the beam axis and the section's reference axis:
    // u_ref = T^T u_axis, f_axis = T f_ref, K_axis = T K_ref T^T, u_axis = B^T u_ref.
    // 1 eccentric, 2 variable eccentricity, 4 R holds a step, 8 Rc holds a step,
    // 0x10 Nc present, 0x20 T holds a step
    int tflags;
    double ecc[2][4];       // e_x, e_y, e_z, omega_e at both ends (m)
    double T[FE_NE * FE_NE];
    double B[FE_NE * FE_NE];
    double R[9];            // turning of direction vectors into the element axes: y = R^T x
    double Rc[9];           // chord turning of the section values (identity unless 2)
    double Nc[FE_NC * FE_NC];  // chord turning of node vectors at the reference axis: y = Nc^T x
    double Kloc[FE_NE * FE_NE];  // local stiffness of the last assembly
    // First-order stiffness, integrated once for the record's section values
    // and the element options it was made with.
    double K1[FE_NE * FE_NE];
    int k1_ready;
    int k1_options;
    double k1_k;
    std::vector<Fe_SectionValues> cache;  // values at further positions of a haunched section
    std::vector<Fe_ItemTerms> terms;      // load items of the section (cleared with the record)
    std::vector<const void*> term_items;  // the item of every entry of terms, for the look-up
    std::size_t term_next = 0;            // where the look-up starts: after the entry found last
};

struct Fe_Element {
    int options = 0;
    int d = 0;
    int map[FE_NC] = {};  // position -> component
    int pos[FE_NC] = {};  // component -> position, -1 inactive
    int extras = 0;
    double k = 1.0;       // element parameter (total beam length)
    Fe_Parameters params{};
    Fe_Subdivision_Parameters subdiv{1.0, 1.0, 1.0, 0.5, 1.0};
    Fe_Model_Services services{};
    int order = 0;        // 1 second order
    int display = 0;      // imperfection shape hidden in second-order displacements
    int pass = 0;
    int ncols = 0;
    ClcBrel_Callbacks table{};
};

extern Fe_Element g_fe;

inline bool fe_active(int c)
{
    return c >= 0 && c < FE_NC && g_fe.pos[c] >= 0;
}
inline bool fe_warping()
{
    return (g_fe.options & FE_OPT_WARPING) != 0;
}

Fe_SectionRecord* Fe_Get_Section_Record(ClcBrel_SectionData* s);
// The record of a section whose values are in place, else through
// Fe_Get_Section_Record.
inline Fe_SectionRecord* fe_record(ClcBrel_SectionData* s)
{
    if (s && s->work) {
        auto* r = static_cast<Fe_SectionRecord*>(s->work);
        if (r->state != 0 || !s->client) return r;
    }
    return Fe_Get_Section_Record(s);
}
void Fe_Fill_Load_Definition(Fe_LoadRecord* r, const double* va, const double* ea,
                             const double* ve, const double* ee);
void Fe_End_Record(const Fe_SectionRecord* r, Fe_ColumnState* cs, int node, Fe_EndRecord* er);
void Fe_Section_Values_At(ClcBrel_SectionData* s, Fe_SectionValues* v, double xi);
void Fe_Section_Values_Cached(ClcBrel_SectionData* s, int keep, Fe_SectionValues* v, double xi);
// Carries an 11-component load (or, with disp set, displacement) vector with
// its eccentricity (beam-model axes, m; null: none) at element end `end` into
// the element axes at the reference axis; the result is added to out.
// In a second-order solution H (7 x 7, may be null) receives the load-height
// matrix of the load; with warp set the load point's warping ordinate gives
// the bimoment of an axial force.
void Fe_Load_To_Reference_Axis(ClcBrel_SectionData* s, const Fe_SectionRecord* r, int end,
                               const double* values, const double* ecc, bool disp, double* out,
                               double* H = nullptr, bool warp = false);
double Fe_Warping_Bound(const Fe_SectionRecord* r, const Fe_SectionValues* v, double factor);
// Turns section values into the element axes with the chord turning Rc.
void Fe_Turn_Section_Values(const Fe_SectionRecord* r, Fe_SectionValues* v);
// Wagner coefficient of the section forces F (component order) with the
// section values v (already turned into the element axes).
double Fe_Wagner_Coefficient(const Fe_SectionValues* v, const double* F);

// Integrand of Fe_Integrate_Stiffness at xi: fills the coefficient matrices
// C[k*3+l][g1*ng+g2] of derivative orders (k, l) between the families g1, g2
// and sets FE_COEF_IN_USE in the flag word of every matrix it filled.
struct Fe_Stiffness_Context {
    ClcBrel_SectionData* s;
    const Fe_SectionRecord* r;
    const Fe_EndRecord* er;   // end records of the column (second order) or null
    const double* H1;         // pair of 7 x 7 matrices at the ends, or null
    const double* H2;
    int mode;                 // FE_STIFF_* bits
    int ng;                   // families in the rule
    const int* family;        // family id per group (FE_FAM_*)
};
enum { FE_FAM_WXZ = 0, FE_FAM_VXY = 1, FE_FAM_TORSION = 2, FE_FAM_AXIAL = 3 };
enum {
    FE_STIFF_FIRST = 1,   // first-order entries
    FE_STIFF_SECOND = 2   // geometric entries of the forces of the previous pass
};
typedef int (*Fe_Stiffness_Callback)(const Fe_Stiffness_Context* ctx, double xi, double** C,
                                     int* flags);
// Integrates the element matrix (14 x 14, component order, element DOFs)
// over the chord length with the 7-point Gauss rule: K = D*Khat*D.
void Fe_Integrate_Stiffness(ClcBrel_SectionData* s, const Fe_EndRecord* er, const double* H1,
                            const double* H2, int mode, Fe_Stiffness_Callback integrand,
                            double* K);
int Fe_Stiffness_Integrand(const Fe_Stiffness_Context* ctx, double xi, double** C, int* flags);
// The axial-force terms of the geometric stiffness alone (N on w' and v'),
// with FE_STIFF_SECOND and the end records.
int Fe_Axial_Force_Integrand(const Fe_Stiffness_Context* ctx, double xi, double** C, int* flags);
// Integrand of Fe_Integrate_Load_Vector at xi: fills the vector coefficients
// C[k][g] of derivative order k for the families g (gidx: group of a family,
// -1 absent) from the node-1 and node-2 values v1, v2 (component order).
struct Fe_Load_Context {
    const Fe_SectionRecord* r;
    const double* v1;
    const double* v2;
    int gidx[4];
};
typedef int (*Fe_Load_Integrand)(const Fe_Load_Context* ctx, double xi, double** C, int* flags);
// Equivalent nodal loads (14, component order, element DOFs) of the values
// v1, v2 at the two element ends, integrated with the 7-point Gauss rule.
void Fe_Integrate_Load_Vector(Fe_Load_Integrand integrand, ClcBrel_SectionData* s,
                              const double* v1, const double* v2, double* f);
int Fe_Line_Load_Integrand(const Fe_Load_Context* ctx, double xi, double** C, int* flags);
// Fe_Integrate_Load_Vector with Fe_Line_Load_Integrand, the same to the bit,
// written out for the line loads of every pass.
void Fe_Line_Load_Vector(ClcBrel_SectionData* s, const double* v1, const double* v2, double* f);
int Fe_Temperature_Integrand(const Fe_Load_Context* ctx, double xi, double** C, int* flags);
// The geometric part (FE_STIFF_SECOND) of a prismatic element from tabulated
// integrals; 0 (K cleared) for a haunched section, which takes the Gauss way.
int Fe_Geometric_Stiffness(ClcBrel_SectionData* s, const Fe_EndRecord* er, const double* H1,
                           const double* H2, double* K);
// The part of the geometric stiffness that the axial force gives (N on w'
// and v', no moments, no load heights, no Wagner term), 14 x 14 into K:
// tabulated for a prismatic element, integrated for a haunched one.
void Fe_Axial_Geometric_Stiffness(ClcBrel_SectionData* s, const Fe_EndRecord* er, double* K);
// The same added to K (left as it was for a haunched section, 0).
int Fe_Add_Geometric_Stiffness(ClcBrel_SectionData* s, const Fe_EndRecord* er, const double* H1,
                               const double* H2, double* K);
// Section forces (component order) at xi from the two end records.
void Fe_Section_Forces_At(const Fe_SectionRecord* r, const Fe_SectionValues* v,
                          const Fe_EndRecord* er, double xi, double* u, double* F,
                          double* extras);
// Rigid offset of one element end (node <= 0: node 1) by the imperfection
// ordinates of the column; identity without imperfection terms.  7 x 7.
void Fe_Node_Offset_Transform(const Fe_ColumnState* cs, double* A, int node);
// Imperfection transformations of a column (14 x 14 each, either may be null).
void Fe_Imperfection_Transform(const Fe_ColumnState* cs, double* Timp, double* Timp_inv,
                               double L, int steps);
// In a second-order solution, for a column with an initial deformation: its
// T_imp (T_imp,inv follows at + 14 * 14), built on first use in the solution
// and then reused; null otherwise.
const double* Fe_Column_Imperfection(const Fe_SectionRecord* r, Fe_ColumnState* cs);
// The initial deformation of a column within one element, relative to the
// chord between its ends: the end rotations less the chord's (the ends
// themselves lie on the chord), component order, element DOFs.  False (d
// cleared) without initial deformation or where it is straight in the element.
bool Fe_Bow_Within_Element(const Fe_SectionRecord* r, const Fe_ColumnState* cs, double* d);
// In the passes of a second-order solution that carry geometric terms: f +=
// sign * K_N * d with the bow d within the element and the part of the
// pass's geometric stiffness that the axial force gives (K_N).  The axial
// force acting on the bow bends the element between its nodes as it does
// along the chords; the load vector takes the term with sign -1, the end
// forces with +1.  The torque of the bending moments on the bow is not added
// here: the kinks between the chords of the imperfect geometry turn M_y into
// a torque at the nodes, and Fe_Bow_Torque moves it into the elements
// (adding the moment-twist terms of K_G to d as well would count it twice).
void Fe_Add_Bow_Forces(ClcBrel_SectionData* s, const Fe_ColumnState* cs, double sign, double* f);
// The torque of the bending moments on the bow within an element, in the
// passes of a second-order solution that carry geometric terms (the moments
// of the column's end records): m = -(M_y v0'' + M_z w0'') per length, v0 and
// w0 the bow relative to the chord; m at both ends, the bow's turn against
// the chord at both ends (M_y v0' + M_z w0', which the kinks between the
// chords carry as a torque at the nodes), and f, the consistent nodal loads
// of m along the element (with the bimoments when the section warps) less
// those turns: the load that moves the torque from the kinks into the
// element.  False (all zero) where the element has no bow.
struct Fe_BowTorque {
    double m[2];
    double turn[2];
    double f[FE_NE];
};
bool Fe_Bow_Torque(ClcBrel_SectionData* s, const Fe_ColumnState* cs, Fe_BowTorque* out);
// The end records of a column with a bow, just made from its end forces,
// take the torque in the axes of the bow at each end rather than the
// chord's (the bow's turn, with the moments of these records) and its
// slope the bow's torque per length, so that the torque varies along the
// element as m gives it (and the warping part, through the bimoment's
// slope, with it).
void Fe_Bow_Torque_In_Records(ClcBrel_SectionData* s, Fe_ColumnState* cs);
// The same without the call for a column without an initial deformation.
inline const double* fe_column_imperfection(const Fe_SectionRecord* r, Fe_ColumnState* cs)
{
    return cs && (cs->flags & 0x20) ? Fe_Column_Imperfection(r, cs) : nullptr;
}
// Carries the column's line loads, point loads and imposed displacements once
// into the imperfect geometry of the element (in a second-order solution).
void Fe_Transform_Loads_Imperfect(const Fe_SectionRecord* r, Fe_ColumnState* cs);
// Warping ordinate (m2) of a load point at element end `end` (0, 1), the point
// given by its offsets from the reference axis (m).
double Fe_Load_Warping_Ordinate(ClcBrel_SectionData* s, const Fe_SectionRecord* r, int end,
                                const double* offset);

// Callbacks of the element, by slot.
void Fe_Section_Defined(ClcBrel_SectionData* s);
int Fe_Section_Subdivision(ClcBrel_SectionData* s, int* count, const double** lengths);
void Fe_Free_Section_Record(ClcBrel_SectionData* s);
void Fe_Load_Item_Defined(ClcBrel_LoadItem* item);
void Fe_Free_Load_Item(ClcBrel_LoadItem* item);
void Fe_Load_Term(ClcBrel_LoadItem* item, int column, double factor);
void Fe_Prepare_Spring_Item(ClcBrel_SpringItem* item, int* flag);
void Fe_Stuev_Term(int type, void* client, double* values);
int Fe_Element_Stiffness(ClcBrel_SectionData* s, double* K);
// The same matrix in place (see ClcBrel_Set_Stiffness_View).
const double* Fe_Element_Stiffness_View(ClcBrel_SectionData* s, double* K);
int Fe_Loadcase_Terms(ClcBrel_SectionData* s, int column, double* f);
int Fe_Node_Stiffness_None(ClcBrel_SectionData* s, double* vec, double* K);
int Fe_Section_Results(ClcBrel_SectionData* s, int n, const double* u1, const double* u2, int ds,
                       int cs);
int Fe_End_Forces_To_Nodes(ClcBrel_SectionData* s, int n, double* f1, double* f2, int ds, int cs);
int Fe_Values_At(ClcBrel_SectionData* s, double x, double* out, int n, int step, int cs);
int Fe_Support_Results(ClcBrel_SectionData* s, int n, const double* u, int uds, int ucs,
                       const double* f, int fds, int fcs, double* out, int os, int ocs);
void Fe_Spring_Item_Defined(ClcBrel_SpringItem* item);
void Fe_Mark_Spring_Record(ClcBrel_SpringItem* item);
void Fe_Free_Spring_Item(ClcBrel_SpringItem* item);
int Fe_Line_Spring_Stiffness(ClcBrel_SpringItem* item, double* K);
int Fe_Point_Spring_Stiffness(ClcBrel_SpringItem* item, double* K);
void Fe_Iteration_Begin(int pass, int n);
void Fe_Iteration_End();
void Fe_Prepare_Iteration_Section(ClcBrel_SectionData* s);
int Fe_Convergence_Test(ClcBrel_SectionData* s, ClcBrel_ConvergenceRecord* rec);
int Fe_Max_Iterations(int mode);
void Fe_Iterations_Done(int passes, int max);
