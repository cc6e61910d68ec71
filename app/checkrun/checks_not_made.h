// checks_not_made.h - the checks of the last calculation that the member or
// the support check run could not make, or not make whole, with the reason
// in the user's words: the output list and the check protocol name them
// where their results would stand, and take nothing of another check
// there.  Emptied when a calculation starts.
#pragma once

#include <string>
#include <vector>

struct Nachweis;

// Run kinds, as the object kinds of the result blocks: 1 the member run
// (beam points), 2 the support run (support nodes).
void Forget_Checks_Not_Made();
void Note_Check_Not_Made(int run, int check, const char* reason);
// The reason, or null when the run made the check.  (A check made at some
// points only has its results there: this names only the checks not made
// at all.)
const char* Check_Not_Made_Reason(int run, int check);
// A check that the run made at some of its points only, or made without
// one of its partial checks at some points: its results stand where it
// was made, and no verdict of it reads "erfüllt".
void Note_Check_Partly_Not_Made(int run, int check, const char* reason);
const char* Check_Partly_Not_Made_Reason(int run, int check);
// The reason of either kind from either run, or null.
const char* Any_Check_Not_Made_Reason(int check);
// The number of the first check the run did not make, or not make whole,
// or 0.
int First_Check_Not_Made(int run);
// The line that stands in place of the results: "Nachweis nicht geführt:
// <reason>" (CP850), into buffer; answers buffer.
const char* Check_Not_Made_Line(const char* reason, char* buffer, int size);

// One check of the component that a calculation did not make, or not make
// whole.
struct Check_Not_Made_Entry {
    int number;
    std::string name;
    std::string reason;
};
// The line that names them, "<n> von <total> Nachweisen nicht geführt:
// Nachweis <number> «<name>» (<reason>); ..." (CP850); empty for none.
std::string Checks_Not_Made_Summary(const std::vector<Check_Not_Made_Entry>& entries, int total);
