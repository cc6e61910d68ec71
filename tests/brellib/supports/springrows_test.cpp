// Spring tables of the section editor: springs into rows and back, clamped
// positions, line springs without their own end, hinge springs measured from
// the end, generated hinge springs kept out of the table, and the orders.
#include <gtest/gtest.h>

#include "brelcalc/beambond.h"
#include "brelcalc/fake_section.h"
#include "brellib/supports/springrows.h"

namespace {

// Each test hands the editor's table rows to Rebuild_Spring_Set and then reads the sorted lists it
// leaves in data_.springs, often turning a stored spring back into a row. The second argument is
// the section length in metres: a row's x is divided by it, so stored positions run from 0 to 1.
// SectionData is created afresh for each test, and a second rebuild within one test replaces the
// earlier springs.
class SpringRows : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test body, but gtest still calls TearDown, so
    // SectionData_Destroy then gets a data_ that was only value-initialized or partly set up.
    void SetUp() override { ASSERT_EQ(SectionData_Init(&data_, &fake_section::table, nullptr), 1); }
    void TearDown() override { SectionData_Destroy(&data_); }
    SectionData data_{};
};

// The array holds untyped pointers, so the cast is unchecked and must match the list. d.springs is
// dereferenced, so a rebuild has to come first.
PointSpring *point(const SectionData &d, int i) {
    return static_cast<PointSpring *>(Get_PtrArr_Item(d.springs->point_springs, i));
}
HingeSpring *hinge(const SectionData &d, int i) {
    return static_cast<HingeSpring *>(Get_PtrArr_Item(d.springs->hinge_springs, i));
}

}  // namespace

TEST_F(SpringRows, PointRowsRoundTripWithClampedPositionsAndTheirOrder) {
    PointSpringRow rows[4] = {};
    // At x 2.5 of 4 m the position becomes 2.5 / 4 = 0.625. The kind is an index from 0 in the row
    // and is stored one higher, so 2 becomes 3 and comes back as 2.
    rows[0] = {3, 4, 2, 2.5, 1.5, -2.0, 1000.0, 30.0};
    rows[1] = {0, 0, 1, 9.0, 0, 0, 5.0, 0};     // beyond the 4 m section: at 1
    rows[2] = {0, 0, 0, -1.0, 0, 0, 6.0, 0};    // negative: at 0
    rows[3] = {0, 0, 0, 4.0001, 0, 0, 7.0, 0};  // also at 1, lower kind
    ASSERT_EQ(Rebuild_Spring_Set(&data_, 4.0, rows, 4, nullptr, 0, nullptr, 0), 1);
    ASSERT_NE(data_.springs, nullptr);
    // The flags are 3 with point rows alone, and the last rebuild of the generated hinge test
    // finds 3 with empty tables too.
    EXPECT_EQ(data_.springs->flags, 3);
    ASSERT_EQ(Count_Point_Springs(&data_), 4);
    // sorted: 0 (the negative one), 0.625, then the two at 1 by kind
    EXPECT_DOUBLE_EQ(point(data_, 0)->end.position, 0.0);
    EXPECT_DOUBLE_EQ(point(data_, 1)->end.position, 0.625);
    EXPECT_DOUBLE_EQ(point(data_, 2)->end.position, 1.0);
    // Row 3 has kind index 0 and row 1 has 1, so after clamping both to 1.0 the later row comes
    // first.
    EXPECT_EQ(point(data_, 2)->kind, 1);
    EXPECT_EQ(point(data_, 3)->kind, 2);
    const PointSpring *p = point(data_, 1);
    EXPECT_EQ(p->kind, 3);
    // Rows carry degrees, springs radians: 30 is stored as about 0.5236.
    EXPECT_NEAR(p->end.angle, 30.0 * 3.14159265358979323846 / 180.0, 1e-15);
    EXPECT_EQ(p->end.x_offset, 0.0);

    PointSpringRow back{};
    Point_Spring_To_Row(p, 4.0, &back);
    EXPECT_EQ(back.ref_y, 3);
    EXPECT_EQ(back.ref_z, 4);
    EXPECT_EQ(back.kind, 2);
    EXPECT_NEAR(back.x, 2.5, 1e-12);
    EXPECT_DOUBLE_EQ(back.off_y, 1.5);
    EXPECT_DOUBLE_EQ(back.off_z, -2.0);
    EXPECT_DOUBLE_EQ(back.value, 1000.0);
    EXPECT_NEAR(back.angle, 30.0, 1e-12);
}

