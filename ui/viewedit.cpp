// viewedit.cpp - one pass of interaction with a view area: the wait while the
// mouse rests over it (hover pictures, cursors and hints of hot areas and
// picture buttons), a click on a check box, radio button, text button, hot
// area or picture button, and the shortcut keys.  Module state: the hint box.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/picture.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "ui/viewarea.h"

namespace {

int g_hint_saved = -1;

bool enabled(const View_Area_Item *item) { return !item->enabled_ptr || *item->enabled_ptr != 0; }

int text_width(const char *text, int font) {
  if (!text || !*text) return 0;
  Pop_RFont(font);
  int w = pxQTxX(text);
  Push_RFont();
  return w;
}

// The input source delivers nothing more: a wait must not go on for ever.
bool input_done() { return KWXUI_Input_Used_Up() != 0; }

// Takes the next message; false when a script (or no source) has nothing
// queued or stops at a waiting key, so that waiting loops end instead of
// polling for ever (a script moves on only when its key is taken).
bool next_message(int mask) {
  const int msg = GetKWXMessage(mask);
  // A press stays pressed: the release that follows it is the next pass's.
  if (!(msg & (KWX_MSG_LEFT_DOWN | KWX_MSG_RIGHT_DOWN))) Get_Mouse_Event();
  if (KWXUI_Source_Kind() == 2) return true;
  return msg != KWX_MSG_TIMER && !(msg & KWX_MSG_KEY) && hitkey() == -1;
}

void wait_release() {
  while (M_LEFT && !input_done()) {
    if (!Get_Mouse_Event() && !next_message(0)) break;
  }
  if (input_done()) M_LEFT = 0;
}

void redraw(int area, const Scrollable_View_Area *a) {
  if (a->activity == 1) Change_Activity_PS(a->handle, 1);
  (void)area;
}

void draw_button_column(const View_Area_Item *item, int x0, int y0, int column, int fx0, int fy0, int fx1,
                        int fy1) {
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(fx0, fy0, fx1, fy1);
  const int W = item->x1 - item->x0, H = item->y1 - item->y0;
  int r, g, b;
  Color_To_RGB(item->extra, &r, &g, &b);
  pxDrawPartialTransparentDIB(item->text, column * W, item->param, column * W + W - 1, item->param + H - 1, x0, y0,
                              x0 + W - 1, y0 + H - 1, 201, -1, r, g, b);
  pxFlsh();
  pxView(vx0, vy0, vx1, vy1);
}

bool shortcut_key_waiting(const Scrollable_View_Area *a) {
  const int key = hitkey();
  if (key == -1) return false;
  if (a->key_return) return true;
  return (key == 27 && Get_View_Area_Shortcut(0)) || (key == 13 && Get_View_Area_Shortcut(1)) ||
         (key == 315 && Get_View_Area_Shortcut(2));
}

}  // namespace

void Show_View_Area_Hint(const char *text, int show) {
  if (g_hint_saved >= 0) {
    Restore_Screen_Rectangle(g_hint_saved);
    g_hint_saved = -1;
    pxFlsh();
  }
  if (!text || show != 1) return;
  std::vector<std::string> lines;
  for (const char *p = text;;) {
    const char *nl = std::strchr(p, '\n');
    lines.emplace_back(p, nl ? static_cast<size_t>(nl - p) : std::strlen(p));
    if (!nl) break;
    p = nl + 1;
  }
  Pop_RFont(4096);
  const int step = RFont_Height(4096);
  int width = 0;
  for (const std::string &l : lines) {
    const int w = pxQTxX(l.c_str());
    if (w > width) width = w;
  }
  width += 10;
  const int height = static_cast<int>(lines.size()) * step + 5;
  int x0 = M_XPOS, y0 = M_YPOS + 20;
  if (x0 + width >= NPIXEL_X - 8) x0 = NPIXEL_X - 9 - width;
  if (y0 + height >= NPIXEL_Y - 8) y0 = NPIXEL_Y - 9 - height;
  const int x1 = x0 + width, y1 = y0 + height;
  g_hint_saved = Save_Screen_Rectangle(x0, y0, x1, y1);
  const int old = pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(x0, y0, x1, y1);
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  pxFrame(x0, y0, x1, y1);
  for (size_t k = 0; k < lines.size(); ++k) pxText(x0 + 5, y0 + static_cast<int>(k + 1) * step, lines[k].c_str());
  pxFgc(old);
  Push_RFont();
  pxFlsh();
}

