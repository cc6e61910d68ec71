// Property sheets: definition, items and their bindings, the sheet style.
// Their look is in propsheet_draw.cpp, the editing loop in propsheet_edit.cpp.
#include "platform/ui_runtime/propsheet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet_internal.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/screen_internal.h"
#include "platform/ui_runtime/transcript.h"

namespace {
// Keeps a stack of property sheets and builds each one up from calls that act on the topmost
// sheet. A program defines a sheet, adds items and decorations, then activates it; undefining it
// puts the saved screen back and uncovers the sheet below. Items are addressed by integer handles,
// and the controls hold pointers to the caller's variables, so those variables must outlive the
// sheet. Decorations called for before activation are recorded as closures and drawn later by
// running the same function again. Colours, shadow and base rectangle sit in one style shared by
// all sheets.
const PS_Raster kOk{"OK", 32, 24};
const PS_Raster kBreak{"Abbrechen", 64, 24};
const PS_Raster kRemove{"Entfernen", 64, 24};
const PS_Raster kHelp{"?", 24, 24};
const PS_Raster kYes{"Ja", 44, 24};
const PS_Raster kNo{"Nein", 44, 24};
const PS_Raster kMore{"...", 24, 24};
}  // namespace

// The picture's name doubles as a label: Item_Label and Add_Single_Button_to_PS fall back on it
// when the button has no text, and the button takes the picture's width and height.
const PS_Raster* const SYMBOLIC_OK_RASTER = &kOk;
const PS_Raster* const SYMBOLIC_BREAK_RASTER = &kBreak;
const PS_Raster* const SYMBOLIC_REMOVE_RASTER = &kRemove;
const PS_Raster* const SYMBOLIC_HELP_RASTER = &kHelp;
const PS_Raster* const SYMBOLIC_YES_RASTER = &kYes;
const PS_Raster* const SYMBOLIC_NO_RASTER = &kNo;
const PS_Raster* const SYMBOLIC_MORE_RASTER = &kMore;

namespace kwxui {
namespace {
// The stack of open sheets; the back is the topmost. Sheets are held by pointer, so a Sheet* stays
// valid while further sheets are pushed and ends with the pop of its own sheet.
std::vector<std::unique_ptr<Sheet>> g_sheets;
Style g_style;
// Handles start at 1, so Current_Prop_Sheet can answer 0 for "no sheet".
int g_next_sheet = 1;
// One counter serves the items and clients of all sheets, so a handle names one thing whatever
// sheet it is on. Starting at 1 leaves 0 free for "none", as the slider links of a scroll area use
// it.
int g_next_item = 1;
// One-shot flag: the next Define_Prop_Sheet reads it and clears it.
bool g_no_frame_next = false;

// Counts line breaks plus one, so an empty text still counts as one line and "a\nb" as two.
int Text_Lines(const std::string& t) { return 1 + int(std::count(t.begin(), t.end(), '\n')); }
// Width in pixels of the widest line, measured in the font selected at the time; callers therefore
// bracket it with Pop_RFont and Push_RFont.
int Longest_Line_Width(const std::string& t) {
  int best = 0;
  size_t s = 0;
  // Runs one step past the end so that the last line, which has no line break behind it, is
  // measured too. "ab\ncd" is measured as 0 to 2 and then 3 to 5.
  for (size_t i = 0; i <= t.size(); ++i)
    if (i == t.size() || t[i] == '\n') {
      best = std::max(best, pxQTxX(t.c_str() + s, int(i - s), nullptr, nullptr, nullptr, nullptr));
      s = i + 1;
    }
  return best;
}

}  // namespace

Style& Sheet_Style() { return g_style; }

// Null when no sheet is defined; callers have to test for it.
Sheet* Top_Sheet() { return g_sheets.empty() ? nullptr : g_sheets.back().get(); }

// Decides between recording and drawing. True means the drawing was stored with the sheet and the
// caller must return at once; false, with no sheet or an active one, means the caller draws now. A
// closure run while its sheet is still inactive would only record itself again.
bool Record_Decoration(std::function<void()> draw) {
  Sheet* s = Top_Sheet();
  if (!s || s->active) return false;
  s->decorations.push_back(std::move(draw));
  return true;
}

// Searches from the topmost sheet down, and also reaches items of covered sheets. The owner is
// written only on success, so callers must test the item before they use the sheet.
Item* Find_Item(int handle, Sheet** owner) {
  for (auto it = g_sheets.rbegin(); it != g_sheets.rend(); ++it)
    for (auto& item : (*it)->items)
      if (item->handle == handle) {
        if (owner) *owner = it->get();
        return item.get();
      }
  return nullptr;
}

// Appends to the topmost sheet and answers null without one, which the Add functions pass on as
// -1. Items are allocated one by one, so the pointer survives growth of the vector. The sheet's
// max_items is not consulted here.
Item* Add_Item(ItemKind kind) {
  Sheet* s = Top_Sheet();
  if (!s) return nullptr;
  auto item = std::make_unique<Item>();
  item->handle = g_next_item++;
  item->kind = kind;
  s->items.push_back(std::move(item));
  return s->items.back().get();
}

// First non-empty choice wins: the item's own text, then its comment, then the name of its
// picture.
std::string Item_Label(const Item& it) {
  if (!it.text.empty()) return it.text;
  if (!it.comment.empty()) return it.comment;
  if (it.picture && it.picture->name) return it.picture->name;
  return "";
}

}  // namespace kwxui

