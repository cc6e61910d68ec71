// Input state and the event queue of the UI runtime.
#include "platform/ui_runtime/events.h"

#include <poll.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "platform/cp850.h"
#include "platform/input_read.h"
#include "platform/ui_runtime/events_internal.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/script_status.h"
#include "platform/ui_runtime/signal_end.h"
#include "platform/ui_runtime/transcript.h"
#include "platform/ui_runtime/pixel_box.h"

int M_XPOS = 0, M_YPOS = 0, M_LEFT = 0, M_RIGHT = 0, M_SCROLL = 0, DOUBLE_CLICK = 0;

namespace kwxui {
namespace {

enum SourceKind { kNone = 0, kScript = 1, kWindow = 2 };
SourceKind g_source = kNone;
bool g_source_chosen = false;
std::deque<UIEvent> g_queue;
std::deque<int> g_keys;
int g_keymask = 0;
int g_timer_ms = 0;
long g_script_clock_ms = 0;
int g_visible = 0;
int g_cursor = 0;
int g_refused_closes = 0;
void (*g_on_resize)(int, int) = nullptr;
int (*g_on_close)() = nullptr;
void (*g_exit)(int) = nullptr;
int (*g_exit_status)(int) = nullptr;
std::string g_title;
std::vector<PixelBox> g_restrict;

int g_unused_first = 0, g_unused_count = 0;  // script lines left when the input stopped

void Add(const UIEvent& e) { g_queue.push_back(e); }

void Count_Unused_Lines(int* first, int* count) {
  *first = 0;
  *count = 0;
  int last = 0;
  for (const UIEvent& e : g_queue) {
    if (e.line <= 0 || e.line == last) continue;  // a line may give several events
    last = e.line;
    if (!*first) *first = e.line;
    ++*count;
  }
}

// Window events join the one queued before them where only the sum counts:
// mouse moves keep the last position, wheel steps add up, so that a burst of
// either is handled as one step of the program.  A resize that changes
// nothing is left out.
void Add_Window_Event(const UIEvent& e) {
  if (e.kind == UIEvent::Resize) {
    // The screen takes a new size only when the program takes the resize
    // from the queue, so a resize changes nothing when it is to the size
    // the screen will have once the resizes waiting before it are taken.
    // Measured against the screen's size alone, a resize there and back
    // that both came before the program looked would end at the first.
    int w = NPIXEL_X, h = NPIXEL_Y;
    for (auto it = g_queue.rbegin(); it != g_queue.rend(); ++it)
      if (it->kind == UIEvent::Resize) {
        w = it->x;
        h = it->y;
        break;
      }
    if (e.x == w && e.y == h) return;
    g_queue.push_back(e);
    return;
  }
  if (!g_queue.empty() && g_queue.back().kind == e.kind) {
    UIEvent& last = g_queue.back();
    if (e.kind == UIEvent::MouseMove) {
      last.x = e.x;
      last.y = e.y;
      return;
    }
    if (e.kind == UIEvent::Wheel) {
      last.code += e.code;
      return;
    }
  }
  g_queue.push_back(e);
}

void Load_Script_Text(const std::string& text, const std::string& path = std::string()) {
  g_queue.clear();
  g_keys.clear();
  Script_Source(path, text);
  g_unused_first = g_unused_count = 0;
  int want_w = 0, want_h = 0;
  Parse_Script(text, &Add, &want_w, &want_h);
  // A script whose positions were written for another screen would click
  // beside what it means: the run is refused before anything happens.
  if (want_w > 0 && (want_w != NPIXEL_X || want_h != NPIXEL_Y)) {
    Transcript_Printf("script", "written for a screen of %dx%d, this one is %dx%d", want_w, want_h, NPIXEL_X,
                      NPIXEL_Y);
    char reason[160];
    std::snprintf(reason, sizeof reason,
                  "geschrieben f\x81r einen Bildschirm von %dx%d Pixeln, dieser hat %dx%d (KWX_SCREEN)", want_w,
                  want_h, NPIXEL_X, NPIXEL_Y);
    Script_Failed_Before_Start(reason);
    End_Program(KWXUI_SCRIPT_FAILED_STATUS);
  }
  g_source = kScript;
  g_source_chosen = true;
}

// The script is read as the start reads its input file: only a regular
// file within the bound, opened without waiting (a pipe, a device such as a
// link to /dev/zero, or a folder is named instead).  Null when it was read,
// else the reason (code page 850).
const char* Read_Script_File(const char* path, std::string* text) {
  InputKind kind = InputKind::Unreadable;
  FILE* in = Open_Input_File(path, &kind);
  if (!in) {
    KWXUI_End_On_Signal();
    return kind == InputKind::Missing || kind == InputKind::Unreadable ? "kann nicht gelesen werden"
                                                                       : Input_Kind_Text(kind);
  }
  char buffer[65536];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text->append(buffer, n);
  const bool cut = std::ferror(in) != 0;
  std::fclose(in);
  KWXUI_End_On_Signal();
  return cut ? Input_Kind_Text(InputKind::Interrupted) : nullptr;
}

// Nobody would answer the program: the run ends before it starts.
[[noreturn]] void Script_Refused(const char* path, const std::string& reason_cp850) {
  Transcript_Printf("script", "cannot read %s", path);
  Script_Source(path, std::string());
  Script_Failed_Before_Start(reason_cp850);
  g_source = kScript;
  End_Program(KWXUI_SCRIPT_FAILED_STATUS);
}

void Choose_Source() {
  if (g_source_chosen) return;
  g_source_chosen = true;
  // A transcript file that is no file (a pipe nobody reads would hold the
  // program at its first line) ends the run as well, before it starts.
  if (const char* refused = Transcript_Setting_Refused()) {
    std::fprintf(stderr, "%s: Protokolldatei %s (KWX_UI_LOG) %s\n", program_invocation_short_name,
                 std::getenv("KWX_UI_LOG"), Cp850_To_Utf8(refused).c_str());
    std::fflush(stderr);
    End_Program(KWXUI_SCRIPT_FAILED_STATUS);
  }
  const char* script = std::getenv("KWX_UI_SCRIPT");
  if (script && *script) {
    std::string text;
    if (const char* why = Read_Script_File(script, &text))
      Script_Refused(script, std::string(why) + " (KWX_UI_SCRIPT)");
    Load_Script_Text(text, script);
    return;
  }
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (((display && *display) || (wayland && *wayland)) && Window_Open()) {
    g_source = kWindow;
    return;
  }
  g_source = kNone;
}

void Clamp_Mouse() {
  if (g_restrict.empty()) return;
  const PixelBox& b = g_restrict.back();
  if (M_XPOS < b.x0) M_XPOS = b.x0;
  if (M_XPOS > b.x1) M_XPOS = b.x1;
  if (M_YPOS < b.y0) M_YPOS = b.y0;
  if (M_YPOS > b.y1) M_YPOS = b.y1;
}

// Moves keys at the head of the queue into the key buffer, so that hitkey
// sees them.  Typed field texts stay for the sheet that takes them.
void Pull_Keys() {
  for (;;) {
    UIEvent* e = Peek_Event(0);
    if (!e || e->kind != UIEvent::Key) return;
    Queue_Key(e->code);
    Take_Event();
  }
}

// A script line meant for a sheet (or the end of the script) means that
// the pointer has left whatever a polling caller watches, so its loop ends.
void Pointer_Away() {
  if (g_source == kWindow) return;
  M_XPOS = M_YPOS = -1;
  M_LEFT = M_RIGHT = 0;
}

}  // namespace

UIEvent* Peek_Event(int timeout_ms) {
  // Every loop that takes input comes here: a signal ends the program at
  // the next look, whatever sheet or question is open.
  KWXUI_End_On_Signal();
  Choose_Source();
  if (!g_queue.empty()) return &g_queue.front();
  if (g_source == kWindow) {
    Window_Poll(timeout_ms, &Add_Window_Event);
    KWXUI_End_On_Signal();
    if (!g_queue.empty()) return &g_queue.front();
  }
  return nullptr;
}

UIEvent* Peek_Non_Key_Event(int timeout_ms) {
  if (!Peek_Event(timeout_ms)) return nullptr;
  Pull_Keys();
  return g_keys.empty() ? Peek_Event(0) : nullptr;
}

void Take_Event() {
  if (!g_queue.empty()) g_queue.pop_front();
}

bool Input_Exhausted() {
  Choose_Source();
  return g_source != kWindow && g_queue.empty() && g_keys.empty();
}

void Events_Start() { Choose_Source(); }

void Events_Stop() {
  if (g_source == kScript) Count_Unused_Lines(&g_unused_first, &g_unused_count);
  if (g_source == kWindow) Window_Close();
  g_source = kNone;
  g_source_chosen = false;
  g_queue.clear();
  g_keys.clear();
}

void Apply_Mouse(const UIEvent& e) {
  switch (e.kind) {
    case UIEvent::MouseMove: M_XPOS = e.x; M_YPOS = e.y; break;
    case UIEvent::LeftDown: M_XPOS = e.x; M_YPOS = e.y; M_LEFT = 1; DOUBLE_CLICK = e.code >= 2; break;
    case UIEvent::LeftUp: M_XPOS = e.x; M_YPOS = e.y; M_LEFT = 0; break;
    case UIEvent::RightDown: M_XPOS = e.x; M_YPOS = e.y; M_RIGHT = 1; break;
    case UIEvent::RightUp: M_XPOS = e.x; M_YPOS = e.y; M_RIGHT = 0; break;
    case UIEvent::Wheel: M_SCROLL += e.code; break;
    default: return;
  }
  Clamp_Mouse();
}

void Queue_Key(int code) { g_keys.push_back(code); }

int Take_Buffered_Key() {
  if (g_keys.empty()) return -1;
  int k = g_keys.front();
  g_keys.pop_front();
  return k;
}

void Resize_Notify(int width, int height) {
  if (g_on_resize) g_on_resize(width, height);
}

[[noreturn]] void End_Program(int status) {
  if (g_exit_status) status = g_exit_status(status);
  status = KWXUI_Script_Exit_Status(status);
  Transcript_Printf("end", "exit status %d", status);
  if (g_exit) g_exit(status);
  Transcript_Close();
  std::exit(status);
}

void Note_Refused_Close() {
  if (!Input_Exhausted()) return;
  if (++g_refused_closes >= 3) {
    Transcript_Line("script", "input used up and the close box refused three times");
    End_Program(3);
  }
}

}  // namespace kwxui

