// Property sheets driven by a script: pressing items by text and by code,
// typing numbers and texts, choosing list entries, the close box.
#include <gtest/gtest.h>

#include <cstdio>

#include "ui_fixture.h"

namespace {

struct TestSheet {
  int flag = 0;
  double number = 1.0;
  int position = 0;
  char name[8] = "alt";
  int button = 0, logical = 0, field = 0, list = 0, text = 0;

  void Build() {
    Define_Prop_Sheet(100, 100, 500, 400, 1, 1, "Testblatt", 20, 1);
    button = Add_Single_Button_to_PS(120, 140, 1, 1, "Weiter", nullptr, 0);
    logical = Add_Logical_Button_to_PS(120, 180, 1, 2, &flag, nullptr, nullptr, CHBOX_BUTTON_LAYOUT,
                                       CHBOX_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS(logical, 140, 190, "automatisch", 4096, 0, BLACK_CI, DGREY_CI, 0);
    field = Add_Float_to_PS(120, 210, 8, "%8.3f", 1, 3, &number);
    list = Add_Stringlist_to_PS(120, 240, 1, 4, 12, 3, 10, &position);
    Fill_Stringlist_of_PS(list, "Holz");
    Fill_Stringlist_of_PS(list, "Stahl");
    Fill_Stringlist_of_PS(list, "Aluminium");
    text = Add_Text_to_PS(300, 140, 10, 1, 5, name, sizeof name);
    Activate_Prop_Sheet();
  }
};

std::vector<int> Run_Until(int last_code, int limit = 10) {
  std::vector<int> codes;
  for (int i = 0; i < limit; ++i) {
    int c = Edit_Prop_Sheet();
    codes.push_back(c);
    if (c == last_code) break;
  }
  return codes;
}

}  // namespace

class PropSheetTest : public UiTest {};

TEST_F(PropSheetTest, ScriptDrivesButtonsFieldsAndListsInOrder) {
  KWXUI_Use_Script_Text(
      "press Weiter\n"
      "press #2\n"
      "press #3\n"
      "type 2.5\n"
      "choose #4 Stahl\n"
      "press automatisch\n"
      "press weiter\n");
  TestSheet t;
  t.Build();
  std::vector<int> codes;
  for (int i = 0; i < 6; ++i) codes.push_back(Edit_Prop_Sheet());
  EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 4, 2, 1}));
  EXPECT_EQ(t.flag, 0);  // toggled twice: once by code, once through its connected text
  EXPECT_DOUBLE_EQ(t.number, 2.5);
  EXPECT_EQ(t.position, 1);
  EXPECT_TRUE(Has_Line("sheet: Testblatt"));
  EXPECT_TRUE(Has_Line("code: 3"));
  Undefine_Prop_Sheet();
}

TEST_F(PropSheetTest, SetWritesBoundVariablesWithoutEndingTheEdit) {
  KWXUI_Use_Script_Text(
      "set #3 -12,75\n"
      "set #5 neuer Name\n"
      "set #2 yes\n"
      "set #4 Aluminium\n"
      "press #1\n");
  TestSheet t;
  t.Build();
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  EXPECT_DOUBLE_EQ(t.number, -12.75);
  EXPECT_STREQ(t.name, "neuer N");  // cut to the caller's buffer of 8 bytes
  EXPECT_EQ(t.flag, 1);
  EXPECT_EQ(t.position, 2);
  Undefine_Prop_Sheet();
}

TEST_F(PropSheetTest, BadInputLeavesValuesAndIsNoted) {
  KWXUI_Use_Script_Text(
      "press #3\n"
      "type zwei\n"
      "press Nichtda\n"
      "choose #4 Beton\n"
      "press #1\n");
  TestSheet t;
  t.Build();
  std::vector<int> codes = Run_Until(1);
  EXPECT_EQ(codes, (std::vector<int>{3, 1}));  // the bad number still ends the field's edit
  EXPECT_DOUBLE_EQ(t.number, 1.0);
  EXPECT_EQ(t.position, 0);
  EXPECT_TRUE(Has_Line("field: not a number: zwei"));
  EXPECT_TRUE(Has_Line("script: no item \"Nichtda\" on sheet \"Testblatt\""));
  Undefine_Prop_Sheet();
}

