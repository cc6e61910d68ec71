// Springs: text form with the short and long records, copying ranges,
// dividing a set at a cut, the completion of hinge points and the geometry
// handed to the analysis.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "brelcalc/beambond.h"
#include "brelcalc/clcbrel.h"
#include "brelcalc/fake_section.h"
#include "brelcalc/sectdata.h"
#include "brelcalc/textfile_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

SpringEnd end_at(double position, double value = 10.0) {
    SpringEnd e{};
    e.value = value;
    e.position = position;
    return e;
}

// A section record without cross-section that owns an empty set.
struct Span {
    SectionData data{};
    Span() {
        data.rel_end = 1.0;
        data.springs = SpringSet_Create(&data, 3);
    }
    ~Span() { SpringSet_Destroy(data.springs); }
};

class SpringText : public TextFileTest {};

}  // namespace

TEST_F(SpringText, RoundTripOfAllThreeListsInTheLongForm) {
    Span s;
    SpringEnd e{-1.0, 0.25, 1.0, 2.0, 3.0, 0.5, 0.1, 0.2, 3, 4};
    Add_Point_Spring(&s.data, 1, &e, nullptr);
    Add_Line_Spring(&s.data, 5, &e, &e, nullptr);
    Add_Hinge_Spring(&s.data, 7, &e, 1 | HINGE_GENERATED, nullptr);
    FILE *f = for_writing();
    ASSERT_EQ(SpringSet_Write(f, s.data.springs), 1);
    std::fclose(f);
    std::string text = contents();
    EXPECT_EQ(text.substr(0, text.find('\n')), "65539 1 1 1");

    f = with_text(text);
    SpringSet *back = SpringSet_Read(f, nullptr);
    std::fclose(f);
    ASSERT_NE(back, nullptr);
    auto *h = static_cast<HingeSpring *>(back->hinge_springs->items[0]);
    EXPECT_EQ(h->kind, 7);
    EXPECT_EQ(h->side, 1 | HINGE_GENERATED);
    EXPECT_DOUBLE_EQ(h->end.orient_z, 0.2);
    EXPECT_EQ(h->end.ref_z, 4);
    f = for_writing("again.txt");
    SpringSet_Write(f, back);
    std::fclose(f);
    EXPECT_EQ(contents("again.txt"), text);
    SpringSet_Destroy(back);
}

TEST_F(SpringText, ShortRecordsReadWithZeroExtrasAndFlagsZeroReadsNoRecords) {
    FILE *f = with_text("3 1 0\n2\n50 0.5 1.5 2.5 0.3 1 2\n");
    SpringSet *set = SpringSet_Read(f, nullptr);
    std::fclose(f);
    ASSERT_NE(set, nullptr);
    auto *p = static_cast<PointSpring *>(set->point_springs->items[0]);
    EXPECT_EQ(p->kind, 2);
    EXPECT_DOUBLE_EQ(p->end.y_offset, 1.5);
    EXPECT_DOUBLE_EQ(p->end.z_offset, 2.5);
    EXPECT_DOUBLE_EQ(p->end.x_offset, 0.0);
    EXPECT_DOUBLE_EQ(p->end.orient_y, 0.0);
    EXPECT_EQ(p->end.ref_z, 2);
    SpringSet_Destroy(set);

    f = with_text("0 4 2\n");
    set = SpringSet_Read(f, nullptr);
    std::fclose(f);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->point_springs, nullptr);
    EXPECT_EQ(set->line_springs, nullptr);
    SpringSet_Destroy(set);
}

