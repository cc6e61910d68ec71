// Input of the UI runtime: the mouse and key state that callers poll, the
// message loop calls, timers, the window handlers, and the choice of the
// input source.
//
// Input comes from one of three sources, chosen when graphics mode starts:
//  - a script, when the setting KWX_UI_SCRIPT names a file (language in
//    platform/ui_runtime/README.md); when it is used up the runtime presses
//    the window's close box;
//  - an SDL2 window, when there is a display and no script;
//  - neither: the runtime behaves as with an empty script.
#pragma once

// Mouse state, filled by Get_Mouse_Event and the message calls.
extern int M_XPOS, M_YPOS;      // position in screen pixels
extern int M_LEFT, M_RIGHT;     // 1 while the button is down
extern int M_SCROLL;            // wheel steps not yet handled (positive = away from the user)
extern int DOUBLE_CLICK;        // 1 when the last left press was the second of a double click

// Takes the next waiting mouse event (when one waits) and fills the mouse
// state; answers 1 when an event was taken, 0 when the state is unchanged.
int Get_Mouse_Event();

// Keys (codes as the program expects them: characters and 8, 9, 13, 27 as
// themselves, Ctrl+letter 1..26, extended keys 256 + scan code: 315 F1 ...
// 324 F10, 327 Home, 328 Up, 329 Page Up, 331 Left, 333 Right, 335 End,
// 336 Down, 337 Page Down, 338 Ins, 339 Del, 371 Ctrl+Left, 372 Ctrl+Right,
// 373 Ctrl+End, 375 Ctrl+Home).
int hitkey();      // the waiting key, -1 when none waits
int getkey();      // takes the waiting key (waits for one in a window); -1 when the input is used up
int getkeymask();  // modifier keys of the last input: 1 shift, 2 ctrl, 4 alt

// Message loop.  Bits answered by GetKWXMessage:
constexpr int KWX_MSG_MOUSE_MOVE = 0x001;
constexpr int KWX_MSG_LEFT_DOWN = 0x002;
constexpr int KWX_MSG_LEFT_UP = 0x004;
constexpr int KWX_MSG_RIGHT_DOWN = 0x008;
constexpr int KWX_MSG_RIGHT_UP = 0x010;
constexpr int KWX_MSG_KEY = 0x020;
constexpr int KWX_MSG_TIMER = 0x040;
constexpr int KWX_MSG_CLOSE = 0x080;
constexpr int KWX_MSG_RESIZE = 0x100;
constexpr int KWX_MSG_WHEEL = 0x200;
// Starts an own message loop of a caller (drops waiting mouse moves).
void InitKWXMessage();
// Waits for the next message whose bit is in mask (all bits for 0) and
// answers its bit; with nothing queued (or when the timer runs out in a
// window) it answers KWX_MSG_TIMER, so polling loops end.  A key is only
// reported; hitkey/getkey take it.
int GetKWXMessage(int mask = 0);
// Timer interval of GetKWXMessage in a window in ms (0: default 100);
// answers the previous setting.
int KWXSetTimer(int ms);
// The runtime's clock in milliseconds: real time in a window; in a script
// run only the time that "wait" lines let pass, so that resting the mouse
// (tooltips, popups that close after a while) goes the same on every run.
long KWXClock_Ms();
void KWXSleep(int ms);

// Mouse pointer.
int msVisi(int mode);                 // -1 hides, 0 shows; answers the previous mode
int msStat(int* x, int* y);           // position; answers the buttons (1 left, 2 right)
void msStCu(int x, int y);            // moves the pointer
void msShCu();                        // shows the pointer
void msHdCu();                        // hides the pointer
int setMouseCursor(int shape);        // 0 arrow, 6 busy, others as given; answers the previous
void Init_Mouse_Move_Restriction(int x0, int y0, int x1, int y1);
void Push_Mouse_Move_Restriction(int x0, int y0, int x1, int y1);
void Pop_Mouse_Move_Restriction();

// Window handlers and frame.
void KWXSetSizeFct(void (*on_resize)(int width, int height));
// The close handler answers 0x8000 to let the window close (the runtime then
// ends the program with exit status 0), anything else to keep it.
void KWXSetCloseFct(int (*on_close)());
// Limits of the window size (-1: no upper limit); no effect without a window.
void KWXSetMinMaxSize(int min_w, int min_h, int max_w, int max_h);
void KWXSetFrameTitle(const char* title);
const char* KWXGetFrameTitle();
void* KWXFrameHandle();   // the window's handle, null without a window

// Nonzero when the input source will deliver nothing more (script used up, no source).
int KWXUI_Input_Used_Up();
// Input source in use: 0 none, 1 script, 2 window.
int KWXUI_Source_Kind();
// For tests and batch runs: use a script file or a script text instead of
// KWX_UI_SCRIPT (takes effect at once, the old source is dropped).
void KWXUI_Use_Script_File(const char* path);
void KWXUI_Use_Script_Text(const char* text);
// Opens the SDL2 window as the input source (answers 0 when it cannot).
int KWXUI_Use_Window();
// Reads a pixel of what the window shows (0xRRGGBB); 0 without a window.
int KWXUI_Window_Pixel(int x, int y, unsigned* rgb);
// How the runtime ends the program (close box accepted, script exhausted
// with the close refused); default std::exit.  Tests put their own in.
void KWXUI_Set_Exit_Handler(void (*handler)(int status));
// The program's word on the status the runtime ends it with: the filter gets
// the runtime's status and answers the one the program ends with (e.g. a
// failure the program noted on a 0).  Null: the runtime's status.
void KWXUI_Set_Exit_Status_Filter(int (*filter)(int status));
// Presses the close box: calls the close handler; when it answers 0x8000
// the program ends.  Answers the handler's answer (0x8000 without handler).
int KWXUI_Press_Close_Box();

// Whether the program asked for the mouse wheel (0 at start).  The runtime
// delivers wheel events either way; the setting is kept for callers that ask.
void Set_MouseWheel_Activity(int on);
int MouseWheel_Activity();
