// Combination of load-case results: leading-action passes, alternative and
// additive load-case groups, sub-extremisations, load collectives, groups of
// collectives and the envelope of a check, checked against sums written out
// by hand.
#include "kalkextr/model/lkgruppe.h"
#include "kalkextr/combine/loadcomb.h"
#include "kalkextr/model_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a small model of actions, load cases and one check by hand, runs the combination
// functions on it and compares extremes, pass counts and recorded term texts with sums worked out
// in the tests. Load cases belong to actions in the set, while the rules under test are mostly
// attached to the check and point at those actions and load cases through their terms. Results
// never come from a real calculation: the store cr hands them out per load case and counts the
// fetches, so a load case that was never entered there counts as having no results.
struct Combination : ::testing::Test {
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Nachweisgruppe* checks = Create_Nachweisgruppe_Empty();
    Nachweis* check = nullptr;
    CaseResults cr;
    void SetUp() override { check = Create_Nachweis_in_Gruppe(checks, 0, 3, 3, "n", 0, nullptr); }
    // The checks are freed before the actions, because their terms refer to actions and load cases
    // owned by the set. Rules created in the check or attached to it are not freed by the tests
    // themselves.
    void TearDown() override
    {
        Free_Nachweisgruppe(checks);
        Free_Einwirkungsgruppe(set);
    }
    Einwirkung* action(int type, int number)
    {
        return Add_New_Einwirkung(set, type, type == 0 ? 1 : 2, 1, number, number, "E", 0, nullptr);
    }
    // Adds a load case and stores its result values in one step. The kind decides how it combines:
    // the default 1 superposes, while load cases of one action sharing a code such as 30 exclude
    // each other. The number is what later appears in recorded texts, as in "Lf2". Tests that need
    // a load case without results call Add_New_Lastfall directly.
    Lastfall* lastfall(Einwirkung* e, int number, std::vector<double> v, Lastfallgruppe* g = nullptr, int kind = 1)
    {
        Lastfall* lf = Add_New_Lastfall(e, kind, number, number, "L", 0, nullptr, g);
        cr.set(lf, std::move(v));
        return lf;
    }
    // The type argument also carries flags such as EXTREMIERUNG_LEADING_RESTRICT, which is how
    // tests switch the leading-pass behaviour.
    Extremierung* ex(int number = 1, int type = 0)
    {
        return Create_Extremierung_in_Nachweis(check, type, number, number, "X");
    }
};

// Gives the recorded terms of one result cell as text; sign 0 selects the minimum and 1 the
// maximum, the same order PairRequest::value uses.
std::string cell_text(ExtrInfo* info, int p, int c, int sign)
{
    char b[200];
    ExtrInfo_Format_Text(b, sizeof b, ExtrInfo_Get_Cell(info, p, c, sign), 0, nullptr);
    return b;
}

}  // namespace

TEST_F(Combination, PermanentActionWithOneLeadingVariableActionNeedsOnePass)
{
    cr.cols = 2;  // N and M
    Einwirkung* g = action(0, 1);
    Einwirkung* q = action(1, 2);
    lastfall(g, 1, {-10, 5});
    lastfall(q, 2, {-4, 2});
    Extremierung* x = ex();
    // The four numbers are the unfavourable and the favourable partial factor, then the factor as
    // accompanying and as leading action. G has equal values in the last two, so leading or not
    // makes no difference to it.
    Add_ExtremierungTerm(x, TERM_EINWIRKUNG, g, 1.35, 1.0, 1.0, 1.0);
    Add_ExtremierungTerm(x, TERM_EINWIRKUNG, q, 1.5, 0.0, 0.7, 1.0);
    PairRequest r(cr);
    ASSERT_EQ(Calc_Extremierung_Result(x, &r.req), 1);
    EXPECT_EQ(cr.fetches, 2);  // one pass with Q leading, none without a leading action
    EXPECT_EQ(r.req.filled, 1);
    // min N = 1.35 G + 1.5 Q, max N = 1.0 G (Q absent); rows go with them.
    EXPECT_DOUBLE_EQ(r.value(0, 0, 0), -13.5 - 6.0);
    // The whole row belongs to the case that made N smallest, so M is the value occurring together
    // with it: 1.35 x 5 + 1.5 x 2 = 9.75, not the smallest M.
    EXPECT_EQ(r.row(0, 0, 0), (std::vector<double>{-19.5, 9.75}));
    EXPECT_DOUBLE_EQ(r.value(0, 0, 1), -10.0);
    EXPECT_DOUBLE_EQ(r.value(0, 1, 0), 5.0);
    EXPECT_DOUBLE_EQ(r.value(0, 1, 1), 6.75 + 3.0);
}