TEST_F(SpringText, DamagedOrTruncatedSetsGiveNothing) {
    const char *cases[] = {
        "3 1\n",                                             // header short
        "65539 0 0\n",                                       // hinge count missing
        "3 1 0\n65538\n1 0.5 0 0 0 0 0 0 3\n",               // long end short
        "3 0 1\n65538\n1 0.5 0 0 0 0 0 0 3 3\n",             // second end missing
        "65539 0 0 2\n65537 0\n-1 0.5 0 0 0 0 0 0 3 3\n",    // second hinge missing
        "3 1 0\nx\n",                                        // kind word
    };
    for (const char *text : cases) {
        FILE *f = with_text(text);
        EXPECT_EQ(SpringSet_Read(f, nullptr), nullptr) << text;
        std::fclose(f);
    }
}

// A spring's offsets (cm) are eccentricities: beyond 500 m the set is
// refused when read, in the long and the short record form; 500 m reads.
TEST_F(SpringText, OffsetsBeyondTheEccentricityBoundAreRefused) {
    const struct {
        const char *text;
        bool reads;
    } cases[] = {
        {"3 1 0\n65538\n1 0.5 0 60000 0 0 0 0 3 3\n", false},
        {"3 1 0\n2\n50 0.5 1.5 -60000 0.3 1 2\n", false},
        {"3 1 0\n65538\n1 0.5 0 50000 -50000 0 0 0 3 3\n", true},
    };
    for (const auto &c : cases) {
        FILE *f = with_text(c.text);
        SpringSet *set = SpringSet_Read(f, nullptr);
        std::fclose(f);
        EXPECT_EQ(set != nullptr, c.reads) << c.text;
        SpringSet_Destroy(set);
    }
}

TEST(SpringSplit, CutAtTheMiddle) {
    Span s;
    SpringEnd p = end_at(0.5);
    Add_Point_Spring(&s.data, 2, &p, nullptr);
    SpringEnd h0 = end_at(0.5), h1 = end_at(0.5);
    Add_Hinge_Spring(&s.data, 5, &h0, 0, nullptr);
    Add_Hinge_Spring(&s.data, 6, &h1, 1, nullptr);
    SpringEnd ls = end_at(0.2, 10.0), le = end_at(0.2, 30.0);
    ls.y_offset = 1.0;
    le.y_offset = 3.0;
    Add_Line_Spring(&s.data, 3, &ls, &le, nullptr);

    SectionData second{};
    ASSERT_EQ(SpringSet_Split(&s.data, &s.data, &second, 0.5), 1);
    ASSERT_NE(second.springs, nullptr);
    EXPECT_EQ(Count_Point_Springs(&s.data), 0);
    ASSERT_EQ(Count_Point_Springs(&second), 1);
    EXPECT_DOUBLE_EQ(Get_Point_Spring(&second, 0)->end.position, 0.0);
    // The hinge at the cut goes with its side byte.
    ASSERT_EQ(Count_Hinge_Springs(&s.data), 1);
    EXPECT_EQ(Get_Hinge_Spring(&s.data, 0)->kind, 5);
    EXPECT_DOUBLE_EQ(Get_Hinge_Spring(&s.data, 0)->end.position, 1.0);
    ASSERT_EQ(Count_Hinge_Springs(&second), 1);
    EXPECT_EQ(Get_Hinge_Spring(&second, 0)->kind, 6);
    // The line spring [0.2, 0.8] becomes [0.4, 1] and [0, 0.6], cut values halfway.
    ASSERT_EQ(Count_Line_Springs(&s.data), 1);
    ASSERT_EQ(Count_Line_Springs(&second), 1);
    LineSpring *a = Get_Line_Spring(&s.data, 0), *b = Get_Line_Spring(&second, 0);
    EXPECT_DOUBLE_EQ(a->start.position, 0.4);
    EXPECT_DOUBLE_EQ(a->end.position, 0.0);
    EXPECT_DOUBLE_EQ(b->start.position, 0.0);
    EXPECT_DOUBLE_EQ(b->end.position, 0.4);
    EXPECT_DOUBLE_EQ(a->end.value, 20.0);
    EXPECT_DOUBLE_EQ(b->start.value, 20.0);
    EXPECT_DOUBLE_EQ(b->start.y_offset, 2.0);
    EXPECT_DOUBLE_EQ(b->end.value, 30.0);
    EXPECT_EQ(b->kind, 3);
    SpringSet_Destroy(second.springs);
}

