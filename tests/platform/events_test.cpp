// Polling input: mouse, keys and the message loop under a script.
#include <gtest/gtest.h>

#include "ui_fixture.h"

class EventsTest : public UiTest {};

TEST_F(EventsTest, MessagesReportMouseEventsAndTheTimerWhenNothingIsQueued) {
  KWXUI_Use_Script_Text("click 10 20\nkey Esc\n");
  InitKWXMessage();  // takes the waiting move to (10, 20) without reporting it
  EXPECT_EQ(M_XPOS, 10);
  EXPECT_EQ(GetKWXMessage(), KWX_MSG_LEFT_DOWN);
  EXPECT_EQ(M_LEFT, 1);
  EXPECT_EQ(GetKWXMessage(), KWX_MSG_LEFT_UP);
  EXPECT_EQ((std::vector<int>{M_XPOS, M_YPOS, M_LEFT}), (std::vector<int>{10, 20, 0}));
  EXPECT_EQ(GetKWXMessage(), KWX_MSG_KEY);
  EXPECT_EQ(hitkey(), 27);
  EXPECT_EQ(getkey(), 27);
  EXPECT_EQ(hitkey(), -1);
  EXPECT_EQ(GetKWXMessage(), KWX_MSG_TIMER);
  EXPECT_EQ(M_XPOS, -1);  // the used-up input leaves the pointer off every area
}

TEST_F(EventsTest, KeyLinesReachTheKeyboardReaders) {
  KWXUI_Use_Script_Text("keys ab\xC3\xA4\\n\nkey Ctrl+C\nkey F1\nkey 337\ntype 12\n");
  std::vector<int> keys;
  while (hitkey() >= 0) keys.push_back(getkey());
  EXPECT_EQ(keys, (std::vector<int>{'a', 'b', 0x84, 13, 3, 315, 337}));
  EXPECT_EQ(getkey(), -1);  // the typed field text is no key: it waits for a sheet
  EXPECT_EQ(KWXUI_Input_Used_Up(), 0);
}

TEST_F(EventsTest, KeysLeftByAPollingLoopGoToTheNextSheet) {
  KWXUI_Use_Script_Text("key Esc\n");
  InitKWXMessage();
  EXPECT_EQ(GetKWXMessage(), KWX_MSG_KEY);  // reported, not taken
  Define_Prop_Sheet(0, 0, 300, 200, 1, 1, "Abbruch", 4, 1);
  Add_Single_Button_to_PS(10, 150, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Activate_Prop_Sheet();
  EXPECT_EQ(Edit_Prop_Sheet(), 2);
  Undefine_Prop_Sheet();
}

// A "polls" line holds the keys behind it back from a polling worker for
// that many polls; a sheet that meets an unused one drops it.
TEST_F(EventsTest, PollsLineLetsAWorkerPollBeforeTheKeyArrives) {
  KWXUI_Use_Script_Text("polls 3\nkey Esc\npolls 5\npress OK\n");
  int polls = 0;
  while (hitkey() == -1 && polls < 100) ++polls;
  EXPECT_EQ(polls, 3);
  EXPECT_EQ(getkey(), 27);
  Define_Prop_Sheet(0, 0, 300, 200, 1, 1, "Ende", 4, 1);
  Add_Single_Button_to_PS(10, 150, 1, 7, nullptr, SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet();
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  Undefine_Prop_Sheet();
}

TEST_F(EventsTest, DragHoldsTheButtonUntilReleasedAndAnEndedScriptReleasesIt) {
  KWXUI_Use_Script_Text("drag 5 5 50 60\n");
  int polls = 0;
  while (Get_Mouse_Event()) ++polls;
  EXPECT_EQ(polls, 4);
  EXPECT_EQ((std::vector<int>{M_XPOS, M_YPOS, M_LEFT}), (std::vector<int>{50, 60, 0}));
  KWXUI_Use_Script_Text("down 1 1\n");
  EXPECT_EQ(Get_Mouse_Event(), 1);
  EXPECT_EQ(M_LEFT, 1);
  EXPECT_EQ(Get_Mouse_Event(), 1);  // nothing left to read: the button goes up
  EXPECT_EQ(M_LEFT, 0);
}

TEST_F(EventsTest, UnknownScriptLinesAreNotedWithTheirLineNumber) {
  KWXUI_Use_Script_Text("# Kommentar\n\npress\nklick 1 2\nclick eins 2\nanswer vielleicht\n");
  EXPECT_TRUE(Has_Line("script: line 3 not understood: press"));
  EXPECT_TRUE(Has_Line("script: line 4 not understood: klick 1 2"));
  EXPECT_TRUE(Has_Line("script: line 5 not understood: click eins 2"));
  EXPECT_TRUE(Has_Line("script: line 6 not understood: answer vielleicht"));
  EXPECT_EQ(KWXUI_Input_Used_Up(), 1);
}

TEST_F(EventsTest, ResizeCallsTheSizeHandlerAndChangesTheScreen) {
  static int seen_w = 0, seen_h = 0;
  KWXSetSizeFct([](int w, int h) {
    seen_w = w;
    seen_h = h;
    Set_Prop_Sheet_ReturnFlag();
  });
  KWXUI_Use_Script_Text("resize 1024 768\npress #1\n");
  Define_Prop_Sheet(0, 0, 300, 300, 1, 1, "Haupt", 4, 1);
  Add_Single_Button_to_PS(10, 40, 1, 1, "OK", nullptr, 0);
  Activate_Prop_Sheet();
  EXPECT_EQ(Edit_Prop_Sheet(), 0);
  EXPECT_EQ((std::vector<int>{seen_w, seen_h, NPIXEL_X, NPIXEL_Y}), (std::vector<int>{1024, 768, 1024, 768}));
  EXPECT_EQ(Edit_Prop_Sheet(), 1);
  Undefine_Prop_Sheet();
  KWXSetSizeFct(nullptr);
  Screen_Resize(1280, 1024);
}