using namespace kwxui;

// Starts with the whole screen as base rectangle. Corners are inclusive, hence the minus one.
int Init_Prop_Sheets() {
  g_style.base_x0 = 0;
  g_style.base_y0 = 0;
  g_style.base_x1 = NPIXEL_X - 1;
  g_style.base_y1 = NPIXEL_Y - 1;
  return 1;
}

int Exit_Prop_Sheets() {
  while (!g_sheets.empty()) Undefine_Prop_Sheet();
  return 1;
}

// Writes the same style fields as Set_Prop_Sheet_Colours, so of the two calls the later one
// decides face, shadow, sun, line and button for menus and sheets alike.
void Set_Menue_Colours(int face, int shadow, int sun, int line, int, int button) {
  g_style.face = face;
  g_style.shadow = shadow;
  g_style.sun = sun;
  g_style.line = line;
  g_style.button = button;
}
// Accepted for its callers' sake and without effect.
void Set_Menue_Shadow(int, int, int, int) {}
void Set_Menue_Spaces(int, int, int, int, int spacing) { g_style.menu_spacing = spacing; }
void Set_Menue_Font(int font) { g_style.menu_font = font; }
int Prop_Sheet_Face_Color() { return kwxui::Sheet_Style().face; }

void Set_Prop_Sheet_Colours(int face, int sun, int line, int button, int button_line, int shadow, int text,
                            int field, int field_line, int list, int list_shadow, int list_text,
                            int title_text, int inactive_text) {
  g_style.face = face; g_style.sun = sun; g_style.line = line; g_style.button = button;
  g_style.button_line = button_line; g_style.shadow = shadow; g_style.text = text;
  // The field colour is the light colour the program passes; fields stay readable
  // when it is the sheet face itself.
  g_style.field = field == face ? WHITE_CI : field;
  g_style.field_line = field_line; g_style.list = list == face ? WHITE_CI : list;
  g_style.list_shadow = list_shadow; g_style.list_text = list_text; g_style.title_text = title_text;
  // An inactive text in the colour of the active one could not be told apart from it, so dark grey
  // takes its place.
  g_style.inactive_text = inactive_text == text ? DGREY_CI : inactive_text;
}
// Set this before a sheet is defined: Define_Prop_Sheet adds the offsets to the rectangle it
// saves, and a shadow made larger afterwards would reach beyond the saved screen.
void Set_Prop_Sheet_Shadow(int dx, int dy, int colour, int) {
  g_style.shadow_dx = dx;
  g_style.shadow_dy = dy;
  g_style.shadow_colour = colour;
}
// The rectangle into which Check_Prop_Sheet_Frames fits a sheet. Define_Prop_Sheet does not
// consult it, so a caller runs the check on its corners first.
void Set_Prop_Sheet_Screen_Base(int x0, int y0, int x1, int y1) {
  g_style.base_x0 = x0; g_style.base_y0 = y0; g_style.base_x1 = x1; g_style.base_y1 = y1;
}

int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int frame, int close_box, const char* title,
                      int max_items, int modal) {
  // The screen has to exist before its content can be saved further down.
  Ensure_Screen();
  auto s = std::make_unique<Sheet>();
  s->handle = g_next_sheet++;
  // Corners may come in any order; from here on x0 <= x1 and y0 <= y1 hold.
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  s->x0 = x0; s->y0 = y0; s->x1 = x1; s->y1 = y1;
  // Three things each take the frame away: a zero argument, the one-shot flag, and modal -2. A
  // frameless sheet also has its cleared items painted in GetKWXColor(-1) instead of the face
  // colour.
  s->frame = frame != 0 && !g_no_frame_next && modal != -2;
  g_no_frame_next = false;
  s->close_box = close_box != 0;
  s->title = title ? title : "";
  s->max_items = max_items;
  s->modal = modal;
  // The screen beneath the sheet as it is now: what a program draws for the
  // sheet before activating it (a page drawn ahead, a frame set up) lies
  // under the sheet and goes with it when the sheet closes.
  s->saved_screen = Save_Screen_Rectangle(s->x0, s->y0, s->x1 + g_style.shadow_dx, s->y1 + g_style.shadow_dy);
  g_sheets.push_back(std::move(s));
  return g_sheets.back()->handle;
}

void Set_NoFrameFlag_to_Next_PropSheet() { g_no_frame_next = true; }

// Acts on the topmost sheet, once its items and decorations have been added. Answers 0 when there
// is no sheet.
int Activate_Prop_Sheet() {
  Sheet* s = Top_Sheet();
  if (!s) return 0;
  // Must come before Draw_Sheet: the recorded decorations call their drawing functions again, and
  // Record_Decoration lets them draw only on an active sheet.
  s->active = true;
  if (!s->is_message) Transcript_Line("sheet", s->title.empty() ? "(ohne Titel)" : s->title.c_str());
  Settle_Lists(*s);
  Draw_Sheet(*s);
  Check_Sheet_Layout(*s);
  return 1;
}

