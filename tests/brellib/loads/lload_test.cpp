// Line and point load records: new records, clamping and renumbering when
// sections come and go, trapezoid scaling and normalisation, value splits.
#include <gtest/gtest.h>

#include "brellib/load_fixture.h"

using LoadRecords = LoadBeam;

TEST_F(LoadRecords, NewRecordsAndCounts) {
    beam({4.0});
    Lastfall *lf = loadcase(action());
    LineLoad *g = line(lf);
    PointLoad *p = point(lf);
    ASSERT_TRUE(g && p);
    EXPECT_EQ(g->extent, 5);
    EXPECT_EQ(g->values->kind, 0);
    EXPECT_EQ(p->values->kind, 0);
    EXPECT_EQ(g->lastfall, lf);
    EXPECT_EQ(g->einwirkung, lf->einwirkung);
    EXPECT_EQ(Get_Load_Counts()->line_loads, 1);
    EXPECT_EQ(Get_Load_Counts()->point_loads, 1);
    // a drawing copy shares the values and does not count
    LineLoad *copy = LLoad_New(g);
    // The copy borrows the values record of its master, so freeing the copy has to leave that
    // record to the original.
    EXPECT_EQ(copy->master, g);
    EXPECT_EQ(copy->values, g->values);
    EXPECT_FALSE(LLoad_Is_Original(copy));
    EXPECT_TRUE(LLoad_Is_Original(g));
    EXPECT_EQ(Get_Load_Counts()->line_loads, 1);
    LLoad_Free(copy);
    EXPECT_NE(g->values, nullptr);
    EXPECT_EQ(Get_Load_Counts()->action_exts, 1);
    EXPECT_EQ(Get_Load_Counts()->loadcase_exts, 1);
}

TEST_F(LoadRecords, RemovingSectionsShortensOrDeletesLineLoads) {
    beam({2.0, 3.0, 4.0, 5.0});
    Lastfall *lf = loadcase(action());
    // The end index is one past the last covered section: 1, 2 is a single section, 0, 3 covers
    // three.
    LineLoad *only = uniform(lf, 1, 2, 1.0);    // section 1 alone
    LineLoad *three = uniform(lf, 0, 3, 1.0);   // sections 0..2
    (void)only;
    // Without section 1 the first load has nothing left to cover and is deleted, so its pointer
    // must not be used from here on. The other load shrinks from [0, 3) to [0, 2).
    LLoads_Renumber_Removed(1);
    ASSERT_EQ(Count_LastfallLasten(lf), 1);
    EXPECT_EQ(Get_LastfallLast(lf, 0)->data, three);
    EXPECT_EQ(three->first, 0);
    EXPECT_EQ(three->end, 2);
    EXPECT_EQ(Get_Load_Counts()->line_loads, 1);
}

TEST_F(LoadRecords, PointLoadsKeepTheirPlaceWhenTheirSectionGoes) {
    beam({2.0, 3.0, 4.0});
    Lastfall *lf = loadcase(action());
    PointLoad *on = point(lf);
    on->section = 1;
    on->offset = 1.0;   // x = 3
    PointLoad *after = point(lf);
    after->section = 2;
    after->offset = 0.5;   // x = 5.5
    SLoads_Revalidate();
    // The loads are renumbered while the old sections still stand; then the support goes, the
    // sections are renumbered, and only then are the positions worked out again. The spans are now
    // 5 and 4 m long, so x = 3 lies in the first and x = 5.5 is 0.5 m into the second.
    SLoads_Renumber_Removed(1);
    Delete_Section_Support(Get_Section_By_Index(1));  // the spans 0 and 1 join
    Renumber_Sections();
    SLoads_Revalidate();
    EXPECT_NEAR(on->x, 3.0, 1e-12);
    EXPECT_NEAR(after->x, 5.5, 1e-12);
    EXPECT_NEAR(Section_Abs_X(on->section, on->offset), 3.0, 1e-12);
    EXPECT_NEAR(Section_Abs_X(after->section, after->offset), 5.5, 1e-12);
}

TEST_F(LoadRecords, InsertionRenumbers) {
    beam({2.0, 3.0, 4.0});
    Lastfall *lf = loadcase(action());
    LineLoad *g = uniform(lf, 1, 3, 1.0);
    PointLoad *p = point(lf);
    p->section = 1;
    // Both bounds move up by one, from [1, 3) to [2, 4). The point load in section 1 keeps its
    // index, as the section inserted at 2 comes after it.
    LLoads_Renumber_Inserted(1);
    SLoads_Renumber_Inserted(2);
    EXPECT_EQ(g->first, 2);
    EXPECT_EQ(g->end, 4);
    EXPECT_EQ(p->section, 1);
}

