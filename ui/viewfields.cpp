// viewfields.cpp - editing the fields of a view area: the hit widths of
// number, text, choice and picture choice fields, the edit of one field and
// the chain to the next enabled field (scrolled into view), and the popup
// lists of the choice fields.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/events_internal.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/picture.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/shortedit.h"
#include "platform/ui_runtime/transcript.h"
#include "ui/viewarea.h"

namespace {

bool enabled(const View_Area_Item *item) { return !item->enabled_ptr || *item->enabled_ptr != 0; }

bool is_field(const View_Area_Item *item) {
  return item->type == VIEW_ITEM_NUMBER_FIELD || item->type == VIEW_ITEM_TEXT_FIELD ||
         item->type == VIEW_ITEM_CHOICE_FIELD || item->type == VIEW_ITEM_PICTURE_CHOICE;
}

int letter_x_width(int font) {
  Pop_RFont(font);
  const int w = pxQTxX("X");
  Push_RFont();
  return w;
}

int formatted_width(const View_Area_Item *item) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, item->text ? item->text : "%g", item->number_ptr ? *item->number_ptr : 0.0);
  std::string s = buffer;
  if (int(s.size()) > item->param && item->param >= 0) s.resize(size_t(item->param));
  Pop_RFont(item->font);
  const int w = pxQTxX(s.c_str());
  Push_RFont();
  return w;
}

// Width of a field for the chain's scrolling.
int chain_width(const View_Area_Item *item) {
  switch (item->type) {
    case VIEW_ITEM_TEXT_FIELD: return item->y1 * (letter_x_width(item->font) + 1);
    case VIEW_ITEM_NUMBER_FIELD: { int w = formatted_width(item); return w + (w & 1) + 2; }
    case VIEW_ITEM_CHOICE_FIELD: return item->param + 18;
    default: return item->x1 + 20;
  }
}

// Lets the button go: in a window the release comes as a message; a
// script's release is its next line when it is one (a key or a line meant
// for the sheet means the button is up already).
void wait_release() {
  using kwxui::UIEvent;
  while (M_LEFT) {
    if (KWXUI_Source_Kind() == 2) {
      GetKWXMessage(KWX_MSG_LEFT_UP);
      continue;
    }
    UIEvent *e = kwxui::Peek_Event(0);
    if (e && (e->kind == UIEvent::LeftUp || e->kind == UIEvent::MouseMove)) {
      UIEvent ev = *e;
      kwxui::Take_Event();
      kwxui::Apply_Mouse(ev);
      continue;
    }
    M_LEFT = 0;
  }
}

// Drops the keys that were waiting before the click.  A script's keys are
// the input meant for the field and stay.
void drop_keys() {
  if (KWXUI_Source_Kind() != 2) return;
  while (hitkey() != -1) getkey();
}

void redraw(const Scrollable_View_Area *a) {
  if (a->activity == 1) Change_Activity_PS(a->handle, 1);
}

// Edits one field at screen position (x, y); answers the editor's result.
int edit_one(View_Area_Item *item, int x, int y) {
  int r = 0;
  switch (item->type) {
    case VIEW_ITEM_NUMBER_FIELD:
      r = Short_Edit_Float(x - 7, y - 13, item->text, item->number_ptr);
      if (item->change_callback) item->change_callback(item, *item->number_ptr);
      break;
    case VIEW_ITEM_TEXT_FIELD: {
      std::vector<char> work(size_t(std::max(item->param, 0)) + 2, 0);
      std::strncpy(work.data(), item->text, work.size() - 1);
      if (item->param > item->y1) Set_Short_Edit_Text_Scrollmode(item->param);
      r = Short_Edit_Text(x - 7, y - 13, work.data(), item->y1, 0);
      std::strncpy(item->text, work.data(), size_t(std::max(item->param, 0)));
      item->text[std::max(item->param, 0)] = 0;
      break;
    }
    case VIEW_ITEM_CHOICE_FIELD:
      r = Run_Text_Choice_Popup(x, y, item);
      if (item->change_callback) item->change_callback(item, *item->value_ptr);
      break;
    case VIEW_ITEM_PICTURE_CHOICE:
      r = Run_Picture_Choice_Popup(0, NPIXEL_Y - 1, x, y, item);
      if (item->change_callback) item->change_callback(item, *item->value_ptr);
      break;
    default:
      break;
  }
  M_XPOS = x;
  M_YPOS = y - 8;
  return r;
}

}  // namespace