// Closes the topmost sheet and destroys its items, so their handles are no longer found and
// pointers to them are dead. Answers 0 when no sheet is left.
int Undefine_Prop_Sheet() {
  if (g_sheets.empty()) return 0;
  Sheet* s = g_sheets.back().get();
  // What open items cover goes back first, the screen beneath the sheet last. The other way round,
  // pieces of the closed sheet would be painted onto the restored screen.
  for (auto& it : s->items)
    if (it->open && it->open_saved >= 0) Restore_Screen_Rectangle(it->open_saved);
  if (s->saved_screen >= 0) Restore_Screen_Rectangle(s->saved_screen);
  g_sheets.pop_back();
  return 1;
}

int Current_Prop_Sheet() { return g_sheets.empty() ? 0 : g_sheets.back()->handle; }

// Moves the rectangle into the base area and answers 1 when any corner changed, which includes
// corners that were merely swapped into order. With a null pointer nothing is touched and the
// answer is 0.
int Check_Prop_Sheet_Frames(int* x0, int* y0, int* x1, int* y1) {
  if (!x0 || !y0 || !x1 || !y1) return 0;
  int bx0 = std::max(0, g_style.base_x0), by0 = std::max(0, g_style.base_y0);
  // A negative base edge stands for the edge of the screen; a base beyond the screen is cut down
  // to it.
  int bx1 = g_style.base_x1 < 0 ? NPIXEL_X - 1 : std::min(g_style.base_x1, NPIXEL_X - 1);
  int by1 = g_style.base_y1 < 0 ? NPIXEL_Y - 1 : std::min(g_style.base_y1, NPIXEL_Y - 1);
  int ox0 = *x0, oy0 = *y0, ox1 = *x1, oy1 = *y1;
  if (*x0 > *x1) std::swap(*x0, *x1);
  if (*y0 > *y1) std::swap(*y0, *y1);
  // Shifts a span while keeping its width, and gives it the full range only when it is too wide.
  // With the range 0 to 639, a span 600 to 700 becomes 539 to 639, and 0 to 800 becomes 0 to 639.
  auto fit = [](int* a, int* b, int lo, int hi) {
    int w = *b - *a;
    if (w > hi - lo) { *a = lo; *b = hi; return; }
    if (*a < lo) { *a = lo; *b = lo + w; }
    if (*b > hi) { *b = hi; *a = hi - w; }
  };
  fit(x0, x1, bx0, bx1);
  fit(y0, y1, by0, by1);
  return (ox0 != *x0 || oy0 != *y0 || ox1 != *x1 || oy1 != *y1) ? 1 : 0;
}

// Zeroes the caller's two variables and keeps their addresses in the sheet, so they have to live
// as long as the sheet does.
void Prop_Sheet_Displacement(int* dx, int* dy) {
  Sheet* s = Top_Sheet();
  if (dx) *dx = 0;
  if (dy) *dy = 0;
  if (s) { s->dx = dx; s->dy = dy; }
}

// Reports no displacement, whatever sheet is open; null pointers are skipped.
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
  if (dx) *dx = 0;
  if (dy) *dy = 0;
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode() {
  if (Sheet* s = Top_Sheet()) s->float_auto = true;
}

// Like the setters that follow, stores a code on the topmost sheet and does nothing without one,
// so it belongs after Define_Prop_Sheet.
void Set_Windows_Break_Button(int code) {
  if (Sheet* s = Top_Sheet()) s->break_code = code;
}

void Set_ClickOutsideEvent_to_PS(int code) {
  if (Sheet* s = Top_Sheet()) s->outside_code = code;
}

void Set_Keyboard_Event_to_PS(int code) {
  if (Sheet* s = Top_Sheet()) s->key_code = code;
}

void Set_Wheel_Event_to_PS(int code) {
  if (Sheet* s = Top_Sheet()) s->wheel_code = code;
}

void Set_OK_Short_Key_to_PS(int code) {
  if (Sheet* s = Top_Sheet()) s->ok_key_code = code;
}

void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1) {
  // The closure copies the coordinates and calls this same function again; on that second pass the
  // sheet is active and the drawing below runs.
  if (Record_Decoration([=] { Draw_Prop_Sheet_Box(x0, y0, x1, y1); })) return;
  int fg = pxQFgc();
  Draw_Raised(x0, y0, x1, y1, g_style.face);
  pxFgc(g_style.line);
  pxFrame(x0, y0, x1, y1);
  pxFgc(fg);
}

// Goes by handle, so an unknown handle is simply ignored.
static void Redraw(int handle) {
  Sheet* s = nullptr;
  if (Item* it = Find_Item(handle, &s)) Draw_Item(*s, *it);
}

