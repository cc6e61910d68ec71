// texteditor.cpp - the editing loop of a view area's text editor item: the
// cursor and its bar, the gauges, moving by characters and lines, the
// selection by dragging, the keys, the clipboard and the special-character
// menu.  Module state: the editor being edited (none outside the loop).
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/menu.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/shortedit.h"
#include "ui/viewarea.h"

namespace {

View_Area_Text_Editor *g_current = nullptr;

int extent(View_Area_Text_Editor *e, const char *s, int n) {
  if (n <= 0) return 0;
  if (e->font == 0) return 8 * n - 3;
  return Text_Pixel_Width(s, n);
}

char *text_end(View_Area_Text_Editor *e) { return e->text + e->length; }

// The last place the cursor may stand: before the closing character of the
// text (a closing line feed stays last); at the end of a text without one.
char *cursor_limit(View_Area_Text_Editor *e) {
  if (e->length == 0) return e->text;
  return e->text[e->length - 1] == '\n' ? e->text + e->length - 1 : e->text + e->length;
}

void layout(View_Area_Text_Editor *e) { Layout_Text_Editor(e->item, e->x0, e->y0, e->x1, e->y1); }

int line_of(View_Area_Text_Editor *e, const char *p) {
  for (int i = 0; i + 1 < e->line_entries; ++i)
    if (p >= e->lines[i] && p < e->lines[i + 1]) return i;
  return std::max(0, e->line_entries - 2);
}

// The last character of display line i (where End puts the cursor).
char *line_last(View_Area_Text_Editor *e, int i) {
  if (i + 1 >= e->line_entries) return cursor_limit(e);
  char *end = e->lines[i + 1];
  char *last = end > e->lines[i] ? end - 1 : end;
  return std::min(last, cursor_limit(e));
}

void bar(View_Area_Text_Editor *e, int colour) {
  if (!e->cursor_x) return;
  pxFgc(colour);
  pxLine(e->cursor_x, e->cursor_y - 10, e->cursor_x, e->cursor_y + 4);
}

void erase_bar(View_Area_Text_Editor *e) {
  bar(e, e->background);
  e->cursor_x = 0;
  pxFlsh();
}

void draw_cursor(View_Area_Text_Editor *e) {
  erase_bar(e);
  const int i = line_of(e, e->cursor);
  if (i < e->first_line || i > e->first_line + e->visible_lines) return;
  Pop_RFont(e->font);
  const char *start = e->lines[i];
  const int n = int(e->cursor - start);
  e->cursor_x = n == 0 ? e->x0 + 7 : e->x0 + 7 + extent(e, start, n) + 2;
  Push_RFont();
  e->cursor_y = e->y0 + 16 + 14 * (i - e->first_line);
  bar(e, Nearest_RGB_Color(0, 0, 255));
  pxFlsh();
}

void draw_gauges(View_Area_Text_Editor *e) {
  const double fraction = e->max_length > 0 ? double(e->length) / e->max_length : 0.0;
  pxFgc(e->background);
  pxRect(e->x0 + 2, e->y1 - 3, e->x1 - 4, e->y1 - 2);
  pxRect(e->x1 - 3, e->y0 + 2, e->x1 - 2, e->y1 - 2);
  pxFgc(Nearest_RGB_Color(255, 140, 140));
  pxRect(e->x0 + 2, e->y1 - 3, e->x0 + 2 + int(fraction * (e->x1 - e->x0 - 7)), e->y1 - 2);
  if (e->visible_lines < e->line_entries && e->line_entries > 1) {
    const int h = e->y1 - e->y0 - 4;
    pxFgc(Nearest_RGB_Color(88, 199, 143));
    pxRect(e->x1 - 3, e->y0 + 2 + h * e->first_line / (e->line_entries - 1), e->x1 - 2,
           e->y0 + 2 + h * (e->first_line + e->visible_lines + 1) / (e->line_entries - 1));
  }
  pxFlsh();
}

void keep_visible(View_Area_Text_Editor *e) {
  const int i = line_of(e, e->cursor);
  int first = e->first_line;
  if (i < first) first = i;
  if (first < i - e->visible_lines) first = i - e->visible_lines;
  if (first != e->first_line) {
    e->first_line = first;
    layout(e);
  }
}

void clamp_cursor(View_Area_Text_Editor *e) {
  if (e->cursor < e->text) e->cursor = e->text;
  if (e->cursor > cursor_limit(e)) e->cursor = cursor_limit(e);
}

void drop_selection(View_Area_Text_Editor *e) { e->sel_start = e->sel_end = nullptr; }

bool has_selection(const View_Area_Text_Editor *e) { return e->sel_start && e->sel_end && e->sel_start != e->sel_end; }

void after_change(View_Area_Text_Editor *e) {
  layout(e);
  keep_visible(e);
  draw_cursor(e);
}

void cursor_from_mouse(View_Area_Text_Editor *e, int mx, int my) {
  int line = (my - e->y0 - 7) / 14 + e->first_line;
  if (my - e->y0 - 7 < 0) line = e->first_line - 1;
  line = std::max(line, 0);
  if (line >= e->line_entries - 1) {
    e->cursor = cursor_limit(e);
    return;
  }
  char *start = e->lines[line];
  char *last = line_last(e, line);
  if (last <= start) {
    e->cursor = start;
    return;
  }
  Pop_RFont(e->font);
  char *best = start;
  int best_d = std::abs(mx - (e->x0 + 7));
  for (char *p = start + 1; p <= last; ++p) {
    const int d = std::abs(mx - (e->x0 + 7 + extent(e, start, int(p - start))));
    if (d < best_d) best = p, best_d = d;
  }
  Push_RFont();
  e->cursor = best;
}

void move_cursor(View_Area_Text_Editor *e, int chars, int lines) {
  drop_selection(e);
  erase_bar(e);
  e->cursor += chars;
  clamp_cursor(e);
  if (lines != 0) {
    const int i = line_of(e, e->cursor);
    const int last_line = e->line_entries - 2;
    if (!((lines < 0 && i == 0) || (lines > 0 && i >= last_line))) {
      Pop_RFont(e->font);
      const int column = extent(e, e->lines[i], int(e->cursor - e->lines[i]));
      const int target = std::clamp(i + lines, 0, std::max(0, last_line));
      char *start = e->lines[target];
      char *last = line_last(e, target);
      char *p = start;
      while (p < last && extent(e, start, int(p - start)) < column) ++p;
      e->cursor = p;
      Push_RFont();
    }
  }
  clamp_cursor(e);
  keep_visible(e);
  draw_cursor(e);
}

void delete_selection(View_Area_Text_Editor *e) {
  char *a = std::min(e->sel_start, e->sel_end), *b = std::max(e->sel_start, e->sel_end);
  const size_t tail = size_t(text_end(e) - b);
  std::memmove(a, b, tail);
  std::memset(a + tail, 0, size_t(b - a));
  e->cursor = a;
  drop_selection(e);
  e->length = int(std::strlen(e->text));
  clamp_cursor(e);
  after_change(e);
}

void delete_at(View_Area_Text_Editor *e, char *p) {
  std::memmove(p, p + 1, size_t(text_end(e) - p));
  --e->length;
}

void insert_char(View_Area_Text_Editor *e, int c) {
  if (e->length >= e->max_length) return;
  std::memmove(e->cursor + 1, e->cursor, size_t(text_end(e) - e->cursor) + 1);
  *e->cursor = char(c == 13 ? 10 : c);
  ++e->cursor;
  ++e->length;
}

void copy_selection(View_Area_Text_Editor *e) {
  if (!has_selection(e)) return;
  char *a = std::min(e->sel_start, e->sel_end), *b = std::max(e->sel_start, e->sel_end);
  KWXSetClipboardText(std::string(a, size_t(b - a)).c_str());
}

void special_character(void *data) {
  auto *e = static_cast<View_Area_Text_Editor *>(data);
  const int c = Get_UserSelected_SpecialCharacter();
  if (!c) return;
  if (has_selection(e)) delete_selection(e);
  insert_char(e, c);
}

void handle_key(View_Area_Text_Editor *e, int key) {
  switch (key) {
    case 1:  // Ctrl+A
      if (e->length == 0) break;
      e->sel_start = e->text;
      e->sel_end = cursor_limit(e);
      erase_bar(e);
      e->cursor = e->sel_end;
      after_change(e);
      return;
    case 3:
      copy_selection(e);
      return;
    case 24:
      copy_selection(e);
      if (has_selection(e)) delete_selection(e);
      return;
    case 8:
      erase_bar(e);
      if (has_selection(e)) {
        delete_selection(e);
      } else if (e->cursor > e->text) {
        --e->cursor;
        delete_at(e, e->cursor);
        after_change(e);
      }
      return;
    case 339:
      erase_bar(e);
      if (has_selection(e)) {
        delete_selection(e);
      } else if (e->cursor < text_end(e) - 1) {
        delete_at(e, e->cursor);
        after_change(e);
      }
      return;
    case 22: {
      erase_bar(e);
      if (has_selection(e)) delete_selection(e);
      char buffer[5001];
      const int n = KWXGetClipboardText(buffer, sizeof buffer);
      for (int i = 0; i < n && e->length < e->max_length; ++i) insert_char(e, static_cast<unsigned char>(buffer[i]));
      after_change(e);
      return;
    }
    case 327:
    case 335: {
      drop_selection(e);
      erase_bar(e);
      const int i = line_of(e, e->cursor);
      e->cursor = key == 327 ? e->lines[i] : line_last(e, i);
      after_change(e);
      return;
    }
    case 375:
    case 373:
      drop_selection(e);
      erase_bar(e);
      e->cursor = key == 375 ? e->text : cursor_limit(e);
      after_change(e);
      return;
    case 328: move_cursor(e, 0, -1); return;
    case 336: move_cursor(e, 0, 1); return;
    case 329: move_cursor(e, 0, -e->visible_lines); return;
    case 337: move_cursor(e, 0, e->visible_lines); return;
    case 331: move_cursor(e, -1, 0); return;
    case 333: move_cursor(e, 1, 0); return;
    default:
      break;
  }
  if (key == 13 || (key >= 32 && key <= 255)) {
    // At the limit a selection typed over goes, and the character with it.
    const bool room = e->length < e->max_length;
    erase_bar(e);
    if (has_selection(e)) delete_selection(e);
    if (room) insert_char(e, key);
    after_change(e);
    return;
  }
  layout(e);
  draw_cursor(e);
}

void press_inside(View_Area_Text_Editor *e) {
  erase_bar(e);
  drop_selection(e);
  cursor_from_mouse(e, M_XPOS, M_YPOS);
  clamp_cursor(e);
  char *anchor = e->cursor;
  const int px = M_XPOS, py = M_YPOS;
  bool drag = false;
  layout(e);
  draw_cursor(e);
  while (M_LEFT) {
    const int msg = GetKWXMessage(KWX_MSG_MOUSE_MOVE | KWX_MSG_LEFT_UP);
    if (msg == KWX_MSG_TIMER && KWXUI_Source_Kind() != 2) {
      M_LEFT = 0;
      break;
    }
    if (std::abs(M_XPOS - px) > 5 || std::abs(M_YPOS - py) > 5) drag = true;
    if (!drag) continue;
    if (M_YPOS >= e->y1 && e->first_line + e->visible_lines < e->line_entries - 2) {
      ++e->first_line;
      KWXSleep(50);
    } else if (M_YPOS <= e->y0 && e->first_line > 0) {
      --e->first_line;
      KWXSleep(50);
    }
    layout(e);
    cursor_from_mouse(e, M_XPOS, M_YPOS);
    clamp_cursor(e);
    e->sel_start = std::min(anchor, e->cursor);
    e->sel_end = std::max(anchor, e->cursor);
    layout(e);
    draw_cursor(e);
  }
  if (!drag || !has_selection(e)) drop_selection(e);
  layout(e);
  draw_cursor(e);
}

}  // namespace