int View_Area_Field_Hit(const Scrollable_View_Area *a, const View_Area_Item *item, int x, int y, int mx, int my,
                        int sy) {
  if (!is_field(item) || !enabled(item)) return 0;
  if (item->type == VIEW_ITEM_PICTURE_CHOICE)
    return mx >= x && mx <= x + item->x1 + 20 && my >= y && my <= y + item->y1 + 5;
  const int frame_h = a->y1 - a->y0;
  if (item->y0 - sy < 12 || item->y0 - sy + 2 >= frame_h) return 0;
  int w = 0;
  if (item->type == VIEW_ITEM_NUMBER_FIELD) w = formatted_width(item);
  else if (item->type == VIEW_ITEM_TEXT_FIELD) w = item->y1 * (letter_x_width(item->font) + 1);
  else w = item->param + 18;
  return mx >= x - 6 && mx <= x + w + 6 && my >= y - 13 && my <= y + 5;
}

int Edit_View_Area_Field(int area, View_Area_Item *item) {
  Scrollable_View_Area *a = Get_View_Area(area);
  if (!a || !item) return 0;
  int dx = 0, dy = 0, sx = 0, sy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
  const int ox = dx + a->x0, oy = dy + a->y0;
  // Keys typed before the click are dropped; those typed while the button
  // is held are meant for the field and stay.
  drop_keys();
  wait_release();
  int r = edit_one(item, ox + item->x0 - sx, oy + item->y0 - sy);
  for (;;) {
    redraw(a);
    if (r == 0) return 1;
    View_Area_Item *next = item->next;
    while (next && !(is_field(next) && enabled(next))) next = next->next;
    if (!next) return 1;
    item = next;
    // Scroll the next field into view.
    const int W = a->x1 - a->x0, H = a->y1 - a->y0;
    const int w = chain_width(item);
    int nx = sx, ny = sy;
    if (item->y0 - ny < 13) ny = item->y0 - 13;
    if (item->x0 - nx < 9) nx = item->x0 - 9;
    if (item->x0 + w + 5 - nx >= W) nx = item->x0 + w + 6 - W;
    if (item->y0 - ny + 4 >= H) ny = item->y0 + 5 - H;
    nx = std::max(nx, 0), ny = std::max(ny, 0);
    if (nx != sx || ny != sy) {
      a->scroll_x = nx, a->scroll_y = ny;
      Show_View_Area(area);
      Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
    }
    r = edit_one(item, ox + item->x0 - sx, oy + item->y0 - sy);
  }
}

// --- popup lists -------------------------------------------------------------------------------

