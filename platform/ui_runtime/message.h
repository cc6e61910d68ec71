// Message boxes: a small sheet with a title, the lines given one by one and
// an OK button (Draw_Message) or Ja / Nein (Answer_is_Yes).  Every box is
// written to the transcript: "message: title", one "line: text" per line,
// then "answer: ...".  In a script the next "answer yes|no" line answers it;
// without one (or with the input used up) the box takes its default answer.
// In a run without a window a box with OK (a report, not a question) also
// goes to standard error as one line: "<program>: line line ...".
#pragma once

#include <string>

void Init_Message();                         // starts a new box
void Set_Message_Title(const char* title);
// Symbol of the box (kind, and three values for its look); kind 2 is a
// question, 4 a waiting note; kept for the look only.
void Set_Message_Symbol(int kind, int a, int b, int c);
void Fill_Message(const char* line);         // adds one line
int Draw_Message();                          // shows the box and waits for OK; answers 1
// Draw_Message for a text its caller has written to standard error itself
// (the out-of-memory end): a run without a window does not repeat it there.
int Draw_Told_Message();
// Shows the box as a question; default_yes (1 or 0) is the answer of Enter
// and of a script without an answer.  Answers 1 for yes, 0 for no.
int Answer_is_Yes(int default_yes);
// A box of one formatted text (lines split at '\n') with OK.  The format
// comes from the program, never from user text.  Answers 1.
int PrintMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The refusal of a typed number that is not finite ("1e400", "inf", "nan"):
// a line in the transcript and a box; the field keeps its value.
void Refuse_Not_Finite_Number(const std::string& typed);
// A box that stays on the screen while a program runs, without waiting.
void Show_Message();
void Quit_Message();
