// Contours as table kind 30: the settings text both ways (the defaults as
// "0", explicit levels, damaged texts refused with the settings kept), the
// program's palette, the colour scale, and the contour sheet driven by a
// script: explicit levels, a fixed reference from a typed distance, the
// refusal of a distance of 0, and cancel.
#include <gtest/gtest.h>

#include "platform/ui_fixture.h"
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ui_runtime/colourscale.h"
#include "platform/ui_runtime/kwxui.h"
#include "viewer/contour_kind_ops.h"
#include "viewer/contour_props.h"
#include "viewer/table_kind_ops.h"

namespace {

std::string Write_Text(void* record)
{
    char* buf = nullptr;
    size_t len = 0;
    FILE* f = open_memstream(&buf, &len);
    const int ok = Contour_Kind_Ops()->write(f, record);
    std::fclose(f);
    std::string s(buf, len);
    std::free(buf);
    return ok ? s : "<error>";
}

void* Read_Text(const std::string& text, void* current)
{
    FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    void* r = Contour_Kind_Ops()->read(f, current);
    std::fclose(f);
    return r;
}

ContourSettings Explicit()
{
    ContourSettings s;
    s.flags = 0x14;
    s.position = 1;
    for (int i = 0; i < 20; ++i)
        s.levels[i] = float(i) * 0.5f - 3;
    s.reference = 2.5f;
    s.step = 0.5f;
    return s;
}

} // namespace

TEST(ContourKind, SettingsTextBothWays)
{
    const TableKindOps* ops = Get_Table_Kind_Ops(30);
    ASSERT_EQ(ops, Contour_Kind_Ops());
    void* def = ops->defaults();
    EXPECT_EQ(Write_Text(def), "0");
    EXPECT_EQ(Write_Text(nullptr), "0");
    ContourSettings same = *static_cast<ContourSettings*>(def);
    EXPECT_EQ(Write_Text(&same), "0");

    ContourSettings s = Explicit();
    const std::string text = Write_Text(&s);
    EXPECT_EQ(text.substr(0, 12), "1 0x14 0x1\n-");
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), "2.5 0.5");
    // Read into the default: a new own record with the same 96 bytes.
    auto* back = static_cast<ContourSettings*>(Read_Text(text, def));
    ASSERT_NE(back, def);
    EXPECT_EQ(std::memcmp(back, &s, sizeof s), 0);
    // Even levels come back with the regenerate bit and the default levels.
    ContourSettings even;
    even.flags = 0x44;
    even.step = 4;
    EXPECT_EQ(Write_Text(&even), "1 0x44 0x0\n0 4");
    ASSERT_EQ(Read_Text("1 0x44 0x0\n0 4", back), back);
    EXPECT_EQ(back->flags, 0x64u);
    EXPECT_FLOAT_EQ(back->step, 4);
    // "0" into an own record gives it the defaults.
    ASSERT_EQ(Read_Text("0", back), back);
    EXPECT_EQ(std::memcmp(back, def, sizeof s), 0);
    EXPECT_EQ(ops->free(back), def);
}

TEST(ContourKind, DamagedTextIsRefusedAndTheSettingsStay)
{
    ContourSettings s = Explicit();
    const ContourSettings before = s;
    const std::string good = Write_Text(&s);
    const std::string damaged[] = {
        "",                                   // nothing
        "1",                                  // no flags
        "1 0x14",                             // no position
        good.substr(0, good.size() / 2),      // levels cut off
        "1 0x4 0x0\n5",                       // step missing
        "1 0x4 0x0\nnan 1",                   // not a number
        "1 0x14 0x0\n1 2 3 inf",              // level not finite
        "x",
    };
    for (const std::string& text : damaged) {
        EXPECT_EQ(Read_Text(text, &s), nullptr) << text;
        EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0) << text;
    }
    // Copy and reset of an own record.
    ContourSettings t;
    EXPECT_EQ(Contour_Kind_Ops()->copy(&t, &s), &t);
    EXPECT_EQ(std::memcmp(&t, &s, sizeof s), 0);
    Contour_Kind_Ops()->reset(&t);
    EXPECT_EQ(Write_Text(&t), "0");
}

