// In-place number and text editors, the clipboard and the special-character
// choice of the UI runtime.
#include "platform/ui_runtime/shortedit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/events_internal.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"
#include "platform/text_trim.h"

int LAST_SHEET_EDIT_KEY = 0;

namespace {

std::string g_clipboard;
int g_scroll_length = 0;

void draw_field(int x, int y, int width, const std::string& text) {
  const int old = pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(x, y, x + width, y + 17);
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  pxFrame(x, y, x + width, y + 17);
  pxText(x + 3, y + 13, text.c_str());
  pxFgc(old);
  pxFlsh();
}

// The edit loop shared by both editors.  Answers the result and leaves the
// final text in *text; *changed tells whether anything was entered.
int run_edit(int x, int y, int width, std::string* text, size_t limit, bool* changed) {
  using kwxui::UIEvent;
  LAST_SHEET_EDIT_KEY = 0;
  bool first = true;
  *changed = false;
  draw_field(x, y, width, *text);
  for (;;) {
    int key = hitkey();
    if (key == -1) {
      UIEvent* e = kwxui::Peek_Non_Key_Event(KWXUI_Source_Kind() == 2 ? 100 : 0);
      if (!e) {
        if (kwxui::Input_Exhausted()) return 0;
        continue;
      }
      if (e->kind == UIEvent::Type) {
        *text = e->text.substr(0, limit);
        *changed = true;
        kwxui::Take_Event();
        LAST_SHEET_EDIT_KEY = 13;
        return 1;
      }
      if (e->kind == UIEvent::MouseMove || e->kind == UIEvent::LeftUp || e->kind == UIEvent::RightUp) {
        // Moving the pointer or letting a button go (the release of the
        // click that opened the field, however late it comes) is no click.
        kwxui::Apply_Mouse(*e);
        kwxui::Take_Event();
        continue;
      }
      return 0;  // a click or a line meant for a sheet ends the edit
    }
    getkey();
    switch (key) {
      case 13:
      case 9:
        LAST_SHEET_EDIT_KEY = key;
        return 1;
      case 27:
        *changed = false;
        LAST_SHEET_EDIT_KEY = 27;
        return 0;
      case 328:
      case 336:
        LAST_SHEET_EDIT_KEY = key;
        return 0;
      case 8:
        if (first) text->clear();
        else if (!text->empty()) text->pop_back();
        first = false;
        *changed = true;
        break;
      default:
        if (key >= 32 && key < 256) {
          if (first) text->clear();
          first = false;
          if (text->size() < limit) *text += char(key);
          *changed = true;
        }
        break;
    }
    draw_field(x, y, width, *text);
  }
}

std::string trimmed(const std::string& s) { return kwxtrim::Trim_Chars(s, " "); }

}  // namespace

int Short_Edit_Float(int x, int y, const char* format, double* value) {
  if (!value) return 0;
  char shown[128];
  std::snprintf(shown, sizeof shown, format && *format ? format : "%g", *value);
  std::string text = trimmed(shown);
  const int width = std::max(40, pxQTxX(shown) + 8);
  bool changed = false;
  const int r = run_edit(x, y, width, &text, 60, &changed);
  if (!changed) return r;
  std::string t = trimmed(text);
  std::replace(t.begin(), t.end(), ',', '.');
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (t.empty() || end == t.c_str() || (end && *end)) {
    Transcript_Printf("field", "not a number: %s", text.c_str());
    return r;
  }
  if (!std::isfinite(v)) {
    // Refused as typed: the field is drawn again with the value it keeps.
    draw_field(x, y, width, trimmed(shown));
    Refuse_Not_Finite_Number(text);
    return r;
  }
  *value = v;
  return r;
}

void Set_Short_Edit_Text_Scrollmode(int max_length) { g_scroll_length = max_length > 0 ? max_length : 0; }

int Short_Edit_Text(int x, int y, char* buffer, int width, int flags) {
  (void)flags;
  if (!buffer) return 0;
  const size_t limit = size_t(g_scroll_length > width ? g_scroll_length : std::max(width, 0));
  g_scroll_length = 0;
  std::string text = buffer;
  const int pixels = std::max(40, width * (RFont_Metrics(0).advance + 1) + 8);
  bool changed = false;
  const int r = run_edit(x, y, pixels, &text, limit, &changed);
  if (changed) {
    const size_t n = std::min(text.size(), limit);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
  }
  return r;
}

void KWXSetClipboardText(const char* text) { g_clipboard = text ? text : ""; }

int KWXGetClipboardText(char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  const size_t n = std::min(g_clipboard.size(), size_t(size - 1));
  std::memcpy(buffer, g_clipboard.data(), n);
  buffer[n] = 0;
  return int(n);
}

int Get_UserSelected_SpecialCharacter() {
  const int key = hitkey();
  if (key >= 32 && key < 256) {
    getkey();
    return key;
  }
  return 0;
}