TEST_F(LoadRecords, TrapezoidScalingAndNormalisation) {
    beam({1.0});
    Lastfall *lf = loadcase(action());
    LineLoad *g = line(lf);
    g->extent = 4;
    g->first = 0;
    g->end = 1;
    g->a = 0.8;
    g->b = 0.6;
    // A plain struct copy that shares the values pointer with g. It serves only to bring back a
    // and b, which LLoad_Revalidate overwrites.
    LineLoad saved = *g;
    // Ramps of 0.8 and 0.6 m do not fit on a 1 m load; after scaling they add up to 0.999 m, which
    // leaves a short level part between them.
    LLoad_Revalidate(g);   // scaled by (a + b) / 0.999
    EXPECT_NEAR(g->a, 0.8 / (1.4 / 0.999), 1e-12);
    EXPECT_NEAR(g->a, 0.5709, 1e-4);
    EXPECT_NEAR(g->b, 0.4281, 1e-4);
    g->a = saved.a;
    g->b = saved.b;
    // The rise would end at 0.8 m and the fall begin at 1 - 0.6 = 0.4 m; the meeting point is
    // halfway between the two.
    LLoad_Normalise_Trapezoid(g);   // rise and fall meet at 0.6 m
    EXPECT_NEAR(g->a, 0.6, 1e-12);
    EXPECT_NEAR(g->b, 0.4, 1e-12);
}

TEST_F(LoadRecords, ShortPartialLoadCoversItsSections) {
    beam({2.0, 3.0});
    Lastfall *lf = loadcase(action());
    // With so little length left the offsets are dropped and the load takes the full 5 m. The
    // second load keeps 5 - 1.0 - 0.5 = 3.5 m and so its offsets too.
    LineLoad *g = uniform(lf, 0, 2, 1.0, 2.9, 2.0985);   // 5 - 4.9985 = 0.0015 m left
    EXPECT_EQ(g->a, 0.0);
    EXPECT_EQ(g->b, 0.0);
    EXPECT_NEAR(g->x, 0.0, 1e-12);
    EXPECT_NEAR(g->length, 5.0, 1e-12);
    LineLoad *ok = uniform(lf, 0, 2, 1.0, 1.0, 0.5);
    EXPECT_NEAR(ok->x, 1.0, 1e-12);
    EXPECT_NEAR(ok->length, 3.5, 1e-12);
}

TEST_F(LoadRecords, ValueSplitInterpolatesBothSets) {
    beam({1.0});
    Lastfall *lf = loadcase(action());
    LineLoad *src = line(lf);
    LineLoad *dst = line(lf);
    for (int i = 0; i < 12; ++i) {
        src->values->start[i] = 4.0;
        src->values->end[i] = 8.0;
    }
    src->values->kind = 27;
    // The two numbers are fractions of the load length: 4 + 0.25 * 4 = 5 and 4 + 0.75 * 4 = 7, for
    // all twelve entries.
    LineLoadValues_Split(src, dst, 0.25, 0.75);
    EXPECT_EQ(dst->values->owner, dst);
    EXPECT_EQ(dst->values->kind, 27);
    for (int i = 0; i < 12; ++i) {
        EXPECT_DOUBLE_EQ(dst->values->start[i], 5.0);
        EXPECT_DOUBLE_EQ(dst->values->end[i], 7.0);
    }
    LineLoadValues_Split(src, dst, 0.0, 1.0);
    EXPECT_DOUBLE_EQ(dst->values->start[3], 4.0);
    EXPECT_DOUBLE_EQ(dst->values->end[3], 8.0);
    LineLoadValues_Copy(nullptr, dst);   // a null source resets
    EXPECT_EQ(dst->values->kind, 0);
    EXPECT_EQ(dst->extent, 5);
}

TEST(ImperfectionCases, NumbersAboveTheBase) {
    Lastfall lf{};
    // The base 50000 itself is an ordinary number; imperfection cases start one above it, and -1
    // is the answer for anything else, null included.
    lf.header.number = 50000;
    EXPECT_EQ(Is_Imperfection_Case(&lf), 0);
    EXPECT_EQ(Imperfection_Case_Number(&lf), -1);
    lf.header.number = 50001;
    EXPECT_EQ(Is_Imperfection_Case(&lf), 1);
    lf.header.number = 50003;
    EXPECT_EQ(Imperfection_Case_Number(&lf), 3);
    EXPECT_EQ(Imperfection_Case_Number(nullptr), -1);
    EXPECT_EQ(Is_Imperfection_Case(nullptr), 0);
    EXPECT_EQ(Imperfection_Case_Id(4), 50004);
    KWXParamHeader h{};
    h.number = 50002;
    h.id = 50007;
    // The number is taken from the id, not from the header's number, which would give 2.
    EXPECT_EQ(Imperfection_Case_Number_Of(&h), 7);
}