using namespace kwxui;

int Get_Mouse_Event() {
  UIEvent* e = Peek_Event(0);
  if (e) {
    switch (e->kind) {
      case UIEvent::MouseMove: case UIEvent::LeftDown: case UIEvent::LeftUp:
      case UIEvent::RightDown: case UIEvent::RightUp: case UIEvent::Wheel: {
        UIEvent copy = *e;
        Take_Event();
        Apply_Mouse(copy);
        return 1;
      }
      default: break;
    }
  }
  // With the input used up no button stays held, so drag loops end.
  if (Input_Exhausted() && (M_LEFT || M_RIGHT)) {
    M_LEFT = M_RIGHT = 0;
    return 1;
  }
  return 0;
}

int hitkey() {
  if (g_keys.empty()) {
    // A working program part that polls the keyboard uses up a "polls"
    // line one poll at a time before it sees the keys behind it.
    UIEvent* e = Peek_Event(0);
    if (e && e->kind == UIEvent::Polls) {
      if (e->x > 0) {
        --e->x;
        return -1;
      }
      Take_Event();
    }
    Pull_Keys();
  }
  return g_keys.empty() ? -1 : g_keys.front();
}

int getkey() {
  for (int spins = 0; g_keys.empty(); ++spins) {
    Pull_Keys();
    if (!g_keys.empty()) break;
    if (g_source != kWindow) return -1;
    if (!Peek_Event(100)) continue;
    UIEvent* e = Peek_Event(0);
    if (e && e->kind != UIEvent::Key) {
      // Something else comes first: a mouse event is applied, a close box pressed.
      UIEvent copy = *e;
      Take_Event();
      if (copy.kind == UIEvent::Close) KWXUI_Press_Close_Box();
      else Apply_Mouse(copy);
    }
  }
  int k = g_keys.front();
  g_keys.pop_front();
  return k;
}

