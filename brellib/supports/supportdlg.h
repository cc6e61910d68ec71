// supportdlg.h - the support dialog: the restraints of one node's support
// (rigid, spring with its constant, or free, for the three displacements,
// the three rotations and warping) and its eccentricity and rotation about
// the system axis; also used for several supports at once.
#pragma once

struct Support;

// What the caller tells the dialog about the node.
struct SupportEditContext {
    double x;        // beam coordinate of the node, m
    int number;      // node number; 0 when several supports are edited at once
    int options;     // always 2: the geometry fields are shown
};

// Restraint value and the state a row of the dialog shows for it:
// 1 rigid (a negative value), 2 spring (a positive one), 3 free (0).
int Support_Restraint_State(double value);
// The stored value of a row: -1 rigid, the magnitude of the field for a
// spring, 0 free.
double Support_Restraint_Value(int state, double field);

// Answers 1 when the values were applied, 0 when cancelled and -1 when the
// user asked to delete the support.  title null: "Punktlager".
int Edit_Support(const char *title, Support *support, const SupportEditContext *context);