TEST_F(SpringRows, LineSpringWithoutItsOwnEndTakesTheStartsReferencesConstantAndAngle) {
    LineSpringRow rows[2] = {};
    rows[0].ref_y_a = 3;
    rows[0].ref_z_a = 1;
    rows[0].ref_y_e = 4;    // ignored: not varying
    rows[0].off_y_a = 2.0;
    rows[0].off_y_e = 9.0;  // ignored
    rows[0].x_a = 1.0;
    rows[0].x_e = 0.5;
    rows[0].value = 250.0;
    rows[0].angle = 90.0;
    // The copy keeps the same start, end and unused end fields, so varying alone decides whether
    // ref_y_e 4 and off_y_e 9.0 count.
    rows[1] = rows[0];
    rows[1].varying = 1;
    rows[1].kind = 1;
    ASSERT_EQ(Rebuild_Spring_Set(&data_, 10.0, nullptr, 0, rows, 2, nullptr, 0), 1);
    ASSERT_EQ(Count_Line_Springs(&data_), 2);
    const LineSpring *plain = Get_Line_Spring(&data_, 0);   // same start and end: kind order
    const LineSpring *own = Get_Line_Spring(&data_, 1);
    EXPECT_EQ(plain->kind, 1);
    EXPECT_DOUBLE_EQ(plain->start.position, 0.1);
    // An end that lies before the start is kept as entered: 0.5 / 10 = 0.05 stays behind 0.1, with
    // no exchange of the two.
    EXPECT_DOUBLE_EQ(plain->end.position, 0.05);
    EXPECT_EQ(plain->end.ref_y, 3);
    EXPECT_DOUBLE_EQ(plain->end.y_offset, 2.0);
    EXPECT_DOUBLE_EQ(plain->end.value, 250.0);
    EXPECT_DOUBLE_EQ(plain->end.angle, plain->start.angle);
    EXPECT_EQ(own->end.ref_y, 4);
    EXPECT_DOUBLE_EQ(own->end.y_offset, 9.0);

    LineSpringRow back{};
    Line_Spring_To_Row(plain, 10.0, &back);
    EXPECT_EQ(back.varying, 0);
    EXPECT_NEAR(back.x_a, 1.0, 1e-12);
    EXPECT_NEAR(back.x_e, 0.5, 1e-12);
    EXPECT_NEAR(back.angle, 90.0, 1e-12);
    Line_Spring_To_Row(own, 10.0, &back);
    EXPECT_EQ(back.varying, 1);
    EXPECT_EQ(back.ref_y_e, 4);
}

TEST_F(SpringRows, HingeSidesByPlaceAndDirection) {
    // Measured from the end, the position is 1 - x / 4, otherwise x / 4. The low bit of the stored
    // side is 1 for after the point and 0 for before it; HINGE_FROM_END is added when the row was
    // measured from the end. At position 0 the bit is 1 and at position 1 it is 0, whichever side
    // the row names.
    struct Case {
        int from_end, side;
        double x;
        double position;
        int stored_side;
    } cases[] = {
        {1, 1, 0.0, 1.0, HINGE_FROM_END},        // at the end from "Ende": before the point
        {1, 0, 0.0, 1.0, HINGE_FROM_END},
        {1, 1, 2.0, 0.5, HINGE_FROM_END + 1},
        {1, 0, 4.0, 0.0, HINGE_FROM_END + 1},    // at the start: after the point
        {0, 0, 0.0, 0.0, 1},                     // at the start whatever was chosen
        {0, 1, 4.0, 1.0, 0},                     // at the end whatever was chosen
        {0, 1, 1.0, 0.25, 1},
        {0, 0, 1.0, 0.25, 0},
    };
    for (const Case &c : cases) {
        HingeSpringRow row = HINGE_SPRING_ROW_TEMPLATE;
        row.from_end = c.from_end;
        row.side = c.side;
        row.x = c.x;
        // The template's kind index is 4, which brings generated couplings with it; index 0 is set
        // for this table.
        row.kind = 0;
        ASSERT_EQ(Rebuild_Spring_Set(&data_, 4.0, nullptr, 0, nullptr, 0, &row, 1), 1);
        const HingeSpring *h = nullptr;
        // The list is sorted and may hold generated springs, so the user's one is found by its
        // missing HINGE_GENERATED bit, not by its index.
        for (int i = 0; i < Count_Hinge_Springs(&data_); ++i)
            if (!(hinge(data_, i)->side & HINGE_GENERATED)) h = hinge(data_, i);
        ASSERT_NE(h, nullptr);
        EXPECT_DOUBLE_EQ(h->end.position, c.position) << c.from_end << c.side << c.x;
        EXPECT_EQ(h->side, c.stored_side) << c.from_end << c.side << c.x;
    }
    // reopened: "Ende", 0.00 and the "before" picture
    HingeSpringRow row = HINGE_SPRING_ROW_TEMPLATE;
    row.from_end = 1;
    row.side = 1;
    ASSERT_EQ(Rebuild_Spring_Set(&data_, 4.0, nullptr, 0, nullptr, 0, &row, 1), 1);
    HingeSpringRow back{};
    int shown = 0;
    // Hinge_Spring_To_Row returns 0 for a generated spring, so the sum counts the rows a user
    // would see.
    for (int i = 0; i < Count_Hinge_Springs(&data_); ++i)
        shown += Hinge_Spring_To_Row(hinge(data_, i), 4.0, &back);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(back.from_end, 1);
    EXPECT_DOUBLE_EQ(back.x, 0.0);
    // Side 1 was chosen, but at position 1 the stored low bit is 0, and the reopened row follows
    // the stored value.
    EXPECT_EQ(back.side, 0);
    EXPECT_EQ(back.side_enabled, 1);
}

