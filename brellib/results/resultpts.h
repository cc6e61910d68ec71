// resultpts.h - between the analysis engine's result points and the beam's
// sections: the section that a result point lies in with its place there,
// and the result point nearest to a beam coordinate inside a section.  One
// pair of helpers for each family of result points: the points along the
// members, the points with a boundary condition (supports) and the points
// with a spring condition.
#pragma once

struct BeamSection;

// The section of result point i (null when there is none: no results, i out
// of range, or no section holds the point's engine section); outputs, each
// may be null: the point's coordinate (m), its relative position in the
// section and the section's 0-based place in the list.
BeamSection *Member_Result_Point_Section(int i, double *x, double *rel, int *ordinal);
BeamSection *Node_Result_Point_Section(int i, double *x, double *rel, int *ordinal);
BeamSection *Spring_Result_Point_Section(int i, double *x, double *rel, int *ordinal);

// The index of the result point of the section nearest to x (limited to the
// section), -1 when there is none; outputs: the point's coordinate and its
// relative position in the section.
int Member_Result_Point_Index(const BeamSection *section, double x, double *px, double *rel);
int Node_Result_Point_Index(const BeamSection *section, double x, double *px, double *rel);
int Spring_Result_Point_Index(const BeamSection *section, double x, double *px, double *rel);
