// dwqb_summary.h - derived values of a section calculation in one record
// (DWQB_ValueSummary), the plastic area-halving axes and moduli of the line
// model, and moving/turning a whole section model.
#pragma once

#include "kalkextr/dwqb/dwqb.h"

// Fills the summary from the section root, the gross values and the shear
// centre values (a null record counts as all zero; without shear centre
// values the shear centre and warping fields stay 0).  Returns 1.
int DWQB_Build_Value_Summary(DWQB_ValueSummary* summary, const DWQB_ResultNode* root,
                             const DWQB_GrossValues* gross,
                             const DWQB_ShearCentreValues* shear_centre);

// Area-halving axes y_pl, z_pl and plastic moduli W_pl_y, W_pl_z of the line
// model (lines as chords with their mean thickness), written into the
// section values of the current section.
void DWQB_Plastic_Axes(double A, double y_S, double z_S);

// The walls' own area and plastic moduli (the same chords, halving their
// own area), whatever values the builder put into the section values:
// what the plastic methods on the line model work with.
void DWQB_Line_Plastic_Values(double* A, double* W_pl_y, double* W_pl_z);

// Shift and turn of a model: every node (y, z) becomes
// R(angle) * (y + dy, z + dz).
struct DWQB_ModelShift {
  double dy, dz;
  double angle;
};

// Moves every node and rebuilds every line geometry; outlines and values are
// not updated (a calculation must follow).  Returns 1.
int DWQB_Transform_Model(const DWQB_ModelShift* shift);