// Runs the same two or three actions with and without the restricting flag. An unrestricted pass
// fetches all load cases, so the fetch count is passes times load cases: two leading actions give
// 2 x 2, and the third action, which cannot lead, brings a further pass and makes it 3 x 3.
TEST_F(Combination, PassCountsOfTheLeadingActionLoop)
{
    struct Case {
        bool third;         // an action without a leading role (factor 3 = factor 4)
        bool restricted;    // the extremisation's leading-pass flag
        int fetches;
        double max;
    };
    // Q1 = 10, Q2 = 20, Q3 = 5; partial factor 1.5 on each, psi 0.7, 0.6, 0.8.
    const Case cases[] = {
        {false, false, 2 * 2, 1.5 * 20 + 0.6 * 0 + 0.7 * 1.5 * 10},        // Q2 leading: 40.5
        {true, false, 3 * 3, 0.7 * 1.5 * 10 + 1.5 * 20 + 0.8 * 1.5 * 5},   // third pass added: 46.5
        {false, true, 2 * 1 + 0, 1.5 * 20},                                 // only the leading action takes part
    };
    for (const Case& c : cases) {
        // Every case needs a fresh model, so the fixture is torn down and rebuilt inside the loop.
        // The set and the checks must exist again before SetUp, which creates the check inside the
        // new group; the fixture's own TearDown later frees the last model.
        Combination::TearDown();
        set = Create_Einwirkungsgruppe();
        checks = Create_Nachweisgruppe_Empty();
        // Resets the fetch count and drops results stored for load cases that have just been
        // freed.
        cr = CaseResults{};
        SetUp();
        Einwirkung* q1 = action(1, 1);
        Einwirkung* q2 = action(1, 2);
        lastfall(q1, 1, {10});
        lastfall(q2, 2, {20});
        Extremierung* x = ex(1, c.restricted ? EXTREMIERUNG_LEADING_RESTRICT : 0);
        Add_ExtremierungTerm(x, TERM_EINWIRKUNG, q1, 1.5, 0, 0.7, 1.0);
        Add_ExtremierungTerm(x, TERM_EINWIRKUNG, q2, 1.5, 0, 0.6, 1.0);
        if (c.third) {
            Einwirkung* q3 = action(1, 3);
            lastfall(q3, 3, {5});
            Add_ExtremierungTerm(x, TERM_EINWIRKUNG, q3, 1.5, 0, 0.8, 0.8);
        }
        PairRequest r(cr);
        ASSERT_EQ(Calc_Extremierung_Result(x, &r.req), 1);
        // The count for the restricted flag is left to the next test, which breaks it down by
        // pass.
        if (!c.restricted) {
            EXPECT_EQ(cr.fetches, c.fetches) << c.third;
        }
        EXPECT_NEAR(r.value(0, 0, 1), c.max, 1e-12) << c.third << c.restricted;
        // All values are positive and the favourable factor is 0, so the minimum drops every
        // action.
        EXPECT_DOUBLE_EQ(r.value(0, 0, 0), 0.0);
    }
}

