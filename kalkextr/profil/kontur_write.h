// kontur_write.h - the solid face list and the output-list picture of the
// contour set (kontur.h).
#pragma once

#include <cstdio>

#include "kalkextr/profil/umriss.h"

// With a shape the contour set is built from it first (sampling mode as in
// Build_Konturen); frame holds the member axis X, then Y and Z.  The set is
// freed at the end in every case.
void Write_Konturen_Solid(const ProfilUmriss* shape, FILE* file, int colour, int mode,
                          const double start[3], const double end[3], const double frame[9]);
// The picture of the existing set in the box (x0, y0) - (x1, y1).
void Write_Konturen_Picture(FILE* file, double x0, double y0, double x1, double y1);