// Places the button with its upper left corner at x, y and computes the other corner from label or
// picture. Text takes precedence: with both given, the text decides the size.
int Add_Single_Button_to_PS(int x, int y, int activity, int code, const char* text, const PS_Raster* picture,
                            int flags) {
  Item* it = Add_Item(ItemKind::Button);
  if (!it) return -1;
  it->x0 = x; it->y0 = y; it->activity = activity; it->code = code;
  it->text = text ? text : "";
  it->picture = picture;
  it->style = flags;
  // A standard picture keeps its size and its name is drawn in a font
  // that fits; a text button grows until its label fits.
  std::string label = !it->text.empty() ? it->text : picture && picture->name ? picture->name : "";
  // Pop_RFont selects the font for measuring and Push_RFont ends its use. Each path has to run
  // both, in this order.
  Pop_RFont(it->font);
  // a button without a label (an icon drawn over it) is a small square
  int w = label.empty() ? 26 : std::max(32, Longest_Line_Width(label) + 16);
  int h = std::max(24, Text_Lines(label) * (RFont_Height(it->font) - 1) + 8);
  Push_RFont();
  if (picture && it->text.empty()) {
    w = picture->width;
    h = picture->height;
  }
  // Corners are inclusive: the OK picture, 32 by 24, placed at 10, 20 ends at 41, 43.
  it->x1 = x + w - 1; it->y1 = y + h - 1;
  Redraw(it->handle);
  return it->handle;
}

// The flag stays the caller's variable and is kept by address. The size follows from the layout
// alone, not from the pictures: 13 by 13 for a check box, which layout 0 also means, otherwise 44
// by 19.
int Add_Logical_Button_to_PS(int x, int y, int activity, int code, int* flag, const PS_Raster* on,
                             const PS_Raster* off, int layout_on, int) {
  Item* it = Add_Item(ItemKind::Logical);
  if (!it) return -1;
  it->x0 = x; it->y0 = y; it->activity = activity; it->code = code; it->flag = flag;
  it->picture = on; it->picture_off = off; it->layout = layout_on;
  bool box = layout_on == CHBOX_BUTTON_LAYOUT || layout_on == 0;
  it->x1 = x + (box ? 13 : 44) - 1; it->y1 = y + (box ? 13 : 19) - 1;
  Redraw(it->handle);
  return it->handle;
}

// Value and variable are both stored: the value is this button's own, while the variable is kept
// by address and can be shared by several buttons.
int Add_Alternativ_Button_to_PS(int x, int y, int style, int code, int activity, int value,
                                const PS_Raster* picture, int layout, int* variable) {
  Item* it = Add_Item(ItemKind::Alternative);
  if (!it) return -1;
  it->x0 = x; it->y0 = y; it->x1 = x + 12; it->y1 = y + 12;
  it->style = style; it->code = code; it->activity = activity; it->value = value;
  it->picture = picture; it->layout = layout; it->variable = variable;
  // a button with a picture of its own is as large as the picture
  if (Picture_Raster(picture)) { it->x1 = x + picture->width - 1; it->y1 = y + picture->height - 1; }
  Redraw(it->handle);
  return it->handle;
}

// Text fields hold the text's cell and, above it, the marks over capitals
// (the dots of \x8E, \x99, \x9A) inside their sunken frame; number fields,
// without such marks, are two rows lower.
constexpr int kTextFieldHeight = 18, kNumberFieldHeight = 16;

// The width counts characters and is at least 1; the pixel width follows from the advance of the
// item's font plus 8 for the margins. A null format becomes "%g".
int Add_Float_to_PS(int x, int y, int width, const char* format, int activity, int code, double* value) {
  Item* it = Add_Item(ItemKind::Float);
  if (!it) return -1;
  it->x0 = x; it->y0 = y; it->width_chars = std::max(1, width);
  it->x1 = x + it->width_chars * RFont_Metrics(it->font).advance + 8; it->y1 = y + kNumberFieldHeight - 1;
  it->format = format ? format : "%g";
  it->activity = activity; it->code = code; it->number = value;
  Redraw(it->handle);
  return it->handle;
}

int Add_Slide_Control_to_PS(int x0, int y0, int x1, int y1, int activity, int id, double min,
                            double max, double* value) {
  Item* it = Add_Item(ItemKind::Slide);
  if (!it) return -1;
  it->x0 = std::min(x0, x1); it->x1 = std::max(x0, x1);
  it->y0 = std::min(y0, y1); it->y1 = std::max(y0, y1);
  it->activity = activity; it->code = id; it->number = value;
  // Limits may be given in either order. Sorting them is also a must for std::clamp below, whose
  // result is undefined when the lower limit exceeds the upper.
  it->slide_min = std::min(min, max); it->slide_max = std::max(min, max);
  // Changes the caller's variable at once, before any editing: with limits 10 and 0, a value of 12
  // becomes 10.
  if (value) *value = std::clamp(*value, it->slide_min, it->slide_max);
  Redraw(it->handle);
  return it->handle;
}

// The buffer belongs to the caller and is kept by address together with its capacity, so the
// capacity must be the buffer's real size.
int Add_Text_to_PS(int x, int y, int width, int activity, int code, char* text, int capacity) {
  Item* it = Add_Item(ItemKind::Text);
  if (!it) return -1;
  it->x0 = x; it->y0 = y; it->width_chars = std::max(1, width);
  it->x1 = x + it->width_chars * RFont_Metrics(it->font).advance + 8; it->y1 = y + kTextFieldHeight - 1;
  it->activity = activity; it->code = code; it->buffer = text; it->capacity = capacity;
  Redraw(it->handle);
  return it->handle;
}

