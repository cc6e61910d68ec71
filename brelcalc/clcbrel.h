// The beam engine: a straight member along x from 0 to a reference length,
// kept as an ordered list of sections between cuts on an integer grid.  The
// engine attaches opaque client objects (sections, loads, springs, boundary
// conditions) to its sections, numbers the degrees of freedom, assembles and
// solves the banded equation system for many right-hand sides at once and
// collects the results; every piece of mechanics comes from a client element
// through the table of 28 callbacks below.  One instance (module state), one
// thread, not reentrant.
#pragma once

#include <cstdarg>

struct ClcBrel_SectionData;
struct Lastkollektiv;  // a load collective of the check model

// The record of one engine section between two cuts; every section callback
// receives a pointer to it.
struct ClcBrel_SectionData {
    int kind;          // 1 end is a system node, 0 inner piece of a subdivision, -1 end node
    int haunch;        // set by the element in slot 0
    double xa, xe;     // m
    double rel_start;  // place inside the client section, 0..1
    double rel_end;
    void* client;      // client section object
    int spring_cond;   // 0 = none
    void* bound_cond;  // boundary condition (or the engine's point-spring marker)
    void* work;        // client work record, owned by the element
};

// One piece of a load on one section; callbacks receive a pointer to it.
struct ClcBrel_LoadItem {
    int kind;       // 1 line load, 2 point load, 3 point item
    int side;       // 1 start of its section, 2 end
    int index;      // engine load-case index 0..499, or 500..502
    ClcBrel_SectionData* section;
    void* client;   // client load record
    double rel_start, rel_end;  // where the section's xa and xe lie inside the load
    int work;
};

// One piece of a spring on one section.
struct ClcBrel_SpringItem {
    int kind;  // 1 line spring, 2/3 point spring at start/end, 4/5 hinge spring at start/end
    ClcBrel_SectionData* section;
    void* client;
    double rel_start, rel_end;
    void* work;
    ClcBrel_SpringItem* next;
};

// An imposed deformation at a node for one load case; its d values follow
// the record in the same allocation.
struct ClcBrel_StuevItem {
    void* loadcase;
    int type;   // always 2
    int index;  // engine load-case index
    double* values;
    ClcBrel_StuevItem* next;
};

// Engine-internal list node of a load item: the load-case object, then the
// part that callbacks see.
struct ClcBrel_LoadEntry {
    void* loadcase;
    ClcBrel_LoadItem item;
    ClcBrel_LoadEntry* next;
};

// One node of the engine's section list.
struct ClcBrel_Section {
    int end_grid;   // grid coordinate of xe
    int npoints;    // result points of the section
    ClcBrel_SectionData data;
    ClcBrel_LoadEntry* loads;
    ClcBrel_LoadEntry* loads_tail;
    ClcBrel_StuevItem* stuev;
    ClcBrel_StuevItem* stuev_tail;
    ClcBrel_SpringItem* springs;
    ClcBrel_SpringItem* springs_tail;
    ClcBrel_Section* next;
    ClcBrel_Section* prev;
};

// The three engine-owned special load-case objects (indices 500, 501, 502).
struct ClcBrel_Special_Case {
    int index;
};

struct ClcBrel_DofDescription {
    int dofs;        // DOFs per node, 1..11
    int extras;      // element extra values per result point
    const int* map;  // component 0..10 of each DOF position
    double length;   // reference length, m
};

// Deviation of one result family, filled by the element in slot 25.
struct ClcBrel_ConvergenceFamily {
    double ratio;
    double deviation;
    double tolerance;
    double x;
    const char* name;
};

struct ClcBrel_ConvergenceRecord {
    ClcBrel_ConvergenceFamily disp;   // displacements
    ClcBrel_ConvergenceFamily force;  // internal forces
};

enum {
    CLCBREL_STATUS_SINGULAR = 1,
    CLCBREL_STATUS_UNSTABLE = 2,
    CLCBREL_STATUS_NOT_CONVERGED = 4
};

// Status of the last solution (flags, the pivots found, passes, convergence).
struct ClcBrel_Status {
    int flags;
    int singular_equation;
    int unstable_equation;
    int word;
    double unstable_reciprocal;  // 1/v of the negative pivot nearest to zero
    double singular_threshold;
    int passes;
    int max_passes;
    ClcBrel_ConvergenceRecord convergence;
};