TEST_F(Combination, RestrictedLeadingPassAddsThePassWithoutLeadingAction)
{
    Einwirkung* q1 = action(1, 1);
    Einwirkung* q2 = action(1, 2);
    lastfall(q1, 1, {10});
    lastfall(q2, 2, {20});
    Extremierung* x = ex(1, EXTREMIERUNG_LEADING_RESTRICT);
    Add_ExtremierungTerm(x, TERM_EINWIRKUNG, q1, 1.5, 0, 0.7, 1.0);
    Add_ExtremierungTerm(x, TERM_EINWIRKUNG, q2, 1.5, 0, 0.6, 1.0);
    PairRequest r(cr);
    ASSERT_EQ(Calc_Extremierung_Result(x, &r.req), 1);
    // Two restricted leading passes (one load case each) and one full pass without leading.
    EXPECT_EQ(cr.fetches, 1 + 1 + 2);
    // Q2 leading alone gives 1.5 x 20 = 30. The pass without a leading action reduces both, 0.7 x
    // 15 + 0.6 x 30 = 28.5, and so does not win although it contains both actions.
    EXPECT_DOUBLE_EQ(r.value(0, 0, 1), 30.0);
}

TEST_F(Combination, AlternativesAreEnvelopedNeverSummed)
{
    Einwirkung* q = action(1, 1);
    // Group code 30 makes the members alternatives; code 1, used in the nesting test below, makes
    // them additive.
    Lastfallgruppe* alt = Add_New_Lastfallgruppe(q, 30, 0, 1, 1, "A", 0, nullptr, nullptr);
    lastfall(q, 1, {10}, alt);
    lastfall(q, 2, {30}, alt);
    lastfall(q, 3, {-4}, alt);
    Extremierung* x = ex();
    Add_ExtremierungTerm(x, TERM_EINWIRKUNG, q, 1.5, 0, 1.0, 1.0);
    ExtrInfo* info = ExtrInfo_Create(1, 1, 0);
    PairRequest r(cr, info);
    ASSERT_EQ(Calc_Extremierung_Result(x, &r.req), 1);
    EXPECT_DOUBLE_EQ(r.value(0, 0, 1), 45.0);  // 1.5 x 30, not 1.5 x 40
    EXPECT_DOUBLE_EQ(r.value(0, 0, 0), -6.0);
    EXPECT_EQ(cell_text(info, 0, 0, 1), "1.5*Lf2");
    // The minimum records load case 3 with the unfavourable factor 1.5, since a negative value is
    // unfavourable for the minimum.
    EXPECT_EQ(cell_text(info, 0, 0, 0), "1.5*Lf3");
    ExtrInfo_Free(info);
}

// Five load cases of one action, without groups, fall into three sets by their kind: one of code
// 30, one of code 31, and the ordinary load case 5, which is always present.
TEST_F(Combination, AlternativeCodesExcludeEachOtherButDifferentCodesSuperpose)
{
    Einwirkung* q = action(1, 1);
    lastfall(q, 1, {10}, nullptr, 30);
    lastfall(q, 2, {20}, nullptr, 30);
    lastfall(q, 3, {3}, nullptr, 31);
    lastfall(q, 4, {4}, nullptr, 31);
    lastfall(q, 5, {1});
    Extremierung* x = ex();
    Add_ExtremierungTerm(x, TERM_EINWIRKUNG, q, 1.0, 1.0, 1.0, 1.0);
    PairRequest r(cr);
    ASSERT_EQ(Calc_Extremierung_Result(x, &r.req), 1);
    EXPECT_DOUBLE_EQ(r.value(0, 0, 1), 1 + 20 + 4);
    // With a favourable factor of 1.0 one member of each code still takes part in the minimum. The
    // result is therefore 14, not the 1 that leaving out both codes would give.
    EXPECT_DOUBLE_EQ(r.value(0, 0, 0), 1 + 10 + 3);
}