int getkeymask() { return g_keymask; }

void InitKWXMessage() {
  while (!g_queue.empty() && g_queue.front().kind == UIEvent::MouseMove) {
    Apply_Mouse(g_queue.front());
    g_queue.pop_front();
  }
}

int GetKWXMessage(int mask) {
  if (mask == 0) mask = ~0;
  int wait = g_timer_ms > 0 ? g_timer_ms : 100;
  for (int rounds = 0; rounds < 10000; ++rounds) {
    Pull_Keys();
    if (!g_keys.empty() && (mask & KWX_MSG_KEY)) return KWX_MSG_KEY;
    UIEvent* e = Peek_Event(g_source == kWindow ? wait : 0);
    if (!e) {
      Pointer_Away();
      return KWX_MSG_TIMER;
    }
    UIEvent copy = *e;
    int bit = 0;
    switch (copy.kind) {
      case UIEvent::MouseMove: bit = KWX_MSG_MOUSE_MOVE; break;
      case UIEvent::LeftDown: bit = KWX_MSG_LEFT_DOWN; break;
      case UIEvent::LeftUp: bit = KWX_MSG_LEFT_UP; break;
      case UIEvent::RightDown: bit = KWX_MSG_RIGHT_DOWN; break;
      case UIEvent::RightUp: bit = KWX_MSG_RIGHT_UP; break;
      case UIEvent::Wheel: bit = KWX_MSG_WHEEL; break;
      case UIEvent::Screenshot:
        Take_Event();
        Transcript_Printf("screenshot", "%s", copy.text.c_str());
        Screen_Save_PNG(copy.text.c_str());
        continue;
      case UIEvent::Resize:
        Take_Event();
        Screen_Resize(copy.x, copy.y);
        Resize_Notify(copy.x, copy.y);
        if (mask & KWX_MSG_RESIZE) return KWX_MSG_RESIZE;
        continue;
      case UIEvent::Close:
        Take_Event();
        KWXUI_Press_Close_Box();
        if (mask & KWX_MSG_CLOSE) return KWX_MSG_CLOSE;
        continue;
      case UIEvent::Wait:
        // the time passes while the mouse rests where it is
        Take_Event();
        Advance_Script_Clock(copy.x);
        return KWX_MSG_TIMER;
      case UIEvent::Polls:
        // no working part polled for keys: the line has nothing left to do
        Take_Event();
        continue;
      default:
        // Sheet-level script events wait for the sheet that takes them.
        Pointer_Away();
        return KWX_MSG_TIMER;
    }
    Take_Event();
    Apply_Mouse(copy);
    if (mask & bit) return bit;
  }
  return KWX_MSG_TIMER;
}

