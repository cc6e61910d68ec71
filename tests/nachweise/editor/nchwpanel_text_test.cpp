// The description of a check's type in the check editor's panel: under
// "RECHENMODUS:" it names how the type's internal forces are worked out.
#include <gtest/gtest.h>

#include <string>

#include "nachweise/editor/nchwpanel.h"
#include "nachweise/editor/nchwsheet.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwmodel.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"
#include "ui/viewarea.h"

namespace {

// The text that follows the heading in the description area.
std::string Text_After(int area, const std::string& heading)
{
    // The strings in brackets tell apart the ways the lookup can fail. A missing area, an absent
    // heading and a heading with no text after it each show up by name in the failed comparison.
    const Scrollable_View_Area* a = Get_View_Area(area);
    if (!a) return "(no area)";
    for (const View_Area_Item* i = a->first_item; i; i = i->next)
        if (i->text && heading == i->text) return i->next && i->next->text ? i->next->text : "(none)";
    return "(no heading)";
}

}  // namespace

TEST(NchwPanelText, TheCalculationModeIsNamedInTheCodePagesLetters)
{
    Transcript_Set_Path("/dev/null");
    KWXUI_Use_Script_Text("");
    Exit_Prop_Sheets();
    Init_Grafik_Mode();
    Init_RFont();
    Init_Prop_Sheets();
    Define_Prop_Sheet(0, 0, 799, 599, 1, 1, "Test", 100, 1);
    // The sheet is held by reference, so the area set below outlives this test unless the kept
    // number is written back.
    NchwSheet& s = Nchw_Sheet();
    const int kept_area = s.desc_area;
    s.desc_area = Create_Scrollable_View_Area(10, 10, 600, 500, 0, 1);
    ASSERT_GE(s.desc_area, 0);
    // Type and check live on the stack. The global current check must therefore be put back before
    // the function returns, or it would point to dead objects.
    NchwTyp typ{};
    typ.check_kind = 1;
    NchwNachweis check{};
    check.flags = 1;
    check.typ = &typ;
    NchwNachweis* const kept_check = Cur_NchwNachweis;
    Cur_NchwNachweis = &check;
    // Each literal is split after \xE1 because a hex escape swallows all hex digits that follow,
    // and the "e" of "enberechnung" is one. In code page 850 \x94 is ö and \xE1 is ß.
    const struct {
        int mode;
        const char* text;  // code page 850
    } cases[] = {{1, "lineare Schnittgr\x94\xE1" "enberechnung"},
                 {2, "nichtlineare Schnittgr\x94\xE1" "enberechnung"},
                 {0, "keine Angaben"}};
    // All three modes are drawn into the same area and Text_After stops at the first heading. The
    // later passes therefore also check that no older text is found ahead of the new one.
    for (const auto& c : cases) {
        typ.calc_mode = c.mode;
        Draw_NchwTyp_Description();
        EXPECT_EQ(Text_After(s.desc_area, "RECHENMODUS:"), c.text) << c.mode;
    }
    Cur_NchwNachweis = kept_check;
    Close_All_View_Areas();
    s.desc_area = kept_area;
    Exit_Prop_Sheets();
    Transcript_Set_Path(nullptr);
}
