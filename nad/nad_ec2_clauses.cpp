// The EN 1992 clause switches (see nad_ec2_clauses.h).
#include "nad/nad_ec2_clauses.h"

#include <initializer_list>

#include "nad/nad_programs.h"

namespace {

int g_clauses[NAD_EC2_CLAUSE_COUNT];

void on(std::initializer_list<int> switches) {
    for (int n : switches) g_clauses[n] = 1;
}

}  // namespace

void Select_NAD_EC2_Clauses() {
    for (int& c : g_clauses) c = 0;
    if (NAD_Display_Uses_Rules()) {
        for (int n = 0; n < NAD_EC2_CLAUSE_COUNT; ++n) g_clauses[n] = Is_NAD_Rule_Shown(2, n) ? 1 : 0;
        if (!g_clauses[30] && !g_clauses[31]) g_clauses[30] = 1;
        return;
    }
    // Programs that give a part mask instead of rule strings.
    switch (Select_NAD_Display_Program()) {
        case 32: on({0, 1, 2, 3, 4, 6, 7, 10, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 27, 29, 30}); break;
        case 33:
        case 84: on({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 24, 25, 27, 28, 30}); break;
        case 50:
        case 54: on({0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 24, 25, 26, 27, 28, 29, 30, 31}); break;
        case 56: on({0, 1, 2, 3, 4, 10, 14, 18, 24, 26, 30}); break;
        case 58: on({0, 2, 3, 4, 6, 10, 14, 18, 21, 24, 30}); break;
        case 94: on({0, 1, 2, 3, 4, 8, 18, 25, 26, 30}); break;
        case 103: on({0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 25, 26, 30}); break;
        case 104: on({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 30}); break;
        case 105: on({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 26, 30}); break;
        case 114: on({0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 31}); break;
        case 115: on({0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31}); break;
        case 121: on({0, 1, 2, 3, 4, 10, 14, 17, 18, 21, 24, 30}); break;
        case 220: on({0, 1, 2, 3, 4, 9, 10, 14, 17, 18, 21, 24, 25, 30}); break;
        case 242: on({0, 1, 2, 3, 4, 10, 11, 12, 14, 17, 18, 21, 24, 25, 30}); break;
        default: on({0, 2, 30}); break;
    }
}

int Get_NAD_EC2_Clause(int n) { return n >= 0 && n < NAD_EC2_CLAUSE_COUNT ? g_clauses[n] : 0; }
