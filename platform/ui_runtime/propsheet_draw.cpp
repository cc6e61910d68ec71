// Property sheets: how sheets and their items look (frames, buttons,
// fields, lists, sliders, scrollable areas through their callbacks).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <cstring>
#include <strings.h>
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/picture.h"
#include "platform/ui_runtime/propsheet_internal.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/screen_internal.h"

namespace kwxui {
namespace {

// Widest line of a label in the current font.
int Widest_Line(const char* text) {
  // Each piece between line breaks is measured by itself and the largest width wins. A text that
  // is empty gives 0, and a line break at the very end adds no further line.
  int widest = 0;
  for (const char* p = text; *p;) {
    const char* e = std::strchr(p, '\n');
    const int n = e ? int(e - p) : int(std::strlen(p));
    widest = std::max(widest, pxQTxX(p, n, nullptr, nullptr, nullptr, nullptr));
    if (!e) break;
    p = e + 1;
  }
  return widest;
}

}  // namespace

// A label centred in its box, in the current font or the largest smaller
// one (medium, then small) in which every line fits.
void Draw_Fitting_Label(int x0, int y0, int x1, int y1, const char* text) {
  if (!text) return;
  const int font = Get_RFont();
  // The candidates keep the upper bits of the font number and exchange the low byte, so 0x1000 is
  // followed by 0x1001 and 0x1002. When no candidate fits, the loop runs out with the last one set
  // and the label is drawn in it although it is too wide.
  int use = font;
  for (int candidate : {font, (font & ~0xFF) | 1, (font & ~0xFF) | 2}) {
    Set_RFont(candidate);
    use = candidate;
    if (Widest_Line(text) <= x1 - x0) break;
  }
  Set_RFont(use);
  pxBTxt(x0, y0, x1, y1, text, -1, 0xD2);
  Set_RFont(font);
}

bool Picture_Raster(const PS_Raster* r) {
  if (!r || !r->name || r->width <= 0 || r->height <= 0) return false;
  // At least one character must stand before the extension. Other rasters, such as the symbolic
  // ones, just carry a name that is drawn as text.
  const size_t n = std::strlen(r->name);
  return n > 4 && strcasecmp(r->name + n - 4, ".bmp") == 0;
}

void Draw_Fitting_Entry(int x0, int y0, int x1, int y1, const char* text) {
  if (!text) return;
  // trailing blanks (a letter centred in a narrow list) need no room
  std::string ink = text;
  while (!ink.empty() && ink.back() == ' ') ink.pop_back();
  const int font = Get_RFont();
  int use = font;
  for (int candidate : {font, (font & ~0xFF) | 1, (font & ~0xFF) | 2}) {
    // A candidate wider than the font in use is passed over, so an entry that starts in the
    // smallest font does not grow to the medium one. The first candidate is the font itself and
    // passes.
    if (RFont_Metrics(candidate).advance > RFont_Metrics(use).advance) continue;
    Set_RFont(candidate);
    use = candidate;
    if (Widest_Line(ink.c_str()) <= x1 - x0) break;
  }
  Set_RFont(use);
  // The measuring used the text without its trailing blanks, but the full text is drawn, so that
  // blanks which place a letter keep their effect.
  pxBTxt(x0, y0, x1, y1, text, -1, 0xD1);
  Set_RFont(font);
}

int Readable_Text(int text, int background) {
  const auto luma = [](int colour) {
    int r = 0, g = 0, b = 0;
    Color_To_RGB(colour, &r, &g, &b);
    // The weights add up to 1000, so the result stays within 0..255 like the components; pure red
    // (255, 0, 0) gives 76.
    return (299 * r + 587 * g + 114 * b) / 1000;
  };
  const int bg = luma(background);
  // A difference of 80 is enough to keep the caller's colour. Grey 128 on a face of 192 differs by
  // 64 and is replaced by the dark grey 64, which differs by 128.
  if (std::abs(luma(text) - bg) >= 80) return text;
  // a light grey on a dark face, a dark grey on a light one: still muted,
  // but as legible as the other fields
  return bg < 128 ? Nearest_RGB_Color(224, 224, 224) : Nearest_RGB_Color(64, 64, 64);
}

namespace {
std::string Format_Number(const Item& it) {
  // A field bound to no variable shows empty instead of reading through a null pointer.
  if (!it.number) return "";
  char buf[128];
  const char* f = it.format.empty() ? "%g" : it.format.c_str();
  // The format comes from the program; only one double is passed to it.
  std::snprintf(buf, sizeof buf, f, *it.number);
  return buf;
}
}  // namespace

// White at the top and left and the line colour at the bottom and right make the box look raised;
// Draw_Sunken swaps the two. Both leave the drawing colour changed, so a caller sets its own
// before it draws text on the box.
void Draw_Raised(int x0, int y0, int x1, int y1, int face) {
  pxFgc(face);
  pxRect(x0, y0, x1, y1);
  pxFgc(WHITE_CI);
  pxLine(x0, y0, x1, y0);
  pxLine(x0, y0, x0, y1);
  pxFgc(Sheet_Style().line);
  pxLine(x0, y1, x1, y1);
  pxLine(x1, y0, x1, y1);
}

void Draw_Sunken(int x0, int y0, int x1, int y1, int face) {
  pxFgc(face);
  pxRect(x0, y0, x1, y1);
  pxFgc(Sheet_Style().line);
  pxLine(x0, y0, x1, y0);
  pxLine(x0, y0, x0, y1);
  pxFgc(WHITE_CI);
  pxLine(x0, y1, x1, y1);
  pxLine(x1, y0, x1, y1);
}


// A tab of a register: the open tab in the sheet's face, as high as its
// box and open at its foot, so that it runs into the page below it; every
// other tab lower, in the button colour and closed by a line at its foot.
void Draw_Register_Tab(const Item& it, int text_colour) {
  const Style& st = Sheet_Style();
  // A tab value above 0 is the open tab and 0 a closed one; Draw_Item does not come here for
  // negative values, which mark ordinary buttons.
  const bool open = it.tab > 0;
  const int top = open ? it.y0 : it.y0 + 2;
  pxFgc(st.face);
  // The whole box is cleared first because a closed tab starts two rows lower: without this, the
  // top rows of a tab that was open before would stay visible above it.
  pxRect(it.x0, it.y0, it.x1, it.y1);
  pxFgc(open ? st.face : st.button);
  pxRect(it.x0, top, it.x1, it.y1);
  pxFgc(WHITE_CI);
  pxLine(it.x0, top, it.x1 - 1, top);
  pxLine(it.x0, top, it.x0, it.y1);
  pxFgc(st.line);
  pxLine(it.x1, top, it.x1, it.y1);
  if (!open) pxLine(it.x0, it.y1, it.x1, it.y1);
  pxFgc(text_colour);
  Draw_Fitting_Label(it.x0 + 2, it.y0 + 2, it.x1 - 2, it.y1 - 2, it.text.c_str());
}

void Draw_Item(Sheet& s, Item& it) {
  // Hidden items and sheets not yet activated draw nothing, so the editing code can call this
  // after any change without testing for them.
  if (it.activity == 0 || !s.active) return;
  // Here Pop_RFont sets the item's font and Push_RFont at the end brings the former one back. The
  // cases must therefore leave by break and not by return, or the font and drawing colour would
  // stay changed for the caller.
  Pop_RFont(it.font);
  int fg = pxQFgc();
  bool on = it.activity > 0;
  int text_colour = on ? Sheet_Style().text : Sheet_Style().inactive_text;
  switch (it.kind) {
    case ItemKind::Button: {
      if (!it.face.empty()) {
        Canvas& c = Screen();
        int sw;
        // The pixels go straight into the back buffer, past the drawing calls, so each one is
        // checked against the screen's edges here and the rectangle is reported with Touch
        // afterwards.
        uint32_t* p = Pixels(c.back, &sw);
        for (int y = 0; y < it.face_h; ++y)
          for (int x = 0; x < it.face_w; ++x) {
            int sx = it.x0 + x, sy = it.y0 + y;
            // An inactive button shows its face washed out.
            uint32_t px = it.face[size_t(y) * it.face_w + x];
            // The mask drops the lowest bit of each channel so that the shift moves nothing into
            // its neighbour. Halving and adding 0x60 maps 0 to 96 and 255 to 223, so no channel
            // overflows.
            if (!on) px = ((px & 0xFEFEFE) >> 1) + 0x606060;
            if (sx >= 0 && sy >= 0 && sx < c.width && sy < c.height) p[sy * sw + sx] = px;
          }
        Touch(it.x0, it.y0, it.x1, it.y1);
        End_Draw();
      } else if (it.tab >= 0) {
        Draw_Register_Tab(it, text_colour);
      } else {
        Draw_Raised(it.x0, it.y0, it.x1, it.y1, Sheet_Style().button);
        pxFgc(text_colour);
        // The button's own text goes before the name of its picture; with neither, the label is
        // empty.
        std::string label = !it.text.empty() ? it.text : it.picture && it.picture->name ? it.picture->name : "";
        Draw_Fitting_Label(it.x0 + 2, it.y0 + 2, it.x1 - 2, it.y1 - 2, label.c_str());
      }
      break;
    }
    case ItemKind::Logical: {
      int v = it.flag ? *it.flag : 0;
      // Layout 0, no layout given, looks like a check box. The other layouts show a labelled
      // button.
      if (it.layout == CHBOX_BUTTON_LAYOUT || it.layout == 0) {
        Draw_Sunken(it.x0, it.y0, it.x1, it.y1, on ? Sheet_Style().field : Sheet_Style().face);
        if (v) {
          pxFgc(text_colour);
          // The tick is two strokes, drawn a second time one row lower to make it thicker.
          pxLine(it.x0 + 3, it.y0 + 6, it.x0 + 5, it.y1 - 3);
          pxLine(it.x0 + 5, it.y1 - 3, it.x1 - 3, it.y0 + 3);
          pxLine(it.x0 + 3, it.y0 + 7, it.x0 + 5, it.y1 - 2);
          pxLine(it.x0 + 5, it.y1 - 2, it.x1 - 3, it.y0 + 4);
        }
      } else {
        Draw_Raised(it.x0, it.y0, it.x1, it.y1, v ? GREEN_CI : Sheet_Style().button);
        pxFgc(v ? WHITE_CI : text_colour);
        const PS_Raster* r = v ? it.picture : it.picture_off;
        const char* label = r ? r->name : (v ? "Ja" : "Nein");
        Draw_Fitting_Label(it.x0 + 1, it.y0 + 1, it.x1 - 1, it.y1 - 1, label);
      }
      break;
    }
    case ItemKind::Alternative: {
      // Alternatives bound to one variable form a group: the one whose value equals the variable
      // is shown as chosen.
      int v = it.variable && *it.variable == it.value;
      if (Picture_Raster(it.picture)) {
        // the picture names the choice; the chosen one is framed
        pxDrawDIB(it.picture->name, it.x0, it.y0, it.x1, it.y1);
        // The frame is painted in the face colour when the button is not chosen, which wipes the
        // frame left from when it was. Its outer line lies one pixel outside the item's box.
        pxFgc(v ? (on ? GetKWXColor(-7) : Sheet_Style().inactive_text) : Sheet_Style().face);
        pxFrame(it.x0 - 1, it.y0 - 1, it.x1 + 1, it.y1 + 1);
        pxFrame(it.x0, it.y0, it.x1, it.y1);
        break;
      }
      Draw_Sunken(it.x0, it.y0, it.x1, it.y1, on ? Sheet_Style().field : Sheet_Style().face);
      if (v) {
        pxFgc(text_colour);
        pxRect(it.x0 + 4, it.y0 + 4, it.x1 - 4, it.y1 - 4);
      }
      break;
    }
    case ItemKind::Float:
    case ItemKind::Text: {
      Draw_Sunken(it.x0, it.y0, it.x1, it.y1, on ? Sheet_Style().field : Sheet_Style().face);
      // During editing the field shows the typed characters; the bound variable changes only in
      // Commit_Field.
      std::string shown = it.is_editing ? it.editing
                          : it.kind == ItemKind::Float ? Format_Number(it)
                          : std::string(it.buffer ? it.buffer : "");
      pxFgc(on ? text_colour : Readable_Text(text_colour, Sheet_Style().face));
      int cx0, cy0, cx1, cy1;
      // The clip is narrowed to the inside of the field but never beyond the one already set, and
      // is put back after drawing.
      pxQVwp(&cx0, &cy0, &cx1, &cy1);
      pxView(std::max(cx0, it.x0 + 1), std::max(cy0, it.y0 + 1), std::min(cx1, it.x1 - 1), std::min(cy1, it.y1 - 1));
      // A text's cell stands below the rows that hold the marks over
      // capitals.  A text longer than the field shows whole in a smaller
      // font until it is edited.
      const int top = it.y0 + 1 + (it.kind == ItemKind::Text ? RFont_Mark_Rows(Get_RFont()) : 0);
      if (it.kind == ItemKind::Text && !it.is_editing)
        Draw_Fitting_Entry(it.x0 + 4, top, it.x1 - 3, it.y1 - 1, shown.c_str());
      else
        pxBTxt(it.x0 + 4, top, it.x1 - 3, it.y1 - 1, shown.c_str(), -1, 0xD1);
      if (it.is_editing) {
        // The caret's place is measured in the item's own font. This holds because a field being
        // edited is not drawn through Draw_Fitting_Entry, which might choose a smaller font.
        int w = pxQTxX(shown.c_str());
        pxLine(it.x0 + 5 + w, it.y0 + 3, it.x0 + 5 + w, it.y1 - 3);
      }
      pxView(cx0, cy0, cx1, cy1);
      break;
    }
    case ItemKind::List: {
      // The list must be settled before its dropdown flag is read, since the flag decides which of
      // the two looks is drawn.
      if (!it.settled) Settle_Lists(s);
      if (it.dropdown) {
        Draw_Closed_List(it, on ? text_colour : Readable_Text(text_colour, Sheet_Style().face));
        break;
      }
      Draw_Sunken(it.x0, it.y0, it.x1, it.y1, on ? Sheet_Style().list : Sheet_Style().face);
      int step = RFont_Height(it.font);
      int pos = it.position ? *it.position : -1;
      int cx0, cy0, cx1, cy1;
      pxQVwp(&cx0, &cy0, &cx1, &cy1);
      pxView(std::max(cx0, it.x0 + 1), std::max(cy0, it.y0 + 1), std::min(cx1, it.x1 - 1), std::min(cy1, it.y1 - 1));
      for (int r = 0; r < it.rows; ++r) {
        int i = it.first_row + r;
        if (i < 0 || i >= int(it.entries.size())) break;
        // Activate turns a click back into a row with the same 2 pixel offset and the same row
        // height, so a change here must be made there too.
        int ty = it.y0 + 2 + r * step;
        if (i == pos) {
          pxFgc(GetKWXColor(-7));
          pxRect(it.x0 + 2, ty, it.x1 - 2, ty + step - 1);
          pxFgc(WHITE_CI);
        } else {
          int c = it.entry_colours[size_t(i)];
          // An entry's own colour wins even in an inactive list; a negative one means that the
          // entry has none.
          pxFgc(c >= 0 ? c : on ? text_colour : Readable_Text(text_colour, Sheet_Style().face));
        }
        Draw_Fitting_Entry(it.x0 + 4, ty, it.x1 - 4, ty + step - 1, it.entries[size_t(i)].c_str());
      }
      pxView(cx0, cy0, cx1, cy1);
      break;
    }
    case ItemKind::Help:
      Draw_Raised(it.x0, it.y0, it.x1, it.y1, Sheet_Style().button);
      pxFgc(text_colour);
      pxBTxt(it.x0, it.y0, it.x1, it.y1, "?", -1, 0xD2);
      break;
    case ItemKind::ConnectedText: {
      Item* b = Find_Item(it.target);
      // the text of a hidden button goes with it
      if (b && b->activity == 0) break;
      // A text whose button cannot be found is drawn as active; otherwise it follows the button's
      // activity and not its own.
      bool live = !b || b->activity > 0;
      int c = live ? (it.colour >= 0 ? it.colour : Sheet_Style().text)
                   : (it.inactive_colour >= 0 ? it.inactive_colour : Sheet_Style().inactive_text);
      pxFgc(c);
      pxText(it.x0, it.y1 - RFont_Metrics(it.font).descent, it.text.c_str());
      break;
    }
    case ItemKind::Scroll:
      if (it.frame_flag) {
        pxFgc(Sheet_Style().line);
        pxFrame(it.x0 - 1, it.y0 - 1, it.x1 + 1, it.y1 + 1);
      }
      // An inactive area keeps its frame, but its callback is not called. The clip holds the
      // callback to the area, so it cannot paint over the frame, which lies one pixel outside.
      if (it.draw && it.activity > 0) {
        int cx0, cy0, cx1, cy1;
        pxQVwp(&cx0, &cy0, &cx1, &cy1);
        pxView(it.x0, it.y0, it.x1, it.y1);
        it.draw(it.scroll_x, it.scroll_y, it.x0, it.y0, it.x1, it.y1, it.user);
        pxView(cx0, cy0, cx1, cy1);
      }
      break;
    case ItemKind::VSlider:
    case ItemKind::HSlider: {
      Draw_Sunken(it.x0, it.y0, it.x1, it.y1, Sheet_Style().face);
      Item* a = Find_Item(it.area);
      if (a && on) {
        const Slider_Knob k = Knob_Of(it, *a);
        if (it.kind == ItemKind::VSlider)
          Draw_Raised(it.x0 + 1, it.y0 + 1 + k.pos, it.x1 - 1, it.y0 + 1 + k.pos + k.len, Sheet_Style().button);
        else
          Draw_Raised(it.x0 + 1 + k.pos, it.y0 + 1, it.x0 + 1 + k.pos + k.len, it.y1 - 1, Sheet_Style().button);
      }
      break;
    }
    case ItemKind::Slide: {
      int mid = (it.y0 + it.y1) / 2;
      Draw_Sunken(it.x0, mid - 1, it.x1, mid + 1, Sheet_Style().face);
      // An empty range shows the groove without a knob and avoids a division by zero.
      if (it.number && it.slide_max > it.slide_min) {
        double f = (*it.number - it.slide_min) / (it.slide_max - it.slide_min);
        // Adding 0.5 rounds to the nearest pixel: with x0 100, x1 200 and a range of 0..10, the
        // value 2.5 puts the knob's centre at 125.
        int kx = it.x0 + int(f * (it.x1 - it.x0) + 0.5);
        Draw_Raised(kx - 3, it.y0, kx + 3, it.y1, on ? Sheet_Style().button : Sheet_Style().face);
      }
      break;
    }
    case ItemKind::Escape:
    case ItemKind::MouseArea:
      break;
  }
  pxFgc(fg);
  Push_RFont();
}

// The knob's length is to the track as the visible part is to the content. With a slider and an
// area both from 0 to 99, content 400 high and scroll_y 150: track 96, length 96 * 100 / 400 = 24,
// range 300, position 72 * 150 / 300 = 36.
Slider_Knob Knob_Of(const Item& it, const Item& a) {
  const bool v = it.kind == ItemKind::VSlider;
  const int view = v ? a.y1 - a.y0 + 1 : a.x1 - a.x0 + 1;
  // Content smaller than the view counts as just filling it, so the range is 0 and the knob stays
  // at the start of the track.
  const int total = std::max(view, v ? a.content_h : a.content_w);
  Slider_Knob k;
  k.track = v ? it.y1 - it.y0 - 3 : it.x1 - it.x0 - 3;
  k.len = std::max(8, k.track * view / total);
  k.range = total - view;
  k.pos = (k.track - k.len) * (v ? a.scroll_y : a.scroll_x) / std::max(1, k.range);
  return k;
}

void Draw_Sheet(Sheet& s) {
  int fg = pxQFgc();
  if (s.frame) {
    // The shadow is two strips, one below and one to the right of the box, both shifted by the
    // style's offsets.
    pxFgc(Sheet_Style().shadow_colour);
    pxRect(s.x0 + Sheet_Style().shadow_dx, s.y1 + 1, s.x1 + Sheet_Style().shadow_dx, s.y1 + Sheet_Style().shadow_dy);
    pxRect(s.x1 + 1, s.y0 + Sheet_Style().shadow_dy, s.x1 + Sheet_Style().shadow_dx, s.y1 + Sheet_Style().shadow_dy);
    Draw_Raised(s.x0, s.y0, s.x1, s.y1, Sheet_Style().face);
    pxFgc(Sheet_Style().line);
    pxFrame(s.x0, s.y0, s.x1, s.y1);
    if (!s.title.empty()) {
      pxFgc(GetKWXColor(-10));
      pxRect(s.x0 + 3, s.y0 + 3, s.x1 - 3, s.y0 + 22);
      Pop_RFont(0x1000);
      pxFgc(GetKWXColor(-11));
      pxBTxt(s.x0 + 8, s.y0 + 3, s.x1 - 30, s.y0 + 22, s.title.c_str(), -1, 0xD1);
      Push_RFont();
      // The close box exists only inside a title bar. Handle tests the same rectangle and the same
      // conditions for a click, so the two must change together.
      if (s.close_box) {
        Draw_Raised(s.x1 - 21, s.y0 + 5, s.x1 - 6, s.y0 + 20, Sheet_Style().button);
        pxFgc(Sheet_Style().text);
        pxLine(s.x1 - 17, s.y0 + 9, s.x1 - 10, s.y0 + 16);
        pxLine(s.x1 - 10, s.y0 + 9, s.x1 - 17, s.y0 + 16);
      }
    }
  } else {
    pxFgc(GetKWXColor(-1));
    // The full-screen main sheet is not cleared, so what is already on the screen stays under its
    // items.
    if (s.modal != -2) pxRect(s.x0, s.y0, s.x1, s.y1);
  }
  pxFgc(fg);
  for (const auto& draw : s.decorations) draw();
  // By position: a drawing callback may add items (mouse areas) meanwhile.
  for (size_t i = 0; i < s.items.size(); ++i) Draw_Item(s, *s.items[i]);
}

}  // namespace kwxui
