// Display groups of the EN 1995 page and tables: which parameter groups the
// running program uses (see nad_ec5.h).
#include "nad/nad_ec5.h"
#include "nad/nad_programs.h"

namespace {

int g_display[NAD_EC5_GROUP_COUNT];

}  // namespace

void Set_NAD_EC5_Display_Flags() {
    for (int& f : g_display) f = 1;
    if (NAD_Display_Uses_Rules()) {
        for (int g = 0; g < NAD_EC5_GROUP_COUNT; ++g) g_display[g] = Is_NAD_Rule_Shown(5, g);
        return;
    }
    const int program = Select_NAD_Display_Program();
    if (Get_NAD_All_Rules_Flag()) return;
    if (program == 220 || program == 242) {
        g_display[NAD_EC5_GROUP_CLAUSES] = 0;
        g_display[NAD_EC5_GROUP_TORSION] = program == 242 ? 1 : 0;
    } else if (program >= 73 && program <= 76) {
        for (int g = 0; g < NAD_EC5_GROUP_COUNT; ++g) g_display[g] = g == NAD_EC5_GROUP_CLAUSES ? 1 : 0;
    }
}

int Get_NAD_EC5_Display_Flag(int group) {
    return group >= 0 && group < NAD_EC5_GROUP_COUNT ? g_display[group] : 0;
}
