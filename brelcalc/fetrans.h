// Transformation and offset kernels of the beam element: transformation
// matrices of an element and of its nodes (rotations, chord inclination,
// rigid offsets, warping ordinate), transfer of offset loads and
// displacements, and the stiffness of eccentric, rotated support springs.
// Pure functions on caller-owned arrays.
//
// Node component order: 0 u, 1 v, 2 w, 3 phi_x, 4 phi_y, 5 phi_z, 6 theta
// (warping), 7..10 passed through.
#pragma once

#include <cstdint>

enum {
    FE_TR_IDENTITY = 0x1,
    FE_TR_ROT_X = 0x2,
    FE_TR_CHORD = 0x4,
    FE_TR_OFFSETS = 0x8,
    FE_TR_AXIAL_OFFSETS = 0x10,
    FE_TR_ROT_Y = 0x20,
    FE_TR_ROT_Z = 0x40,
    FE_TR_WARP_ORDINATE = 0x80,
    FE_TR_NO_WARP_COUPLING = 0x10000
};

struct Fe_Transform_Layout {
    int32_t flags;
    double L;
    double ex0, ey0, ez0, ew0;   // start offsets and warping ordinate
    double ex1, ey1, ez1, ew1;   // end offsets and warping ordinate
    double a0, a1;               // start and end angle (rad)
    const int* idx;              // position of components 0..6 in one node's DOFs
    int n;                       // DOFs per node
};

void Fe_Build_Element_Transform(const Fe_Transform_Layout* layout, double* T, double* chord_length);
void Fe_Build_Node_Transform(const Fe_Transform_Layout* layout, double* T);
void Fe_Build_Mid_Rotation(const Fe_Transform_Layout* layout, double* T, double* chord_length);

void Apply_Load_Eccentricity(const double* offset, double omega, const double* load, double* out,
                             double* K, int ld);
void Transfer_Point_Offset(const double* offset, double omega, const double* disp, double* out);

// Result 0 nothing added, 1 constants added to diag, 2 K built.
int Support_Spring_Stiffness(const double* geometry, double angle, const double* constants,
                             const int* map, int count, double* diag, double* K, int ld);