TEST_F(SpringRows, GeneratedHingeSpringsAreRecreatedAndNeverShown) {
    HingeSpringRow row = HINGE_SPRING_ROW_TEMPLATE;   // kind index 4: My hinge
    row.x = 1.0;
    row.value = 50.0;
    ASSERT_EQ(Rebuild_Spring_Set(&data_, 4.0, nullptr, 0, nullptr, 0, &row, 1), 1);
    EXPECT_EQ(Count_Hinge_Springs(&data_), 7);   // the user's and six rigid couplings
    int generated = 0;
    for (int i = 0; i < Count_Hinge_Springs(&data_); ++i) {
        HingeSpringRow r{};
        if (hinge(data_, i)->side & HINGE_GENERATED) {
            ++generated;
            EXPECT_EQ(Hinge_Spring_To_Row(hinge(data_, i), 4.0, &r), 0);
            // The couplings hold -1 as their constant, while the user's spring was given 50.
            EXPECT_EQ(hinge(data_, i)->end.value, -1.0);
        }
    }
    EXPECT_EQ(generated, 6);
    // applying again replaces them instead of adding more
    ASSERT_EQ(Rebuild_Spring_Set(&data_, 4.0, nullptr, 0, nullptr, 0, &row, 1), 1);
    // The six couplings of the first run must go before new ones are made; otherwise the count
    // would grow beyond 7.
    EXPECT_EQ(Count_Hinge_Springs(&data_), 7);
    // empty tables leave empty lists
    ASSERT_EQ(Rebuild_Spring_Set(&data_, 4.0, nullptr, 0, nullptr, 0, nullptr, 0), 1);
    EXPECT_EQ(Count_Hinge_Springs(&data_), 0);
    // The spring set itself must still exist with nothing in it, as its lists and flags are read
    // directly.
    EXPECT_EQ(data_.springs->flags, 3);
}

TEST(SpringOrder, ComparisonsWithTheirTolerance) {
    PointSpring a{}, b{};
    // The two positions differ by 0.00002, which counts as equal, so kind 2 against kind 1 gives
    // 1. With b at 0.5 the position decides and the kinds no longer matter.
    a.end.position = 1.00004;
    a.kind = 2;
    b.end.position = 1.00002;
    b.kind = 1;
    EXPECT_EQ(Compare_Point_Springs(&a, &b), 1);   // same place: the lower kind first
    b.end.position = 0.5;
    EXPECT_EQ(Compare_Point_Springs(&a, &b), 1);
    EXPECT_EQ(Compare_Point_Springs(&b, &a), -1);

    LineSpring l{}, m{};
    l.start.position = m.start.position = 0.2;
    l.end.position = 0.3;   // shorter spring first
    m.end.position = 0.1;
    // Both start at 0.2 and have kind 0, so the ends decide: l, ending at 0.3, is placed before m,
    // ending at 0.1.
    EXPECT_EQ(Compare_Line_Springs(&l, &m), -1);
    // Ends 0.00005 apart count as equal, and with equal kinds the result is 0.
    m.end.position = 0.30005;
    l.kind = 1;
    m.kind = 1;
    EXPECT_EQ(Compare_Line_Springs(&l, &m), 0);

    HingeSpring h{}, k{};
    h.end.position = k.end.position = 0.5;
    h.side = HINGE_FROM_END + 1;
    k.side = 0;
    h.kind = 1;
    k.kind = 5;
    EXPECT_EQ(Compare_Hinge_Springs(&h, &k), 1);   // side byte before kind
    // Both now have side 1 apart from HINGE_FROM_END, which does not separate them, so kind 1 goes
    // before kind 5.
    k.side = 1;
    EXPECT_EQ(Compare_Hinge_Springs(&h, &k), -1);
}