TEST_F(PropSheetTest, InactiveItemsCannotBePressed) {
  KWXUI_Use_Script_Text("press Weiter\npress #4\n");
  TestSheet t;
  t.Build();
  Change_Activity_PS(t.button, -1);
  EXPECT_EQ(Edit_Prop_Sheet(), 4);  // the list entry: the press of "Weiter" was refused
  EXPECT_TRUE(Has_Line("script: item \"Weiter\" on sheet \"Testblatt\" is inactive"));
  Undefine_Prop_Sheet();
}

TEST_F(PropSheetTest, ClicksHitItemsAndEscapeAreas) {
  KWXUI_Use_Script_Text(
      "click 125 145\n"     // the button
      "click 450 350\n"     // the escape area
      "move 455 355\n"      // a mouse move inside the area that reports moves
      "click 125 255\n");   // first row of the list
  TestSheet t;
  t.Build();
  int area = Add_Escape_Area_to_PS(400, 300, 480, 380, 1, 13);
  Set_Escape_Area_to_MouseMoveEvent(area);
  std::vector<int> codes;
  for (int i = 0; i < 5; ++i) codes.push_back(Edit_Prop_Sheet());
  // the click into the area answers twice: moving there, then pressing
  EXPECT_EQ(codes, (std::vector<int>{1, 13, 13, 13, 4}));
  EXPECT_EQ(t.position, 0);
  Undefine_Prop_Sheet();
}

namespace {
int g_close_calls = 0;
int Refuse_Close() {
  ++g_close_calls;
  return 0;
}
int Accept_Close() {
  ++g_close_calls;
  return 0x8000;
}
}  // namespace

TEST_F(PropSheetTest, UsedUpScriptPressesTheCloseBox) {
  KWXUI_Use_Script_Text("press Weiter\n");
  g_close_calls = 0;
  KWXSetCloseFct(&Accept_Close);
  TestSheet t;
  t.Build();
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  try {
    Edit_Prop_Sheet();
    FAIL() << "the accepted close box must end the program";
  } catch (const ProgramEnded& e) {
    EXPECT_EQ(e.status, 0);
  }
  EXPECT_EQ(g_close_calls, 1);
  EXPECT_TRUE(Has_Line("close: accepted"));
  Exit_Prop_Sheets();
}

TEST_F(PropSheetTest, RefusedCloseBoxEndsTheRunAfterThreeTries) {
  KWXUI_Use_Script_Text("");
  g_close_calls = 0;
  KWXSetCloseFct(&Refuse_Close);
  TestSheet t;
  t.Build();
  EXPECT_EQ(Edit_Prop_Sheet(), 0);
  EXPECT_EQ(Edit_Prop_Sheet(), 0);
  EXPECT_THROW(Edit_Prop_Sheet(), ProgramEnded);
  EXPECT_EQ(g_close_calls, 3);
  Exit_Prop_Sheets();
}

TEST_F(PropSheetTest, ReturnFlagEndsTheEditWithCodeZero) {
  KWXUI_Use_Script_Text("press Weiter\n");
  TestSheet t;
  t.Build();
  Set_Prop_Sheet_ReturnFlag();
  EXPECT_EQ(Edit_Prop_Sheet(), 0);
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  Undefine_Prop_Sheet();
}

