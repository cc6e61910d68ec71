// qimport_print: the imported special sections marked for the output list,
// printed as output-list text.
#pragma once

#include <cstdio>

#include "kalkextr/profil/qimport.h"

// Output flags.
enum {
  QIMPORT_PRINT_NEWLINES = 1,       // thin-walled sections from their extended line data
  QIMPORT_PRINT_SHEAR_CENTRE = 2,   // shear-centre distance, warping and radius values
  QIMPORT_PRINT_NO_HEADING = 4,     // the caller prints its own heading
  QIMPORT_PRINT_MM = 8              // dimensions in mm with one decimal
};

// Every marked record in list order.
void Print_Marked_Imported_Sections(FILE* file, int flags);
// Scale factor of the line-element pictures (the output list sets 1000).
int Set_QImport_Picture_Size(int factor);
void Print_Imported_Section_Lines(FILE* file, const QImportSection* record, int flags);
void Print_Imported_Section_Newlines(FILE* file, const QImportSection* record, int flags);
void Print_Imported_Section_Values(FILE* file, const QImportSection* record);
// One principal-axis arrow of a line-element picture; window is y min,
// y max, z min, z max in the section's coordinates.
void Print_Imported_Section_Axis(FILE* file, double y0, double z0, double y1, double z1,
                                 const char* label, const double window[4], double factor,
                                 double scale);
void Print_Imported_Section(FILE* file, const QImportSection* record);
void Print_Imported_Section_Mode(FILE* file, const QImportSection* record, int flags);
void Print_Marked_Imported_Sections_Simple(FILE* file);
