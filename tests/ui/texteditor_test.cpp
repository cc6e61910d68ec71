// The text editor item of a view area driven by script input: typing, cursor
// keys, a selection by dragging or Ctrl+A replaced by typing, the clipboard,
// the length limit, Del and Backspace at the ends, and the word wrap.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/shortedit.h"
#include "platform/ui_runtime/transcript.h"
#include "ui/viewarea.h"

namespace {

class TextEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Transcript_Set_Path("/dev/null");
    KWXUI_Use_Script_Text("");
    Exit_Prop_Sheets();
    Init_Grafik_Mode();
    Init_RFont();
    Init_Prop_Sheets();
    Define_Prop_Sheet(0, 0, 799, 599, 1, 1, "Test", 100, 1);
    area_ = Create_Scrollable_View_Area(100, 100, 500, 400, 0, 0);
  }
  void TearDown() override {
    Close_All_View_Areas();
    Exit_Prop_Sheets();
    Transcript_Set_Path(nullptr);
  }
  // An editor on the buffer over content (10, 10)-(380, 200), i.e. the
  // screen box (110, 110)-(480, 300).
  void Editor(const char *text, int max_length) {
    std::memset(buffer_, 0, sizeof buffer_);
    std::strcpy(buffer_, text);
    Clear_View_Area(area_);
    Add_Text_Editor_to_View_Area(area_, 10, 10, 380, 200, buffer_, max_length, BLACK_CI, WHITE_CI, 1, nullptr);
    Show_View_Area(area_);
  }
  // A click into the box starts the editing loop; the script's remaining
  // lines are the user's keys and mouse.
  int Edit(const std::string &script) {
    KWXUI_Use_Script_Text(("down 300 250\nup 300 250\n" + script).c_str());
    Get_Mouse_Event();
    return Edit_View_Area(area_);
  }
  View_Area_Text_Editor *State() {
    return static_cast<View_Area_Text_Editor *>(Get_View_Area(area_)->first_item->data2);
  }

  int area_ = -1;
  char buffer_[400];
};

}  // namespace

TEST_F(TextEditorTest, TypingCursorMovesAndASelectionReplacedByTyping) {
  Editor("Hallo\n", 100);
  // A click below the last line puts the cursor before the closing line feed.
  EXPECT_EQ(Edit("key Space\nkeys Welt\n"), 0);
  EXPECT_STREQ(buffer_, "Hallo Welt\n");
  EXPECT_EQ(Edit("key Ctrl+Home\nkey Right\nkey Right\nkeys X\nkey Left\nkey Backspace\n"), 0);
  EXPECT_STREQ(buffer_, "HXllo Welt\n");
  EXPECT_EQ(Edit("key End\nkey Left\nkey Del\n"), 0);
  EXPECT_STREQ(buffer_, "HXllo Wel\n");
  // Ctrl+A selects everything before the closing line feed; typing replaces it.
  EXPECT_EQ(Edit("key Ctrl+A\nkeys Neu\nkey Enter\nkeys zwei\n"), 0);
  EXPECT_STREQ(buffer_, "Neu\nzwei\n");
  // Up keeps the pixel column: from the end of "zwei" to the end of "Neu".
  EXPECT_EQ(Edit("key Ctrl+End\nkey Up\nkeys !\n"), 0);
  EXPECT_STREQ(buffer_, "Neu!\nzwei\n");
  // After editing the box shows the text from its first line, nothing selected.
  EXPECT_EQ(State()->first_line, 0);
  EXPECT_EQ(State()->sel_start, State()->sel_end);
}

TEST_F(TextEditorTest, DraggingSelectsAndTypingReplacesTheSelection) {
  Editor("eins zwei\ndrei\n", 100);
  // The first line's baseline is 110 + 16; a drag from its start to far right
  // selects "eins zwei" (the cursor stops before the line's line feed).
  EXPECT_EQ(Edit("drag 112 122 470 122\nkeys vier\n"), 0);
  EXPECT_STREQ(buffer_, "vier\ndrei\n");
  // Ctrl+X cuts, Ctrl+V pastes at the cursor.
  EXPECT_EQ(Edit("drag 112 122 470 122\nkey Ctrl+X\nkey Ctrl+End\nkey Ctrl+V\n"), 0);
  EXPECT_STREQ(buffer_, "\ndreivier\n");
}

TEST_F(TextEditorTest, PasteTurnsCarriageReturnsIntoLineFeedsAndTheLimitHolds) {
  Editor("\n", 100);
  KWXSetClipboardText("ab\r\nc");
  EXPECT_EQ(Edit("key Ctrl+V\n"), 0);
  EXPECT_STREQ(buffer_, "ab\n\nc\n");
  // At the limit a selection typed over is deleted and the character dropped.
  Editor("abcd\n", 5);
  EXPECT_EQ(Edit("key Ctrl+A\nkeys x\n"), 0);
  EXPECT_STREQ(buffer_, "\n");
  Editor("abcd\n", 5);
  EXPECT_EQ(Edit("key Ctrl+Home\nkeys x\n"), 0);
  EXPECT_STREQ(buffer_, "abcd\n");
}

TEST_F(TextEditorTest, DelOnTheLastCharacterAndBackspaceAtTheStartDoNothing) {
  Editor("\n", 100);
  EXPECT_EQ(Edit("key Del\nkey Backspace\nkey Ctrl+Home\nkey Backspace\n"), 0);
  EXPECT_STREQ(buffer_, "\n");
}

TEST_F(TextEditorTest, LongWordsBreakAtTheCharacterAndSentencesAfterTheLastBlank) {
  // The box is 370 pixels wide: lines may be 350 pixels.
  std::string word(200, 'w');
  Editor((word + "\n").c_str(), 300);
  Edit("");
  View_Area_Text_Editor *e = State();
  ASSERT_GE(e->line_entries, 3);
  Pop_RFont(e->font);
  const int first = Text_Pixel_Width(e->lines[0], int(e->lines[1] - e->lines[0]));
  const int with_next = Text_Pixel_Width(e->lines[0], int(e->lines[1] - e->lines[0]) + 1);
  Push_RFont();
  EXPECT_LE(first, 350);
  EXPECT_GT(with_next, 350);
  std::string sentence;
  for (int k = 0; k < 30; ++k) sentence += "Satz ";
  Editor((sentence + "\n").c_str(), 300);
  Edit("");
  e = State();
  ASSERT_GE(e->line_entries, 3);
  EXPECT_EQ(e->lines[1][-1], ' ');  // the second line begins after a blank
}
