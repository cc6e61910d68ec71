// umriss_internal.h - shared steps of the shape outline sources.
#pragma once

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/profil/umriss.h"

// Clears the current thin-walled section, defines the shape's used nodes and
// all its lines in it and computes it.
void Umriss_Define_Section(const ProfilUmriss* shape);
// A piece of a line's wall contour that takes part in the outline.
bool Umriss_Piece_Used(const DWQB_OutlinePiece& piece);
