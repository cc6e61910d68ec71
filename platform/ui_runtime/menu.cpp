// Pop-up menus of the UI runtime (see menu.h).
#include "platform/ui_runtime/menu.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/cp850.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/events_internal.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"
#include "platform/ui_runtime/pixel_box.h"

namespace {

constexpr int kRow = 16;

using Box = PixelBox;

Box place(const MEN_HEAD_t* m, int x, int y) {
  Pop_RFont(4096);
  int w = 0;
  for (int i = 0; i < m->count; ++i) {
    const char* t = m->texts[i].text ? m->texts[i].text : "";
    const int tw = pxQTxX(t) + (m->texts[i].subMenu ? 14 : 0);
    if (tw > w) w = tw;
  }
  Push_RFont();
  const int advance = RFont_Metrics(4096).advance;
  if (int(m->maxLength) * advance > w) w = int(m->maxLength) * advance;
  Box b{x, y, x + w + 16, y + m->count * kRow + 4};
  if (b.x1 >= NPIXEL_X) { b.x0 -= b.x1 - NPIXEL_X + 1; b.x1 = NPIXEL_X - 1; }
  if (b.y1 >= NPIXEL_Y) { b.y0 -= b.y1 - NPIXEL_Y + 1; b.y1 = NPIXEL_Y - 1; }
  if (b.x0 < 0) b.x0 = 0;
  if (b.y0 < 0) b.y0 = 0;
  return b;
}

void draw(const MEN_HEAD_t* m, const Box& b, int current) {
  const int old = pxFgc(Nearest_RGB_Color(240, 240, 240));
  pxRect(b.x0, b.y0, b.x1, b.y1);
  pxFgc(Nearest_RGB_Color(0, 0, 0));
  pxFrame(b.x0, b.y0, b.x1, b.y1);
  Pop_RFont(4096);
  for (int i = 0; i < m->count; ++i) {
    const MEN_TEXT_t& e = m->texts[i];
    const int top = b.y0 + 2 + i * kRow;
    if (i == current) {
      pxFgc(Nearest_RGB_Color(0, 80, 150));
      pxRect(b.x0 + 2, top, b.x1 - 2, top + kRow - 1);
    }
    pxFgc(i == current ? Nearest_RGB_Color(255, 255, 255)
                       : e.active ? Nearest_RGB_Color(0, 0, 0) : Nearest_RGB_Color(150, 150, 150));
    pxText(b.x0 + 8, top + 12, e.text ? e.text : "");
    if (e.subMenu) pxText(b.x1 - 12, top + 12, ">");
  }
  Push_RFont();
  pxFgc(old);
  pxFlsh();
}

int find_entry(const MEN_HEAD_t* m, const std::string& sel) {
  if (sel.size() > 1 && sel[0] == '#') {
    char* end = nullptr;
    long n = std::strtol(sel.c_str() + 1, &end, 10);
    if (end && !*end && n >= 1 && n <= m->count) return int(n - 1);
  }
  for (int i = 0; i < m->count; ++i)
    if (m->texts[i].text && KWXUI_Same_Label(m->texts[i].text, sel.c_str())) return i;
  return -1;
}

void note_open(const MEN_HEAD_t* m) {
  std::string line;
  for (int i = 0; i < m->count; ++i) {
    if (i) line += " | ";
    line += m->texts[i].text ? m->texts[i].text : "";
    if (!m->texts[i].active) line += " (inactive)";
  }
  Transcript_Line("menu", line.c_str());
}

int run(MEN_HEAD_t* m, int x, int y);

// Chooses entry i; answers its position (from 1), 0 when it cannot be
// chosen.  LINE is the script line that chose it (0: a key or the window).
int choose(MEN_HEAD_t* m, int i, const Box& b, int line = 0) {
  MEN_TEXT_t& e = m->texts[i];
  if (!e.active) {
    Transcript_Printf("script", "menu entry \"%s\" is inactive", e.text ? e.text : "");
    kwxui::Script_Line_Failed(line, std::string("der Men\x81" "eintrag \"") + (e.text ? e.text : "") +
                                        "\" ist nicht aktiv");
    return 0;
  }
  Transcript_Line("menu-choice", e.text ? e.text : "");
  if (e.subMenu) return run(e.subMenu, b.x1 - 4, b.y0 + 2 + i * kRow) ? i + 1 : 0;
  if (e.action) e.action(e.data);
  return i + 1;
}

int run(MEN_HEAD_t* m, int x, int y) {
  using kwxui::UIEvent;
  if (!m || m->count <= 0 || !m->texts) return 0;
  const Box b = place(m, x, y);
  const int saved = Save_Screen_Rectangle(b.x0, b.y0, b.x1, b.y1);
  note_open(m);
  int current = 0;
  int result = 0;
  draw(m, b, current);
  for (;;) {
    const int key = hitkey();
    if (key != -1) {
      getkey();
      if (key == 328 && current > 0) --current;
      else if (key == 336 && current < m->count - 1) ++current;
      else if (key == 13) { result = choose(m, current, b); if (result) break; }
      else if (key == 27) break;
      draw(m, b, current);
      continue;
    }
    UIEvent* e = kwxui::Peek_Non_Key_Event(KWXUI_Source_Kind() == 2 ? 100 : 0);
    if (!e) {
      if (kwxui::Input_Exhausted()) break;
      continue;
    }
    if (e->kind == UIEvent::Press) {
      const int i = find_entry(m, e->text);
      if (i < 0) break;  // meant for the sheet: the menu closes, the line stays
      const int line = e->line;
      kwxui::Take_Event();
      result = choose(m, i, b, line);
      if (result) break;
      continue;
    }
    if (e->kind == UIEvent::MouseMove || e->kind == UIEvent::LeftDown || e->kind == UIEvent::LeftUp) {
      UIEvent ev = *e;
      kwxui::Take_Event();
      kwxui::Apply_Mouse(ev);
      const bool inside = ev.x >= b.x0 && ev.x <= b.x1 && ev.y >= b.y0 + 2 && ev.y < b.y0 + 2 + m->count * kRow;
      if (inside) current = (ev.y - b.y0 - 2) / kRow;
      if (ev.kind == UIEvent::LeftUp && inside) {
        result = choose(m, current, b, ev.line);
        if (result) break;
      }
      if (ev.kind == UIEvent::LeftDown && !inside) break;
      draw(m, b, current);
      continue;
    }
    break;  // any other line closes the menu and stays
  }
  Restore_Screen_Rectangle(saved);
  pxFlsh();
  return result;
}

}  // namespace

int Menue_Manager(MEN_HEAD_t* menu) { return run(menu, M_XPOS < 0 ? 0 : M_XPOS, M_YPOS < 0 ? 0 : M_YPOS); }
