// Control points: print options, order, lookups of nodes and sections, the
// check-run getters, the input-file block with its older form and damaged
// input, and the blocks of the check input file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/rotation.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"
#include "ui/viewarea.h"

#include "brelcalc/textfile_fixture.h"
#include "brellib/system/ctrlpts.h"
#include "brellib/drawing/drawsys.h"
#include "brellib/system/system0.h"

namespace {

// Every test starts from a small beam of two sections and an end node, adds control points with
// New_CtrlPt and sets their fields directly. The points are then sorted, looked up through the
// getters, written to and read from text blocks, listed as errors or drawn. Points and sections
// live in program-wide lists and are linked only by number, so a point may name an object that
// does not exist. For the same reason both lists have to be emptied around each test.
class ControlPoints : public TextFileTest {
protected:
    void SetUp() override {
        TextFileTest::SetUp();
        Init_Control_Points();
        Free_Control_Points();
        // Sections 1 (x 0, 3 m), 2 (x 3, 4 m) and the end node 3 at 7 m.
        BeamSection *a = Insert_Section_After(nullptr);
        a->length = 3.0;
        BeamSection *b = Insert_Section_After(a);
        b->length = 4.0;
        // The third entry gets no length: it stands for the end node, so three entries make two
        // spans and three nodes.
        Insert_Section_After(b);
        // Points find their section or node by its number, so the numbers must be set before any
        // lookup.
        Renumber_Sections();
    }
    void TearDown() override {
        Free_Control_Points();
        Free_All_Sections();
        TextFileTest::TearDown();
    }
    // Closing the file before contents() reads it flushes the buffered text. A test that writes
    // twice passes a second name to keep the two outputs apart.
    std::string write_block(int (*writer)(FILE *), const char *name = "out.txt") {
        FILE *f = for_writing(name);
        EXPECT_EQ(writer(f), 1);
        std::fclose(f);
        return contents(name);
    }
};

}  // namespace

TEST_F(ControlPoints, PrintOptionsPackAndUnpack) {
    int f[18] = {1, 0, 1, 0, 1, 0, 1, 0, 1, 2, 1, 0, 1, 4, 0, 1, 0, 1};
    int packed = Pack_CtrlPt_Print_Flags(f);
    // The options f[9] and f[13] count from 1 and are stored less one: 2 becomes 1 << 9 and 4
    // becomes 3 << 14. The first nine are plain bits, here 0, 2, 4, 6 and 8, which make 0x155.
    EXPECT_EQ(packed, 0x155 | (1 << 9) | (1 << 11) | (1 << 13) | (3 << 14) | (1 << 16) | (1 << 18));
    int g[18];
    Unpack_CtrlPt_Print_Flags(packed, g);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(g[i], f[i]) << i;
    Unpack_CtrlPt_Print_Flags(0, g);
    // Since these two are stored less one, a packed 0 unpacks to 1 for both, not to 0.
    EXPECT_EQ(g[9], 1);
    EXPECT_EQ(g[13], 1);
}

TEST_F(ControlPoints, NewPointsGetTheirDefaults) {
    ControlPoint *n = New_CtrlPt(1), *s = New_CtrlPt(2);
    // The default colour depends on the kind: 2 for a node point, 0 for a section point.
    EXPECT_EQ(n->colour, 2);
    EXPECT_EQ(s->colour, 0);
    EXPECT_EQ(s->number, 1);
    EXPECT_EQ(s->export_forces, 1);
    EXPECT_EQ(s->detail, 1);
    EXPECT_EQ(s->print_mode, 1);
    EXPECT_EQ(Count_CtrlPts(), 2);
}

TEST_F(ControlPoints, SectionPointsAreNeverOnTheEndNodeButNodePointsAre) {
    EXPECT_NE(Find_CtrlPt_Node(3), nullptr);
    EXPECT_EQ(Find_CtrlPt_Section(3), nullptr);
    EXPECT_NE(Find_CtrlPt_Section(2), nullptr);
    // Entry 3 is a valid node but not a section, so the same number counts for the node point and
    // is passed over for the section point.
    ControlPoint *on_end = New_CtrlPt(2);
    on_end->number = 3;
    ControlPoint *node = New_CtrlPt(1);
    node->number = 3;
    EXPECT_EQ(Count_Member_CtrlPts_Flag6(), 0);
    EXPECT_EQ(Count_Node_CtrlPts_Flag6(), 1);
    BeamSection *got = nullptr;
    ASSERT_EQ(Get_Node_Detail_CtrlPt(0, &got, nullptr, nullptr), 1);
    EXPECT_EQ(got, Get_Last_Section());
}