// The frame is sized for the visible rows, while capacity limits the entries; 0 or less means no
// limit. The position variable is kept by address.
int Add_Stringlist_to_PS(int x, int y, int activity, int code, int width, int rows, int capacity,
                         int* position) {
  Item* it = Add_Item(ItemKind::List);
  if (!it) return -1;
  it->rows = std::max(1, rows);
  it->width_chars = std::max(1, width);
  it->capacity = std::max(0, capacity);
  it->x0 = x; it->y0 = y;
  it->x1 = x + it->width_chars * RFont_Metrics(it->font).advance + 8;
  it->y1 = y + it->rows * RFont_Height(it->font) + 3;
  it->activity = activity; it->code = code; it->position = position;
  Redraw(it->handle);
  return it->handle;
}

// Appends one entry and answers its index, counted from 0; -1 when the handle is no list or the
// list is full. With capacity 2 the answers are 0, 1, then -1.
int Fill_Stringlist_of_PS(int list, const char* text, int colour) {
  Item* it = Find_Item(list);
  if (!it || it->kind != ItemKind::List) return -1;
  if (it->capacity > 0 && int(it->entries.size()) >= it->capacity) return -1;
  it->entries.push_back(text ? text : "");
  // Entries and colours are parallel vectors: whatever adds or removes an entry has to do the same
  // to its colour.
  it->entry_colours.push_back(colour);
  Redraw(list);
  return int(it->entries.size()) - 1;
}

// Keeps the first count entries; a negative count empties the list, a count beyond the end removes
// nothing.
void Truncate_Stringlist_of_PS(int list, int count) {
  Item* it = Find_Item(list);
  if (!it || it->kind != ItemKind::List) return;
  if (count < 0) count = 0;
  if (count < int(it->entries.size())) {
    it->entries.resize(size_t(count));
    it->entry_colours.resize(size_t(count));
  }
  if (it->first_row > count) it->first_row = 0;
  Redraw(list);
}

void Resize_Stringlist_of_PS(int list, int capacity) {
  Item* it = Find_Item(list);
  // Capacity does not drop below the entries already there: with 5 entries, a wish for 3 gives 5.
  if (it && it->kind == ItemKind::List) it->capacity = std::max(capacity, int(it->entries.size()));
}

// Changes the font but leaves the frame as Add_Stringlist_to_PS measured it.
void Set_Stringlist_Font_of_PS(int list, int font) {
  Item* it = Find_Item(list);
  if (it && it->kind == ItemKind::List) it->font = font;
}

void Add_SingleStep_to_Stringlist(int list) {
  Item* it = Find_Item(list);
  if (it && it->kind == ItemKind::List) it->step_y = 1;
}

int Stringlist_Count_of_PS(int list) {
  Item* it = Find_Item(list);
  return (it && it->kind == ItemKind::List) ? int(it->entries.size()) : 0;
}

// Has no look of its own to draw, so unlike the visible items it asks for no redraw.
int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int activity, int code) {
  Item* it = Add_Item(ItemKind::Escape);
  if (!it) return -1;
  it->x0 = std::min(x0, x1); it->y0 = std::min(y0, y1);
  it->x1 = std::max(x0, x1); it->y1 = std::max(y0, y1);
  it->activity = activity; it->code = code;
  return it->handle;
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int flag) {
  Item* it = Find_Item(area);
  if (it && it->kind == ItemKind::Escape) it->mouse_moves = flag != 0;
}

int Add_Help_to_PS(int x, int y, int activity, int, int code, const char* key) {
  Item* it = Add_Item(ItemKind::Help);
  if (!it) return -1;
  it->x0 = x; it->y0 = y; it->x1 = x + 23; it->y1 = y + 23;
  it->activity = activity; it->code = code; it->help_key = key ? key : "";
  it->text = "Hilfe";
  Redraw(it->handle);
  return it->handle;
}

// Here y is the baseline of the text: with ascent 12 and descent 4, y = 100 gives a box from 88 to
// 104. The button's handle is kept as target, by which Change_Activity_PS finds the text again.
int Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char* text, int font, int,
                                               int colour, int inactive_colour, int) {
  Item* it = Add_Item(ItemKind::ConnectedText);
  if (!it) return -1;
  it->target = button;
  it->text = text ? text : "";
  it->font = font;
  it->colour = colour;
  it->inactive_colour = inactive_colour;
  Pop_RFont(font);
  RFontMetrics m = RFont_Metrics(font);
  it->x0 = x; it->y0 = y - m.ascent;
  it->x1 = x + std::max(1, Longest_Line_Width(it->text)); it->y1 = y + m.descent;
  Push_RFont();
  Redraw(it->handle);
  return it->handle;
}

int Add_Funny_Text_to_Button_of_PS(int button, int x, int y, const char* text, int font, int colour) {
  return Add_Aligned_Connected_Text_to_Button_of_PS(button, x, y, text, font, 0, colour, -1, 0);
}

// Replaces the text in place. Left edge, top and bottom stay; only the right edge is measured
// anew.
void Set_Connected_Text_of_PS(int item, const char* text) {
  Sheet* s = nullptr;
  Item* it = Find_Item(item, &s);
  if (!it || it->kind != ItemKind::ConnectedText) return;
  // the old text's place is cleared before the new one is measured and drawn
  if (s->active && it->activity != 0) {
    int fg = pxFgc(s->frame ? g_style.face : GetKWXColor(-1));
    pxRect(it->x0, it->y0, it->x1, it->y1);
    pxFgc(fg);
  }
  it->text = text ? text : "";
  Pop_RFont(it->font);
  it->x1 = it->x0 + std::max(1, Longest_Line_Width(it->text));
  Push_RFont();
  if (s->active) Redraw(it->handle);
}