TEST_F(Combination, NestedGroupsSuperposeInsideAdditiveAndEnvelopeInsideAlternative)
{
    Einwirkung* q = action(1, 1);
    // The last argument is the parent group, so the two additive groups become the alternatives of
    // alt.
    Lastfallgruppe* alt = Add_New_Lastfallgruppe(q, 30, 0, 1, 1, "A", 0, nullptr, nullptr);
    Lastfallgruppe* left = Add_New_Lastfallgruppe(q, 1, 0, 2, 2, "L", 0, nullptr, alt);
    Lastfallgruppe* right = Add_New_Lastfallgruppe(q, 1, 0, 3, 3, "R", 0, nullptr, alt);
    lastfall(q, 1, {2}, left);
    lastfall(q, 2, {3}, left);
    lastfall(q, 3, {4}, right);
    lastfall(q, 4, {-1}, right);
    lastfall(q, 5, {100});  // no group: always superposed
    Extremierung* x = ex();
    Add_ExtremierungTerm(x, TERM_EINWIRKUNG, q, 1.0, 1.0, 1.0, 1.0);
    PairRequest r(cr);
    ASSERT_EQ(Calc_Extremierung_Result(x, &r.req), 1);
    // Either the left group (2 + 3) or the right one (4 - 1), on top of 100.
    EXPECT_DOUBLE_EQ(r.value(0, 0, 1), 105.0);
    EXPECT_DOUBLE_EQ(r.value(0, 0, 0), 103.0);
}

// Two sub-extremisations are evaluated on their own and then enveloped. A term added to the parent
// afterwards must not change the outcome.
TEST_F(Combination, SubExtremisationsReplaceTheParentsOwnTerms)
{
    Einwirkung* g = action(0, 1);
    Einwirkung* q = action(1, 2);
    lastfall(g, 1, {10});
    lastfall(q, 2, {4});
    Extremierung* x = ex();
    // Created without a check and handed over by Add_Unterextremierung below.
    Extremierung* s1 = Create_Extremierung(0, 1, 1, "a");
    Extremierung* s2 = Create_Extremierung(0, 2, 2, "b");
    Add_ExtremierungTerm(s1, TERM_EINWIRKUNG, g, 1.35, 1.35, 1, 1);
    Add_ExtremierungTerm(s2, TERM_EINWIRKUNG, g, 1.0, 1.0, 1, 1);
    Add_ExtremierungTerm(s2, TERM_EINWIRKUNG, q, 1.5, 0, 0.7, 1.0);
    Add_Unterextremierung(x, s1);
    Add_Unterextremierung(x, s2);
    PairRequest r(cr);
    ASSERT_EQ(Calc_Extremierung_Result(x, &r.req), 1);
    const double mx = r.value(0, 0, 1), mn = r.value(0, 0, 0);
    EXPECT_DOUBLE_EQ(mx, 16.0);   // 10 + 1.5 x 4 beats 13.5
    EXPECT_DOUBLE_EQ(mn, 10.0);
    // If the parent's own term counted, it would contribute 100 x 4 = 400 and could not go
    // unnoticed.
    Add_ExtremierungTerm(x, TERM_EINWIRKUNG, q, 100, 100, 1, 1);
    PairRequest again(cr);
    ASSERT_EQ(Calc_Extremierung_Result(x, &again.req), 1);
    EXPECT_DOUBLE_EQ(again.value(0, 0, 1), mx);
    EXPECT_DOUBLE_EQ(again.value(0, 0, 0), mn);
}

// Separates two outcomes: a rule with nothing to combine succeeds with return value 1 but leaves
// filled at 0, while a null rule returns 0.
TEST_F(Combination, ExtremisationWithoutTermsLeavesTheRequestUnfilled)
{
    PairRequest r(cr);
    ASSERT_EQ(Calc_Extremierung_Result(ex(), &r.req), 1);
    EXPECT_EQ(r.req.filled, 0);
    EXPECT_EQ(Calc_Extremierung_Result(nullptr, &r.req), 0);
}

