// Message boxes, built as small property sheets.
#include "platform/ui_runtime/message.h"
#include "platform/process/worker_mode.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/cp850.h"
#include "platform/own_file.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/propsheet_internal.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"

namespace {
std::string g_title;
std::vector<std::string> g_lines;
int g_symbol = 0;
int g_shown_box = -1;   // saved screen of Show_Message

void Log_Box() {
  Transcript_Line("message", g_title.c_str());
  for (const std::string& l : g_lines) Transcript_Line("line", l.c_str());
}

// Lays out the box around the screen centre; answers the sheet rectangle.
void Box_Rect(int buttons, int* x0, int* y0, int* x1, int* y1) {
  Pop_RFont(0x1000);
  int w = std::max(220, pxQTxX(g_title.c_str()) + 60);
  for (const std::string& l : g_lines) w = std::max(w, pxQTxX(l.c_str()) + 40);
  int step = RFont_Height(0x1000);
  int h = 30 + int(g_lines.size()) * step + (buttons ? 50 : 16);
  Push_RFont();
  w = std::min(w, NPIXEL_X - 8);
  h = std::min(h, NPIXEL_Y - 8);
  *x0 = NPIXEL_X / 2 - w / 2;
  *y0 = NPIXEL_Y / 2 - h / 2;
  *x1 = *x0 + w - 1;
  *y1 = *y0 + h - 1;
}

void Draw_Lines(int x0, int y0) {
  Pop_RFont(0x1000);
  int fg = pxFgc(BLACK_CI);
  int step = RFont_Height(0x1000);
  for (size_t k = 0; k < g_lines.size(); ++k)
    pxText(x0 + 20, y0 + 28 + int(k + 1) * step - 4, g_lines[k].c_str());
  pxFgc(fg);
  Push_RFont();
}

// A run without a window (a script, no input): nobody sees the box, so a
// report goes to standard error as well, as one line.
void Box_To_Stderr() {
  if (KWXUI_Source_Kind() == 2) return;
  std::string text;
  for (const std::string& l : g_lines) {
    const size_t a = l.find_first_not_of(' ');
    if (a == std::string::npos) continue;
    const size_t b = l.find_last_not_of(' ');
    if (!text.empty()) text += ' ';
    text += l.substr(a, b - a + 1);
  }
  if (!g_title.empty()) text = text.empty() ? g_title : g_title + " " + text;
  if (text.empty()) return;
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, Cp850_To_Utf8(text).c_str());
  std::fflush(stderr);
}

int Run_Box(bool question, int default_yes, bool to_stderr = true) {
  if (In_Worker_Mode()) {
    // A worker has no window of its own: the box is held back.
    Note_Worker_Output();
    return question ? (default_yes ? 1 : 0) : 1;
  }
  Log_Box();
  if (!question && to_stderr) Box_To_Stderr();
  int x0, y0, x1, y1;
  Box_Rect(1, &x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, g_title.empty() ? (question ? "Frage" : "Meldung") : g_title.c_str(),
                    4, 1);
  kwxui::Sheet* s = kwxui::Top_Sheet();
  s->is_message = true;
  int cx = (x0 + x1) / 2;
  if (question) {
    Add_Single_Button_to_PS(cx - 56, y1 - 36, 1, 1, nullptr, SYMBOLIC_YES_RASTER, 0);
    Add_Single_Button_to_PS(cx + 12, y1 - 36, 1, 2, nullptr, SYMBOLIC_NO_RASTER, 0);
    s->default_code = default_yes ? 1 : 2;
    s->break_code = 2;
  } else {
    Add_Single_Button_to_PS(cx - 22, y1 - 36, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    s->default_code = 1;
    s->break_code = 1;
  }
  int old = pxBuff(-1);
  Activate_Prop_Sheet();
  Draw_Lines(x0, y0);
  pxBuff(old);
  pxFlsh();
  int code = kwxui::Edit_Message_Sheet(*s);
  Undefine_Prop_Sheet();
  int yes = code == 1 ? 1 : 0;
  if (question) Transcript_Line("answer", yes ? "yes" : "no");
  else Transcript_Line("answer", "ok");
  g_lines.clear();
  g_title.clear();
  return question ? yes : 1;
}
}  // namespace

namespace {
void Report_Own_File(const char* text) { PrintMessage("%s", text); }

// The opener of the program's own files tells its refusals in a message box.
[[maybe_unused]] const bool g_own_file_report = (Set_Own_File_Report(Report_Own_File), true);
}  // namespace

void Init_Message() {
  g_title.clear();
  g_lines.clear();
  g_symbol = 0;
}

void Set_Message_Title(const char* title) { g_title = title ? title : ""; }
void Set_Message_Symbol(int kind, int, int, int) { g_symbol = kind; }
void Fill_Message(const char* line) { g_lines.push_back(line ? line : ""); }

int Draw_Message() { return Run_Box(false, 1); }

int Draw_Told_Message() { return Run_Box(false, 1, false); }

int Answer_is_Yes(int default_yes) { return Run_Box(true, default_yes); }

int PrintMessage(const char* format, ...) {
  char buf[4096];
  va_list ap;
  va_start(ap, format);
  if (format)
    std::vsnprintf(buf, sizeof buf, format, ap);
  else
    buf[0] = '\0';
  va_end(ap);
  Init_Message();
  std::string t = buf;
  size_t s = 0;
  for (size_t i = 0; i <= t.size(); ++i)
    if (i == t.size() || t[i] == '\n') {
      Fill_Message(t.substr(s, i - s).c_str());
      s = i + 1;
    }
  return Draw_Message();
}

void Show_Message() {
  Log_Box();
  int x0, y0, x1, y1;
  Box_Rect(0, &x0, &y0, &x1, &y1);
  if (g_shown_box >= 0) Restore_Screen_Rectangle(g_shown_box);
  g_shown_box = Save_Screen_Rectangle(x0, y0, x1 + 4, y1 + 4);
  Draw_Prop_Sheet_Box(x0, y0, x1, y1);
  Pop_RFont(0x1000);
  int fg = pxFgc(BLACK_CI);
  pxText(x0 + 10, y0 + 18, g_title.c_str());
  pxFgc(fg);
  Push_RFont();
  Draw_Lines(x0, y0);
  pxFlsh();
}

void Quit_Message() {
  if (g_shown_box >= 0) Restore_Screen_Rectangle(g_shown_box);
  g_shown_box = -1;
  pxFlsh();
}

void Refuse_Not_Finite_Number(const std::string& typed) {
  Transcript_Printf("field", "not a finite number: %s", typed.c_str());
  const std::string shown = typed.size() > 24 ? typed.substr(0, 24) + "..." : typed;
  PrintMessage("Der Wert %s\nist keine endliche Zahl;\ndas Feld beh\x84lt seinen Wert !!!", shown.c_str());
}