// Serves as the label when the item has no text (see Item_Label). Nothing is redrawn here.
void Set_Comment_to_Button_PS(int button, const char* comment) {
  if (Item* it = Find_Item(button)) it->comment = comment ? comment : "";
}

// Overwrites the same field that Add_Single_Button_to_PS fills from its flags.
void Set_TextStyle_of_Button_PS(int button, int style) {
  if (Item* it = Find_Item(button)) it->style = style;
}

void Reset_Button_Frame(int button) { Redraw(button); }

void Change_Action_State_PS(int button, const PS_Raster* pressed) {
  if (Item* it = Find_Item(button)) it->picture_off = pressed;
}

// Copies the pixels now inside the button's box into its face, row by row, so pixel x, y lies at y
// * face_w + x. The picture has to be on the screen before this call; later drawing does not enter
// the copy.
void Snap_Colored_Layout_of_Single_Button(int button) {
  Item* it = Find_Item(button);
  if (!it) return;
  it->face_w = it->x1 - it->x0 + 1;
  it->face_h = it->y1 - it->y0 + 1;
  it->face.assign(size_t(it->face_w) * it->face_h, 0);
  for (int y = 0; y < it->face_h; ++y)
    for (int x = 0; x < it->face_w; ++x) it->face[size_t(y) * it->face_w + x] = Buffer_Pixel(it->x0 + x, it->y0 + y);
}

void Move_Mouse_Cursor_to_Button_of_PS(int item, int dx, int dy);  // propsheet_edit.cpp

void Set_Register_Tab_PS(int button, int open) {
  Sheet* s = nullptr;
  Item* it = Find_Item(button, &s);
  if (!it || it->kind != ItemKind::Button) return;
  // Reduced to 0 or 1, so that different nonzero values do not count as a change and cause a
  // needless redraw.
  const int tab = open ? 1 : 0;
  if (it->tab == tab) return;
  it->tab = tab;
  if (s->active) Draw_Item(*s, *it);
}

// Sets the activity and answers the old one. An unknown handle answers 0, the same as an item that
// was at 0. Before the sheet is active the value is only stored.
int Change_Activity_PS(int item, int activity) {
  Sheet* s = nullptr;
  Item* it = Find_Item(item, &s);
  if (!it) return 0;
  int old = it->activity;
  it->activity = activity;
  if (s->active) {
    // Clears only on the step from visible to hidden; any other change redraws the item. Escape
    // and mouse areas are kept out because clearing their box would wipe whatever is drawn there.
    if (activity == 0 && old != 0 && it->kind != ItemKind::Escape && it->kind != ItemKind::MouseArea) {
      // a hidden item leaves the sheet face behind
      int fg = pxFgc(s->frame ? g_style.face : GetKWXColor(-1));
      if (it->kind != ItemKind::Scroll) pxRect(it->x0, it->y0, it->x1, it->y1);
      pxFgc(fg);
    } else {
      Draw_Item(*s, *it);
    }
    // the connected texts follow their button's look
    for (auto& other : s->items)
      if (other->kind == ItemKind::ConnectedText && other->target == item) {
        if (activity == 0 && old != 0) {
          int fg = pxFgc(s->frame ? g_style.face : GetKWXColor(-1));
          pxRect(other->x0, other->y0, other->x1, other->y1);
          pxFgc(fg);
        } else {
          Draw_Item(*s, *other);
        }
      }
  }
  return old;
}

int Inquire_Activity_PS(int item) {
  Item* it = Find_Item(item);
  return it ? it->activity : 0;
}

// Content starts out as large as the visible area, so there is nothing to scroll until
// Resize_Origin_of_Scrollable_Area_PS makes it larger. Steps of 0 or less become 10.
int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int frame, int, int step_x, int step_y,
                              PS_ScrollFct draw, void* user, int activity) {
  Item* it = Add_Item(ItemKind::Scroll);
  if (!it) return -1;
  it->x0 = std::min(x0, x1); it->y0 = std::min(y0, y1);
  it->x1 = std::max(x0, x1); it->y1 = std::max(y0, y1);
  it->frame_flag = frame;
  it->step_x = step_x > 0 ? step_x : 10;
  it->step_y = step_y > 0 ? step_y : 10;
  it->draw = draw; it->user = user; it->activity = activity;
  it->content_w = it->x1 - it->x0 + 1;
  it->content_h = it->y1 - it->y0 + 1;
  Redraw(it->handle);
  return it->handle;
}

static int Add_Slider(ItemKind kind, int area, int width, int step, int activity) {
  Item* a = Find_Item(area);
  // Tested before Add_Item, so a wrong area handle leaves no stray slider on the sheet.
  if (!a || a->kind != ItemKind::Scroll) return -1;
  int ax0 = a->x0, ay0 = a->y0, ax1 = a->x1, ay1 = a->y1, ah = a->handle;
  Item* it = Add_Item(kind);
  if (!it) return -1;
  a = Find_Item(ah);
  // A slider starts two pixels beyond the area's edge. With the right edge at 200 and no width
  // given, w is 13 and a vertical slider covers 202 to 214.
  int w = width > 0 ? width + 8 : 13;
  if (kind == ItemKind::VSlider) {
    it->x0 = ax1 + 2; it->x1 = ax1 + 1 + w; it->y0 = ay0; it->y1 = ay1;
    a->vslider = it->handle;
  } else {
    it->x0 = ax0; it->x1 = ax1; it->y0 = ay1 + 2; it->y1 = ay1 + 1 + w;
    a->hslider = it->handle;
  }
  it->area = ah;
  // Both directions keep their step in step_y, the horizontal slider too.
  it->step_y = step;
  it->activity = activity;
  Redraw(it->handle);
  return it->handle;
}

