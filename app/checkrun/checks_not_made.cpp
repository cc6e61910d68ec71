// checks_not_made.cpp - the record of the checks the check runs of the last
// calculation did not make, or not make whole.
#include "app/checkrun/checks_not_made.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct NotMade {
    int run;
    int check;
    bool partly;
    std::string reason;
};

std::vector<NotMade> g_not_made;

const char* reason_of(int run, int check, bool partly)
{
    for (const NotMade& n : g_not_made)
        if (n.run == run && n.check == check && n.partly == partly) return n.reason.c_str();
    return nullptr;
}

// A check not made at all is not also partly made.
void note(int run, int check, bool partly, const char* reason)
{
    if (reason_of(run, check, false)) return;
    if (reason_of(run, check, true)) {
        if (partly) return;
        std::erase_if(g_not_made, [&](const NotMade& n) { return n.run == run && n.check == check; });
    }
    g_not_made.push_back({run, check, partly, reason && *reason ? reason : "Fehler beim Berechnen der Nachweisergebnisse"});
}

}  // namespace

void Forget_Checks_Not_Made() { g_not_made.clear(); }

void Note_Check_Not_Made(int run, int check, const char* reason) { note(run, check, false, reason); }

const char* Check_Not_Made_Reason(int run, int check) { return reason_of(run, check, false); }

void Note_Check_Partly_Not_Made(int run, int check, const char* reason) { note(run, check, true, reason); }

const char* Check_Partly_Not_Made_Reason(int run, int check) { return reason_of(run, check, true); }

const char* Any_Check_Not_Made_Reason(int check)
{
    for (const NotMade& n : g_not_made)
        if (n.check == check) return n.reason.c_str();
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

std::string Checks_Not_Made_Summary(const std::vector<Check_Not_Made_Entry>& entries, int total)
{
    if (entries.empty()) return "";
    const int n = int(entries.size());
    if (total < n) total = n;
    std::string line = std::to_string(n) + " von " + std::to_string(total) +
                       (total == 1 ? " Nachweis" : " Nachweisen") + " nicht gef\x81hrt: ";
    for (int i = 0; i < n; ++i) {
        const Check_Not_Made_Entry& e = entries[size_t(i)];
        if (i) line += "; ";
        line += "Nachweis " + std::to_string(e.number) + " \xAE" + e.name + "\xAF (" + e.reason + ")";
    }
    return line;
}