TEST_F(Combination, LoadCollectiveSumsAvailableTermsAndRecordsThem)
{
    // Two rows make the vectors below two points of one value rather than one point of two.
    cr.rows = 2;
    Einwirkung* q = action(1, 1);
    Lastfall* a = lastfall(q, 1, {1, 2});
    Lastfall* b = lastfall(q, 2, {10, 20});
    Lastfall* missing = Add_New_Lastfall(q, 1, 3, 3, "m", 0, nullptr, nullptr);
    Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(check, 2, 4, 4, "k");
    Add_LastkollektivTerm(lk, TERM_LASTFALL, a, 1.35, 1.0);
    // This load case has no stored results. Its term is skipped and the sum still succeeds; the
    // large factors would show if it were taken into account.
    Add_LastkollektivTerm(lk, TERM_LASTFALL, missing, 9, 9);
    Add_LastkollektivTerm(lk, TERM_LASTFALL, b, 1.5, 0.5);
    ExtrInfo* info = ExtrInfo_Create(2, 1, 1);
    LastkollektivResultRequest r{};
    r.lastfall_result = CaseResults::deliver;
    r.user = &cr;
    // A null data pointer makes the calculation allocate the matrix, which the test then releases
    // with Free_Combination_Buffer.
    r.result = ResultMatrix{nullptr, 2, 1, 1};
    r.info = info;
    ASSERT_EQ(Calc_Lastkollektiv_Result(lk, &r), 1);
    // Both factors of a term multiply: 1.35 x 1 + 1.5 x 0.5 x 10 = 8.85.
    EXPECT_DOUBLE_EQ(r.result.data[0], 1.35 + 7.5);
    EXPECT_DOUBLE_EQ(r.result.data[1], 2.7 + 15.0);
    char text[100];
    ExtrInfo_Format_Text(text, sizeof text, ExtrInfo_Get_Extra_Cell(info, 1, 0), 0, nullptr);
    // The second factor is printed in front, and left out where it is 1. The missing load case
    // leaves no trace in the text.
    EXPECT_STREQ(text, "1.35*Lf1+0.5*1.5*Lf2");
    Free_Combination_Buffer(r.result.data);
    ExtrInfo_Free(info);
}

TEST_F(Combination, GroupOfCollectivesIsTheirEnvelopeAndKeepsEachOne)
{
    cr.rows = 1;
    Einwirkung* q = action(1, 1);
    Lastfall* a = lastfall(q, 1, {3});
    Lastfall* b = lastfall(q, 2, {-2});
    Lastkollektivgruppe* g = Create_Lastkollektivgruppe_in_Nachweis(check, 0, 6, 60, "g", 0, nullptr);
    for (int i = 0; i < 3; ++i) {
        Lastkollektiv* lk = Create_Lastkollektiv(2, i + 1, i + 1, "k");
        // Only the factor of a changes, so the three collectives give 3 - 4 = -1, 6 - 4 = 2 and 9
        // - 4 = 5.
        Add_LastkollektivTerm(lk, TERM_LASTFALL, a, 1.0 + i, 1.0);
        Add_LastkollektivTerm(lk, TERM_LASTFALL, b, 2.0, 1.0);
        Add_Lastkollektiv_to_Gruppe(g, lk);
    }
    LastkollektivgruppeResultRequest r{};
    r.flags = 1;
    r.lastfall_result = CaseResults::deliver;
    r.user = &cr;
    r.rows = 1;
    r.cols = 1;
    ASSERT_EQ(Calc_Lastkollektivgruppe_Result(g, &r), 1);
    ASSERT_TRUE(r.store);
    // The store keeps the single results side by side, one column per collective, in the order
    // they were added to the group.
    EXPECT_EQ(r.store_stride, 3);
    EXPECT_DOUBLE_EQ(r.store[0], 3 - 4);
    EXPECT_DOUBLE_EQ(r.store[2], 9 - 4);
    const ResultMatrixPair& p = r.result;
    // Minimum and maximum lie in one buffer and are found through their offsets. That buffer is
    // separate from the store, hence the two frees below.
    EXPECT_DOUBLE_EQ(p.data[p.min_offset], -1.0);
    EXPECT_DOUBLE_EQ(p.data[p.max_offset], 5.0);
    Free_Combination_Buffer(r.store);
    Free_Combination_Buffer(r.result.data);
}

