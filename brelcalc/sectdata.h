// sectdata.h - the property record of one section node of the beam: how the
// span's cross-section is placed on the beam axis, the conditions at its two
// ends, its springs, the support of the node, and the table of operations
// through which the rest of the program reaches the cross-section record.
//
// The support record is defined here because every section record embeds one;
// its operations live with the supports (brellib/supports/bondutil.h).  Positions along
// a span are relative (0 start, 1 end); eccentricities and cross-section
// coordinates are in cm, angles in rad.  Every operation accepts a null record
// and then answers 0 or does nothing.
#pragma once

#include <cstdio>

struct BeamSection;
struct SpringSet;
struct SectionData;

// Support of a section node (operations in brellib/supports/bondutil.h).
struct Support {
    int type;              // 0 none, 1 first and third of each triple exchanged, else standard
    double restraint[7];   // x, y, z, rot x, rot y, rot z, warping: 0 free, -1 rigid, > 0 spring
    double geometry[6];    // [1], [2] eccentricity y, z (m); [3] rotation (rad); others carried
    void *extra;           // optional block owned by the record; never created here
    BeamSection *owner;
};

// Material and element data of a section (kN/m2, 1/K).
struct SectionMaterial {
    int variable;          // nonzero when the cross-section varies along the span
    double e_modulus;
    double g_modulus;
    double alpha_t;
    double gamma_m;
};

// Section values at a relative position (lengths in cm).
struct SectionValuesAtX {
    double y_min, y_max, z_min, z_max;   // outline extents
    double alpha;                        // angle of the principal axes
    double y_s, z_s;                     // centroid
    double y_m, z_m;                     // shear centre
    double area;
    double i_1, i_2;                     // principal moments of inertia
    double i_t;                          // torsion constant
    double c_m;                          // warping constant about the shear centre
    double i_m2;                         // square of the polar radius about the shear centre
    double r_1, r_2, r_omega;            // section lengths
    double ref_angle;                    // reference angle
    double ref_y, ref_z;                 // reference point
    // referred to the reference point and angle
    double s_y, s_z;                     // first moments of area
    double i_yy, i_zz, i_yz;             // second moments and product
    double zero;
    double s_omega, s_omega_y, s_omega_z, i_omega;   // warping-related sums
};

// Placement applied by Section_Values_Move.
struct SectionPlacement {
    double dy, dz, dangle;
};

// Operation table of a kind of cross-section record; every slot but kind may
// be null, which means there is nothing to do.
struct SectionDataOps {
    int kind;
    int (*init)(SectionData *record);
    int (*copy)(SectionData *target, const SectionData *source);
    void (*free)(SectionData *record);
    int (*read)(FILE *file, SectionData *record);
    int (*write)(FILE *file, const SectionData *record);
    int (*update)(SectionData *record);
    int (*restrict)(SectionData *record, double a, double b);
    int (*copy_at)(SectionData *target, const SectionData *source, double x);
    int (*material)(const SectionData *record, SectionMaterial *out);
    int (*values_at)(const SectionData *record, double x, void *context, SectionValuesAtX *out);
    void *reserved;
    // draws at relative position x; scale is the length in cm that 100
    // pixels show; to_px maps a cross-section point to pixels, to_point back
    void (*draw)(const SectionData *record, double x, double scale,
                 void (*to_px)(float y, float z, int *column, int *row),
                 void (*to_point)(int column, int row, float *y, float *z));
    int (*info)(void *info_text, const SectionData *record);
    int (*edit)(const char *title, SectionData *record, void *parameters);
};

struct SectionData {
    double rel_start;
    double rel_end;
    double angle;
    double ecc_start[3];
    double ecc_end[3];
    double origin_start[3];   // derived, never read or written
    double origin_end[3];
    int ref_y_start, ref_z_start;
    int ref_y_end, ref_z_end;
    int end_codes_start[7];
    int end_codes_end[7];
    double end_values_start[7];
    double end_values_end[7];
    // end of the values part
    const SectionDataOps *ops;
    void *cross_section;      // the table's own record, owned
    SpringSet *springs;       // owned, may be null
    BeamSection *owner;
    Support support;
    double extents_start[4];  // cached outline extents, m
    double extents_end[4];
};

// Copy flags.
enum {
    SECTDATA_COPY_VALUES = 1,
    SECTDATA_COPY_CROSS_SECTION = 2,
    SECTDATA_COPY_SPRINGS = 4,
    SECTDATA_COPY_ALL = 255,
    SECTDATA_COPY_NO_SPRINGS = 251
};

// Reference-point selectors of eccentricities and spring offsets.
enum {
    SECTDATA_REF_ORIGIN = 0,
    SECTDATA_REF_MIN = 1,
    SECTDATA_REF_MAX = 2,
    SECTDATA_REF_CENTROID = 3,
    SECTDATA_REF_SHEAR_CENTRE = 4
};

// The default table that new records get when none is named; null until the
// application installs it at start-up.
const SectionDataOps *Get_Default_SectionDataOps(void);
void Set_Default_SectionDataOps(const SectionDataOps *ops);

int SectionData_Init(SectionData *record, const SectionDataOps *ops, BeamSection *owner);
int SectionData_Init_Copy(SectionData *target, const SectionData *source, BeamSection *owner,
                          int flags);
int SectionData_Copy(SectionData *target, const SectionData *source, int flags);
void SectionData_Destroy(SectionData *record);
int SectionData_Update_Origins(SectionData *record);
int SectionData_Refresh(SectionData *record);
int SectionData_Read(FILE *file, SectionData *record, BeamSection *owner);
int SectionData_Write(FILE *file, const SectionData *record);
int SectionData_Edit(const char *title, SectionData *record, void *parameters);
int SectionData_Restrict(SectionData *record, double a, double b);
int SectionData_Split(SectionData *source, SectionData *first, SectionData *second, double x);
int SectionData_Init_At(SectionData *target, const SectionData *source, double x, int flags);
int SectionData_Material_Values(const SectionData *record, SectionMaterial *out);
int SectionData_Is_Variable(const SectionData *record);
int SectionData_Value_At(const SectionData *record, double x, void *context,
                         SectionValuesAtX *out);
int SectionData_Values_At(const SectionData *record, double x, int sel_y, int sel_z,
                          double *ref_y, double *ref_z);
int SectionData_Local_Point(const SectionData *record, double x, int sel_y, double off_y,
                            int sel_z, double off_z, double *y, double *z);
int SectionData_Point_At(const SectionData *record, double t, int sel_y, double off_y, int sel_z,
                         double off_z, double angle, double *Y, double *Z, double *angle_out);
int SectionData_Point_To_Local(const SectionData *record, double t, double Y, double Z,
                               double angle, int sel_y, double *off_y, int sel_z, double *off_z,
                               double *angle_out);

// The y or z coordinate that a selector names in a values record (0 for the
// origin and for unknown codes).
double Section_Values_Ref_Y(const SectionValuesAtX *values, int selector);
double Section_Values_Ref_Z(const SectionValuesAtX *values, int selector);

// Material defaults of a section without a known grade.
void SectionMaterial_Defaults(SectionMaterial *out);

SectionValuesAtX *Section_Values_Refer(SectionValuesAtX *values);
SectionValuesAtX *Section_Values_Principal(SectionValuesAtX *values);
SectionValuesAtX *Section_Values_Move(const SectionPlacement *placement, SectionValuesAtX *values);