TEST(ContourKind, ProgramPaletteAndColourScale)
{
    const PaletteProps* p = Default_Contour_Palette();
    ASSERT_EQ(p->colourCount, 30);
    EXPECT_EQ(p->subdivisions, 0);
    EXPECT_EQ(p->colours[0], 0xFF0000);   // red
    EXPECT_EQ(p->colours[14], 0xFFEEEE);  // pale red: 17 * 14 = 238
    EXPECT_EQ(p->colours[15], 0xEEEEFF);  // pale blue
    EXPECT_EQ(p->colours[29], 0x0000FF);  // blue
    // 29 levels would run past the level list: the contour keeps 20.
    ContourProps c("M", p, 3, 0x4, 7);
    EXPECT_EQ(c.levelCount, 20u);
    c.valueMin = c.clipMin = -10;
    c.valueMax = c.clipMax = 30;
    c.computeLevels();
    EXPECT_FLOAT_EQ(c.step, 2);
    EXPECT_FLOAT_EQ(c.levels[0], -9);
    EXPECT_FLOAT_EQ(c.levels[19], 29);
    EXPECT_STREQ(c.labelFormat, "%.1f");
    c.installColourScale();
    const ColourScale& scale = pxQSCnt();
    EXPECT_EQ(scale.kind, 3);
    ASSERT_EQ(scale.levelCount, 20);
    EXPECT_FLOAT_EQ(scale.levels[0], -9);
    EXPECT_FLOAT_EQ(scale.levels[19], 29);
    EXPECT_EQ(scale.colourCount, 30);
    EXPECT_EQ(scale.flags, 0x100);
    // Explicit levels are handed as they are.
    c.flags |= CONTOUR_EXPLICIT;
    c.levels[19] = 100;
    c.installColourScale();
    EXPECT_FLOAT_EQ(pxQSCnt().levels[19], 100);
    EXPECT_EQ(pxQSCnt().flags, 0);
}

namespace {

class ContourSheet : public UiTest {
protected:
    bool logged(const std::string& line) const { return Has_Line(line); }
};

// Six colours, no shades: five levels.
const int kColours[6] = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF};

} // namespace

TEST_F(ContourSheet, ExplicitLevelsTakeTheTableOnOk)
{
    KWXUI_Use_Script_Text("press \xC3\xA4quidistant\npress #33\ntype 8.5\npress #2\n");
    PaletteProps p(6, kColours, 0);
    ContourProps c("M", &p, 0, 0x4, 7);
    c.valueMin = c.clipMin = 0;
    c.valueMax = c.clipMax = 10;
    EXPECT_EQ(Edit_Contour_Props(&c), 1);
    EXPECT_TRUE(logged("sheet: Konturfl\xC3\xA4" "chen"));
    EXPECT_TRUE(c.flags & CONTOUR_EXPLICIT);
    // The even levels of the opening stay, but for the typed fourth one.
    EXPECT_EQ(std::vector<float>(c.levels, c.levels + 5), (std::vector<float>{1, 3, 5, 8.5f, 9}));
}

TEST_F(ContourSheet, TypedDistanceFixesTheReferenceAndZeroIsRefused)
{
    KWXUI_Use_Script_Text("press #11\ntype 0\npress #11\ntype 4\npress #2\n");
    PaletteProps p(6, kColours, 0);
    ContourProps c("M", &p, 0, 0x4, 7);
    c.valueMin = c.clipMin = 0;
    c.valueMax = c.clipMax = 10;
    EXPECT_EQ(Edit_Contour_Props(&c), 1);
    EXPECT_TRUE(logged("line: Der Differenzwert mu\xC3\x9F"));
    EXPECT_TRUE(c.flags & CONTOUR_FIXED_REFERENCE);
    EXPECT_FLOAT_EQ(c.step, 4);
    // From the reference of the opening (the lowest level, 1) upwards.
    EXPECT_EQ(std::vector<float>(c.levels, c.levels + 5), (std::vector<float>{1, 5, 9, 13, 17}));
}

TEST_F(ContourSheet, CancelGivesBackTheOpening)
{
    KWXUI_Use_Script_Text("press \xC3\xA4quidistant\npress #31\ntype 42\npress #4\n");
    PaletteProps p(6, kColours, 0);
    ContourProps c("M", &p, 0, 0x4, 7);
    c.valueMin = c.clipMin = 0;
    c.valueMax = c.clipMax = 10;
    c.computeLevels();
    const int32_t stamp = c.stamp;
    EXPECT_EQ(Edit_Contour_Props(&c), 0);
    EXPECT_FALSE(c.flags & CONTOUR_EXPLICIT);
    EXPECT_FLOAT_EQ(c.levels[1], 3);
    EXPECT_EQ(c.stamp, stamp);
    EXPECT_STREQ(c.title, "M");
}

TEST_F(ContourSheet, EditOperationAnswersAnOwnRecordForTheDefault)
{
    KWXUI_Use_Script_Text("press runden\npress #2\npress #4\n");
    void* def = Contour_Kind_Ops()->defaults();
    auto* own = static_cast<ContourSettings*>(Contour_Kind_Ops()->edit(def));
    ASSERT_NE(own, nullptr);
    ASSERT_NE(static_cast<void*>(own), def);
    EXPECT_TRUE(own->flags & CONTOUR_ROUND);
    // Cancel answers nothing and leaves the record.
    EXPECT_EQ(Contour_Kind_Ops()->edit(own), nullptr);
    EXPECT_TRUE(own->flags & CONTOUR_ROUND);
    Contour_Kind_Ops()->free(own);
    EXPECT_EQ(Contour_Kind_Ops()->edit(nullptr), nullptr);
}
