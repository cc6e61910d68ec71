// viewlayout.cpp - the layout of a view area's items: a label that runs into
// a field or button, two fields on each other, and a label or field that the
// area's edge cuts are noted as layout faults of the area's sheet (the
// runtime writes them to the transcript).  Boxes are the drawn ones, in
// content coordinates.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "ui/viewarea.h"
#include "platform/ui_runtime/pixel_box.h"

namespace {

// Blank pixels a label keeps from a field or button beside it, at least.
constexpr int kClearance = 5;

using Box = PixelBox;

// The box of a label's ink: its characters without leading and trailing
// blanks, left end of the base line at (x, y).
Box Label_Box(const char *text, int font, int x, int y, bool bold) {
  if (!text) return {0, 0, -1, -1};
  const int n = static_cast<int>(std::strlen(text));
  int first = 0, last = n;
  while (first < n && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  if (last == first) return {0, 0, -1, -1};
  const RFontMetrics m = RFont_Metrics(font);
  return {x + first * m.advance, y - m.ascent, x + last * m.advance - m.gap - 1 + (bold ? 1 : 0), y + m.descent};
}

// Width of the string a number or text field shows, rounded up to even.
int Field_Width(const View_Area_Item *it) {
  std::string shown;
  if (it->type == VIEW_ITEM_NUMBER_FIELD) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, it->text, it->number_ptr ? *it->number_ptr : 0.0);
    shown = buffer;
    if (static_cast<int>(shown.size()) > it->param) shown.resize(static_cast<size_t>(it->param < 0 ? 0 : it->param));
  } else {
    shown = it->text ? it->text : "";
    if (static_cast<int>(shown.size()) > it->y1) shown.resize(static_cast<size_t>(it->y1 < 0 ? 0 : it->y1));
  }
  if (shown.empty()) return 0;
  const RFontMetrics m = RFont_Metrics(it->font);
  const int w = static_cast<int>(shown.size()) * m.advance - m.gap;
  return w + (w & 1);
}

// The box of what an item shows as a control (field, symbol, button).
Box Control_Box(const View_Area_Item *it) {
  const int x = it->x0, y = it->y0;
  switch (it->type) {
    case VIEW_ITEM_CHECKBOX:
    case VIEW_ITEM_RADIO_BUTTON:
      return {x - 20, y - 10, x - 9, y + 1};
    case VIEW_ITEM_NUMBER_FIELD:
    case VIEW_ITEM_TEXT_FIELD:
      return {x - 7, y - 13, x + Field_Width(it) + 7, y + 5};
    case VIEW_ITEM_CHOICE_FIELD: {
      const int w = it->param + (it->param & 1);
      return {x - 7, y - 13, x + w + 25, y + 5};
    }
    case VIEW_ITEM_PICTURE_CHOICE: {
      const int W = it->x1, H = it->y1;
      return {x, y, x + W + (W % 2) + 20, y + H + 5 + (H % 2 == 0 ? 1 : 0)};
    }
    case VIEW_ITEM_PICTURE_BUTTON:
      return {it->x0, it->y0, it->x1 - 1, it->y1 - 1};
    case VIEW_ITEM_TEXT_EDITOR:
      return {it->x0, it->y0, it->x1, it->y1};
    default:
      return {0, 0, -1, -1};
  }
}

Box Label_Of(const View_Area_Item *it) {
  switch (it->type) {
    case VIEW_ITEM_TEXT:
    case VIEW_ITEM_TEXT_BUTTON:
    case VIEW_ITEM_CHECKBOX:
    case VIEW_ITEM_RADIO_BUTTON:
      return Label_Box(it->text, it->font, it->x0, it->y0, it->x1 == 1);
    default:
      return {0, 0, -1, -1};
  }
}

const char *Kind(const View_Area_Item *it) {
  switch (it->type) {
    case VIEW_ITEM_TEXT: return "text";
    case VIEW_ITEM_TEXT_BUTTON: return "text button";
    case VIEW_ITEM_CHECKBOX: return "check box";
    case VIEW_ITEM_RADIO_BUTTON: return "radio button";
    case VIEW_ITEM_NUMBER_FIELD: return "number field";
    case VIEW_ITEM_TEXT_FIELD: return "text field";
    case VIEW_ITEM_CHOICE_FIELD: return "choice field";
    case VIEW_ITEM_PICTURE_CHOICE: return "picture choice";
    case VIEW_ITEM_PICTURE_BUTTON: return "picture button";
    case VIEW_ITEM_TEXT_EDITOR: return "text editor";
    default: return "item";
  }
}

// "text "Abstand" (190,3)-(242,17)", with the label for texts and buttons.
std::string Describe(const View_Area_Item *it, const Box &b) {
  std::string out = Kind(it);
  const bool labelled = it->type == VIEW_ITEM_TEXT || it->type == VIEW_ITEM_TEXT_BUTTON ||
                        it->type == VIEW_ITEM_CHECKBOX || it->type == VIEW_ITEM_RADIO_BUTTON;
  if (labelled && it->text) out += " \"" + std::string(it->text) + "\"";
  return out + Box_Text(b);
}

// The part of the content the user can bring into view: the visible frame,
// and along a slider the whole content.
Box Reachable(const Scrollable_View_Area *a) {
  const int w = a->x1 - a->x0 + 1, h = a->y1 - a->y0 + 1;
  const int W = a->hslider > 0 && a->content_width > w ? a->content_width : w;
  const int H = a->vslider > 0 && a->content_height > h ? a->content_height : h;
  return {0, 0, W - 1, H - 1};
}

bool Cut(const Box &b, const Box &area) {
  return !b.empty() && Boxes_Overlap(b, area) && (b.x0 < area.x0 || b.y0 < area.y0 || b.x1 > area.x1 || b.y1 > area.y1);
}

}  // namespace

void Check_View_Area_Layout(const Scrollable_View_Area *a) {
  if (!a || a->handle <= 0 || a->handle == VIEW_AREA_RESERVED) return;
  struct Entry {
    const View_Area_Item *item;
    Box label, control;
  };
  std::vector<Entry> items;
  for (const View_Area_Item *it = a->first_item; it; it = it->next) {
    Entry e{it, Label_Of(it), Control_Box(it)};
    if (!e.label.empty() || !e.control.empty()) items.push_back(e);
  }
  auto report = [&](const std::string &what) { Report_Scrollable_Area_Layout(a->handle, what.c_str()); };
  const Box area = Reachable(a);
  char edge[64];
  std::snprintf(edge, sizeof edge, " is cut by the edge (0,0)-(%d,%d)", area.x1, area.y1);
  for (const Entry &e : items) {
    if (Cut(e.label, area)) report(Describe(e.item, e.label) + edge);
    if (Cut(e.control, area)) report(Describe(e.item, e.control) + edge);
  }
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = 0; j < items.size(); ++j) {
      if (i == j) continue;
      const Entry &l = items[i], &c = items[j];
      if (c.control.empty()) continue;
      if (!l.label.empty()) {
        const Box near{l.label.x0 - kClearance, l.label.y0, l.label.x1 + kClearance, l.label.y1};
        if (Boxes_Overlap(near, c.control))
          report(Describe(l.item, l.label) + " runs into " + Describe(c.item, c.control));
      }
      // fields of a table may share a frame line
      if (i < j && !l.control.empty() && Boxes_Overlap(Box_Inner(l.control), Box_Inner(c.control)))
        report(Describe(l.item, l.control) + " overlaps " + Describe(c.item, c.control));
    }
}