// The element's table of 28 callbacks, in fixed slot order.
struct ClcBrel_Callbacks {
    /* 0*/ void (*section_defined)(ClcBrel_SectionData* s);
    /* 1*/ int (*section_subdivision)(ClcBrel_SectionData* s, int* nlengths, const double** lengths);
    /* 2*/ void (*section_free)(ClcBrel_SectionData* s);
    /* 3*/ void (*load_defined)(ClcBrel_LoadItem* item);
    /* 4*/ void (*load_free)(ClcBrel_LoadItem* item);
    /* 5*/ void (*load_add)(ClcBrel_LoadItem* item, int column, double factor);
    /* 6*/ void (*spring_prepare)(ClcBrel_SpringItem* item, int* flag);
    /* 7*/ void (*stuev_values)(int type, void* client, double* values);
    /* 8*/ int (*element_stiffness)(ClcBrel_SectionData* s, double* K);
    /* 9*/ int (*element_loads)(ClcBrel_SectionData* s, int column, double* f);
    /*10*/ int (*node_extra_stiffness)(ClcBrel_SectionData* s, double* K);
    /*11*/ int (*node_stiffness)(ClcBrel_SectionData* s, double* vec11, double* K);
    /*12*/ int (*section_results)(ClcBrel_SectionData* s, int n, const double* u1, const double* u2,
                                  int dof_stride, int col_stride);
    /*13*/ int (*end_forces)(ClcBrel_SectionData* s, int n, double* f1, double* f2, int dof_stride,
                             int col_stride);
    /*14*/ int (*point_values)(ClcBrel_SectionData* s, double x, double* values, int n, int step,
                               int col_stride);
    /*15*/ int (*support_values)(ClcBrel_SectionData* s, int n, const double* u, int u_dof_stride,
                                 int u_col_stride, const double* f, int f_dof_stride,
                                 int f_col_stride, double* out, int out_step, int out_col_stride);
    /*16*/ int (*spring_cond_values)(ClcBrel_SectionData* s, const double* point, int n,
                                     int point_step, int point_col_stride, double* out,
                                     int out_step, int out_col_stride);
    /*17*/ void (*spring_defined)(ClcBrel_SpringItem* item);
    /*18*/ void (*spring_mark)(ClcBrel_SpringItem* item);
    /*19*/ void (*spring_free)(ClcBrel_SpringItem* item);
    /*20*/ int (*line_spring_stiffness)(ClcBrel_SpringItem* item, double* K);
    /*21*/ int (*point_spring_stiffness)(ClcBrel_SpringItem* item, double* K);
    /*22*/ void (*pass_start)(int pass, int n);
    /*23*/ void (*pass_end)();
    /*24*/ void (*section_pass_start)(ClcBrel_SectionData* s);
    /*25*/ int (*section_converged)(ClcBrel_SectionData* s, ClcBrel_ConvergenceRecord* rec);
    /*26*/ int (*max_passes)(int parameter);
    /*27*/ void (*solution_end)(int passes, int max_passes);
};

// Answer bits of slot 11.
enum { CLCBREL_NODE_VECTOR = 1, CLCBREL_NODE_MATRIX = 2 };

// Message classes of the calculation log.
enum { CLCBREL_MSG_DIAGNOSTIC = 4, CLCBREL_MSG_PROGRESS = 8, CLCBREL_MSG_DETAIL = 16 };

typedef int (*ClcBrel_MessageFn)(int cls, int code, va_list args);

// ---- engine model and definition --------------------------------------
extern int ClcBrel_Calculation_Count;

ClcBrel_Section* ClcBrel_Init(const ClcBrel_DofDescription* desc, const ClcBrel_Callbacks* cb);
ClcBrel_Section* ClcBrel_Find_Section(double x);
ClcBrel_Section* ClcBrel_Nearest_Section(double x);
ClcBrel_SectionData* ClcBrel_Find_SectionData(double x);
ClcBrel_Section* ClcBrel_First_Section();
int ClcBrel_DefineSection_Ex(double xa, double xe, void* client);
int ClcBrel_DefineLoad(void* loadcase, int kind, int side, double xa, double xe, void* client);
int ClcBrel_Define_Line_Load(void* loadcase, double xa, double xe, void* client);
int ClcBrel_Define_Point_Load(void* loadcase, double x, int side, void* client);
int ClcBrel_Define_Point_Item(void* loadcase, double x, int side, void* client);
int ClcBrel_DefineSpring(int kind, void* client, double xa, double xe);
int ClcBrel_Define_Line_Spring(double xa, double xe, void* client);
int ClcBrel_Define_Point_Spring(double x, int side, void* client);
int ClcBrel_Define_Hinge_Spring(double x, int side, int type, void* client);
int ClcBrel_DefineBoundCond(double x, void* bc);
int ClcBrel_DefineSpringCond(double x, int value);
int ClcBrel_DefineStuev(void* loadcase, double x, void* client);
int ClcBrel_Neighbour_Sections(const ClcBrel_SectionData* sd, ClcBrel_SectionData** prev,
                               ClcBrel_SectionData** next);
