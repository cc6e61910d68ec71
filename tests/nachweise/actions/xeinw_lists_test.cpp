// Tests of the action editor's string-list fillers and the coloured action list.
#include "nachweise/actions/xeinw.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"

#include <gtest/gtest.h>

namespace {

class XEinwLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        Free_Belastungsstruktur();
        Transcript_Set_Path("/dev/null");
        KWXUI_Use_Script_Text("");
        Exit_Prop_Sheets();
        Init_Grafik_Mode();
        Init_RFont();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, 799, 599, 1, 1, "Test", 100, 1);
    }
    void TearDown() override
    {
        Exit_Prop_Sheets();
        Transcript_Set_Path(nullptr);
        Free_Belastungsstruktur();
    }
};

TEST_F(XEinwLists, NumberAndLabelListsAndColours)
{
    for (int k = 1; k <= 3; ++k) {
        XEinw_Lastfall* l = New_XEinw_Lastfall();
        l->number = 10 * k;
        XEinw_Set_Name(l->name, "LF", XEINW_NAME_LEN);
    }
    int position = 0;
    const int list = Add_Stringlist_to_PS(10, 10, 1, 5, 20, 5, 10, &position);
    EXPECT_EQ(Fill_XEinw_Number_List(1, list, 1, 1), 3);
    EXPECT_EQ(Stringlist_Count_of_PS(list), 4);  // with the entry "neu"
    const int labels = Add_Stringlist_to_PS(10, 200, 1, 6, 20, 5, 10, &position);
    EXPECT_EQ(Fill_XEinw_Label_List(2, labels, 1), 0);

    int count = -1;
    EXPECT_EQ(Build_Einwirkung_Colorlist(&count, 0), nullptr);
    EXPECT_EQ(count, 0);
    New_XEinw_Einwirkung();
    New_XEinw_Einwirkung();
    XEinw_Einwirkung_Colour* c = Build_Einwirkung_Colorlist(&count, 1);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(c[0].action, XEinw_Model().ew_first);
    EXPECT_EQ(c[2].action, nullptr);
    EXPECT_EQ(c[2].colour, Nearest_Color_Index(200, 0, 0));
}

}  // namespace