void Wait_View_Area_Input(int area) {
  Scrollable_View_Area *a = Get_View_Area(area);
  if (!a || a->handle == VIEW_AREA_RESERVED) return;
  int dx = 0, dy = 0, sx = 0, sy = 0;
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
  const int ox = dx + a->x0, oy = dy + a->y0;
  int rx0 = ox, ry0 = oy, rx1 = dx + a->x1, ry1 = dy + a->y1;
  if (a->mouse_rect_flag) {
    rx0 = ox + a->mouse_rect_x0 - sx, ry0 = oy + a->mouse_rect_y0 - sy;
    rx1 = ox + a->mouse_rect_x1 - sx, ry1 = oy + a->mouse_rect_y1 - sy;
  }
  int mask = 0x84022;
  if (Get_View_Area_Shortcut(0) || Get_View_Area_Shortcut(1) || Get_View_Area_Shortcut(2) ||
      Get_View_Area_Shortcut(3) || a->key_return)
    mask |= 0x10000;
  if (a->right_button_return) mask |= 0x8;
  if (a->stop_flag) mask |= 0x40000000;
  auto must_stop = [&]() {
    if (a->stop_flag && *a->stop_flag) return true;
    if (M_XPOS < rx0 || M_XPOS > rx1 || M_YPOS < ry0 || M_YPOS > ry1) return true;
    if (M_LEFT || M_SCROLL) return true;
    if (getkeymask() == 1) return true;
    if (shortcut_key_waiting(a)) return true;
    if (M_RIGHT && a->right_button_return) return true;
    return input_done();
  };
  InitKWXMessage();
  while (!must_stop()) {
    if (!next_message(mask)) break;
    // Hover feedback of hot areas and picture buttons.
    for (View_Area_Item *item = a->first_item; item; item = item->next) {
      const bool hot = item->type == VIEW_ITEM_HOT_AREA && (item->param || item->text);
      const bool button = item->type == VIEW_ITEM_PICTURE_BUTTON && enabled(item);
      if (!hot && !button) continue;
      const int x0 = ox + item->x0 - sx, y0 = oy + item->y0 - sy;
      const int x1 = ox + item->x1 - sx, y1 = oy + item->y1 - sy;
      if (M_XPOS < x0 || M_XPOS > x1 || M_YPOS < y0 || M_YPOS > y1) continue;
      if (button) draw_button_column(item, x0, y0, 2, ox, oy, dx + a->x1, dy + a->y1);
      const int cursor = hot ? item->param : item->colour;
      if (cursor) setMouseCursor(cursor);
      const char *hint = hot ? item->text : item->text2;
      if (hint) Show_View_Area_Hint(hint, 1);
      while (!must_stop() && M_XPOS >= x0 && M_XPOS <= x1 && M_YPOS >= y0 && M_YPOS <= y1)
        if (!next_message(mask)) break;
      if (button) draw_button_column(item, x0, y0, 1, ox, oy, dx + a->x1, dy + a->y1);
      setMouseCursor(0);
      Show_View_Area_Hint(nullptr, 0);
      break;
    }
  }
}

