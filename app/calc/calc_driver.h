// calc_driver.h - one calculation of the component: old results removed,
// the message list opened, and under the fatal-error guard the beam and its
// loads defined in the analysis core, all load cases solved and the
// envelopes built.
#pragma once

struct ClcBrel_SectionData;
struct Lastkollektiv;

// The shell's only entry; nonzero on success.
int Run_Calculation();
// When the component cannot be calculated (a beam without length, no load
// at all), tells the user why in a message box and answers 1; else 0.  A
// beam whose sections lack their values is told at the calculation.
int Explain_Calculation_Impossible();
// Deletes the work files that a calculation, a print or a save leaves only
// when it was cut off (check input, protocols, side files and result-point
// files of the check run, the temporary files of the lists).
void Remove_Interrupted_Calculation_Files();
// Calculate_System under the guard; 0 after a fatal error.
int Run_Calculation_Guarded();
// At an end of the program in the middle of a calculation (a signal): the
// calculation is cut off as on a lack of memory (its protocols are not
// written, its work files go).  Nothing without a calculation under way.
void End_Calculation_Under_Way();

// What Calculate_System asks of the driver.
int Setup_Beam_Engine();
int Solve_All();
void Finish_Calculation();
// Node-stiffness callback of the element: the support's stiffness, then the
// element's own completion of the node.
int Node_Stiffness_Hook(const ClcBrel_SectionData* element, double* vector, double* matrix);
// 1 for the second-order analysis types 12, 212 and 998.
int Is_Second_Order_Type(int type);
// Load collectives of second-order checks: the member and the support
// result block (result kind 3, one case per collective) and their filling.
int Create_LoadCollective_Blocks(int collectives);
void Forget_LoadCollective_Blocks();
int Calc_LoadCollective_Results();
int LoadCollective_Callback(Lastkollektiv* collective, void* user);
// The internal forces of every load case of the last solution at the
// result points, moved from the reference axis to each cross-section's
// centroid and shear centre and turned into its principal axes; 1 when
// done, 0 when the core has no point results.
int Adjust_Point_Results();
// On: the section values of the result points are worked out at the next
// adjustment and kept for the later ones (the load collectives of one
// calculation, solved one after the other); off: let go, worked out anew.
void Keep_Point_Section_Values(int on);
// Installs the driver's callbacks in the calculation of the load model.
void Install_Calculation_Hooks();
