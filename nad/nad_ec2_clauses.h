// Which EN 1992 clauses the annex sheet and the output tables show: 33
// switches from the display options of the running program.
#pragma once

constexpr int NAD_EC2_CLAUSE_COUNT = 33;

// Sets every switch.
void Select_NAD_EC2_Clauses();
// Switch n (0 outside 0..32).
int Get_NAD_EC2_Clause(int n);