namespace {

struct Popup {
  int x0, y0, x1, y1;
  int pitch, visible, count, first, current;
};

void draw_popup(const Popup &p, const View_Area_Item *item, bool pictures) {
  const int bg = Nearest_RGB_Color(235, 255, 255);
  const int sel = Nearest_RGB_Color(0, 80, 150);
  pxFgc(bg);
  pxRect(p.x0, p.y0, p.x1, p.y1);
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  pxSULn(0xAAAA);
  pxSLn(1);
  pxFrame(p.x0, p.y0, p.x1, p.y1);
  pxSLn(0);
  const auto *entries = static_cast<const View_Area_Choice *>(item->entries);
  const int right = p.visible < p.count ? p.x1 - 15 : p.x1;
  for (int k = 0; k < p.visible && p.first + k < p.count; ++k) {
    const int i = p.first + k;
    const int top = p.y0 + 3 + k * p.pitch;
    if (pictures) {
      if (i == p.current) {
        pxFgc(Nearest_RGB_Color(255, 255, 255));
        pxRect(p.x0 + 2, top, right - 2, top + p.pitch - 2);
        pxFgc(sel);
        pxFrame(p.x0 + 2, top, right - 2, top + p.pitch - 2);
        pxFrame(p.x0 + 3, top + 1, right - 3, top + p.pitch - 3);
      }
      pxDrawPartialTransparentDIB(item->text, 0, i * item->y1, item->x1 - 1, (i + 1) * item->y1 - 1, p.x0 + 8,
                                  top + 2, p.x0 + 8 + item->x1 - 1, top + 2 + item->y1 - 1, 201, -1, 255, 255, 255);
      continue;
    }
    if (i == p.current) {
      pxFgc(sel);
      pxRect(p.x0 + 2, top, right - 2, top + p.pitch - 1);
    }
    pxFgc(i == p.current ? bg : entries[i].colour);
    Pop_RFont(item->font);
    pxText(p.x0 + 7, top + 10, entries[i].text ? entries[i].text : "");
    Push_RFont();
  }
  if (p.visible < p.count) {
    const int track_top = p.y0 + 16, track_bottom = p.y1 - 16;
    pxFgc(Nearest_RGB_Color(201, 237, 237));
    pxRect(p.x1 - 15, track_top, p.x1 - 1, track_bottom);
    const int track = track_bottom - track_top;
    const int thumb = std::max(6, p.visible * (p.y1 - p.y0 - 32) / p.count);
    const int pos = (p.count - p.visible) > 0
                        ? int(double(p.first) * (track - thumb) / (p.count - p.visible) + 0.5) : 0;
    pxFgc(sel);
    pxRect(p.x1 - 13, track_top + pos, p.x1 - 3, track_top + pos + thumb);
  }
  pxFlsh();
}

void keep_visible(Popup &p) {
  if (p.current < p.first) p.first = p.current;
  if (p.current >= p.first + p.visible) p.first = p.current - p.visible + 1;
  p.first = std::clamp(p.first, 0, std::max(0, p.count - p.visible));
}

// The event loop of an open popup; answers 1 for Enter, 0 otherwise.
int run_popup(Popup &p, View_Area_Item *item, bool pictures) {
  using kwxui::UIEvent;
  const auto *entries = static_cast<const View_Area_Choice *>(item->entries);
  const int saved = Save_Screen_Rectangle(p.x0, p.y0, p.x1, p.y1);
  const int mx = M_XPOS, my = M_YPOS;
  int result = 0;
  draw_popup(p, item, pictures);
  for (;;) {
    const int key = hitkey();
    if (key != -1) {
      getkey();
      if (key == 328 || key == 336) {
        p.current = std::clamp(p.current + (key == 336 ? 1 : -1), 0, p.count - 1);
        keep_visible(p);
        draw_popup(p, item, pictures);
        continue;
      }
      if (key == 13) {
        *item->value_ptr = p.current;
        result = 1;
      }
      break;
    }
    UIEvent *e = kwxui::Peek_Non_Key_Event(KWXUI_Source_Kind() == 2 ? 100 : 0);
    if (!e) {
      if (kwxui::Input_Exhausted()) break;
      continue;
    }
    if (e->kind == UIEvent::Press && !pictures) {
      // A script names the entry: chosen as with the mouse.
      int found = -1;
      for (int i = 0; i < p.count; ++i)
        if (entries[i].text && KWXUI_Same_Label(entries[i].text, e->text.c_str())) found = i;
      if (found < 0 && e->text.size() > 1 && e->text[0] == '#') {
        const int n = std::atoi(e->text.c_str() + 1);
        if (n >= 0 && n < p.count) found = n;
      }
      if (found < 0) break;
      kwxui::Take_Event();
      *item->value_ptr = found;
      Transcript_Line("choice", entries[found].text ? entries[found].text : "");
      break;
    }
    if (e->kind == UIEvent::Wheel) {
      const int steps = e->code;
      kwxui::Take_Event();
      p.first = std::clamp(p.first - steps, 0, std::max(0, p.count - p.visible));
      p.current = std::clamp(p.current - steps, 0, p.count - 1);
      draw_popup(p, item, pictures);
      continue;
    }
    if (e->kind == UIEvent::LeftDown && !(e->x >= p.x0 && e->x <= p.x1 && e->y >= p.y0 && e->y <= p.y1)) {
      // A click beside the list closes it unchanged and stays for the
      // sheet, as a click ends a number field: it is not swallowed.
      break;
    }
    if (e->kind == UIEvent::MouseMove || e->kind == UIEvent::LeftDown || e->kind == UIEvent::LeftUp) {
      UIEvent ev = *e;
      kwxui::Take_Event();
      kwxui::Apply_Mouse(ev);
      const bool inside = ev.x >= p.x0 && ev.x <= p.x1 && ev.y >= p.y0 && ev.y <= p.y1;
      const bool on_bar = p.visible < p.count && ev.x >= p.x1 - 15;
      if (inside && !on_bar) {
        const int k = (ev.y - p.y0 - 3) / p.pitch;
        if (k >= 0 && k < p.visible && p.first + k < p.count) p.current = p.first + k;
      }
      if (ev.kind == UIEvent::LeftDown) {
        if (inside && on_bar && ev.x < p.x1 - 3) {
          if (ev.y < p.y0 + 16) p.first = std::max(0, p.first - 1);
          else if (ev.y > p.y1 - 16) p.first = std::min(std::max(0, p.count - p.visible), p.first + 1);
          else p.first = ev.y < (p.y0 + p.y1) / 2 ? 0 : std::max(0, p.count - p.visible);
          draw_popup(p, item, pictures);
          continue;
        }
        if (inside) *item->value_ptr = p.current;
        break;
      }
      draw_popup(p, item, pictures);
      continue;
    }
    break;  // a line meant for a sheet: nothing chosen
  }
  wait_release();
  Restore_Screen_Rectangle(saved);
  pxFlsh();
  M_XPOS = mx, M_YPOS = my;
  return result;
}

}  // namespace

