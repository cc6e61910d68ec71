// checks_not_made.h - the checks of the last calculation that the member or
// the support check run could not make, or not make whole, with the reason
// in the user's words: the output list and the check protocol name them
// where their results would stand, and take nothing of another check
// there.  Emptied when a calculation starts.
#pragma once

struct Nachweis;

// Run kinds, as the object kinds of the result blocks: 1 the member run
// (beam points), 2 the support run (support nodes).
void Forget_Checks_Not_Made();
void Note_Check_Not_Made(int run, int check, const char* reason);
// The reason, or null when the run made the check.
const char* Check_Not_Made_Reason(int run, int check);
// The number of the first check the run did not make, or 0.
int First_Check_Not_Made(int run);
// The line that stands in place of the results: "Nachweis nicht geführt:
// <reason>" (CP850), into buffer; answers buffer.
const char* Check_Not_Made_Line(const char* reason, char* buffer, int size);
