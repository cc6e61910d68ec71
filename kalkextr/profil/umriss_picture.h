// umriss_picture.h - pictures of shape outlines in output lists (sketch
// command lines only; the caller writes the surrounding graphics block).
#pragma once

#include <cstdio>

#include "kalkextr/profil/umriss.h"

// Fill colour, edge colour, the value of the leading "  4" line and of the
// " 20" line; they stay until the next call (initially 79 133 162, 0 0 0,
// 2, 0).
void Set_Umriss_Picture_Style(int fill_red, int fill_green, int fill_blue, int outline_red,
                              int outline_green, int outline_blue, int pen_value,
                              int header_fill_value);
// Computes the shape's outline and writes its picture into the box
// (x0, y0) - (x1, y1); nothing for a null file or shape or an outline
// without extent.
void Write_Umriss_Picture(FILE* file, ProfilUmriss* shape, double x0, double y0, double x1,
                          double y1);
// The picture of a profile-database profile by name (round bars included).
void Write_Profil_Picture(FILE* file, const char* name, double x0, double y0, double x1,
                          double y1);

// Whether the edge from outline point j to the next of line l is drawn: not
// when one of its points lies exactly on a node of the line with degree > 1.
bool Umriss_Edge_Visible(const ProfilUmriss* u, const UmrissLinie* l, int j);