// Help goes to the transcript with its key and answers with a message box
// that no help is installed, which closes with OK; the sheet goes on.
TEST_F(PropSheetTest, EscUsesTheBreakButtonAndHelpSaysThatNoneIsInstalled) {
  KWXUI_Use_Script_Text("key F1\npress OK\nkey Esc\n");
  Init_Helpview("/nowhere", "BRELS.HLP");
  Append_Helpfile("EINWNCHW.HLP");
  Define_Prop_Sheet(10, 10, 300, 200, 1, 1, "Hilfeblatt", 5, 1);
  Add_Single_Button_to_PS(20, 150, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(100, 150, 1, 0, 0, "FINISH_000");
  Activate_Prop_Sheet();
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  EXPECT_TRUE(Has_Line("help: FINISH_000"));
  EXPECT_TRUE(Has_Line("message: Hilfe"));
  EXPECT_TRUE(Has_Line("line: Es ist keine Hilfe installiert."));
  EXPECT_TRUE(Has_Line("line: Die Hilfedateien BRELS.HLP und EINWNCHW.HLP"));
  EXPECT_TRUE(Has_Line("answer: ok"));
  Undefine_Prop_Sheet();
  Init_Helpview(nullptr, nullptr);
}

TEST_F(PropSheetTest, SheetsAreFittedToTheScreen) {
  int x0 = -50, y0 = 10, x1 = 150, y1 = NPIXEL_Y + 40;
  EXPECT_EQ(Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1), 1);
  EXPECT_EQ(x0, 0);
  EXPECT_EQ(x1, 200);
  EXPECT_EQ(y0, 0);
  EXPECT_EQ(y1, NPIXEL_Y - 1);
  int a = 10, b = 10, c = 20, d = 20;
  EXPECT_EQ(Check_Prop_Sheet_Frames(&a, &b, &c, &d), 0);
}

TEST_F(PropSheetTest, ScrollableAreasDrawThroughTheirCallback) {
  struct Seen {
    int calls = 0, sx = -1, sy = -1;
  } seen;
  KWXUI_Use_Script_Text("scroll @1 0 40\npress #9\n");
  Define_Prop_Sheet(0, 0, 400, 400, 0, 0, "", 10, -2);
  Add_Single_Button_to_PS(10, 10, 1, 9, "Ende", nullptr, 0);
  int area = Add_Scrollable_Area_to_PS(50, 50, 250, 150, 1, 0, 10, 10,
                                       [](int sx, int sy, int, int, int, int, void* u) {
                                         auto* s = static_cast<Seen*>(u);
                                         ++s->calls;
                                         s->sx = sx;
                                         s->sy = sy;
                                       },
                                       &seen, 1);
  Resize_Origin_of_Scrollable_Area_PS(area, 200, 1000);
  Activate_Prop_Sheet();
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  EXPECT_GE(seen.calls, 2);
  EXPECT_EQ(seen.sy, 40);
  int sx = -1, sy = -1;
  Inquire_Scrollable_Area_PS(area, &sx, &sy);
  EXPECT_EQ(sy, 40);
  Set_Scrollable_Area_PS(area, 0, 5000);  // held inside the content
  Inquire_Scrollable_Area_PS(area, &sx, &sy);
  EXPECT_EQ(sy, 1000 - 101);
  Undefine_Prop_Sheet();
}

// What a sheet's code draws between defining the sheet and showing it (labels,
// boxes, pictures) stands on the shown sheet, over its face.
TEST_F(PropSheetTest, DrawingsBeforeTheSheetIsShownStayOnIt) {
  Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "Beschriftet", 10, 1);
  Draw_Funny_Area_to_PS(3, 150, 150, 250, 200, 0);
  Draw_Funny_Text_to_PS(160, 230, "STABANFANG", 4096, 0);
  Activate_Prop_Sheet();
  pxFlsh();
  const uint32_t face = Screen_Pixel(300, 260);
  EXPECT_NE(Screen_Pixel(150, 175), face);   // the frame's left edge
  bool text = false;
  for (int x = 160; x < 240 && !text; ++x)
    for (int y = 218; y <= 230 && !text; ++y) text = Screen_Pixel(x, y) != face;
  EXPECT_TRUE(text);
  Undefine_Prop_Sheet();
}

// A name drawn onto a picture button is the button's label; a caption that
// reaches onto a button from beside it covers it and is noted.
TEST_F(PropSheetTest, LabelOnAPictureButtonIsPartOfIt) {
  static const PS_Raster face{"", 96, 28};
  struct Case {
    int caption_x;
    bool noted;
  } cases[] = {{230, false}, {170, true}};
  for (const Case& c : cases) {
    Transcript_Set_Path(nullptr);
    std::remove(log_.c_str());
    Transcript_Set_Path(log_.c_str());
    Define_Prop_Sheet(100, 100, 500, 300, 1, 1, "Knopf", 10, 1);
    Add_Single_Button_to_PS(200, 150, 1, 9, "", &face, 0);
    Draw_Funny_Text_to_PS(c.caption_x, 169, "Standard", 4096, 0);
    Activate_Prop_Sheet();
    Undefine_Prop_Sheet();
    bool noted = false;
    for (const std::string& l : Transcript()) noted = noted || l.rfind("layout: Knopf: caption \"Standard\"", 0) == 0;
    EXPECT_EQ(noted, c.noted) << c.caption_x;
  }
}