int Run_Text_Choice_Popup(int x, int y, View_Area_Item *item) {
  if (!item || item->type != VIEW_ITEM_CHOICE_FIELD || !item->entries || !item->value_ptr || item->extra <= 0)
    return 0;
  Popup p{};
  p.count = item->extra;
  p.pitch = 13;
  p.current = std::clamp(*item->value_ptr, 0, p.count - 1);
  p.visible = p.count;
  const int full = p.count * 13 + 6;
  int top = y + 5;
  if (full < NPIXEL_Y - (y + 5) - 30) {
    top = y + 5;
  } else if (full < (y - 13) - 30) {
    top = y - 13 - full;
  } else if (NPIXEL_Y - y > y) {
    p.visible = std::max(1, (NPIXEL_Y - y - 48) / 13);
    top = y + 5;
  } else {
    p.visible = std::max(1, (y - 48) / 13);
    top = y - p.visible * 13 - 19;
  }
  p.x0 = x - 7;
  p.x1 = p.x0 + item->param + (item->param % 2) + 32;
  p.y0 = top;
  p.y1 = top + p.visible * 13 + 6;
  p.first = std::clamp(p.current - p.visible / 2, 0, std::max(0, p.count - p.visible));
  return run_popup(p, item, false);
}

int Run_Picture_Choice_Popup(int area_top, int area_bottom, int x, int y, View_Area_Item *item) {
  if (!item || item->type != VIEW_ITEM_PICTURE_CHOICE || !item->value_ptr || item->extra <= 0) return 0;
  Popup p{};
  p.count = item->extra;
  p.pitch = item->y1 + 4;
  p.current = std::clamp(*item->value_ptr, 0, p.count - 1);
  int G = item->y1 + 5 + ((item->y1 % 2 == 0) ? 1 : 0);
  const int b = area_bottom - (y + G);
  const int full = p.count * p.pitch + 6;
  int top;
  p.visible = p.count;
  if (full < b - 7) {
    top = y + G;
  } else if (full < y - area_top - 15) {
    top = y - full;
  } else if (b < y - area_top - 8) {
    p.visible = std::max(1, (y - area_top - 33) / p.pitch);
    top = y - (p.visible * p.pitch + 6);
  } else {
    p.visible = std::max(1, (b - 25) / p.pitch);
    top = y + G;
  }
  if (p.visible * 3 < p.count) {
    const int rows = std::min((NPIXEL_Y - y - p.pitch - 10) / p.pitch, p.count / 2);
    if (rows > p.visible) p.visible = rows;
    top = y + G;
  }
  p.x0 = x;
  p.x1 = x + item->x1 + (item->x1 % 2) + 20;
  p.y0 = top;
  p.y1 = top + p.visible * p.pitch + 6;
  p.first = std::clamp(p.current - p.visible / 2, 0, std::max(0, p.count - p.visible));
  return run_popup(p, item, true);
}