TEST_F(ControlPoints, GettersGiveBeamCoordinatesAndSkipMissingObjects) {
    ControlPoint *a = New_CtrlPt(2);
    a->number = 2;
    a->from_end = 1;
    a->s = 0.5;   // 3 + 4 - 0.5
    a->export_forces = 0;
    a->print_flags = 0x3;
    ControlPoint *missing = New_CtrlPt(2);
    missing->number = 9;
    ControlPoint *far = New_CtrlPt(2);
    far->number = 1;
    far->s = 5.0;   // beyond the 3 m section: not limited here
    far->detail = 0;
    // Flag6 goes by detail and Flag5 by export_forces. Point a has only the first and far only the
    // second; missing has both by default, but section 9 does not exist, so neither count includes
    // it.
    EXPECT_EQ(Count_Member_CtrlPts_Flag6(), 1);
    EXPECT_EQ(Count_Member_CtrlPts_Flag5(), 2 - 1);
    BeamSection *s;
    double x;
    const int *options;
    int count, flags;
    ASSERT_EQ(Get_Member_Detail_CtrlPt_Ex(0, &s, &x, &options, &count, &flags), 1);
    EXPECT_DOUBLE_EQ(x, 6.5);
    EXPECT_EQ(s, Find_CtrlPt_Section(2));
    EXPECT_EQ(count, 18);
    // The print flags 0x3 set the first two options only, so options[2] is 0.
    EXPECT_EQ(options[0], 1);
    EXPECT_EQ(options[2], 0);
    // The flags are 1 for detail and 2 for export_forces; a has detail alone, and far gives 2
    // below.
    EXPECT_EQ(flags, 1);
    // Index 1 is past the single detail point, which yields 0. Null is accepted for outputs that
    // are not wanted.
    EXPECT_EQ(Get_Member_Detail_CtrlPt(1, nullptr, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(Get_Member_Export_CtrlPt(0, nullptr, &x, nullptr, nullptr, &flags), 1);
    // Section 1 starts at 0, so x is the entered 5.0, although it lies beyond that section.
    EXPECT_DOUBLE_EQ(x, 5.0);
    EXPECT_EQ(flags, 2);
}

TEST_F(ControlPoints, OrderByKindNumberAndPosition) {
    struct PointCase { int kind, number, from_end; double s; } cases[] = {
        {2, 2, 1, 1.0}, {1, 3, 0, 0.0}, {2, 2, 0, 1.0}, {2, 1, 0, 2.0}, {1, 1, 0, 0.0}};
    for (const PointCase &p : cases) {
        ControlPoint *c = New_CtrlPt(p.kind);
        c->number = p.number;
        c->from_end = p.from_end;
        c->s = p.s;
    }
    Sort_CtrlPts();
    // The last two both name section 2 with s 1.0, but the one measured from the end lies at 4 - 1
    // = 3 m and therefore comes second.
    struct Want { int kind, number, from_end; } want[] = {
        {1, 1, 0}, {1, 3, 0}, {2, 1, 0}, {2, 2, 0}, {2, 2, 1}};
    int i = 0;
    for (ControlPoint *p = Get_First_CtrlPt(); p; p = p->next, ++i) {
        EXPECT_EQ(p->kind, want[i].kind) << i;
        EXPECT_EQ(p->number, want[i].number) << i;
        EXPECT_EQ(p->from_end, want[i].from_end) << i;
    }
    // Positions within 0.1 mm are equal; the end-measured 3 m point lies at 1 m.
    ControlPoint a{}, b{};
    a.kind = b.kind = 2;
    a.number = b.number = 2;
    a.s = 1.0;
    b.s = 1.00005;
    EXPECT_EQ(Compare_CtrlPts(&a, &b), 0);
    b.from_end = 1;
    b.s = 3.0;
    EXPECT_EQ(Compare_CtrlPts(&a, &b), 0);
}

TEST_F(ControlPoints, BlockRoundTripKeepsEveryKindAndName) {
    ControlPoint *a = New_CtrlPt(2);
    a->number = 2;
    a->s = 1.25;
    a->print_mode = 2;
    a->print_flags = 0x1234;
    Set_CtrlPt_Name(a, "Feldmitte \x84");
    ControlPoint *d = New_CtrlPt(4);   // carried as read
    d->x = 1.5;
    d->y = -2.0;
    std::string text = write_block(Write_CtrlPts_Block);
    // rfind with start 0 can only match at the beginning, so this checks the prefix without a
    // search through the text.
    EXPECT_EQ(text.rfind("\nCONTROLPOINTS 1\n", 0), 0u);
    // The list is emptied so that the points compared below can only come from the file.
    Free_Control_Points();
    FILE *f = with_text(text);
    ASSERT_EQ(Read_CtrlPts_Block(f), 1);
    std::fclose(f);
    ASSERT_EQ(Count_CtrlPts(), 2);
    EXPECT_STREQ(Get_First_CtrlPt()->name, "Feldmitte \x84");
    EXPECT_EQ(Get_First_CtrlPt()->next->kind, 4);
    // Writing the points again must give the same text byte for byte, which also covers fields not
    // compared one by one, such as x and y of the kind 4 point.
    EXPECT_EQ(write_block(Write_CtrlPts_Block, "again.txt"), text);
}

TEST_F(ControlPoints, EmptyListBlocks) {
    EXPECT_EQ(write_block(Write_CtrlPts_Block), "\nCONTROLPOINTS 1\n 0\n");
    // With no points the check file still gets both blocks: each kind has a line with count 0, and
    // a single 0 closes the list.
    EXPECT_EQ(write_block(Write_Check_CtrlPts_Block, "check.txt"),
              "\nSPECIALPOINTS\n 0 /\n 0 /\n\nCONTROLPOINTS\n 1\n 1 0\n 2 0\n 0\n");
}

TEST_F(ControlPoints, DamagedOrTruncatedBlockLeavesThePointsAsTheyWere) {
    ControlPoint *keep = New_CtrlPt(1);
    keep->number = 2;
    // Reading is all or nothing. The second text holds a complete point before the cut, and even
    // that one must not reach the list.
    const char *cases[] = {
        "CONTROLPOINTS 1\n 2 1 0 0 1 1 1 0 0.5 0 0 \xAE\xAF\n",          // no terminating 0
        "CONTROLPOINTS 1\n 2 1 0 0 1 1 1 0 0.5 0 0 \xAE\xAF\n 1 1 0 2",  // cut inside a point
        "CONTROLPOINTS 1\n 2 1 0 x 1 1 1 0 0.5 0 0 \xAE\xAF\n 0\n",      // damaged number
        "CONTROLPOINTS 1\n 2 1 0 0 1 1 1 0 0.5 0 0\n 0\n",               // name missing
        "#SPECIALPOINTS 1\n 1 0\n 2 1 1 1\n",                            // options cut short
    };
    for (const char *text : cases) {
        FILE *f = with_text(text);
        EXPECT_EQ(Read_CtrlPts_Block(f), 0) << text;
        std::fclose(f);
        ASSERT_EQ(Count_CtrlPts(), 1) << text;
        // Comparing the pointer shows that the original point was kept, not replaced by an equal
        // one.
        EXPECT_EQ(Get_First_CtrlPt(), keep);
    }
}

TEST_F(ControlPoints, OlderBlockVersions) {
    // Version 0: one node point and one section point with the old defaults.
    FILE *f = with_text("x\n#SPECIALPOINTS\n 1 1\n 2\n 1 1.5\n");
    ASSERT_EQ(Read_CtrlPts_Block(f), 1);
    std::fclose(f);
    ASSERT_EQ(Count_CtrlPts(), 2);
    ControlPoint *n = Get_First_CtrlPt(), *s = n->next;
    EXPECT_EQ(n->kind, 1);
    EXPECT_EQ(n->export_forces, 0);
    EXPECT_EQ(n->colour, 2);
    EXPECT_EQ(s->kind, 2);
    EXPECT_DOUBLE_EQ(s->s, 1.5);
    int o[18];
    Unpack_CtrlPt_Print_Flags(s->print_flags, o);
    EXPECT_EQ(o[11], 0);   // the old section set has no "lastkombinationsweise"
    EXPECT_EQ(o[12], 1);

    // Version 1: options of fifteen values, new standard sets follow.
    std::string ones = " 1 1 1 1 1 1 1 1 1 2 1 1 1 3 1";
    std::string zeros = " 0 0 0 0 0 0 0 0 0 1 0 0 0 1 0";
    // No node point and one section point: section 2, s 2.0, from_end 1, print mode 2 and its
    // fifteen options. The two sets after it become the standard options of kinds 1 and 2, in that
    // order.
    f = with_text("#SPECIALPOINTS 1\n 0 1\n 2 2.0 1 2" + ones + "\n" + zeros + "\n" + ones + "\n");
    ASSERT_EQ(Read_CtrlPts_Block(f), 1);
    std::fclose(f);
    ASSERT_EQ(Count_CtrlPts(), 1);
    // A successful read replaces the list, as the count of 1 shows, so the pointers from the first
    // read must not be used any more.
    s = Get_First_CtrlPt();
    EXPECT_EQ(s->from_end, 1);
    EXPECT_EQ(s->print_mode, 2);
    Unpack_CtrlPt_Print_Flags(s->print_flags, o);
    EXPECT_EQ(o[13], 3);
    EXPECT_EQ(o[17], 1);   // version 1: f15, f16, f17 = 0, 0, 1
    EXPECT_EQ(Get_CtrlPt_Standard_Options(1)[0], 0);
    EXPECT_EQ(Get_CtrlPt_Standard_Options(2)[13], 3);

    // A file with both blocks uses the new one only.
    f = with_text("#SPECIALPOINTS\n 1 0\n 2\nCONTROLPOINTS 1\n 0\n");
    ASSERT_EQ(Read_CtrlPts_Block(f), 1);
    std::fclose(f);
    EXPECT_EQ(Count_CtrlPts(), 0);
}

TEST_F(ControlPoints, CheckInputBlocksLimitPositionsAndSkipOtherKinds) {
    ControlPoint *node = New_CtrlPt(1);
    node->number = 3;
    node->export_forces = 0;
    ControlPoint *far = New_CtrlPt(2);
    far->number = 2;
    far->s = 5.0;   // limited to the 4 m of the section
    far->print_mode = 0;
    ControlPoint *gone = New_CtrlPt(2);
    gone->number = 8;
    // Kind 3 has no part in the check file, so this point must add nothing to the counts looked
    // for below.
    New_CtrlPt(3);
    std::string text = write_block(Write_Check_CtrlPts_Block);
    // Writing sets mark on the point whose node was found and leaves it 0 for the one on section
    // 8.
    EXPECT_EQ(node->mark, 1);
    EXPECT_EQ(gone->mark, 0);
    // The last value joins 1 for detail and 2 for export_forces: the node point has only detail
    // and gets 1, the section point has both and gets 3. The position here is measured within the
    // section.
    EXPECT_NE(text.find("\nSPECIALPOINTS\n 1 /\n    3 1 /\n 1 /\n    2 4.000000 3 /\n"),
              std::string::npos);
    // Here the position is a beam coordinate: 3 m before section 2 plus the limited 4 m gives
    // 7.000. The 18 after TXB0 is the number of options that follow.
    EXPECT_NE(text.find(" 2 1 1 0 7.000\nTXB0\n 18 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n"),
              std::string::npos);
    // A node point is written with position 0.000, even for node 3 at 7 m.
    EXPECT_NE(text.find(" 1 1\n 3 1 0 2 0.000\n"), std::string::npos);
    // The getters use the unlimited position.
    double x;
    ASSERT_EQ(Get_Member_Detail_CtrlPt(0, nullptr, &x, nullptr, nullptr), 1);
    // The getter adds the full 5 m to the 3 m start of section 2, which lies past the beam's end
    // at 7 m.
    EXPECT_DOUBLE_EQ(x, 8.0);
}

TEST_F(ControlPoints, RenumberingInTwoPassesAndReversing) {
    ControlPoint *a = New_CtrlPt(2), *b = New_CtrlPt(2);
    a->number = 1;
    b->number = 2;
    // Exchange the two numbers without collision.
    Renumber_Member_CtrlPts(1, 2, 0);
    Renumber_Member_CtrlPts(2, 1, 0);
    Renumber_Member_CtrlPts(0, 0, 1);
    EXPECT_EQ(a->number, 2);
    EXPECT_EQ(b->number, 1);
    // Only points on section 2 change the end they are measured from, so a is switched and b
    // stays.
    Reverse_Member_CtrlPts(2);
    EXPECT_EQ(a->from_end, 1);
    EXPECT_EQ(b->from_end, 0);
}

TEST_F(ControlPoints, LongNamesAreCut) {
    ControlPoint *p = New_CtrlPt(1);
    std::string name(120, 'n');
    // Cutting a name is not a failure: 120 characters return 1 and leave the first 90.
    ASSERT_EQ(Set_CtrlPt_Name(p, name.c_str()), 1);
    EXPECT_EQ(std::string(p->name).size(), 90u);
}

namespace {

// Texts of the items of a view area, in order.
std::vector<std::string> area_texts(int area) {
    std::vector<std::string> texts;
    for (View_Area_Item *i = Get_View_Area(area)->first_item; i; i = i->next)
        if (i->type == VIEW_ITEM_TEXT && i->text) texts.push_back(i->text);
    return texts;
}

// Adds a screen, a property sheet and a scrollable view area to the beam, as the error report is
// written into a view area. The interface is taken down before the base fixture frees the points
// and sections.
class ControlPointReport : public ControlPoints {
protected:
    void SetUp() override {
        ControlPoints::SetUp();
        Transcript_Set_Path("/dev/null");
        KWXUI_Use_Script_Text("");
        // The interface state is program-wide, so sheets from an earlier test are closed before
        // the new ones are set up.
        Exit_Prop_Sheets();
        Init_Grafik_Mode();
        Init_RFont();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, 799, 599, 1, 1, "Test", 100, 1);
        area = Create_Scrollable_View_Area(0, 0, 600, 400, 0, 0);
    }
    void TearDown() override {
        Close_All_View_Areas();
        Exit_Prop_Sheets();
        Transcript_Set_Path(nullptr);
        ControlPoints::TearDown();
    }
    // Stays -1 until SetUp has created the area; the test requires at least 0 before using it.
    int area = -1;
};

}  // namespace

TEST_F(ControlPointReport, OneEntryPerFaultyPointOrTheSoundLine) {
    ASSERT_GE(area, 0);
    ControlPoint *ok = New_CtrlPt(2);
    ok->number = 2;
    ok->s = 4.005;   // within the 1 cm allowance
    EXPECT_EQ(List_CtrlPt_Errors(area, 10), 0);
    EXPECT_EQ(area_texts(area), (std::vector<std::string>{"Kontrollpunkte \x06"}));
    // Without clearing, the line of the first report would shift every index checked below.
    Clear_View_Area(area);

    New_CtrlPt(1)->number = 7;
    New_CtrlPt(2)->number = 5;
    // The number stays at its default 1, a section that exists, so only the negative s is
    // reported.
    New_CtrlPt(2)->s = -0.5;
    ControlPoint *far = New_CtrlPt(2);
    far->number = 2;
    // This is 2 cm past the 4 m section and so outside the allowance that let 4.005 pass.
    far->s = 4.02;
    New_CtrlPt(3)->number = 99;   // other kinds are not checked
    EXPECT_EQ(List_CtrlPt_Errors(area, 10), 4);
    std::vector<std::string> t = area_texts(area);
    // Each of the four faulty points gives two texts, the fault and then the advice, so faults
    // stand at even indices.
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[0], "Kontrollpunkte: Der Knoten 7 existiert nicht.");
    EXPECT_EQ(t[1], "L\x94schen Sie den Knoten in der Kontrollpunkttabelle.");
    EXPECT_EQ(t[2], "Kontrollpunkte: Der Abschnitt 5 existiert nicht.");
    EXPECT_EQ(t[4], "Kontrollpunkte: Die s-Koordinate des Abschnitts 1 ist kleiner als 0.");
    // The literal is split because a hex escape takes every hex digit that follows, so the e of
    // the next syllable would become part of \xE1.
    EXPECT_EQ(t[6], "Kontrollpunkte: Die s-Koordinate des Stabes 2 ist gr\x94\xE1"
                    "er als die Stabl\x84nge.");
    EXPECT_EQ(t[7], "Korrigieren Sie den Wert in der Kontrollpunkttabelle.");
}

