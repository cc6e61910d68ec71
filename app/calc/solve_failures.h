// solve_failures.h - the solutions of one calculation that solved nothing
// (a singular or unstable system, no convergence): the load collectives of
// second-order checks one by one and the load cases together.  A calculation
// with any of them ends the program with a failure status and names them
// on standard error in one line; the calculation log shows each as before.
#pragma once

// Starts the count of a calculation.
void Begin_Solve_Tally();
// The solution just made (the core's status), of a load collective or of
// the load cases.
void Tally_Collective_Solution();
void Tally_Loadcase_Solution();
// A collective a worker solved (it hands over only a solution without any
// message), and one whose solution stopped without a status of its own.
void Tally_Collective_Solved();
void Tally_Collective_Unsolved();
// When a solution failed: the line on standard error (how many of how many
// collectives, the load cases, the first message) and the failure noted for
// the program's status; 1 then, else 0.
int Report_Solve_Failures();