int Add_VSlider_to_Scrollable_Area(int area, int width, int step, int activity, int) {
  return Add_Slider(ItemKind::VSlider, area, width, step, activity);
}
int Add_HSlider_to_Scrollable_Area(int area, int width, int step, int activity, int) {
  return Add_Slider(ItemKind::HSlider, area, width, step, activity);
}
void Set_VSlider_Speed(int slider, double speed, double) {
  if (Item* it = Find_Item(slider)) it->speed = speed;
}
void Set_HSlider_Speed(int slider, double speed, double) {
  if (Item* it = Find_Item(slider)) it->speed = speed;
}

// Keeps the offset between 0 and content minus view. Content 300 wide in a view of 100 allows 0 to
// 200, so 250 becomes 200; content smaller than the view gives 0. To be called after each change
// of offset, content or box.
static void Clamp_Scroll(Item& a) {
  int vw = a.x1 - a.x0 + 1, vh = a.y1 - a.y0 + 1;
  a.scroll_x = std::max(0, std::min(a.scroll_x, std::max(0, a.content_w - vw)));
  a.scroll_y = std::max(0, std::min(a.scroll_y, std::max(0, a.content_h - vh)));
}

// Takes the offset, limits it and redraws the attached sliders; the area's content is not redrawn
// here.
void Set_Scrollable_Area_PS(int area, int sx, int sy) {
  Sheet* s = nullptr;
  Item* a = Find_Item(area, &s);
  if (!a || a->kind != ItemKind::Scroll) return;
  a->scroll_x = sx;
  a->scroll_y = sy;
  Clamp_Scroll(*a);
  if (a->vslider) Redraw(a->vslider);
  if (a->hslider) Redraw(a->hslider);
}

// A smaller content can pull the current offset back. Neither area nor sliders are redrawn.
void Resize_Origin_of_Scrollable_Area_PS(int area, int w, int h) {
  Item* a = Find_Item(area);
  if (!a || a->kind != ItemKind::Scroll) return;
  a->content_w = std::max(0, w);
  a->content_h = std::max(0, h);
  Clamp_Scroll(*a);
}

void Inquire_Scrollable_Area_PS(int area, int* sx, int* sy) {
  Item* a = Find_Item(area);
  if (sx) *sx = a ? a->scroll_x : 0;
  if (sy) *sy = a ? a->scroll_y : 0;
}

void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1, int, int, int, int) {
  Item* a = Find_Item(area);
  if (!a || a->kind != ItemKind::Scroll) return;
  a->x0 = std::min(x0, x1); a->y0 = std::min(y0, y1);
  a->x1 = std::max(x0, x1); a->y1 = std::max(y0, y1);
  // Sliders lie outside the area's box and have to be moved along with it. Without a slider the
  // lookup finds nothing and the step is skipped.
  if (Item* v = Find_Item(a->vslider)) { v->x0 = a->x1 + 2; v->x1 = a->x1 + 14; v->y0 = a->y0; v->y1 = a->y1; }
  if (Item* h = Find_Item(a->hslider)) { h->x0 = a->x0; h->x1 = a->x1; h->y0 = a->y1 + 2; h->y1 = a->y1 + 14; }
  Clamp_Scroll(*a);
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
  if (Item* a = Find_Item(area)) a->frame_flag = flag;
}

int Create_SpecMouseLayout_Area_PS(int x0, int y0, int x1, int y1, int cursor, int activity) {
  Item* it = Add_Item(ItemKind::MouseArea);
  if (!it) return -1;
  it->x0 = std::min(x0, x1); it->y0 = std::min(y0, y1);
  it->x1 = std::max(x0, x1); it->y1 = std::max(y0, y1);
  it->cursor = cursor;
  it->activity = activity;
  return it->handle;
}

// Destroys the item, so its handle and pointers to it end here. The search covers all sheets, and
// the kind is tested so that no other item can be removed this way.
void Free_SpecMouseLayout_Area_PS(int handle) {
  for (auto& s : g_sheets) {
    auto& v = s->items;
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i]->handle == handle && v[i]->kind == ItemKind::MouseArea) {
        v.erase(v.begin() + long(i));
        return;
      }
  }
}

int Add_Client_to_PS(const PS_Client* client) {
  Sheet* s = Top_Sheet();
  if (!s || !client) return -1;
  Client c;
  c.handle = g_next_item++;
  // The client's functions are copied, so the caller's structure need not outlive the call.
  c.fns = *client;
  s->clients.push_back(c);
  return c.handle;
}

// Draws nothing: it only notes the box as occupied. Empty or reversed boxes are ignored.
void Reserve_Client_Area_of_PS(int x0, int y0, int x1, int y1) {
  if (x1 <= x0 || y1 <= y0) return;
  Note_Decoration_Box(false, x0, y0, x1, y1, "");
}