// One load case of value 4 feeds an extremisation, a collective and a group of collectives, whose
// ranges differ enough to show which kinds of rule took part.
TEST_F(Combination, EnvelopeOfACheckOverItsRules)
{
    Einwirkung* q = action(1, 1);
    Lastfall* a = lastfall(q, 1, {4});
    Extremierung* x = ex();
    Add_ExtremierungTerm(x, TERM_LASTFALL, a, 1.5, 0, 1, 1);  // 0 .. 6
    Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(check, 2, 2, 2, "k");
    Add_LastkollektivTerm(lk, TERM_LASTFALL, a, -1, 1);        // -4
    Lastkollektivgruppe* g = Create_Lastkollektivgruppe_in_Nachweis(check, 0, 5, 5, "g", 0, nullptr);
    Lastkollektiv* big = Create_Lastkollektiv(2, 1, 1, "b");
    Add_LastkollektivTerm(big, TERM_LASTFALL, a, 3, 1);        // 12
    Add_Lastkollektiv_to_Gruppe(g, big);
    struct Case {
        int flags;
        double mn, mx;
    };
    // The flag bits select the kinds: 1 the extremisations, 2 the collectives, 4 the groups. A
    // single collective has just one value, so its minimum and maximum coincide; all three bits
    // together span -4 to 12.
    const Case cases[] = {{1, 0, 6}, {2, -4, -4}, {4, 12, 12}, {1 | 2 | 4, -4, 12}};
    for (const Case& c : cases) {
        ExtrInfo* info = ExtrInfo_Create(1, 1, 0);
        PairRequest r(cr, info);
        ASSERT_EQ(Calc_Nachweis_Envelope(check, &r.req, c.flags), 1);
        EXPECT_DOUBLE_EQ(r.value(0, 0, 0), c.mn) << c.flags;
        EXPECT_DOUBLE_EQ(r.value(0, 0, 1), c.mx) << c.flags;
        if (c.flags == 2) {
            // In the envelope of the check the text names the collective the extreme came from,
            // ahead of its terms.
            EXPECT_EQ(cell_text(info, 0, 0, 0), "Lk2:-1*Lf1");
        }
        ExtrInfo_Free(info);
    }
}

TEST_F(Combination, SpanWiseLoadCaseEntersThroughItsExpandedAction)
{
    Einwirkung* q = action(1, 1);
    Lastfall* span = Add_New_Lastfall(q, 0, 1, 1, "span", 0, nullptr, nullptr);
    // The span load case gets no results of its own; they are stored for the parts of this
    // expanded action.
    span->expanded = Create_Einwirkung(1, 2, 1, 900, 900, "x", 0, nullptr);
    Lastfall* p1 = Add_New_Lastfall(span->expanded, 99, 901, 901, "t1", 0, nullptr, nullptr);
    Lastfall* p2 = Add_New_Lastfall(span->expanded, 99, 902, 902, "t2", 0, nullptr, nullptr);
    cr.set(p1, {3});
    cr.set(p2, {-2});
    Extremierung* x = ex();
    Add_ExtremierungTerm(x, TERM_LASTFALL, span, 1.5, 0, 0.5, 1.0);
    PairRequest r(cr);
    ASSERT_EQ(Calc_Extremierung_Result(x, &r.req), 1);
    // The span parts superpose, each with its own favourable or unfavourable factor.
    EXPECT_DOUBLE_EQ(r.value(0, 0, 1), 1.5 * 3);
    // Choosing one factor for the sum 3 - 2 = 1 would give a maximum of 1.5 instead of 4.5. The
    // leading factor 1.0 applies rather than 0.5, as this is the sole action.
    EXPECT_DOUBLE_EQ(r.value(0, 0, 0), 1.5 * -2);
}