// The captions of a group share the font the narrowest of them needs: a
// short caption that fits in the standard font is drawn as narrow as the
// long one that ends before a field only in the medium font.
TEST_F(PropSheetTest, CaptionGroupTakesOneFont) {
  double value = 1.0;
  const std::string shorter = "BBBBBBBBBB";   // 10 characters: 77 pixels standard, 68 medium
  for (bool grouped : {false, true}) {
    Define_Prop_Sheet(100, 100, 500, 300, 1, 1, "Gruppe", 10, 1);
    Add_Float_to_PS(330, 140, 6, "%6.2f", 1, 1, &value);
    Activate_Prop_Sheet();
    if (grouped) Begin_Caption_Group();
    Draw_Funny_Text_to_PS(120, 153, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAA", 4096, 0);   // 29 characters
    Draw_Funny_Text_to_PS(120, 220, shorter.c_str(), 4096, 0);
    if (grouped) End_Caption_Group();
    pxFlsh();
    const uint32_t face = Screen_Pixel(400, 250);
    int right = 0;
    for (int x = 120; x < 220; ++x)
      for (int y = 205; y <= 222; ++y)
        if (Screen_Pixel(x, y) != face) right = x;
    if (grouped)
      EXPECT_LT(right, 120 + 70);
    else
      EXPECT_GT(right, 120 + 72);
    Undefine_Prop_Sheet();
  }
}

// A text field shows the dots over capital umlauts and the descenders of
// its letters inside its frame: "\x8E\x99\x9A\xE1" differs from "AOU\xE1"
// in the rows above the capitals, and "gjpqy" reaches below its base line
// without touching the frame.  A field of six characters at (120, y) is
// 6 x 8 + 8 pixels wide; its frame's foot is the row above the sheet's face.
TEST_F(PropSheetTest, TextFieldsShowTheMarksOverCapitalsAndTheDescenders) {
  char umlauts[8] = "\x8E\x99\x9A\xE1", plain[8] = "AOU\xE1", low[8] = "gjpqy";
  Define_Prop_Sheet(100, 100, 500, 300, 1, 1, "Felder", 10, 1);
  Add_Text_to_PS(120, 140, 6, 1, 1, umlauts, sizeof umlauts);
  Add_Text_to_PS(120, 180, 6, 1, 2, plain, sizeof plain);
  Add_Text_to_PS(120, 220, 6, 1, 3, low, sizeof low);
  Activate_Prop_Sheet();
  pxFlsh();
  const int x0 = 120, x1 = 120 + 6 * 8 + 8;
  const uint32_t field = Screen_Pixel(x1 - 2, 142);
  const uint32_t face = Screen_Pixel(x0 + 20, 135);
  int foot = 0;   // the frame's foot, rows below the field's top
  for (int dy = 1; dy < 30 && !foot; ++dy)
    if (Screen_Pixel(x0 + 20, 140 + dy) == face) foot = dy - 1;
  ASSERT_GT(foot, 12);
  auto ink = [&](int y) {
    int n = 0;
    for (int x = x0 + 1; x < x1; ++x) n += Screen_Pixel(x, y) != field;
    return n;
  };
  int dots = 0;
  for (int dy = 1; dy < foot; ++dy)
    for (int x = x0 + 1; x < x1; ++x) dots += Screen_Pixel(x, 140 + dy) != Screen_Pixel(x, 180 + dy);
  EXPECT_GE(dots, 6) << "the dots over the umlauts are not shown";
  EXPECT_EQ(ink(180 + 1), 0) << "the plain capitals reach the field's top row";
  EXPECT_GT(ink(220 + foot - 1) + ink(220 + foot - 2), 0) << "no descender in the field";
  Undefine_Prop_Sheet();
}