void Remove_Client_from_PS(int handle) {
  for (auto& s : g_sheets)
    for (size_t i = 0; i < s->clients.size(); ++i)
      if (s->clients[i].handle == handle) {
        s->clients.erase(s->clients.begin() + long(i));
        return;
      }
}

namespace {

struct Grouped_Caption {
  int x, y;
  std::string text;
  int font, mode;
};
bool g_grouping = false;
// Captions waiting for End_Caption_Group. Their text is held as a copy, since the caller's string
// may be gone by then.
std::vector<Grouped_Caption> g_group;

}  // namespace

// Starts afresh: captions left from a group that was not ended are dropped.
void Begin_Caption_Group() {
  g_grouping = true;
  g_group.clear();
}

void End_Caption_Group() {
  if (!g_grouping) return;
  // Must be cleared before the captions are drawn below; otherwise Draw_Funny_Text_to_PS would
  // queue them again instead of drawing them.
  g_grouping = false;
  std::vector<Grouped_Caption> group;
  group.swap(g_group);
  // the font each caption needs on its own; the narrowest of a font wins
  std::vector<int> need(group.size());
  Sheet* s = Top_Sheet();
  for (size_t i = 0; i < group.size(); ++i)
    need[i] = s ? Caption_Font(*s, group[i].x, group[i].y, group[i].text, group[i].font) : group[i].font;
  for (size_t i = 0; i < group.size(); ++i) {
    int font = need[i];
    // Captions asked for in the same font end up in the same font. If three ask for one font and
    // the third fits only in a narrower one, all three get the narrower; captions asked for in
    // another font are not affected.
    for (size_t j = 0; j < group.size(); ++j)
      if (group[j].font == group[i].font && RFont_Metrics(need[j]).advance < RFont_Metrics(font).advance)
        font = need[j];
    Draw_Funny_Text_to_PS(group[i].x, group[i].y, group[i].text.c_str(), font, group[i].mode);
  }
}

// A caption takes up to three passes: queued while a group is open, recorded while the sheet is
// inactive, drawn once it is active. Here too y is the baseline of the first line.
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int mode) {
  if (!text) return;
  if (g_grouping) {
    g_group.push_back({x, y, text, font, mode});
    return;
  }
  if (Sheet* s = Top_Sheet()) {
    font = Caption_Font(*s, x, y, text, font);
    Pop_RFont(font);
    const RFontMetrics m = RFont_Metrics(font);
    const int lines = Text_Lines(text);
    // The box spans all lines: with ascent 12, descent 4 and font height 16, two lines at y = 100
    // reach from 88 to 120.
    Note_Decoration_Box(true, x, y - m.ascent, x + Longest_Line_Width(text),
                        y + m.descent + (lines - 1) * RFont_Height(font), text);
    Push_RFont();
  }
  // The text is copied into the closure because the caller's pointer may no longer be valid when
  // the sheet is drawn. The font captured is the one already fitted above.
  if (Record_Decoration([=, copy = std::string(text)] { Draw_Funny_Text_to_PS(x, y, copy.c_str(), font, mode); }))
    return;
  Pop_RFont(font);
  int fg = pxFgc(g_style.text);
  pxBTxt(x, y - RFont_Metrics(font).ascent, x + pxQTxX(text) + 1, y + 200, text, -1, 0xC9);
  pxFgc(fg);
  Push_RFont();
}

void Draw_Funny_Area_to_PS(int style, int x0, int y0, int x1, int y1, int mode) {
  Note_Decoration_Box(false, x0, y0, x1, y1, "", style != 3);
  if (Record_Decoration([=] { Draw_Funny_Area_to_PS(style, x0, y0, x1, y1, mode); })) return;
  int fg = pxQFgc();
  switch (style) {
    case 1: Draw_Raised(x0, y0, x1, y1, g_style.face); break;
    case 2: Draw_Sunken(x0, y0, x1, y1, g_style.face); break;
    case 3:
      // Two frames one pixel apart, the dark one up and left of the white one, look like an
      // engraved groove. Both stay within the given corners.
      pxFgc(g_style.line); pxFrame(x0, y0, x1 - 1, y1 - 1);
      pxFgc(WHITE_CI); pxFrame(x0 + 1, y0 + 1, x1, y1);
      break;
    default: Draw_Sunken(x0, y0, x1, y1, GetKWXColor(-1)); break;
  }
  pxFgc(fg);
}

void Draw_Funny_Line_to_PS(int x0, int y0, int x1, int y1, int mode) {
  Note_Decoration_Box(false, x0, y0, x1, y1, "");
  if (Record_Decoration([=] { Draw_Funny_Line_to_PS(x0, y0, x1, y1, mode); })) return;
  int fg = pxFgc(g_style.line);
  pxLine(x0, y0, x1, y1);
  pxFgc(WHITE_CI);
  // The white line gives the groove its light edge, one pixel below a horizontal line and one
  // pixel to the right of any other: a line at y = 50 gets its white one at 51.
  if (y0 == y1) pxLine(x0, y0 + 1, x1, y1 + 1);
  else pxLine(x0 + 1, y0, x1 + 1, y1);
  pxFgc(fg);
}
