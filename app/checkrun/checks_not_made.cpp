// checks_not_made.cpp - the record of the checks the check runs of the last
// calculation did not make.
#include "app/checkrun/checks_not_made.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct NotMade {
    int run;
    int check;
    std::string reason;
};

std::vector<NotMade> g_not_made;

}  // namespace

void Forget_Checks_Not_Made() { g_not_made.clear(); }

void Note_Check_Not_Made(int run, int check, const char* reason)
{
    if (Check_Not_Made_Reason(run, check)) return;
    g_not_made.push_back({run, check, reason && *reason ? reason : "Fehler beim Berechnen der Nachweisergebnisse"});
}

const char* Check_Not_Made_Reason(int run, int check)
{
    for (const NotMade& n : g_not_made)
        if (n.run == run && n.check == check) return n.reason.c_str();
    return nullptr;
}

int First_Check_Not_Made(int run)
{
    for (const NotMade& n : g_not_made)
        if (n.run == run) return n.check;
    return 0;
}

const char* Check_Not_Made_Line(const char* reason, char* buffer, int size)
{
    if (!buffer || size <= 0) return buffer;
    std::snprintf(buffer, size_t(size), "Nachweis nicht gef\x81hrt: %s", reason ? reason : "");
    return buffer;
}