void kwxui::Advance_Script_Clock(int ms) { g_script_clock_ms += ms; }

long KWXClock_Ms() {
  if (g_source == kWindow) {
    static const auto start = std::chrono::steady_clock::now();
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
  }
  return g_script_clock_ms;
}

int KWXSetTimer(int ms) {
  int old = g_timer_ms;
  g_timer_ms = ms < 0 ? 0 : ms;
  return old;
}

void KWXSleep(int ms) {
  if (ms <= 0) return;
  // A script run waits only briefly: time matters to a person watching, and
  // to a polling caller only while a started program runs.
  if (g_source != kWindow && ms > 10) ms = 10;
  // The wait ends early when a signal arrives.
  KWXUI_End_On_Signal();
  const int fd = KWXUI_Signal_Fd();
  if (fd >= 0) {
    pollfd p{fd, POLLIN, 0};
    ::poll(&p, 1, ms);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
  KWXUI_End_On_Signal();
}

int msVisi(int mode) {
  int old = g_visible;
  g_visible = mode < 0 ? -1 : 0;
  return old;
}

int msStat(int* x, int* y) {
  Get_Mouse_Event();
  if (x) *x = M_XPOS;
  if (y) *y = M_YPOS;
  return (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

void msStCu(int x, int y) {
  M_XPOS = x;
  M_YPOS = y;
  Clamp_Mouse();
}

void msShCu() { g_visible = 0; }
void msHdCu() { g_visible = -1; }

int setMouseCursor(int shape) {
  int old = g_cursor;
  g_cursor = shape;
  return old;
}

void Init_Mouse_Move_Restriction(int x0, int y0, int x1, int y1) {
  g_restrict.clear();
  g_restrict.push_back({x0, y0, x1, y1});
}
void Push_Mouse_Move_Restriction(int x0, int y0, int x1, int y1) { g_restrict.push_back({x0, y0, x1, y1}); }
void Pop_Mouse_Move_Restriction() {
  if (g_restrict.size() > 1) g_restrict.pop_back();
}

void KWXSetSizeFct(void (*on_resize)(int, int)) { g_on_resize = on_resize; }
void KWXSetCloseFct(int (*on_close)()) { g_on_close = on_close; }
void KWXSetMinMaxSize(int min_w, int min_h, int max_w, int max_h) {
  Window_Set_Min_Max(min_w, min_h, max_w, max_h);
}

void KWXSetFrameTitle(const char* title) {
  g_title = title ? title : "";
  Transcript_Line("title", g_title.c_str());
  if (Window_Is_Open()) Window_Set_Title(Cp850_To_Utf8(g_title).c_str());
}
const char* KWXGetFrameTitle() { return g_title.c_str(); }
void* KWXFrameHandle() { return Window_Handle(); }

int KWXUI_Input_Used_Up() { return Input_Exhausted() ? 1 : 0; }

namespace kwxui {
void Unused_Script_Lines(int* first, int* count) {
  if (g_queue.empty()) {
    // the program's end stopped the input: what was left then
    *first = g_unused_first;
    *count = g_unused_count;
    return;
  }
  Count_Unused_Lines(first, count);
}
}  // namespace kwxui

int KWXUI_Source_Kind() {
  Choose_Source();
  return int(g_source);
}

void KWXUI_Use_Script_File(const char* path) {
  if (g_source == kWindow) Window_Close();
  std::string text;
  const char* why = Read_Script_File(path ? path : "", &text);
  if (why) text.clear();
  Load_Script_Text(text, path ? path : "");
  if (why) Script_Failed_Before_Start(why);
  g_refused_closes = 0;
}

void KWXUI_Use_Script_Text(const char* text) {
  if (g_source == kWindow) Window_Close();
  Load_Script_Text(text ? text : "");
  g_refused_closes = 0;
}

int KWXUI_Use_Window() {
  g_queue.clear();
  g_keys.clear();
  g_source_chosen = true;
  if (Window_Open()) {
    g_source = kWindow;
    return 1;
  }
  g_source = kNone;
  return 0;
}

int KWXUI_Window_Pixel(int x, int y, unsigned* rgb) { return Window_Pixel(x, y, rgb) ? 1 : 0; }

void KWXUI_Set_Exit_Handler(void (*handler)(int)) { g_exit = handler; }

void KWXUI_Set_Exit_Status_Filter(int (*filter)(int)) { g_exit_status = filter; }

int KWXUI_Press_Close_Box() {
  Transcript_Line("close", "close box pressed");
  int answer = g_on_close ? g_on_close() : 0x8000;
  if (answer == 0x8000) {
    Transcript_Line("close", "accepted");
    End_Program(0);
  }
  Transcript_Line("close", "refused");
  Note_Refused_Close();
  return answer;
}

namespace {
int g_wheel = 0;
}
void Set_MouseWheel_Activity(int on) { g_wheel = on ? 1 : 0; }
int MouseWheel_Activity() { return g_wheel; }
