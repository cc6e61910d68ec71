// The set-up the tests of the annex editor's pages share: a sheet with one
// scrollable view area that a page is built into, no script input, and the
// transcript thrown away.
#pragma once
#include <gtest/gtest.h>

#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"
#include "ui/viewarea.h"

class NadPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Transcript_Set_Path("/dev/null");
        KWXUI_Use_Script_Text("");
        Exit_Prop_Sheets();
        Init_Grafik_Mode();
        Init_RFont();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, 799, 599, 1, 1, "Test", 100, 1);
        area = Create_Scrollable_View_Area(10, 10, 500, 500, 0, 1);
        ASSERT_GE(area, 0);
    }
    void TearDown() override {
        Close_All_View_Areas();
        Exit_Prop_Sheets();
        Transcript_Set_Path(nullptr);
    }
    int area = -1;
};