TEST(SpringCopy, WholeSpanKeepsEverythingAndAPointRangeKeepsWhatLiesThere) {
    Span s;
    SpringEnd p1 = end_at(0.3), p2 = end_at(0.3 + 5e-7), p3 = end_at(0.7);
    Add_Point_Spring(&s.data, 1, &p1, nullptr);
    Add_Point_Spring(&s.data, 1, &p2, nullptr);
    Add_Point_Spring(&s.data, 1, &p3, nullptr);
    SpringEnd across_s = end_at(0.1, 0.0), across_e = end_at(0.1, 80.0);   // [0.1, 0.9]
    Add_Line_Spring(&s.data, 2, &across_s, &across_e, nullptr);
    SpringEnd off_s = end_at(0.5), off_e = end_at(0.1);                    // [0.5, 0.9]
    Add_Line_Spring(&s.data, 2, &off_s, &off_e, nullptr);
    SpringEnd h = end_at(0.3);
    Add_Hinge_Spring(&s.data, 4, &h, 0, nullptr);

    SpringSet *all = SpringSet_Copy_Range(&s.data, s.data.springs, 0.0, 1.0);
    EXPECT_EQ(all->point_springs->count, 3);
    EXPECT_EQ(all->line_springs->count, 2);
    EXPECT_EQ(all->hinge_springs->count, 1);
    EXPECT_EQ(all->flags, 3);
    SpringSet_Destroy(all);

    SpringSet *at = SpringSet_Copy_Range(&s.data, s.data.springs, 0.3, 0.3);
    ASSERT_EQ(at->point_springs->count, 2);
    EXPECT_DOUBLE_EQ(static_cast<PointSpring *>(at->point_springs->items[0])->end.position, 0.0);
    ASSERT_EQ(at->line_springs->count, 1);
    auto *l = static_cast<LineSpring *>(at->line_springs->items[0]);
    EXPECT_NEAR(l->start.value, 20.0, 1e-9);   // interpolated to 0.3
    EXPECT_NEAR(l->end.value, 20.0, 1e-9);
    EXPECT_EQ(at->hinge_springs->count, 1);
    SpringSet_Destroy(at);
}

TEST(SpringCopy, CopyReplacesTheTargetSetAndANullSourceOnlyClearsIt) {
    Span a, b;
    SpringEnd e = end_at(0.5);
    Add_Point_Spring(&a.data, 3, &e, nullptr);
    ASSERT_EQ(SpringSet_Copy(&b.data, &a.data), 1);
    EXPECT_EQ(Count_Point_Springs(&b.data), 1);
    EXPECT_EQ(b.data.springs->owner, &b.data);
    ASSERT_EQ(SpringSet_Copy(&b.data, nullptr), 1);
    EXPECT_EQ(b.data.springs, nullptr);
    EXPECT_EQ(SpringSet_Copy(nullptr, &a.data), 0);
}

namespace {

int count_kind(const SpringSet *set, int kind, bool generated) {
    int n = 0;
    for (int i = 0; i < set->hinge_springs->count; ++i) {
        auto *h = static_cast<HingeSpring *>(set->hinge_springs->items[i]);
        if (h->kind == kind && ((h->side & HINGE_GENERATED) != 0) == generated) ++n;
    }
    return n;
}

const HingeSpring *find_generated(const SpringSet *set, int kind) {
    for (int i = 0; i < set->hinge_springs->count; ++i) {
        auto *h = static_cast<HingeSpring *>(set->hinge_springs->items[i]);
        if (h->kind == kind && (h->side & HINGE_GENERATED)) return h;
    }
    return nullptr;
}

}  // namespace

