// solve_failures.cpp - the count of the failed solutions of one calculation
// and its line on standard error.
#include "app/calc/solve_failures.h"

#include <cstdio>
#include <string>

#include "brelcalc/clcbrel.h"
#include "kwxlib/msglist.h"
#include "platform/cp850.h"

namespace {

struct Tally {
    int collectives = 0;
    int failed_collectives = 0;
    bool loadcases_failed = false;
    std::string first;  // the first failure's message (CP850)
};

Tally g_tally;

// Whether the core's last solution failed; the first message is kept.
bool Last_Solution_Failed()
{
    ClcBrel_Status status{};
    ClcBrel_Get_Status(&status);
    if (!ClcBrel_Status_Failed(&status)) return false;
    if (g_tally.first.empty()) {
        char text[300];
        g_tally.first = ClcBrel_Status_Text(&status, text, int(sizeof text));
    }
    return true;
}

}  // namespace

void Begin_Solve_Tally() { g_tally = Tally{}; }

void Tally_Collective_Solution()
{
    ++g_tally.collectives;
    if (Last_Solution_Failed()) ++g_tally.failed_collectives;
}

void Tally_Collective_Solved() { ++g_tally.collectives; }

void Tally_Collective_Unsolved()
{
    ++g_tally.collectives;
    ++g_tally.failed_collectives;
}

void Tally_Loadcase_Solution()
{
    if (Last_Solution_Failed()) g_tally.loadcases_failed = true;
}

int Report_Solve_Failures()
{
    const Tally& t = g_tally;
    if (t.failed_collectives == 0 && !t.loadcases_failed) return 0;
    char collectives[80] = "";
    if (t.collectives > 0)
        std::snprintf(collectives, sizeof collectives, " %d von %d Lastkollektiven nicht l\x94sbar%s",
                      t.failed_collectives, t.collectives, t.loadcases_failed ? "," : "");
    char line[600];
    std::snprintf(line, sizeof line, "Berechnung fehlgeschlagen:%s%s%s%s", collectives,
                  t.loadcases_failed ? " die Lastf\x84lle nicht l\x94sbar" : "", t.first.empty() ? "" : "; erste Meldung: ",
                  t.first.c_str());
    std::fprintf(stderr, "brel: %s\n", Cp850_To_Utf8(line).c_str());
    std::fflush(stderr);
    Note_Calculation_Failure();
    return 1;
}
