// The finite beam element of the analysis core: up to seven degrees of
// freedom per node (u, v, w, phi_x, phi_y, phi_z and warping theta), first-
// and second-order stiffness, point, hinge and line springs, load terms,
// result recovery and the second-order iteration.  The element plugs into the
// beam engine through its callback table; the calculation driver hands the
// beam model to it through the definition entry points below.  The element
// reads the beam model's section data only through the services table that
// the beam model installs (Fe_Set_Model_Services).  One instance (module
// state), like the engine.
#pragma once

#include "brelcalc/clcbrel.h"

// Option bits of the DOF layout.
enum {
    FE_OPT_BENDING_XZ = 1,  // w, phi_y
    FE_OPT_BENDING_XY = 2,  // v, phi_z
    FE_OPT_TORSION = 4,     // phi_x, St. Venant torsion
    FE_OPT_AXIAL = 8,       // u
    FE_OPT_WARPING = 0x10,  // phi_x and theta, warping torsion
    FE_OPT_WAGNER = 0x10000000,            // Wagner effect in second order
    FE_OPT_SHOW_DEFORMATIONS = 0x20000000
};

// Material of a section as the beam model delivers it (kN/m2, 1/K).
struct Fe_MaterialValues {
    int haunch;
    double E;
    double G;
    double alpha_t;
    double gamma_m;
};

// Cross-section values of the beam model at a relative position, cm units.
struct Fe_CrossSectionValues {
    double extent[4];
    double alpha;          // principal angle, rad
    double yS, zS;         // centroid
    double yM, zM;         // shear centre
    double A;              // cm2
    double I1, I2;         // principal moments, cm4
    double IT;             // cm4
    double CM;             // cm6
    double iM2;            // cm2
    double ry, rz;         // Wagner lengths, cm
    double romega;         // dimensionless
    double ref_angle;      // rad
    double y0, z0;         // reference point
    double Sy, Sz;         // first moments about the reference point, cm3
    double Iy, Iz, Iyz;    // second moments about the reference point, cm4
    double Somega;         // sectorial first moment, cm4
    double Somega_y, Somega_z;  // sectorial products, cm5
    double Iomega;         // warping constant about the reference point, cm6
};

// Values of a section in element units (m, m2, m4, m6), 26 doubles.
struct Fe_SectionValues {
    double pos, alpha, yS, zS, yM, zM, A, IT, CM, ref_angle, y0, z0, Sy, Sz, Iy, Iz, Iyz, a17,
        Somega, Somega_y, Somega_z, Iomega, v22, v23, v24, romega;
};

// What the element asks of the beam model for a client section object.  Any
// entry may be null: the element then uses its defaults.
struct Fe_Model_Services {
    // Material record; non-zero when the values came from a cross-section.
    int (*material)(void* section_data, Fe_MaterialValues* out);
    // Cross-section values at a relative position (0 start, 1 end); 0 when none,
    // which ends the calculation with a fatal message (never a stand-in record).
    int (*value_at)(void* section_data, double x, int selector, Fe_CrossSectionValues* out);
    // The i-th spring of a list (0 point, 1 line, 2 hinge springs) of the section
    // data: relative place a (line springs: start offset a and end offset b), the
    // hinge flag; null when there is no such spring.
    void* (*spring)(void* section_data, int list, int i, double* a, double* b, int* flag);
    // Stiffness of a point or hinge spring per node component (11 values).
    int (*spring_stiffness)(void* section_data, void* spring, double* k11);
    // Stiffness of a line spring per node component at relative place t.
    int (*line_spring_stiffness)(void* section_data, void* spring, double t, double* k11);
    // Orientation angle of the section (rad, about the beam axis) and the
    // eccentricities (x, y, z in cm) of its reference axis at its start and end.
    int (*geometry)(void* section_data, double* angle, double* ecc_start, double* ecc_end);
    // Attachment of a point or hinge spring: point (x, y, z in cm; y and z in
    // the axes of the section values), turning angles about x, y and z (rad)
    // and the stiffness per node component (11 values).  Without it the
    // element takes spring_stiffness at the reference point, unturned.
    int (*spring_geometry)(void* section_data, void* spring, double* point, double* angles,
                           double* k11);
    // The same for a line spring at relative place t of its range (without
    // it: line_spring_stiffness at the reference point).
    int (*line_spring_geometry)(void* section_data, void* spring, double t, double* point,
                                double* angles, double* k11);
};
void Fe_Set_Model_Services(const Fe_Model_Services* services);  // null: none

// The application's unit warping (cm2) of the cross-section of a client
// section at relative place x (0 start, 1 end) at the point (y, z) in cm;
// non-zero when it delivered a value.  Installed by the application shell;
// without one the element takes 0.
typedef int (*Fe_Warping_Function)(void* section_data, double x, double y, double z,
                                   double* out);
void Fe_Set_Warping_Function(Fe_Warping_Function f);  // null: none
int Fe_Warping_Ordinate(void* section_data, double x, double y, double z, double* out);

// The load definition record (shared by the pieces of a split load).
struct Fe_LoadRecord {
    int valid;
    int kind;
    int use_count;
    double* v1;  // d values at the start
    double* v2;  // d values at the end
    double* e1;  // 3 eccentricities at the start
    double* e2;
};

struct Fe_Subdivision_Parameters {
    double max_length;
    double warping_factor;
    double elastic_factor;
    double buckling_factor;
    double strain;
};

// ---- entry points of the calculation driver -----------------------------
int Fe_Init_Element(int options, double length, const ClcBrel_Callbacks* callbacks);
int Fe_Get_Dof_Flags();
// The element's own table (slot 11 answers 0; the driver puts its own in).
ClcBrel_Callbacks Fe_Element_Callbacks();
int Fe_Set_Parameters(const void* block);
int Fe_Get_Parameters(void* block);
int Fe_Set_Subdivision_Parameters(const Fe_Subdivision_Parameters* p);
int Fe_Get_Subdivision_Parameters(Fe_Subdivision_Parameters* p);
int Fe_Extra_Function(int a, int b, int c, int d, double* out);
int Fe_Define_Section(double xa, double xe, void* section_data);

// Loads; values are 11-component node vectors, vectors 3 eccentricities (m).
int Fe_Define_Point_Force(void* loadcase, double x, int side, const double* values,
                          const double* vector);
int Fe_Define_Point_Deformation(void* loadcase, double x, const double* values,
                                const double* vector);
int Fe_Define_Point_Jump(void* loadcase, double x, int side, const double* values,
                         const double* vector);
int Fe_Define_Line_Load(void* loadcase, double xa, double xe, const double* va, const double* ea,
                        const double* ve, const double* ee);
int Fe_Define_Line_Uniform(void* loadcase, double xa, double xe, const double* values);
int Fe_Define_Line_Load_Plain(void* loadcase, double xa, double xe, const double* va,
                              const double* ve);
int Fe_Define_Line_Load_Ex(void* loadcase, double xa, double xe, const double* va,
                           const double* ea, const double* ve, const double* ee);

int Fe_Define_Springs(double xa, double xe, void* section_data);
int Fe_Node_Stiffness(ClcBrel_SectionData* s, int flags, double* vector, double* matrix);
int Fe_Result_Index(int component, int part);

// The iteration parameter block: passes, an unused word, tolerances per node
// component for displacements and for forces.
struct Fe_Parameters {
    int max_passes;
    int unused;
    double disp_tol[11];
    double force_tol[11];
};

// Order mode of the running solution: 1 second order.
int Fe_Order_Mode();