int ClcBrel_Walk_Springs(const ClcBrel_SectionData* sd, int (*fn)(ClcBrel_SpringItem*, void*),
                         void* user);
void ClcBrel_Mark_Springs();
void ClcBrel_Get_Loadcase_Table(int* count, void* const** table);
int ClcBrel_Loadcase_Index(const void* loadcase);
void* ClcBrel_Get_Special_Case(int index);
void ClcBrel_Remove_Case_Loads(const void* loadcase);
void ClcBrel_Free_Sections();
void ClcBrel_Free_Results();
double ClcBrel_Length_Tolerance();
// Whether a boundary-condition field holds the engine's point-spring marker.
int ClcBrel_Is_Spring_Marker(const void* bc);

// An element's stiffness matrix of section s in place (2d x 2d, in the
// layout of the element_stiffness slot): a pointer to the element's own
// copy (K left as it is), or K when it was written there; null when the
// section has none.  The assembly calls it instead of the element_stiffness
// slot while that slot holds `slot` (the same matrix, copied into K), so
// that the matrix is neither cleared nor copied before it is added to the
// band.  Null for `view` stops it.
using ClcBrel_Stiffness_View = const double* (*)(ClcBrel_SectionData* s, double* K);
void ClcBrel_Set_Stiffness_View(int (*slot)(ClcBrel_SectionData* s, double* K), ClcBrel_Stiffness_View view);

// ---- equation system and band solver ----------------------------------
int ClcBrel_Alloc_Equations(int n);
void ClcBrel_Assemble_Stiffness();
void ClcBrel_Assemble_Loads(int column);
int ClcBrel_Band_Solve(ClcBrel_Status* status);
// The processor seconds this thread spent in band solves (factorisation
// and substitution) since the count was switched on; switching on starts the
// sum at 0.  Off unless switched on (for benchmarks): then a solve costs one
// test of a flag more.
void ClcBrel_Count_Band_Solve_Time(int on);
double ClcBrel_Band_Solve_Seconds();
int ClcBrel_Section_End_Results();
int ClcBrel_Count_Equations();

// ---- solution of all load cases ---------------------------------------
int Check_System_and_Loadcases(int n);
int ClcBrel_Calc_Loadcases(double dx);
int ClcBrel_Prepare_Loadcases(double dx);
int ClcBrel_Prepare_Single(double dx);
int ClcBrel_Check_And_Calc(int n, double dx);
int ClcBrel_Solve_Loadcases();
int ClcBrel_End_Lastkollektive();

// Hooks of a collective solution: the first is called once with special case
// 501, the second before every pass with special case 502; either may define
// loads of its case and answers non-zero to go on.
struct ClcBrel_CollectiveHooks {
    int (*first)(const Lastkollektiv* collective, void* special501, void* user);
    int (*second)(const Lastkollektiv* collective, void* special502, int pass, void* user);
    void* user;
};
int ClcBrel_Solve_Lastkollektiv(const Lastkollektiv* collective);
int ClcBrel_Solve_Lastkollektiv_Ex(const Lastkollektiv* collective,
                                   const ClcBrel_CollectiveHooks* hooks);
int ClcBrel_Calc_Lastkollektiv(const Lastkollektiv* collective, double dx);
// Iteration parameter handed to the element for every collective (engine
// default 3) and an optional function that gives it per collective.
void ClcBrel_Set_Iteration_Parameter(int parameter);
int ClcBrel_Get_Iteration_Parameter();
void ClcBrel_Set_Iteration_Function(int (*fn)(const Lastkollektiv* collective));
const Lastkollektiv* ClcBrel_Current_Lastkollektiv();
void ClcBrel_Get_Status(ClcBrel_Status* out);
void ClcBrel_Set_Status(const ClcBrel_Status* in);
void ClcBrel_Report_Status(const ClcBrel_Status* status);
// Whether the status says the solution failed (a singular or unstable
// system, or no convergence).
int ClcBrel_Status_Failed(const ClcBrel_Status* status);
// The first line ClcBrel_Report_Status gives for the status into buffer
// (empty when it reports nothing); answers the buffer.
const char* ClcBrel_Status_Text(const ClcBrel_Status* status, char* buffer, int size);