namespace {

// A collective's matrix delivered whole, for the direct form of a request.
struct CollectiveMatrix {
    std::vector<double> v;
    int rows, cols;
    // Hands out a view of its own vector instead of a copy, so the object must outlive the
    // calculation. An empty vector stands for a collective without results and is reported by
    // returning 0.
    static int deliver(Lastkollektiv*, void* user, ResultMatrix* out)
    {
        auto* self = static_cast<CollectiveMatrix*>(user);
        if (self->v.empty()) return 0;
        *out = ResultMatrix{self->v.data(), self->rows, self->cols, self->cols};
        return 1;
    }
};

}  // namespace

TEST_F(Combination, AStaleCollectiveResultEndsAsIfItHadBeenCleared)
{
    // The destination: 3 rows of 4 values, each row followed by 2 cells of
    // other data that no combination may touch.
    constexpr int kRows = 3, kCols = 4, kStride = 6;
    struct Case {
        int rows, cols;
        bool delivered;
    };
    // Delivered matrices of the same size, with fewer rows, with fewer columns, smaller and larger
    // in both directions, and finally none at all. Where the source does not reach, the old 99
    // must turn into 0.
    const Case cases[] = {{3, 4, true}, {2, 4, true}, {3, 2, true}, {1, 1, true}, {4, 5, true}, {3, 4, false}};
    for (const Case& c : cases) {
        for (const bool direct : {false, true}) {
            // Both buffers get the same calculation; one starts zeroed, the other full of
            // leftovers and marked stale. The cells between the rows hold 77 in both.
            std::vector<double> cleared(size_t(kRows) * kStride, 0.0), stale(size_t(kRows) * kStride, 99.0);
            for (int i = 0; i < kRows; ++i)
                for (int k = kCols; k < kStride; ++k) cleared[size_t(i) * kStride + k] = stale[size_t(i) * kStride + k] = 77.0;
            cr = CaseResults{};
            cr.rows = c.rows;
            cr.cols = c.cols;
            std::vector<double> values(size_t(c.rows) * c.cols);
            for (size_t i = 0; i < values.size(); ++i) values[i] = 1.0 + double(i);
            Einwirkung* q = action(1, 1);
            Lastfall* a = Add_New_Lastfall(q, 1, 1, 1, "a", 0, nullptr, nullptr);
            Lastfall* b = Add_New_Lastfall(q, 1, 2, 2, "b", 0, nullptr, nullptr);
            if (c.delivered) cr.set(a, values), cr.set(b, values);
            Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(check, 2, 5, 5, "k");
            Add_LastkollektivTerm(lk, TERM_LASTFALL, a, 1.5, 1.0);
            Add_LastkollektivTerm(lk, TERM_LASTFALL, b, 2.0, 1.0);
            // The direct form delivers the finished matrix of the collective, whereas the other
            // form builds it from the load cases a and b.
            CollectiveMatrix whole{c.delivered ? values : std::vector<double>{}, c.rows, c.cols};
            for (std::vector<double>* m : {&cleared, &stale}) {
                LastkollektivResultRequest r{};
                if (direct) r.lastkollektiv_result = CollectiveMatrix::deliver, r.user = &whole;
                else r.lastfall_result = CaseResults::deliver, r.user = &cr;
                r.result = ResultMatrix{m->data(), kRows, kCols, kStride};
                r.stale = m == &stale ? 1 : 0;
                ASSERT_EQ(Calc_Lastkollektiv_Result(lk, &r), 1);
                // The mark is taken back even when nothing was delivered, because by then the
                // leftovers have been cleared.
                EXPECT_EQ(r.stale, 0);
                EXPECT_EQ(r.filled, c.delivered ? 1 : 0);
            }
            EXPECT_EQ(cleared, stale) << c.rows << "x" << c.cols << (direct ? " direct" : " by cases")
                                      << (c.delivered ? "" : " without results");
            // The first source value is 1. Direct delivery passes it on without applying term
            // factors, while summing by load cases gives 1.5 x 1 + 2.0 x 1 = 3.5.
            EXPECT_EQ(cleared[0], c.delivered ? (direct ? 1.0 : 3.5) : 0.0);
        }
    }
}

