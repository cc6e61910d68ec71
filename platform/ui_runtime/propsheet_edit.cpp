// Editing a property sheet: Edit_Prop_Sheet takes input events, applies them
// to the items and answers the code of the item that ended the edit.  Script
// events name items by their text (button text, hint text, connected text,
// picture name), by "#code" or by "@n" (the n-th item of the sheet, from 0).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/events_internal.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/propsheet_internal.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/tooltip.h"
#include "platform/ui_runtime/transcript.h"

namespace kwxui {
namespace {

// Set from outside the edit and read at the top of the loop in Edit_Prop_Sheet. It stays set until
// then, so setting it with no edit running ends the next one at once.
bool g_return_flag = false;

}  // namespace

std::string Normal_Label(const std::string& t) {
  std::string out;
  // Starting as if after a blank drops leading blanks: "  Ja\n Nein " becomes "ja nein". Bytes
  // from 0x80 up are kept as they are, so letters outside ASCII must match in case.
  bool blank = true;
  for (unsigned char c : t) {
    if (c == '\n' || c == '\t' || c == ' ') {
      if (!blank) out += ' ';
      blank = true;
      continue;
    }
    out += char(c < 0x80 ? std::tolower(c) : c);
    blank = false;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

namespace {

std::string Normal(const std::string& t) { return Normal_Label(t); }

bool Inside(const Item& it, int x, int y) {
  // a drop-down list's mark lies right of its field
  const int x1 = it.x1 + (it.kind == ItemKind::List && it.dropdown && !it.mark_inside ? 14 : 0);
  return x >= it.x0 && x <= x1 && y >= it.y0 && y <= it.y1;
}

bool Selectable(const Item& it) {
  // These kinds are not found by label or code and do not catch clicks in Hit. Sliders get their
  // presses separately in Handle, and a script reaches a scrollable area by "@n".
  switch (it.kind) {
    case ItemKind::Scroll: case ItemKind::VSlider: case ItemKind::HSlider: case ItemKind::MouseArea:
      return false;
    default:
      return true;
  }
}

// Where a script line failed, for its message.
std::string In_Sheet(const Sheet& s) {
  if (!s.title.empty()) return "im Fenster \"" + s.title + "\"";
  // The full-screen main sheet has no title of its own: the program's
  // window names it.
  if (s.modal == -2) {
    const std::string frame = KWXGetFrameTitle();
    return frame.empty() ? std::string("im Hauptfenster") : "im Hauptfenster \"" + frame + "\"";
  }
  return "im Fenster ohne Titel";
}

// Finds an item of the sheet by a script selector; notes failures unless
// QUIET.
// LINE is the script line asking (0 for a window event).
Item* Select(Sheet& s, const std::string& sel, int line, bool want_active = true, bool quiet = false) {
  Item* found = nullptr;
  // A selector that gives no item as a number is then tried as a label, so a button whose text is
  // "#1" can still be found when no item has code 1.
  if (sel.size() > 1 && (sel[0] == '#' || sel[0] == '@')) {
    char* end = nullptr;
    long n = std::strtol(sel.c_str() + 1, &end, 10);
    // The whole rest must be a number: "#12a" is not code 12.
    if (end && !*end) {
      if (sel[0] == '@') {
        if (n >= 0 && n < long(s.items.size())) found = s.items[size_t(n)].get();
      } else {
        // When several items share a code, the first active one wins, and the first inactive one
        // is taken if none is active. The search by label below ranks its hits in the same way.
        for (auto& it : s.items)
          if (it->code == n && Selectable(*it) && it->kind != ItemKind::ConnectedText &&
              (!found || (found->activity <= 0 && it->activity > 0)))
            found = it.get();
      }
    }
  }
  if (!found) {
    std::string want = Normal(sel);
    for (auto& it : s.items) {
      if (!Selectable(*it)) continue;
      bool hit = Normal(it->text) == want || (!it->comment.empty() && Normal(it->comment) == want) ||
                 (it->picture && it->picture->name && Normal(it->picture->name) == want) ||
                 (it->kind == ItemKind::Help && want == "?");
      if (hit && (!found || (found->activity <= 0 && it->activity > 0))) found = it.get();
    }
  }
  // A connected text stands for its button. The exchange comes before the activity test, so that
  // the button's state decides and not the text's.
  if (found && found->kind == ItemKind::ConnectedText) {
    Item* b = Find_Item(found->target);
    if (b) found = b;
  }
  if (!found) {
    if (quiet) return nullptr;
    Transcript_Printf("script", "no item \"%s\" on sheet \"%s\"", sel.c_str(), s.title.c_str());
    Script_Line_Failed(line, "kein Element \"" + sel + "\" " + In_Sheet(s));
    return nullptr;
  }
  // Without want_active an inactive item is answered too: "set" uses this to change its value, and
  // Edit_Message_Sheet to learn whether a press is meant for its sheet.
  if (want_active && found->activity <= 0) {
    if (quiet) return nullptr;
    Transcript_Printf("script", "item \"%s\" on sheet \"%s\" is inactive", sel.c_str(), s.title.c_str());
    Script_Line_Failed(line, "das Element \"" + sel + "\" " + In_Sheet(s) + " ist nicht aktiv");
    return nullptr;
  }
  return found;
}

int Ended(int code) {
  Transcript_Printf("code", "%d", code);
  return code;
}

void Start_Field(Sheet& s, Item& it) {
  // The field left behind loses its typed characters here. Handle therefore calls Commit_Focus
  // before it moves the focus to another item.
  if (s.focus && s.focus != it.handle)
    if (Item* old = Find_Item(s.focus)) { old->is_editing = false; Draw_Item(s, *old); }
  s.focus = it.handle;
  it.is_editing = true;
  // Typing starts from an empty field and replaces the old value instead of extending it. A second
  // click into the same field also drops what was typed so far.
  it.editing.clear();
  Draw_Item(s, it);
}

// Applies an activation of an item; answers true (and the code) when the edit ends.
bool Activate(Sheet& s, Item& it, int click_x, int click_y, int* code) {
  switch (it.kind) {
    case ItemKind::Button:
      *code = it.code;
      return true;
    case ItemKind::Logical:
      if (it.flag) *it.flag = *it.flag ? 0 : 1;
      Draw_Item(s, it);
      // Code 0 means that the change is made and the edit goes on; any other code ends it.
      // Alternatives and help buttons follow the same rule.
      if (it.code) { *code = it.code; return true; }
      return false;
    case ItemKind::Alternative:
      if (it.variable) *it.variable = it.value;
      // The whole group is redrawn, because the button chosen before must lose its mark.
      for (auto& other : s.items)
        if (other->kind == ItemKind::Alternative && other->variable == it.variable) Draw_Item(s, *other);
      if (it.code) { *code = it.code; return true; }
      return false;
    case ItemKind::Float:
    case ItemKind::Text:
      Start_Field(s, it);
      return false;
    case ItemKind::Slide:
      // A negative click_x means that the activation came without a position, and the value stays.
      if (it.number && click_x >= 0) {
        // The place within the control gives the fraction of the range: a click at 150 between 100
        // and 200 with a range of 0..10 sets 5. The lower bound of 1 keeps a control without width
        // from dividing by zero.
        double f = double(click_x - it.x0) / std::max(1, it.x1 - it.x0);
        *it.number = std::clamp(it.slide_min + f * (it.slide_max - it.slide_min), it.slide_min,
                                it.slide_max);
        Draw_Item(s, it);
      }
      return false;
    case ItemKind::List: {
      if (click_y < 0) {
        // pressed as a whole (by a script): its code with the entry unchanged
        *code = it.code;
        return true;
      }
      if (it.dropdown) {
        Open_List(s, it);
        return false;
      }
      // With y0 50, rows 16 high and first_row 5, a click at 90 gives (90 - 52) / 16 = 2 and so
      // entry 7. A click on the upper border still gives the first visible row, because the
      // division truncates towards zero.
      int row = (click_y - it.y0 - 2) / std::max(1, RFont_Height(it.font)) + it.first_row;
      // A click below the last entry changes nothing and lets the edit go on.
      if (row < 0 || row >= int(it.entries.size())) return false;
      if (it.position) *it.position = row;
      Draw_Item(s, it);
      *code = it.code;
      return true;
    }
    case ItemKind::Escape:
      *code = it.code;
      return true;
    case ItemKind::Help:
      Helpview(it.help_key.c_str());
      if (it.code) { *code = it.code; return true; }
      return false;
    case ItemKind::ConnectedText:
      // The press is passed on without a position, and only when the button is active.
      if (Item* b = Find_Item(it.target))
        if (b->activity > 0) return Activate(s, *b, -1, -1, code);
      return false;
    default:
      (void)click_x;
      return false;
  }
}

Item* Hit(Sheet& s, int x, int y) {
  // The search runs backwards because Draw_Sheet draws forwards: where items overlap, the one
  // added last lies on top and gets the click.
  for (auto it = s.items.rbegin(); it != s.items.rend(); ++it)
    if ((*it)->activity > 0 && Selectable(**it) && Inside(**it, x, y)) return it->get();
  return nullptr;
}

void Scroll_Area(Sheet& s, Item& a, int sx, int sy) {
  Set_Scrollable_Area_PS(a.handle, sx, sy);
  Draw_Item(s, a);
}

// A press on a slider: on its knob the knob follows the pointer until the
// button is let go, the area scrolling with it; beside the knob the area
// scrolls by a page towards the press.
void Press_Slider(Sheet& s, Item& slider, Item& a, int x, int y) {
  const bool v = slider.kind == ItemKind::VSlider;
  const int start = v ? slider.y0 + 1 : slider.x0 + 1;
  // The press is counted from the start of the track, one pixel inside the slider's border, which
  // is also where Draw_Item places the knob.
  const int at = (v ? y : x) - start;
  const Slider_Knob k = Knob_Of(slider, a);
  const int scroll = v ? a.scroll_y : a.scroll_x;
  auto scroll_to = [&](int to) {
    // Without a change nothing is redrawn, which spares the area's callback when the pointer moves
    // too little to scroll.
    if (to == (v ? a.scroll_y : a.scroll_x)) return;
    if (v) Scroll_Area(s, a, a.scroll_x, to);
    else Scroll_Area(s, a, to, a.scroll_y);
  };
  if (at < k.pos || at > k.pos + k.len) {
    // A page is one pixel less than the visible extent: an area 100 pixels high scrolls by 99.
    const int page = v ? a.y1 - a.y0 : a.x1 - a.x0;
    scroll_to(scroll + (at > k.pos ? page : -page));
    return;
  }
  // The distance between the press and the knob's start is kept during the drag, so the knob does
  // not jump under the pointer.
  const int grab = at - k.pos, free = k.track - k.len;
  // A knob that fills its track, or content that fits the view, leaves nothing to drag; leaving
  // here also keeps the division below from meeting zero.
  if (free <= 0 || k.range <= 0) return;
  while (M_LEFT) {
    const int msg = GetKWXMessage(KWX_MSG_MOUSE_MOVE | KWX_MSG_LEFT_UP);
    // A script may end without letting the button go; the loop would then have no release to wait
    // for.
    if (msg == KWX_MSG_TIMER && Input_Exhausted()) break;
    // the pointer's latest place: moves that queued up meanwhile are one step
    while (UIEvent* e = Peek_Event(0)) {
      if (e->kind != UIEvent::MouseMove) break;
      Apply_Mouse(*e);
      Take_Event();
    }
    const int pos = std::clamp((v ? M_YPOS : M_XPOS) - start - grab, 0, free);
    // This inverts Knob_Of with rounding: with 72 free pixels and a range of 300, position 36
    // scrolls to 150 and position 72 exactly to 300, so the end of the content can be reached.
    scroll_to(int((long(pos) * k.range + free / 2) / free));
  }
}

// Commits the focused field (Enter or a typed script text); true when its code ends the edit.
bool Commit_Focus(Sheet& s, const std::string* typed, int* code) {
  Item* it = Find_Item(s.focus);
  if (!it) return false;
  // A null typed commits the characters keyed in so far, otherwise the given text replaces them.
  // The answer is false both without a focused field and for a field with code 0.
  Commit_Field(s, *it, typed ? *typed : it->editing);
  s.focus = 0;
  if (it->code) { *code = it->code; return true; }
  return false;
}

Item* First_Field(Sheet& s) {
  for (auto& it : s.items)
    if ((it->kind == ItemKind::Float || it->kind == ItemKind::Text) && it->activity > 0) return it.get();
  return nullptr;
}

// The raster is compared by address and not by name, so a button with its own raster of the same
// name is not taken for the standard one.
Item* Raster_Button(Sheet& s, const PS_Raster* r) {
  for (auto& it : s.items)
    if (it->kind == ItemKind::Button && it->picture == r && it->activity > 0) return it.get();
  return nullptr;
}

// Sets the value without ending the edit; the caller decides about that. False makes "choose"
// leave the edit running.
bool Set_Value(Sheet& s, Item& it, const std::string& value, int line) {
  switch (it.kind) {
    case ItemKind::Float: case ItemKind::Text:
      Commit_Field(s, it, value);
      return true;
    case ItemKind::Slide: {
      std::string v = value;
      // A decimal comma is accepted. Unlike in Commit_Field, characters after the number are
      // ignored: "2,5 mm" sets 2.5.
      for (char& c : v) if (c == ',') c = '.';
      char* end = nullptr;
      double d = std::strtod(v.c_str(), &end);
      if (!it.number || end == v.c_str()) {
        Transcript_Printf("field", "not a number: %s", value.c_str());
        return false;
      }
      *it.number = std::clamp(d, it.slide_min, it.slide_max);
      Draw_Item(s, it);
      return true;
    }
    case ItemKind::Logical: {
      std::string v = Normal(value);
      // Anything other than these four words clears the flag; Normal has already removed
      // differences in case and outer blanks.
      if (it.flag) *it.flag = (v == "1" || v == "yes" || v == "ja" || v == "on") ? 1 : 0;
      Draw_Item(s, it);
      return true;
    }
    case ItemKind::Alternative:
      // The number goes straight into the group's variable, so the selected button may be any of
      // the group and its own value plays no part.
      if (it.variable) *it.variable = std::atoi(value.c_str());
      for (auto& other : s.items)
        if (other->kind == ItemKind::Alternative && other->variable == it.variable) Draw_Item(s, *other);
      return true;
    case ItemKind::List: {
      // Entry texts are tried before "#n", the index from 0: an entry that reads "#2" is chosen
      // ahead of the third entry.
      for (size_t i = 0; i < it.entries.size(); ++i)
        if (Normal(it.entries[i]) == Normal(value)) {
          if (it.position) *it.position = int(i);
          Draw_Item(s, it);
          return true;
        }
      if (value.size() > 1 && value[0] == '#') {
        int i = std::atoi(value.c_str() + 1);
        if (i >= 0 && i < int(it.entries.size())) {
          if (it.position) *it.position = i;
          Draw_Item(s, it);
          return true;
        }
      }
      Transcript_Printf("script", "no entry \"%s\" in the list", value.c_str());
      Script_Line_Failed(line, "kein Eintrag \"" + value + "\" in der Liste \"" + Item_Label(it) + "\"");
      return false;
    }
    default:
      Transcript_Printf("script", "item \"%s\" takes no value", Item_Label(it).c_str());
      Script_Line_Failed(line, "das Element \"" + Item_Label(it) + "\" nimmt keinen Wert an");
      return false;
  }
}

// One event applied to the sheet; true (and the code) when the edit ends.
bool Handle(Sheet& s, const UIEvent& e, int* code) {
  bool ended = false;
  // An open drop-down list sees each event first; what it takes does not reach the items under it.
  if (Handle_Open_List(s, e, &ended, code)) return ended;
  switch (e.kind) {
    case UIEvent::MouseMove: {
      Apply_Mouse(e);
      for (auto it = s.items.rbegin(); it != s.items.rend(); ++it) {
        Item& i = **it;
        // Items of other kinds do not stop the search, so a mouse area or escape area still
        // answers when another item lies over it. Whichever of those two was added last decides.
        if (i.activity <= 0 || !Inside(i, e.x, e.y)) continue;
        if (i.kind == ItemKind::MouseArea) { setMouseCursor(i.cursor); break; }
        if (i.kind == ItemKind::Escape && i.mouse_moves) { *code = i.code; return true; }
      }
      return false;
    }
    case UIEvent::LeftDown: {
      Apply_Mouse(e);
      // The edges belong to the sheet. The test comes before that of items and clients, and a
      // negative outside_code means that such a click has no special effect.
      bool outside = e.x < s.x0 || e.x > s.x1 || e.y < s.y0 || e.y > s.y1;
      if (outside && s.outside_code >= 0) { *code = s.outside_code; return true; }
      if (s.frame && s.close_box && !s.title.empty() && e.x >= s.x1 - 21 && e.x <= s.x1 - 6 &&
          e.y >= s.y0 + 5 && e.y <= s.y0 + 20 && s.break_code >= 0) {
        *code = s.break_code;
        return true;
      }
      // Sliders are looked for first because Hit passes over them. Press_Slider returns when the
      // drag is over, and the edit goes on.
      for (auto& it : s.items) {
        if (it->activity <= 0 || !Inside(*it, e.x, e.y)) continue;
        if (it->kind != ItemKind::VSlider && it->kind != ItemKind::HSlider) continue;
        if (Item* a = Find_Item(it->area)) Press_Slider(s, *it, *a, e.x, e.y);
        return false;
      }
      Item* it = Hit(s, e.x, e.y);
      if (!it) {
        for (size_t k = 0; k < s.clients.size(); ++k) {
          // The entry is copied before its function is called, so that the call does not depend on
          // the list staying unchanged.
          Client c = s.clients[k];
          if (c.fns.click && c.fns.click(c.fns.self, e.x, e.y)) { *code = 0; return true; }
        }
        return false;
      }
      // The field being edited is committed before the clicked item acts. If the field has a code,
      // the edit ends with that code and the click has no further effect.
      if (s.focus && s.focus != it->handle && Commit_Focus(s, nullptr, code)) return true;
      return Activate(s, *it, e.x, e.y, code);
    }
    case UIEvent::LeftUp: case UIEvent::RightDown: case UIEvent::RightUp:
      Apply_Mouse(e);
      return false;
    case UIEvent::Wheel:
      for (auto& it : s.items)
        if (it->kind == ItemKind::Scroll && it->activity > 0 && Inside(*it, M_XPOS, M_YPOS)) {
          // One step moves three times step_y, and a positive code scrolls up: with step_y 16,
          // code 1 takes scroll_y from 100 to 52.
          Scroll_Area(s, *it, it->scroll_x, it->scroll_y - e.code * 3 * it->step_y);
          return false;
        }
      // Apply_Mouse is reached only when no scrollable area took the step, so a caller that gets
      // wheel_code does not also see steps that scrolled an area.
      Apply_Mouse(e);
      if (s.wheel_code >= 0) { *code = s.wheel_code; return true; }
      return false;
    case UIEvent::Key: {
      Item* f = Find_Item(s.focus);
      if (f && e.code == 13) return Commit_Focus(s, nullptr, code);
      // Esc first gives up the typed characters, leaving the variable as it was; it takes another
      // Esc to close the sheet.
      if (f && e.code == 27) {
        f->is_editing = false;
        s.focus = 0;
        Draw_Item(s, *f);
        return false;
      }
      if (f && e.code == 8) {
        if (!f->editing.empty()) f->editing.pop_back();
        Draw_Item(s, *f);
        return false;
      }
      if (f && e.code >= 32 && e.code < 256) {
        f->editing += char(e.code);
        Draw_Item(s, *f);
        return false;
      }
      if (e.code == 9) {
        // Tab walks through the fields
        bool after = s.focus == 0;
        for (auto& it : s.items) {
          if ((it->kind != ItemKind::Float && it->kind != ItemKind::Text) || it->activity <= 0) continue;
          if (after) {
            // The old field is committed before the new one starts; when it has a code, the edit
            // ends and the focus does not move on.
            if (f && Commit_Focus(s, nullptr, code)) return true;
            Start_Field(s, *it);
            return false;
          }
          if (it->handle == s.focus) after = true;
        }
        return false;
      }
      if (e.code == 315) {
        for (auto& it : s.items)
          if (it->kind == ItemKind::Help && it->activity > 0) return Activate(s, *it, -1, -1, code);
        return false;
      }
      if (e.code == 27) {
        // The sheet's own break code goes before a break button, which is pressed only when no
        // code is set.
        if (s.break_code >= 0) { *code = s.break_code; return true; }
        if (Item* b = Raster_Button(s, SYMBOLIC_BREAK_RASTER)) return Activate(s, *b, -1, -1, code);
        return false;
      }
      if (e.code == 13) {
        // Enter means the default answer in a message box, then an active OK picture button, and
        // last the code set for the sheet.
        if (s.is_message) { *code = s.default_code; return true; }
        if (Item* b = Raster_Button(s, SYMBOLIC_OK_RASTER)) return Activate(s, *b, -1, -1, code);
        if (s.ok_key_code >= 0) { *code = s.ok_key_code; return true; }
        return false;
      }
      if (s.key_code >= 0 && !f) {
        // The key is put back before the edit ends, so that the caller can read it. Left unread,
        // it is the first thing the next edit takes.
        Queue_Key(e.code);
        *code = s.key_code;
        return true;
      }
      return false;
    }
    case UIEvent::Type: {
      Item* f = Find_Item(s.focus);
      // Without a focused field the text goes to the first active one. It is committed at once and
      // replaces the characters already keyed in.
      if (!f) f = First_Field(s);
      if (!f) {
        Transcript_Printf("script", "line %d: no field to type into on sheet \"%s\"", e.line, s.title.c_str());
        Script_Line_Failed(e.line, "kein Eingabefeld " + In_Sheet(s));
        return false;
      }
      s.focus = f->handle;
      return Commit_Focus(s, &e.text, code);
    }
    case UIEvent::Press: {
      // The first search is quiet because a client may still take the text. Only when no client
      // does is the search repeated to report the failure.
      Item* it = Select(s, e.text, e.line, true, true);
      if (!it) {
        for (size_t k = 0; k < s.clients.size(); ++k) {
          Client c = s.clients[k];
          if (c.fns.press && c.fns.press(c.fns.self, e.text.c_str())) { *code = 0; return true; }
        }
        it = Select(s, e.text, e.line);  // notes why nothing was pressed
      }
      if (!it) return false;
      if (s.focus && s.focus != it->handle && Commit_Focus(s, nullptr, code)) return true;
      // A list gets no click height, so Activate answers its code and leaves the chosen entry
      // alone. Other items are pressed at their upper left corner.
      int cy = it->kind == ItemKind::List ? -1 : it->y0;
      return Activate(s, *it, it->x0, cy, code);
    }
    case UIEvent::Choose: {
      Item* it = Select(s, e.text, e.line);
      if (!it) return false;
      if (it->kind != ItemKind::List) {
        Transcript_Printf("script", "item \"%s\" is no list", e.text.c_str());
        Script_Line_Failed(e.line, "das Element \"" + e.text + "\" ist keine Liste");
        return false;
      }
      // An entry that is not found keeps the edit running; a successful choice ends it with the
      // list's code, even when that is 0.
      if (!Set_Value(s, *it, e.text2, e.line)) return false;
      *code = it->code;
      return true;
    }
    case UIEvent::Set: {
      Item* it = Select(s, e.text, e.line, false);
      if (it) Set_Value(s, *it, e.text2, e.line);
      return false;
    }
    case UIEvent::Scroll: {
      Item* a = nullptr;
      if (e.text.size() > 1 && e.text[0] == '@') {
        // A negative number turns into a very large index here and fails the size test, like one
        // past the last item.
        size_t n = size_t(std::atoi(e.text.c_str() + 1));
        if (n < s.items.size()) a = s.items[n].get();
      }
      if (!a || a->kind != ItemKind::Scroll) {
        Transcript_Printf("script", "no scrollable area \"%s\"", e.text.c_str());
        Script_Line_Failed(e.line, "kein verschiebbarer Bereich \"" + e.text + "\" " + In_Sheet(s));
        return false;
      }
      // The two numbers are the new scroll position itself and not a distance from the old one.
      Scroll_Area(s, *a, e.x, e.y);
      return false;
    }
    case UIEvent::Answer:
      // A message box answers 1 for yes and 2 for no, whatever its default is.
      if (s.is_message) { *code = e.code ? 1 : 2; return true; }
      Transcript_Printf("script", "line %d: answer without a message box", e.line);
      Script_Line_Failed(e.line, "keine Frage offen (" + In_Sheet(s) + ")");
      return false;
    case UIEvent::Screenshot:
      Transcript_Printf("screenshot", "%s", e.text.c_str());
      Screen_Save_PNG(e.text.c_str());
      return false;
    case UIEvent::Resize:
      Screen_Resize(e.x, e.y);
      Resize_Notify(e.x, e.y);
      return false;
    case UIEvent::Close:
      KWXUI_Press_Close_Box();
      return false;
    case UIEvent::Wait:
      Advance_Script_Clock(e.x);
      return false;
    case UIEvent::Polls:
      return false;
  }
  return false;
}

}  // namespace

void Commit_Field(Sheet& s, Item& it, const std::string& typed) {
  // Editing ends before the redraw, since Draw_Item would otherwise show the typed characters
  // instead of the stored value.
  it.is_editing = false;
  if (s.focus == it.handle) s.focus = 0;
  if (it.kind == ItemKind::Float && it.number) {
    std::string t = typed;
    std::replace(t.begin(), t.end(), ',', '.');
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    while (end && *end == ' ') ++end;
    // The whole input must be a number, apart from blanks after it: "12,5 " stores 12.5, while
    // "12,5x" and an empty input are refused and the variable keeps its value.
    if (end == t.c_str() || (end && *end)) {
      Transcript_Printf("field", "not a number: %s", typed.c_str());
    } else if (!std::isfinite(v)) {
      // "1e400", "inf", "nan": refused as typed, the field keeps its value.
      Draw_Item(s, it);
      Refuse_Not_Finite_Number(typed);
    } else {
      *it.number = v;
    }
  } else if (it.kind == ItemKind::Text && it.buffer && it.capacity > 0) {
    // The capacity includes the closing zero: a buffer of 10 takes 9 bytes and the rest is cut
    // off.
    size_t n = std::min(typed.size(), size_t(it.capacity - 1));
    std::memcpy(it.buffer, typed.data(), n);
    it.buffer[n] = 0;
  }
  Draw_Item(s, it);
}

namespace {

// The hint of the button the mouse rests on: shown once after the mouse
// has rested there a while, gone as soon as it moves or anything happens.
struct Hint {
  int item = 0;        // the hinted button under the mouse (0: none)
  int x = -1, y = -1;  // where the mouse rests
  long since = 0;      // since when
  bool done = false;   // shown (or clicked) during this stay on the button
  Tooltip box;
};
Hint g_hint;
constexpr long kHintRestMs = 400;

const Item* Hinted_Button(const Sheet& s, int x, int y) {
  for (auto it = s.items.rbegin(); it != s.items.rend(); ++it) {
    const Item& i = **it;
    // Only hidden items are passed over, so an inactive button still shows its hint. The topmost
    // item decides: if it has no hint, one lying under it is not shown.
    if (i.activity == 0 || !Inside(i, x, y)) continue;
    if (i.comment.empty() || (i.kind != ItemKind::Button && i.kind != ItemKind::Logical)) return nullptr;
    return &i;
  }
  return nullptr;
}

void Track_Hint(const Sheet& s) {
  const Item* b = Hinted_Button(s, M_XPOS, M_YPOS);
  const int h = b ? b->handle : 0;
  // Any movement hides the hint and restarts the waiting time. The done mark is cleared only when
  // the item changes, so a hint shown once does not return while the mouse moves about on the same
  // button.
  if (h != g_hint.item || M_XPOS != g_hint.x || M_YPOS != g_hint.y) {
    g_hint.box.Hide();
    if (h != g_hint.item) g_hint.done = false;
    g_hint.item = h;
    g_hint.x = M_XPOS, g_hint.y = M_YPOS;
    g_hint.since = KWXClock_Ms();
  }
  if (b && !g_hint.done && KWXClock_Ms() - g_hint.since >= kHintRestMs) {
    g_hint.done = true;
    g_hint.box.Show(b->comment.c_str(), M_XPOS, M_YPOS);
  }
}

}  // namespace

int Edit_Message_Sheet(Sheet& s) {
  for (;;) {
    // Keys waiting in the keyboard buffer are handled before new events, as in Edit_Prop_Sheet.
    int buffered = Take_Buffered_Key();
    if (buffered >= 0) {
      UIEvent k;
      k.kind = UIEvent::Key;
      k.code = buffered;
      int code = 0;
      if (Handle(s, k, &code)) return code;
      continue;
    }
    UIEvent* e = Peek_Event(100);
    if (!e) {
      if (Input_Exhausted()) {
        if (s.is_message) Transcript_Line("answer", s.default_code == 1 ? "default yes" : "default no");
        return s.default_code;
      }
      continue;
    }
    // The event is looked at before it is taken, because one that belongs to another sheet must
    // stay in the queue.
    UIEvent ev = *e;
    switch (ev.kind) {
      case UIEvent::Press:
        // an item of the sheet, or a text that one of its clients (a tree) may take
        if (Select(s, ev.text, 0, false, true) || !s.clients.empty()) break;
        [[fallthrough]];
      case UIEvent::Set: case UIEvent::Choose: case UIEvent::Type: case UIEvent::Scroll:
      case UIEvent::Resize:
        // not meant for this box: it takes its default answer and the event
        // stays for the sheet it belongs to
        if (s.is_message) Transcript_Line("answer", s.default_code == 1 ? "default yes" : "default no");
        return s.default_code;
      default:
        break;
    }
    Take_Event();
    int code = 0;
    if (Handle(s, ev, &code)) return code;
  }
}

}  // namespace kwxui

using namespace kwxui;

void Set_Prop_Sheet_ReturnFlag() { g_return_flag = true; }

int KWXUI_Same_Label(const char* a, const char* b) {
  // A null label counts as an empty one, so two nulls match.
  return Normal_Label(a ? a : "") == Normal_Label(b ? b : "") ? 1 : 0;
}

void Move_Mouse_Cursor_to_Button_of_PS(int item, int dx, int dy) {
  if (Item* it = Find_Item(item)) msStCu(it->x0 + dx, it->y0 + dy);
}

int Edit_Prop_Sheet_As_Viewer(int default_code) {
  Sheet* s = Top_Sheet();
  if (!s) return default_code;
  if (!s->active) Activate_Prop_Sheet();
  // Stored in the sheet because both the edit loop and Handle read the default from there.
  s->default_code = default_code;
  return Ended(Edit_Message_Sheet(*s));
}

int Edit_Prop_Sheet() {
  Sheet* s = Top_Sheet();
  if (!s) return 0;
  if (!s->active) Activate_Prop_Sheet();
  Check_Sheet_Layout(*s);   // pages of the sheet may have changed
  // a button released since the last call does not count as a new click
  while (UIEvent* e = Peek_Event(0)) {
    // Only releases at the head of the queue are taken; the first event of another kind stops the
    // loop and is left for the edit.
    if (e->kind != UIEvent::LeftUp && e->kind != UIEvent::RightUp) break;
    Apply_Mouse(*e);
    Take_Event();
  }
  g_hint.box.Hide();
  // Each edit starts with a fresh hint, so the waiting time and the done mark of an earlier one
  // have no effect.
  g_hint = Hint{};
  for (;;) {
    if (g_return_flag) {
      // Cleared on use, so that one call ends one edit.
      g_return_flag = false;
      return Ended(0);
    }
    // keys that a polling caller left in the keyboard buffer come first
    int buffered = Take_Buffered_Key();
    if (buffered >= 0) {
      UIEvent k;
      k.kind = UIEvent::Key;
      k.code = buffered;
      g_hint.box.Hide();
      int code = 0;
      if (Handle(*s, k, &code)) return Ended(code);
      continue;
    }
    UIEvent* e = Peek_Event(100);
    if (!e) {
      // When the input is used up, no item can end the edit any more, so the close box is pressed
      // and the edit answers 0.
      if (Input_Exhausted()) {
        g_hint.box.Hide();
        KWXUI_Press_Close_Box();
        return Ended(0);
      }
      Track_Hint(*s);
      continue;
    }
    // A copy is kept because the event is removed from the queue before it is handled.
    UIEvent ev = *e;
    Take_Event();
    // a hint stays only while time passes or the screen is looked at
    const bool quiet = ev.kind == UIEvent::Wait || ev.kind == UIEvent::Screenshot;
    if (!quiet) g_hint.box.Hide();
    int code = 0;
    if (Handle(*s, ev, &code)) return Ended(code);
    // Handling the event may have put another sheet on top or removed this one. The test compares
    // only the pointers and must come before s is used again for the hint.
    if (s != Top_Sheet()) return Ended(0);
    // A click that did not end the edit, such as on a check box with code 0, also silences the
    // hint for the rest of the stay on that button.
    if (ev.kind == UIEvent::LeftDown) g_hint.done = true;
    // After a wait the clock has moved on and the hint may be due; a screenshot leaves the hint as
    // it is.
    if (!quiet || ev.kind == UIEvent::Wait) Track_Hint(*s);
  }
}