namespace {

// Pixels of an RGB colour inside a rectangle of the shown screen.
int Count_Rgb(int r, int g, int b, int x0, int y0, int x1, int y1) {
    const uint32_t want = Color_To_Pixel(Nearest_RGB_Color(r, g, b));
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += Screen_Pixel(x, y) == want;
    return n;
}

}  // namespace

// The flags of the beam sketches: drawn for the asked kind and bits only,
// at the point's beam position on the base line, in the point's colour;
// nothing for a missing node or a colour outside 0..3.
TEST_F(ControlPoints, FlagsStandOnTheBaseLineInTheirColours) {
    Init_Grafik_Mode();
    Set_System_View_Count(2);
    Set_System_View_Rect(0, 0, 1072, 400);   // 1000 pixels for the 7 m from x 36
    Set_System_View_Geometry();
    pxSetRotation(PX_UNIT_ROTATION);         // drawing coordinates are screen pixels
    // Drops the fraction: 3 m gives 36 + 428 = 464 and 6.5 m gives 36 + 928 = 964.
    auto px = [](double x) { return 36 + int(1000.0 * x / 7.0); };
    ControlPoint *node = New_CtrlPt(1);      // node 2 at 3 m, yellow
    node->number = 2;
    node->colour = 0;
    ControlPoint *section = New_CtrlPt(2);   // 0.5 m before the end of section 2, green
    section->number = 2;
    section->from_end = 1;
    section->s = 0.5;
    section->colour = 3;
    // With detail off only the export bit 2 is left, so this flag appears for bits 3 and 2 but not
    // for 1.
    section->detail = 0;
    ControlPoint *gone = New_CtrlPt(1);      // no node 9
    gone->number = 9;
    ControlPoint *odd = New_CtrlPt(1);       // no such colour
    odd->number = 1;
    odd->colour = 4;
    const int base = 100;
    struct Case {
        int kind, bits;
        bool yellow_at_3m, green_at_6_5m;
    } cases[] = {{1, 3, true, false}, {2, 3, false, true}, {2, 1, false, false}, {2, 2, false, true}};
    for (const Case &c : cases) {
        // Each case starts on a blank screen, otherwise flags drawn by the case before would be
        // counted again.
        Screen_Clear(WHITE_CI);
        Draw_Control_Points(base, c.kind, c.bits);
        const int a = px(3.0), b = px(6.5);
        // the frame of the box from (x, base - 21) to (x + 17, base - 10) in the dark colour
        EXPECT_EQ(Count_Rgb(128, 128, 0, a, base - 21, a + 17, base - 10) > 30, c.yellow_at_3m) << c.kind << c.bits;
        EXPECT_EQ(Count_Rgb(0, 128, 0, b, base - 21, b + 17, base - 10) > 30, c.green_at_6_5m) << c.kind << c.bits;
        if (c.yellow_at_3m) {
            EXPECT_GE(Count_Rgb(255, 255, 0, a + 1, base - 20, a + 16, base - 11), 30) << "the hatch";
            EXPECT_EQ(Screen_Pixel(a, base - 5), Color_To_Pixel(BLACK_CI)) << "the pole";
            EXPECT_EQ(Screen_Pixel(a, base), Color_To_Pixel(Nearest_RGB_Color(0, 128, 0))) << "the ring's centre";
            EXPECT_EQ(Screen_Pixel(a - 1, base - 1), Color_To_Pixel(YELLOW_CI)) << "the foot inside the ring";
            EXPECT_EQ(Screen_Pixel(a, base + 4), Color_To_Pixel(WHITE_CI));
        }
        // node 1 at 0 m has a colour outside the four: no flag there
        EXPECT_EQ(Count_Rgb(0, 0, 0, px(0.0), base - 21, px(0.0) + 17, base), 0);
    }
}
