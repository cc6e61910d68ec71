// Shared inside the UI runtime: the event record, the queue of the input
// source and the hooks between the sources, the sheets and the window.
#pragma once
#include <string>

namespace kwxui {

struct UIEvent {
  enum Kind {
    MouseMove, LeftDown, LeftUp, RightDown, RightUp, Wheel,
    Key,         // code
    Type,        // text: typed into the focused field of a sheet
    Press,       // text: item selector
    Choose,      // text: list selector, text2: entry selector
    Set,         // text: field selector, text2: value
    Answer,      // code: 1 yes, 0 no
    Screenshot,  // text: PNG path
    Resize,      // x, y: new size
    Close,       // the close box
    Scroll,      // text: area selector, x, y: scroll position
    Wait,        // x: milliseconds that pass without input
    Polls,       // x: keyboard polls (hitkey) that find no key before the next lines
  } kind = MouseMove;
  int x = 0, y = 0, code = 0;
  std::string text, text2;
  int line = 0;   // script line, 0 for window events
};

// The next event without taking it; waits up to timeout_ms for a window
// (0: do not wait).  Null when nothing is queued.
UIEvent* Peek_Event(int timeout_ms);
// For the loops that poll the keyboard (hitkey) and otherwise wait for an
// event: waits like Peek_Event, but keys that come meanwhile go to the key
// buffer, where the next hitkey finds them; null then as well.  A key
// typed into a window while such a loop waits is a key, not a line meant
// for a sheet.
UIEvent* Peek_Non_Key_Event(int timeout_ms);
void Take_Event();
// True when the source will never deliver another event.
bool Input_Exhausted();
void Events_Start();
void Events_Stop();
// Applies a mouse event to the mouse state.
void Apply_Mouse(const UIEvent& e);
// Lets time pass on the clock of a script run (a "wait" line).
void Advance_Script_Clock(int ms);
// Calls the program's resize handler.
void Resize_Notify(int width, int height);
// Queues a key for hitkey/getkey; takes the oldest buffered key (-1 none).
void Queue_Key(int code);
int Take_Buffered_Key();
// The script in use (its file, empty for a text, and its lines), so that a
// line that fails can be named.
void Script_Source(const std::string& path, const std::string& text);
// A script line (its number; 0, a window event, is ignored) that could not
// be carried out: named on standard error with the script's file, the line
// number, the line as written and the reason (code page 850).  The caller
// notes it in the transcript.  The run then ends with a failure status
// (KWXUI_Script_Exit_Status).  A line marked optional fails only for
// EVEN_OPTIONAL reasons (a line not understood).
void Script_Line_Failed(int line, const std::string& reason_cp850, bool even_optional = false);
// Marks a line "optional": what it names may be missing or inactive.
void Script_Line_Optional(int line);
// The script as a whole cannot be used (not readable, written for another
// screen): named on standard error, and the run fails the same way.
void Script_Failed_Before_Start(const std::string& reason_cp850);
int Script_Failures();
// The script lines still queued (none taken yet): the first one's number
// and how many there are.
void Unused_Script_Lines(int* first, int* count);
// Script parsing: appends the events of one script text; answers the number
// of lines that were not understood (each is noted in the transcript and
// named on standard error).  A "screen WxH" line sets *screen_w, *screen_h
// (when given) to the screen size the script was written for.
int Parse_Script(const std::string& text, void (*add)(const UIEvent&), int* screen_w = nullptr,
                 int* screen_h = nullptr);

// The window (window_sdl.cpp).
bool Window_Open();
void Window_Close();
bool Window_Is_Open();
// The shown screen changed in this rectangle: the window shows it with its
// next frame (at once when a frame of the display has passed since the last).
void Window_Changed(int x0, int y0, int x1, int y1);
// Shows what changed now.
void Window_Present();
// Takes the display's input into the window's queue while the program works
// (at most every 5 ms), so that clicks are counted at the time they came.
void Window_Take_Input();
// Waits up to timeout_ms for window events and queues them; answers true when one came.
bool Window_Poll(int timeout_ms, void (*add)(const UIEvent&));
void Window_Set_Title(const char* utf8);
void* Window_Handle();
void Window_Set_Min_Max(int min_w, int min_h, int max_w, int max_h);
bool Window_Pixel(int x, int y, unsigned* rgb);

// Ends the program the way the runtime does (exit handler).
[[noreturn]] void End_Program(int status);
// Counts close-box presses refused while the input was used up; the
// runtime ends the program after three of them so a script run never hangs.
void Note_Refused_Close();

}  // namespace kwxui
