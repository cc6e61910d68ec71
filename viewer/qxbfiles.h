// qxbfiles.h - the result viewer's input files: the system file "SYST.QXB"
// with the shell mesh of the beam (every line of a cross-section becomes a
// strip of ten quadrilaterals along each run of result points) and one file
// of node displacements per load case ("L%3.3d.QXB") and per load
// collective ("K%3.3d.QXB").  All are work files of the component; each is
// written to a temporary file beside it and renamed over it when complete.
//
// The result files use the node matrices and runs of the last system file
// written completely, so they follow it before the model or results change.
#pragma once

#include <cstdint>

struct BeamSection;
struct ResultBlock;

// Displacement of one mesh node per unit value of the seven components of
// its result point (u_x, u_y, u_z, phi_x, phi_y, phi_z, theta): column k in
// elements 3k .. 3k+2.
struct ViewerNodeMatrix {
    double m[21];
};

struct ViewerPoint {
    int32_t pointIndex;
    int32_t lineCount;
    int32_t nodeCount;               // 11 * lineCount
    double x;                        // absolute abscissa, m
    double relativeX;                // within its section, 0 .. 1
    BeamSection *section;            // not owned
    ViewerNodeMatrix *nodeMatrices;  // lineCount * 11, line after line
};

// Writes "SYST.QXB" and keeps the mesh for the result files; 1 on success.
int32_t Write_Viewer_System_File();
// Writes the result files of every member-point block of the load cases
// and load collectives; the running file numbers start at 0.  1 when every
// block was done.
int32_t Write_Viewer_Result_Files();
// The result files of one block (a walk callback); 1 to go on, 0 on failure.
int32_t Write_Viewer_Result_File(ResultBlock *block);
// The empty entry of the descriptor of every result file, kept there beside
// the file's row writers; it is never called and answers 0.
int Viewer_Zero_Callback();

// Module state, read by tests.
int32_t Viewer_Point_Count();
const ViewerPoint *Viewer_Points();