TEST(HingeCompletion, OneUserHingeGetsRigidCouplingsForTheOtherKinds) {
    FakeSectionScope scope;
    Span s;
    SpringEnd e = end_at(0.4, 500.0);
    e.y_offset = 1.5;
    e.z_offset = -2.0;
    e.angle = 0.3;
    e.ref_y = 1;
    e.ref_z = 2;
    Add_Hinge_Spring(&s.data, 6, &e, 1, nullptr);
    ASSERT_EQ(Complete_Hinge_Springs(&s.data, s.data.springs), 1);
    for (int k : {1, 2, 3, 4, 5, 7}) EXPECT_EQ(count_kind(s.data.springs, k, true), 1) << k;
    EXPECT_EQ(count_kind(s.data.springs, 6, true), 0);
    const HingeSpring *g5 = find_generated(s.data.springs, 5);
    EXPECT_DOUBLE_EQ(g5->end.value, -1.0);
    EXPECT_DOUBLE_EQ(g5->end.position, 0.4);
    EXPECT_EQ(g5->side & 0xFF, 1);
    EXPECT_DOUBLE_EQ(g5->end.y_offset, 1.5);
    EXPECT_DOUBLE_EQ(g5->end.angle, 0.3);
    EXPECT_EQ(g5->end.ref_y, 1);
    const HingeSpring *g4 = find_generated(s.data.springs, 4);
    EXPECT_EQ(g4->end.ref_y, SECTDATA_REF_SHEAR_CENTRE);
    // No flag is left behind, and a second completion replaces the generated ones.
    for (int i = 0; i < s.data.springs->hinge_springs->count; ++i)
        EXPECT_EQ(static_cast<HingeSpring *>(s.data.springs->hinge_springs->items[i])->side &
                      HINGE_MARK, 0);
    Complete_Hinge_Springs(&s.data, s.data.springs);
    EXPECT_EQ(s.data.springs->hinge_springs->count, 7);
}

TEST(HingeCompletion, ParallelPairsAreIgnoredAndPerpendicularOnesFillBothSlots) {
    struct Case { int k1; double a1; int k2; double a2; int generated_2; int generated_3; };
    const Case cases[] = {
        {2, 0.0, 3, 0.0, 0, 0},      // kind 3 adds a quarter turn: not parallel
        {2, 0.0, 2, kPi, 0, 1},      // parallel: the second is ignored
        {2, 0.0, 2, kPi / 2, 0, 0},  // the second takes the free slot 3
    };
    for (const Case &c : cases) {
        Span s;
        SpringEnd e1 = end_at(0.5), e2 = end_at(0.5);
        e1.angle = c.a1;
        e2.angle = c.a2;
        Add_Hinge_Spring(&s.data, c.k1, &e1, 0, nullptr);
        Add_Hinge_Spring(&s.data, c.k2, &e2, 0, nullptr);
        Complete_Hinge_Springs(&s.data, s.data.springs);
        EXPECT_EQ(count_kind(s.data.springs, 2, true), c.generated_2) << c.k2 << " " << c.a2;
        EXPECT_EQ(count_kind(s.data.springs, 3, true), c.generated_3) << c.k2 << " " << c.a2;
    }
}

TEST(HingeCompletion, AxialCouplingSitsWhereTheTwoBendingHingeAxesCross) {
    Span s;   // no cross-section: reference points are the origin
    SpringEnd a = end_at(0.5), b = end_at(0.5);
    a.ref_y = a.ref_z = b.ref_y = b.ref_z = 0;
    a.z_offset = 4.0;        // kind 5: axis along y through z = 4
    b.y_offset = -3.0;       // kind 6: axis along z through y = -3
    Add_Hinge_Spring(&s.data, 5, &a, 0, nullptr);
    Add_Hinge_Spring(&s.data, 6, &b, 0, nullptr);
    Complete_Hinge_Springs(&s.data, s.data.springs);
    const HingeSpring *n = find_generated(s.data.springs, 1);
    ASSERT_NE(n, nullptr);
    EXPECT_NEAR(n->end.y_offset, -3.0, 1e-12);
    EXPECT_NEAR(n->end.z_offset, 4.0, 1e-12);
}