int Text_Pixel_Width(const char *text, int n) {
  if (!text || n <= 0) return 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  pxQTxX(text, n, &x0, &y0, &x1, &y1);
  return x1 - x0;
}

int Text_Editor_Text_Extent(const char *text, int n) {
  if (g_current && g_current->font == 0) return n > 0 ? 8 * n - 3 : 0;
  return Text_Pixel_Width(text, n);
}

int Run_Text_Editor_Item(int area, View_Area_Item *item) {
  Scrollable_View_Area *a = Get_View_Area(area);
  if (!a || !item || item->type != VIEW_ITEM_TEXT_EDITOR || !item->data2 || !item->text) return 0;
  auto *e = static_cast<View_Area_Text_Editor *>(item->data2);
  int dx = 0, dy = 0, sx = 0, sy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
  const int ox = dx + a->x0, oy = dy + a->y0;
  e->x0 = ox + item->x0 - sx, e->y0 = oy + item->y0 - sy;
  e->x1 = ox + item->x1 - sx, e->y1 = oy + item->y1 - sy;
  e->background = item->extra;
  e->text_colour = item->colour;
  e->text = item->text;
  e->length = int(std::strlen(e->text));
  e->cursor_x = 0;
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(std::max(ox, e->x0), std::max(oy, e->y0), std::min(dx + a->x1, e->x1), std::min(dy + a->y1, e->y1));
  g_current = e;
  Pop_RFont(e->font);
  layout(e);
  cursor_from_mouse(e, M_XPOS, M_YPOS);
  clamp_cursor(e);
  draw_cursor(e);
  draw_gauges(e);
  MEN_TEXT_t special = {"Sonderzeichen", 1, nullptr, "_SPEC", e, &special_character};
  MEN_HEAD_t menu = {1, 13, 0, 0, 0, &special};
  // Left and right presses, keys and the wheel; a press outside ends editing.
  const int mask = KWX_MSG_LEFT_DOWN | KWX_MSG_RIGHT_DOWN | KWX_MSG_KEY | KWX_MSG_WHEEL;
  for (;;) {
    const int msg = GetKWXMessage(mask);
    if (msg == KWX_MSG_TIMER) {
      // A script line meant for a sheet (or the end of the input) leaves the box.
      if (KWXUI_Source_Kind() != 2) break;
      continue;
    }
    if (msg == KWX_MSG_WHEEL) {
      const int steps = M_SCROLL;
      M_SCROLL = 0;
      if (steps < 0 && e->first_line + e->visible_lines < e->line_entries - 2) {
        ++e->first_line;
        move_cursor(e, 0, 1);
        layout(e);
        draw_cursor(e);
      } else if (steps > 0 && e->first_line > 0) {
        --e->first_line;
        move_cursor(e, 0, -1);
        layout(e);
        draw_cursor(e);
      }
    } else if (msg == KWX_MSG_LEFT_DOWN) {
      if (M_XPOS < e->x0 || M_XPOS > e->x1 || M_YPOS < e->y0 || M_YPOS > e->y1) break;
      press_inside(e);
    } else if (msg == KWX_MSG_RIGHT_DOWN) {
      M_RIGHT = 0;
      Menue_Manager(&menu);
      after_change(e);
    } else if (msg == KWX_MSG_KEY) {
      const int key = getkey();
      if (key >= 0) handle_key(e, key);
    }
    draw_gauges(e);
  }
  erase_bar(e);
  e->first_line = 0;
  drop_selection(e);
  layout(e);
  Push_RFont();
  pxView(vx0, vy0, vx1, vy1);
  pxFlsh();
  g_current = nullptr;
  return 0;
}