int Edit_View_Area(int area) {
  Scrollable_View_Area *a = Get_View_Area(area);
  if (!a || a->handle == VIEW_AREA_RESERVED) return 0;
  if (!M_LEFT) {
    Wait_View_Area_Input(area);
    if (getkeymask() == 1) return 0;
  }
  if (M_LEFT) {
    int dx = 0, dy = 0, sx = 0, sy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
    const int ox = dx + a->x0, oy = dy + a->y0;
    const int mx = M_XPOS, my = M_YPOS;
    // A text button's value lasts until the next click in its area.
    bool reset = false;
    for (View_Area_Item *item = a->first_item; item; item = item->next) {
      if (item->type != VIEW_ITEM_TEXT_BUTTON || !item->entries) continue;
      int *target = static_cast<int *>(item->entries);
      if (*target != 0) {
        *target = 0;
        reset = true;
      }
    }
    for (View_Area_Item *item = a->first_item; item; item = item->next) {
      const int x = ox + item->x0 - sx, y = oy + item->y0 - sy;
      const int x1 = ox + item->x1 - sx, y1 = oy + item->y1 - sy;
      bool acted = false;
      switch (item->type) {
        case VIEW_ITEM_CHECKBOX:
        case VIEW_ITEM_RADIO_BUTTON: {
          const int w = item->text ? text_width(item->text, item->font) : -9;
          if (!enabled(item) || mx < x - 20 || mx > x + w || my < y - 10 || my > y + 2) break;
          if (item->value_ptr) {
            const int v = item->type == VIEW_ITEM_CHECKBOX ? (*item->value_ptr ? 0 : 1) : item->param;
            *item->value_ptr = v;
            if (item->change_callback) item->change_callback(item, v);
          }
          acted = true;
          break;
        }
        case VIEW_ITEM_TEXT_BUTTON: {
          const int w = text_width(item->text, item->font);
          if (mx < x - 2 || mx > x + w + 2 || my < y - 9 || my > y + 2) break;
          if (item->entries)
            *static_cast<int *>(item->entries) = static_cast<int>(reinterpret_cast<intptr_t>(item->data2));
          acted = true;
          break;
        }
        case VIEW_ITEM_HOT_AREA:
          if (mx < x || mx > x1 || my < y || my > y1) break;
          if (item->entries)
            *static_cast<int *>(item->entries) = static_cast<int>(reinterpret_cast<intptr_t>(item->data2));
          acted = true;
          break;
        case VIEW_ITEM_PICTURE_BUTTON:
          if (!enabled(item) || mx < x || mx > x1 || my < y || my > y1) break;
          draw_button_column(item, x, y, 3, ox, oy, dx + a->x1, dy + a->y1);
          wait_release();
          draw_button_column(item, x, y, 1, ox, oy, dx + a->x1, dy + a->y1);
          if (item->value_ptr) *item->value_ptr = item->font;
          acted = true;
          break;
        case VIEW_ITEM_NUMBER_FIELD:
        case VIEW_ITEM_TEXT_FIELD:
        case VIEW_ITEM_CHOICE_FIELD:
        case VIEW_ITEM_PICTURE_CHOICE:
          if (!View_Area_Field_Hit(a, item, x, y, mx, my, sy)) break;
          return Edit_View_Area_Field(area, item);
        case VIEW_ITEM_TEXT_EDITOR:
          if (mx < x || mx > x1 || my < y || my > y1) break;
          Run_Text_Editor_Item(area, item);
          wait_release();
          return 0;
        default:
          break;
      }
      if (acted) {
        redraw(area, a);
        wait_release();
        return 1;
      }
    }
    if (reset) redraw(area, a);
    wait_release();
    return reset ? 1 : 0;
  }
  // Shortcut keys.
  const int key = hitkey();
  if (key == -1) return 0;
  struct Shortcut {
    int key, setting, value;
    int *target;
  } shortcuts[3] = {{27, Get_View_Area_Shortcut(0), a->break_value, a->break_target},
                    {13, Get_View_Area_Shortcut(1), a->ok_value, a->ok_target},
                    {315, Get_View_Area_Shortcut(2), a->help_value, a->help_target}};
  for (const Shortcut &s : shortcuts) {
    if (key != s.key || !s.setting || !s.target) continue;
    *s.target = s.value;
    getkey();
    return 1;
  }
  return 0;
}