TEST(SpringGeometry, StiffnessVectorAndOrientationByKind) {
    struct Case { int kind; double value; int slot; double expect; double o0, o1, o2; };
    const double rigid = ClcBrel_Rigid_Stiffness();
    const Case cases[] = {
        {1, 5.0, 0, 5.0, 0.0, 2.0, 3.0},   {2, 5.0, 1, 5.0, 1.0, 2.0, 3.0},
        {4, -1.0, 3, rigid, 0.0, 2.0, 3.0}, {7, 8.0, 6, 8.0, 0.0, 0.0, 0.0},
        {9, 8.0, -1, 0.0, 1.0, 2.0, 3.0},
    };
    const double in[3] = {1.0, 2.0, 3.0};
    for (const Case &c : cases) {
        double out[3], k[11];
        Spring_Stiffness_Vector(c.kind, c.value, in, out, k);
        for (int i = 0; i < 11; ++i) EXPECT_DOUBLE_EQ(k[i], i == c.slot ? c.expect : 0.0) << c.kind;
        EXPECT_DOUBLE_EQ(out[0], c.o0);
        EXPECT_DOUBLE_EQ(out[1], c.o1);
        EXPECT_DOUBLE_EQ(out[2], c.o2);
    }
}

TEST(SpringGeometry, PointsFromReferencePointsAndLineSpringsInterpolate) {
    FakeSectionScope scope;
    SectionData d{};
    SectionData_Init(&d, nullptr, nullptr);
    PointSpring p{};
    p.kind = 3;
    p.end = end_at(0.5, 7.0);
    p.end.ref_z = 3;           // centroid z = 2
    p.end.z_offset = 1.0;
    p.end.x_offset = 4.0;
    double pt[3], k[11];
    ASSERT_EQ(Point_Spring_Geometry(&d, &p, pt, nullptr, k), 1);
    EXPECT_DOUBLE_EQ(pt[0], 4.0);
    EXPECT_DOUBLE_EQ(pt[2], 3.0);
    EXPECT_DOUBLE_EQ(k[2], 7.0);

    LineSpring l{};
    l.kind = 2;
    l.start = end_at(0.0, 10.0);
    l.end = end_at(0.0, 30.0);
    l.end.y_offset = 4.0;
    ASSERT_EQ(Spring_Geometry_At(&d, &l, 0.25, pt, nullptr, k), 1);
    EXPECT_DOUBLE_EQ(pt[1], 1.0);
    EXPECT_DOUBLE_EQ(k[1], 15.0);
    EXPECT_DOUBLE_EQ(Spring_Direction_Angle(3, 0.1, 0.2), 0.1 + kPi / 2 + 0.2);
    EXPECT_DOUBLE_EQ(Spring_Direction_Angle(5, 0.1, 0.2), 0.1 + 0.2);
    EXPECT_DOUBLE_EQ(Spring_Direction_Angle(4, 0.1, 0.2), 0.0);
    SectionData_Destroy(&d);
}

TEST(SpringLists, AddGrowsAndDefaultsOfHingeSprings) {
    Span s;
    for (int i = 0; i < 25; ++i) ASSERT_EQ(Add_Point_Spring(&s.data, 1, nullptr, nullptr), 1);
    EXPECT_EQ(Count_Point_Springs(&s.data), 25);
    SectionData bare{};
    EXPECT_EQ(Add_Point_Spring(&bare, 1, nullptr, nullptr), 0);   // no set
    EXPECT_EQ(Count_Line_Springs(&bare), 0);
    HingeSpring h;
    Init_Hinge_Spring(&h, nullptr);
    EXPECT_EQ(h.end.ref_y, 3);
    EXPECT_EQ(h.end.ref_z, 3);
    EXPECT_DOUBLE_EQ(Spring_Rigid_Value(), 1e12);
}