// A directly delivered collective whose points share one chain: every point
// reads, formats and copies the terms of a copy per point; a term put in
// front of one point leaves the others as they are; a destination that
// copies them holds the same terms; the record reset and filled again (as
// the next collective of a run) is the same once more.
TEST_F(Combination, SharedChainsOfACollectiveReadLikeCopiesPerPoint)
{
    constexpr int kRows = 4;
    Einwirkung* q = action(1, 1);
    Lastfall* a = Add_New_Lastfall(q, 1, 1, 1, "a", 0, nullptr, nullptr);
    Lastfall* b = Add_New_Lastfall(q, 1, 2, 2, "b", 0, nullptr, nullptr);
    Lastkollektiv* lk = Create_Lastkollektiv_in_Nachweis(check, 2, 5, 5, "k");
    Add_LastkollektivTerm(lk, TERM_LASTFALL, a, 1.35, 1.0);
    Add_LastkollektivTerm(lk, TERM_EINWIRKUNG, q, 1.5, 0.7);
    Add_LastkollektivTerm(lk, TERM_LASTFALL, b, 0.25, 1.0);
    CollectiveMatrix whole{{1, 2, 3, 4}, kRows, 1};
    auto text = [](const ExtrInfoCell* c) {
        char t[200];
        ExtrInfo_Format_Text(t, sizeof t, c, 0, nullptr);
        return std::string(t);
    };
    std::vector<std::string> copied;
    // The run with a copy per point must come first, as its texts are the reference for the shared
    // run.
    for (const int share : {0, 1}) {
        ExtrInfo* info = ExtrInfo_Create(kRows, 0, 1);
        ExtrInfo* dest = ExtrInfo_Create(kRows, 1, 0);
        std::vector<double> values(kRows);
        std::vector<std::string> got;
        // The second round reuses the same record after point 2 was altered, so leftovers from the
        // first round would show in its texts.
        for (int round = 0; round < 2; ++round) {
            LastkollektivResultRequest r{};
            r.lastkollektiv_result = CollectiveMatrix::deliver;
            r.user = &whole;
            r.result = ResultMatrix{values.data(), kRows, 1, 1};
            r.info = info;
            r.share_chains = share;
            ASSERT_EQ(Calc_Lastkollektiv_Result(lk, &r), 1);
            ASSERT_EQ(r.filled, 1);
            for (int p = 0; p < kRows; ++p) got.push_back(text(ExtrInfo_Get_Extra_Cell(info, p, 0)));
            // A reference to the collective is put in front of point 2 only. With a shared chain
            // the other three points must not see it.
            const ExtrInfoTerm ref{EXTRINFO_LASTKOLLEKTIV_REF, 1.0f, 1.0f, lk, -1};
            ASSERT_EQ(ExtrInfo_Merge_Term(&ref, ExtrInfo_Get_Extra_Cell(info, 2, 0)), 1);
            for (int p = 0; p < kRows; ++p) {
                got.push_back(text(ExtrInfo_Get_Extra_Cell(info, p, 0)));
                // Point p is copied with the factor 1 + p, alternating between the minimum and the
                // maximum cell, so the destination texts also cover scaling.
                ASSERT_EQ(ExtrInfo_Set_From_Cell(ExtrInfo_Get_Extra_Cell(info, p, 0),
                                                 ExtrInfo_Get_Cell(dest, p, 0, p % 2), 1.0 + p),
                          1);
                got.push_back(text(ExtrInfo_Get_Cell(dest, p, 0, p % 2)));
            }
        }
        EXPECT_EQ(got[0], "1.35*Lf1+0.7*1.5*Ew1+0.25*Lf2");
        // A round stores 12 texts: four before the merge, then a source and a destination text per
        // point. Index 4 + 2p is thus the source text of point p after the merge, and point 2 must
        // differ from point 0.
        EXPECT_NE(got[4 + 2 * 2], got[4]);
        if (share) EXPECT_EQ(got, copied);
        else copied = got;
        ExtrInfo_Free(dest);
        ExtrInfo_Free(info);
    }
}