// ---- result families and accessors ------------------------------------
// Count of values per result point that the application reserves behind the
// displacements and internal forces (the engine's own default is 0).
void ClcBrel_Set_Application_Values(int count);
// Most result points along the whole beam that a spacing asks for: a finer
// spacing is widened to beam length / this count, so that the points stay
// evenly spread and the results right, only coarser.  10,000 keeps the
// default spacing of 0.1 m on beams up to 1 km and the finest spacing the
// input allows, 1 mm, on beams up to 10 m.  Every section adds at most two
// points of its own ends on top.
constexpr int CLCBREL_MAX_RESULT_POINTS = 10000;
// Result points of every section for spacing dx (widened as above).
int ClcBrel_Alloc_Point_Results(double dx);
int ClcBrel_Alloc_Support_Results();
int ClcBrel_Alloc_Spring_Results();
void ClcBrel_Point_Values();
// Support values of the last solution; with a collective (one column) each
// imposed deformation enters with the factor of every term selecting its case.
void ClcBrel_Support_Values(const Lastkollektiv* collective);
void ClcBrel_Spring_Values();

int ClcBrel_Get_PointResults(const double** positions, const double** values, int* places,
                             int* n, int* stride);
int ClcBrel_Count_PointResults();
int ClcBrel_Get_PointStride();
ClcBrel_SectionData* const* ClcBrel_Get_PointSections();
int ClcBrel_Get_SupportResults(const double** positions, const double** values, int* places,
                               int* n, int* stride);
int ClcBrel_Get_SupportStride();
int ClcBrel_Count_SupportResults();
ClcBrel_SectionData* const* ClcBrel_Get_SupportSections();
int ClcBrel_Get_SpringResults(const double** positions, const double** values, int* places,
                              int* n, int* stride);
int ClcBrel_Get_SpringStride();
int ClcBrel_Count_SpringResults();
ClcBrel_SectionData* const* ClcBrel_Get_SpringSections();
int ClcBrel_Count_Loadcases();
void* ClcBrel_Get_Loadcase(int j);
const double* ClcBrel_Loadcase_Values(const void* loadcase);
int ClcBrel_Get_Component_Index(int component, int part);
int ClcBrel_Dofs_Per_Node();
int ClcBrel_Extra_Index(int a);
// ClcBrel_Extra_Index(a) for a = 0 .. count - 1 into out, in one call.
void ClcBrel_Extra_Indices(int* out, int count);
double ClcBrel_Rigid_Stiffness();
void ClcBrel_Set_Dof_Labels(const char* const* displacement, const char* const* force);
int ClcBrel_Dof_Place(int equation, double* x, const char** label);
int ClcBrel_Dof_Force_Place(int equation, double* x, const char** label);
int ClcBrel_Dof_Label(int equation, const char** label);
int ClcBrel_Dof_Force_Label(int equation, const char** label);
int ClcBrel_Dof_Component(int k);
void* ClcBrel_Point_At(int index, double* x, double* rel);
void* ClcBrel_Support_At(int index, double* x, double* rel);
int ClcBrel_Find_Point(const void* client, double x, int side, double* px, double* rel);
int ClcBrel_Find_Support(const void* client, double x, int side, double* px, double* rel);
double ClcBrel_Component_Difference(int column, double x, int a, int b, double factor);

// ---- calculation log and engine messages ------------------------------
void ClcBrel_Set_Message_Function(ClcBrel_MessageFn fn);
int ClcBrel_Message(int cls, int code, ...);
// 0 when a message of class cls would reach nobody (no message function, or
// the calculation log, which has not selected the class): its arguments
// need not be gathered.
int ClcBrel_Message_Wanted(int cls);
// While `flag` is set, a message that the message function would take is
// not delivered but sets *flag to 1 (a worker process solving ahead of the
// driver, which must write nothing); null delivers again.  What is worked
// out, including ClcBrel_Message_Wanted, is the same either way.
void ClcBrel_Capture_Messages(int* flag);
int ClcBrel_Format_Message(const char* prefix, char* buffer, int size, int code, va_list args);
int ClcBrel_Log_Message(int cls, int code, va_list args);
int ClcBrel_Message_To_Text(char* buffer, int size, int cls, int code, va_list args);
int ClcBrel_Open_Log(int classes, const char* path);
// 0 when the log was written whole and closed, EOF when a write or the close
// failed (errno tells why).
int ClcBrel_Close_Log();
int ClcBrel_Show_Log(int classes, const char* path, const char* title);
int ClcBrel_Log_Flags();
