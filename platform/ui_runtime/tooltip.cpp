// tooltip.cpp - the hint box of buttons (see tooltip.h): the sheets' own
// buttons and the picture buttons of the main window's bar use it.
#include "platform/ui_runtime/tooltip.h"

#include <cstring>
#include <string>

#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"

namespace kwxui {

void Tooltip::Show(const char* text, int mx, int my) {
  Hide();
  if (!text || !*text) return;
  Pop_RFont(4096);
  const int line_h = RFont_Height(4096);
  int lines = 0, widest = 0;
  for (const char* p = text; *p;) {
    const char* e = std::strchr(p, '\n');
    const int n = e ? int(e - p) : int(std::strlen(p));
    const int w = pxQTxX(p, n, nullptr, nullptr, nullptr, nullptr);
    if (w > widest) widest = w;
    ++lines;
    if (!e) break;
    p = e + 1;
  }
  // the box below the mouse, moved in where it would leave the screen
  const int w = widest + 10, h = lines * line_h + 5;
  int x0 = mx, y0 = my + 20;
  if (x0 + w >= NPIXEL_X - 4) x0 = NPIXEL_X - 5 - w;
  if (y0 + h >= NPIXEL_Y - 4) y0 = NPIXEL_Y - 5 - h;
  saved_ = Save_Screen_Rectangle(x0, y0, x0 + w, y0 + h);
  const int old = pxFgc(WHITE_CI);
  pxRect(x0, y0, x0 + w, y0 + h);
  pxFgc(BLACK_CI);
  pxFrame(x0, y0, x0 + w, y0 + h);
  int n = 1;
  for (const char* p = text; *p; ++n) {
    const char* e = std::strchr(p, '\n');
    const std::string line(p, e ? size_t(e - p) : std::strlen(p));
    pxText(x0 + 5, y0 + n * line_h, line.c_str());
    if (!e) break;
    p = e + 1;
  }
  pxFgc(old);
  Push_RFont();
  pxFlsh();
  Transcript_Line("tooltip", text);
}

void Tooltip::Hide() {
  if (saved_ >= 0) {
    Restore_Screen_Rectangle(saved_);
    pxFlsh();
  }
  saved_ = -1;
}

}  // namespace kwxui
