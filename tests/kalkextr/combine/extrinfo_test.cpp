// Governing-combination records: term chains and their free list, the text
// form, wrapping, and the binary and hex forms with their reference table.
#include "kalkextr/combine/extrinfo.h"
#include "kalkextr/combine/minmax.h"
#include "kalkextr/model/lkgruppe.h"
#include "kalkextr/model/loadnchw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Owns the two trees that the reference terms point into. Member initialisers run before the
// constructor body, so both roots exist when objects are hung below them. A record built over a
// Model holds bare addresses into it, so the tests declare the Model first and it outlives the
// record. lf[0] stays null, which lets the index agree with the load case number: lf[2] prints as
// "Lf2".
struct Model {
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Nachweisgruppe* checks = Create_Nachweisgruppe_Empty();
    Einwirkung* action = nullptr;
    Lastfall* lf[4] = {};
    Lastfall* imperfection = nullptr;
    Nachweis* check3 = nullptr;
    Nachweis* check4 = nullptr;
    Extremierung* ex2 = nullptr;
    Model()
    {
        // The last of the two equal numbers after the leading arguments is what the text shows: 7
        // gives "Ew7", and likewise 50002 below gives "Ip2" instead of "Lf50002".
        action = Add_New_Einwirkung(set, 1, 2, 1, 7, 7, "Q", 0, nullptr);
        for (int i = 1; i <= 3; ++i) lf[i] = Add_New_Lastfall(action, 1, i, i, "lf", 0, nullptr, nullptr);
        imperfection = Add_New_Lastfall(action, 1, 50002, 50002, "imp", 0, nullptr, nullptr);
        check3 = Create_Nachweis_in_Gruppe(checks, 0, 3, 30, "n3", 0, nullptr);
        check4 = Create_Nachweis_in_Gruppe(checks, 0, 4, 40, "n4", 0, nullptr);
        ex2 = Create_Extremierung_in_Nachweis(check3, 0, 2, 20, "ex");
    }
    ~Model()
    {
        Free_Nachweisgruppe(checks);
        Free_Einwirkungsgruppe(set);
    }
};

// The -1 is the link to the next term: an argument term belongs to no chain, and the record links
// its own entries.
ExtrInfoTerm term(int kind, float f1, float f2, const void* ref) { return ExtrInfoTerm{kind, f1, f2, ref, -1}; }

// Turns a negative return into "<error>", so a broken chain fails a comparison visibly instead of
// comparing a leftover buffer. Text beyond 299 characters would arrive cut, so chains compared
// through this helper have to stay shorter than that.
std::string text(const ExtrInfoCell* cell, int options = 0, const char* const* names = nullptr)
{
    char buf[300];
    const int n = ExtrInfo_Format_Text(buf, sizeof buf, cell, options, names);
    return n < 0 ? std::string("<error>") : std::string(buf);
}

using InfoPtr = std::unique_ptr<ExtrInfo, void (*)(ExtrInfo*)>;
// Arguments are points, components and extra cells per point. The deleter matters because a
// failing ASSERT returns from the test at once, and the record is still freed then.
InfoPtr make_info(int p, int c, int e) { return InfoPtr(ExtrInfo_Create(p, c, e), ExtrInfo_Free); }

}  // namespace

TEST(ExtrInfoText, GoverningCombinationOfTheWorkedExample)
{
    Model m;
    auto info = make_info(1, 1, 0);
    ExtrInfoCell* cell = ExtrInfo_Get_Cell(info.get(), 0, 0, 1);
    ASSERT_TRUE(cell);
    // Writes the references at the head of the chain, so it has to run before the load cases are
    // added. Component 0 and sign 1 are what later appear as "[max N]".
    ASSERT_EQ(ExtrInfo_Set_Combination(0, 1, nullptr, m.ex2, nullptr, m.check3, 0, 1, 1, cell), 1);
    const ExtrInfoTerm t1 = term(EXTRINFO_LASTFALL, 1.35f, 1, m.lf[1]);
    const ExtrInfoTerm t2 = term(EXTRINFO_LASTFALL, 1.35f, 1, m.lf[2]);
    const ExtrInfoTerm t3 = term(EXTRINFO_LASTFALL, 1.5f, 1, m.lf[3]);
    ASSERT_EQ(ExtrInfo_Add_Single_Term(&t1, cell), 1);
    ASSERT_EQ(ExtrInfo_Add_Single_Term(&t2, cell), 1);
    ASSERT_EQ(ExtrInfo_Add_Single_Term(&t3, cell), 1);
    const char* names[] = {"N"};
    // Neighbouring terms with the same factor share a bracket: 1.35 stands once before Lf1 and
    // Lf2, while Lf3 with 1.5 starts a product of its own.
    EXPECT_EQ(text(cell, 8, names), "Nw3:Ex2[max N]:1.35*(Lf1+Lf2)+1.5*Lf3");
    // Options leave references out; without names the component is not shown.
    EXPECT_EQ(text(cell, 0), "Nw3:Ex2:1.35*(Lf1+Lf2)+1.5*Lf3");
    // The two bits together drop both "Nw3:" and "Ex2:" from the text; the chain itself is
    // unchanged.
    EXPECT_EQ(text(cell, 1 | 2), "1.35*(Lf1+Lf2)+1.5*Lf3");
}

TEST(ExtrInfoText, MergingACheckReferenceGoesInFront)
{
    Model m;
    auto info = make_info(2, 1, 0);
    ExtrInfoCell* cell = ExtrInfo_Get_Cell(info.get(), 1, 0, 0);
    const ExtrInfoTerm t = term(EXTRINFO_LASTFALL, 1.35f, 1, m.lf[1]);
    ExtrInfo_Set_Term(&t, cell);
    EXPECT_EQ(text(cell), "1.35*Lf1");
    const ExtrInfoTerm ref = term(EXTRINFO_NACHWEIS_REF, 1, 1, m.check4);
    // Adding would put the reference behind "1.35*Lf1". Merging puts it in front, where the text
    // expects its prefixes, and it counts as a term of the chain: the count goes from 1 to 2.
    ASSERT_EQ(ExtrInfo_Merge_Term(&ref, cell), 1);
    EXPECT_EQ(text(cell), "Nw4:1.35*Lf1");
    EXPECT_EQ(cell->count, 2);
}

TEST(ExtrInfoText, FactorPartsNamesAndLeftOutTerms)
{
    Model m;
    struct Case {
        float f1, f2;
        const void* ref;
        int kind;
        const char* expect;
    };
    const Case cases[] = {
        {1, 1, m.lf[2], EXTRINFO_LASTFALL, "Lf2"},          // both factors 1: the name alone
        {1.5f, 1, m.lf[2], EXTRINFO_LASTFALL, "1.5*Lf2"},   // only f2 = 1
        {1.35f, 0.7f, m.lf[1], 0x2001, "0.7*1.35*Lf1"},     // f2 first, then f1
        {1, 0.7f, m.lf[1], 0x2003, "0.7*Lf1"},              // f1 = 1 is not written
        {0, 1, m.lf[1], EXTRINFO_LASTFALL, ""},             // f1 x f2 = 0: left out
        {1, 1, m.imperfection, EXTRINFO_LASTFALL, "Ip2"},   // imperfection load case
        {2, 1, m.action, EXTRINFO_EINWIRKUNG, "2*Ew7"},
        {1, 1, nullptr, EXTRINFO_LASTFALL, "??"},
    };
    // A fresh record for each case keeps the result independent of the terms and free list left by
    // the one before.
    for (const Case& c : cases) {
        auto info = make_info(1, 1, 0);
        ExtrInfoCell* cell = ExtrInfo_Get_Cell(info.get(), 0, 0, 0);
        const ExtrInfoTerm t = term(c.kind, c.f1, c.f2, c.ref);
        ExtrInfo_Set_Term(&t, cell);
        EXPECT_EQ(text(cell), c.expect) << c.expect;
    }
}

TEST(ExtrInfoText, EmptyCellCutTextAndBrokenChain)
{
    Model m;
    auto info = make_info(1, 1, 0);
    ExtrInfoCell* cell = ExtrInfo_Get_Cell(info.get(), 0, 0, 0);
    // Room for seven characters and the terminator, far less than the 19 characters of the full
    // text below.
    char buf[8];
    EXPECT_EQ(ExtrInfo_Format_Text(buf, sizeof buf, cell, 0, nullptr), 0);
    EXPECT_STREQ(buf, "");
    for (int i = 1; i <= 3; ++i) {
        // Both factors agree in all three terms, so the pair "2*1.5" moves in front of one
        // bracket.
        const ExtrInfoTerm t = term(EXTRINFO_LASTFALL, 1.5f, 2, m.lf[i]);
        ExtrInfo_Add_Single_Term(&t, cell);
    }
    EXPECT_EQ(text(cell), "2*1.5*(Lf1+Lf2+Lf3)");
    // A cut is no error: the return value is the length actually written, 7. The buffer keeps the
    // first four characters, "2*1.", and three dots mark the cut, which is why four dots appear in
    // a row.
    EXPECT_EQ(ExtrInfo_Format_Text(buf, sizeof buf, cell, 0, nullptr), 7);
    EXPECT_STREQ(buf, "2*1....");
    cell->count = 9;  // claims more terms than the chain holds
    // The chain ends after three terms although nine are claimed; the formatter has to notice this
    // and return -1 instead of following the end mark as an index.
    EXPECT_EQ(ExtrInfo_Format_Text(buf, sizeof buf, cell, 0, nullptr), -1);
    // Makes the count match the chain again before the record is freed.
    cell->count = 3;
}

TEST(ExtrInfoText, PrintWrapsAtPlusSigns)
{
    Model m;
    auto info = make_info(1, 1, 0);
    ExtrInfoCell* cell = ExtrInfo_Get_Cell(info.get(), 0, 0, 0);
    float f = 1.1f;
    // The factor changes with every term, so no brackets form and each plus sign separates two
    // terms at the outer level. The load cases repeat in the order 1, 2, 3.
    for (int i = 0; i < 8; ++i, f += 0.1f) {
        const ExtrInfoTerm t = term(EXTRINFO_LASTFALL, f, 1, m.lf[1 + i % 3]);
        ExtrInfo_Add_Single_Term(&t, cell);
    }
    const std::string whole = text(cell);
    // More than 40 characters cannot fit on two lines of 20, so the continuation prefix is used
    // more than once.
    ASSERT_GT(whole.size(), 40u);
    FILE* f_out = std::tmpfile();
    // The first line has its own prefix and width, the following lines share the second pair. The
    // width counts text only: the loop below strips the two prefix characters before it checks for
    // 20.
    ASSERT_EQ(ExtrInfo_Print_Text(f_out, cell, 0, "> ", 20, "  ", 20, 0, nullptr), 1);
    std::rewind(f_out);
    char line[200];
    std::string joined;
    int lines = 0;
    while (std::fgets(line, sizeof line, f_out)) {
        std::string s(line);
        // fgets keeps the line end, which would otherwise count towards the width and spoil the
        // joined text.
        if (!s.empty() && s.back() == '\n') s.pop_back();
        if (lines == 0) {
            ASSERT_EQ(s.rfind("> ", 0), 0u);
            s = s.substr(2);
        } else {
            ASSERT_EQ(s.rfind("  +", 0), 0u) << s;  // continuation prefix, then the '+'
            s = s.substr(2);
        }
        EXPECT_LE(s.size(), 20u);
        joined += s;
        ++lines;
    }
    std::fclose(f_out);
    EXPECT_GT(lines, 1);
    // With prefixes and line ends removed, the pieces give the unwrapped text again, so wrapping
    // neither loses nor doubles a character, the plus signs at the breaks included.
    EXPECT_EQ(joined, whole);
}

TEST(ExtrInfoTerms, TableGrowsFromEmptyAndCellsAreLookedUpBySign)
{
    auto info = make_info(5, 3, 2);
    // A new record has no term table yet; the first term added allocates it.
    EXPECT_EQ(info->capacity, 0);
    ExtrInfoCell* mn = ExtrInfo_Get_Cell(info.get(), 4, 2, 0);
    EXPECT_EQ(ExtrInfo_Get_Cell(info.get(), 4, 2, 5), mn);  // any sign but 1 is the minimum
    EXPECT_NE(ExtrInfo_Get_Cell(info.get(), 4, 2, 1), mn);
    // Indices count from zero, so point 5 of 5 and, below, extra cell 2 of 2 lie just outside and
    // give null.
    EXPECT_EQ(ExtrInfo_Get_Cell(info.get(), 5, 0, 0), nullptr);
    EXPECT_EQ(ExtrInfo_Get_Extra_Cell(info.get(), 0, 2), nullptr);
    // Any address will do as a reference, because no cell of this record is turned into text.
    const int dummy = 0;
    const ExtrInfoTerm t = term(EXTRINFO_LASTFALL, 1, 1, &dummy);
    ASSERT_EQ(ExtrInfo_Add_Single_Term(&t, mn), 1);
    // One growth step is twice the number of points plus 100, here 110 entries. The free list is a
    // counted chain too, and the one term in use leaves it 109.
    EXPECT_EQ(info->capacity, 2 * 5 + 100);
    EXPECT_EQ(info->free_list->count, 2 * 5 + 100 - 1);
    // Emptying returns the terms to the free list; a reset restores it whole.
    ExtrInfo_Clear_Cell(mn);
    EXPECT_EQ(info->free_list->count, info->capacity);
    ExtrInfo_Add_Single_Term(&t, mn);
    ExtrInfo_Add_Single_Term(&t, mn);
    // The mark follows the longest chain so far, and only the reset below takes it back to 0.
    EXPECT_EQ(info->longest_chain, 2);
    ExtrInfo_Reset(info.get());
    EXPECT_EQ(info->longest_chain, 0);
    EXPECT_EQ(mn->count, 0);
    EXPECT_EQ(info->free_list->count, info->capacity);
}

// The whole state of a record: its cells (chains by index) and every term
// of its table, the free ones with their links included.
std::vector<int> record_state(const ExtrInfo* info)
{
    // Capacity and longest chain come first, so records that grew differently already differ here.
    std::vector<int> s{info->capacity, info->longest_chain};
    // One cell follows those of the points and is compared as well; the file form carries it too.
    const int cells = info->n_pnt * info->cells_per_point + 1;
    for (int c = 0; c < cells; ++c) s.insert(s.end(), {info->cells[c].count, info->cells[c].first, info->cells[c].last});
    for (int i = 0; i < info->capacity; ++i) {
        const ExtrInfoTerm& t = info->terms[i];
        int f1, f2;
        // Compares the bits of the factors, not their values, so even 0 and -0 would count as
        // different.
        std::memcpy(&f1, &t.f1, sizeof f1);
        std::memcpy(&f2, &t.f2, sizeof f2);
        // The low 16 bits of the address fit an int and are enough here, as both records refer to
        // the same few objects of one Model.
        s.insert(s.end(), {t.kind, f1, f2, t.next, int(reinterpret_cast<uintptr_t>(t.ref) & 0xFFFF)});
    }
    return s;
}

TEST(ExtrInfoTerms, MarkedCellsSetAtOnceLeaveTheRecordAsSetBySet)
{
    // Kept chains of 4 to 12 terms (some longer than a growth step of the
    // destination, one empty); destination cells with chains of their own,
    // given back as they are set; marks over several growth steps.
    Model m;
    const int n_kept = 12;
    auto kept = make_info(1, 0, n_kept);
    for (int k = 0; k < n_kept; ++k) {
        ExtrInfoCell* c = ExtrInfo_Get_Extra_Cell(kept.get(), 0, k);
        // Chain 5 is empty and chain 7 has 140 terms, more than the 114 (2*7+100) that one growth
        // step of the destination adds. The others follow the formula: k = 1 gives 4+5 = 9 terms,
        // k = 2 gives 4+1 = 5.
        const int len = k == 5 ? 0 : k == 7 ? 140 : 4 + (k * 5) % 9;
        for (int j = 0; j < len; ++j) {
            const ExtrInfoTerm t = term(EXTRINFO_LASTFALL, float(k + j), 1, m.lf[1 + j % 3]);
            ExtrInfo_Add_Single_Term(&t, c);
        }
    }
    const int n_pnt = 7, n_comp = 6;
    auto build = [&]() {
        auto info = make_info(n_pnt, n_comp, 0);
        // Only even points get chains, so cells with and without old terms are both overwritten.
        // At point 6 the seventh term falls on the same cell as the first and makes a chain of
        // two.
        for (int p = 0; p < n_pnt; p += 2)
            for (int j = 0; j < 1 + p; ++j) {
                const ExtrInfoTerm t = term(EXTRINFO_EINWIRKUNG, float(p), 2, m.action);
                ExtrInfo_Add_Single_Term(&t, ExtrInfo_Get_Cell(info.get(), p, j % n_comp, j % 2));
            }
        return info;
    };
    const int cells = n_pnt * 2 * n_comp;
    for (int round = 0; round < 3; ++round) {
        std::vector<int> marks(size_t(cells), 0);
        // A mark is the kept cell's index plus one, since 0 means "leave this cell alone". Each
        // round skips a different third of the cells and draws on other kept chains: the long one
        // comes up in round 1, the empty one in round 2.
        for (int c = 0; c < cells; ++c)
            if ((c + round) % 3 != 0) marks[size_t(c)] = 1 + (c * 3 + round) % n_kept;
        auto one_by_one = build(), at_once = build();
        std::vector<int> left = marks;
        // Ascending cell order is part of the expected result: it decides which free entries each
        // chain receives, and record_state compares those indices and links.
        for (int c = 0; c < cells; ++c)
            if (left[size_t(c)]) {
                ExtrInfo_Set_From_Cell(ExtrInfo_Get_Extra_Cell(kept.get(), 0, left[size_t(c)] - 1),
                                       one_by_one->cells + c, 1.0);
                left[size_t(c)] = 0;
            }
        const int grown_from = at_once->capacity;
        ASSERT_EQ(ExtrInfo_Set_Cells_From_Kept(at_once.get(), marks.data(), kept.get()), 1);
        // Two growth steps at least, 228 entries, so that growth in the middle of the work is
        // really exercised.
        EXPECT_GE(at_once->capacity, grown_from + 2 * (2 * n_pnt + 100)) << "round " << round;
        EXPECT_EQ(record_state(at_once.get()), record_state(one_by_one.get())) << "round " << round;
        // Handled marks are cleared by the call, as the loop above clears its own; after it the
        // whole array is zero.
        EXPECT_EQ(marks, left);
        EXPECT_EQ(text(at_once->cells + 1), text(one_by_one->cells + 1));
    }
}

TEST(ExtrInfoTerms, CopiesScaleAndSetFromItselfIsSafe)
{
    Model m;
    auto a = make_info(1, 1, 0), b = make_info(1, 1, 0);
    ExtrInfoCell* src = ExtrInfo_Get_Cell(a.get(), 0, 0, 0);
    ExtrInfoCell* dst = ExtrInfo_Get_Cell(b.get(), 0, 0, 1);
    const ExtrInfoTerm t = term(EXTRINFO_LASTFALL, 1.5f, 1, m.lf[1]);
    ExtrInfo_Set_Term(&t, src);
    // Scaling goes into the copied factor: 1.5 times 2 prints as 3, and the source keeps its 1.5.
    ExtrInfo_Set_From_Cell(src, dst, 2.0);
    EXPECT_EQ(text(dst), "3*Lf1");
    ExtrInfo_Append_Cell(src, dst, 1.0);
    // Appending does not add up terms of the same load case; Lf1 stands twice.
    EXPECT_EQ(text(dst), "3*Lf1+1.5*Lf1");
    // Source and destination are one cell. Emptying the destination before reading the source
    // would lose the chain.
    ExtrInfo_Set_From_Cell(dst, dst, 1.0);
    EXPECT_EQ(text(dst), "3*Lf1+1.5*Lf1");
    // A copy-of-cell argument term appends the cell scaled by its f1.
    const ExtrInfoTerm copy = {EXTRINFO_COPY_CELL, 2.0f, 0, src, -1};
    // Set replaces the two terms already there. The factor is f1 alone, 2*1.5 = 3; the f2 of 0
    // does not cancel the copy.
    ExtrInfo_Set_Term(&copy, dst);
    EXPECT_EQ(text(dst), "3*Lf1");
}

TEST(ExtrInfoTerms, CombinationReferenceExpandsInOrder)
{
    Model m;
    Lastkollektivgruppe* g = Create_Lastkollektivgruppe_in_Nachweis(m.check3, 0, 5, 5, "g", 0, nullptr);
    Lastkollektiv* lk = Create_Lastkollektiv(2, 6, 6, "lk");
    Add_LastkollektivTerm(lk, TERM_LASTFALL, m.lf[1], 1.35, 1.0);
    Add_LastkollektivTerm(lk, TERM_EINWIRKUNG, m.action, 1.5, 1.0);
    Add_Lastkollektiv_to_Gruppe(g, lk);
    auto info = make_info(1, 1, 1);
    ExtrInfoCell* cell = ExtrInfo_Get_Extra_Cell(info.get(), 0, 0);
    // References come out from the outside in, check, extremisation, group, collective, and then
    // the collective's own terms in the order they were added, each with its own factor.
    ExtrInfo_Set_Combination(0, 1, lk, m.ex2, g, m.check3, EXTRINFO_ADD_MEMBERS, 1, 1, cell);
    EXPECT_EQ(text(cell), "Nw3:Ex2:Gr5:Lk6:1.35*Lf1+1.5*Ew7");
    ExtrInfo_Clear_Cell(cell);
    // 0x68000000: members only, no group and collective references.
    ExtrInfo_Set_Combination(2, -1, lk, nullptr, g, nullptr,
                             EXTRINFO_ADD_MEMBERS | EXTRINFO_NO_REFS, 1, 1, cell);
    EXPECT_EQ(text(cell), "1.35*Lf1+1.5*Ew7");
    ExtrInfo_Clear_Cell(cell);
    // A group without a collective: the first argument, 2, appears counted from one as "[3]", and
    // the sign -1 adds neither min nor max.
    ExtrInfo_Set_Combination(2, -1, nullptr, nullptr, g, nullptr, 0, 1, 1, cell);
    EXPECT_EQ(text(cell), "Gr5[3]:");
}

// A collective's rows copied with its members as the origin of every row:
// each row's cell holds the same chain as setting the term on it alone
// gives, also when the rows held chains before and the record has to grow
// while the rows are filled.
TEST(ExtrInfoTerms, CollectiveMembersReachEveryRowOfACopy)
{
    Model m;
    Lastkollektiv* lk = Create_Lastkollektiv(2, 6, 6, "lk");
    Add_LastkollektivTerm(lk, TERM_LASTFALL, m.lf[1], 1.35, 1.0);
    Add_LastkollektivTerm(lk, TERM_EINWIRKUNG, m.action, 1.5, 1.0);
    const ExtrInfoCombination comb = {nullptr, -1, -1, lk, nullptr, nullptr, nullptr};
    // The term only points to comb, so comb has to live as long as the term is used.
    const ExtrInfoTerm members = {0x68000000, 1.0f, 1.0f, &comb, -1};
    for (int rows : {1, 3, 400}) {
        std::vector<double> src(size_t(rows) * 2, 1.0), dst(size_t(rows) * 2, 0.0);
        const ResultMatrix s = {src.data(), rows, 2, 2};
        ResultMatrix d = {dst.data(), rows, 2, 2};
        // No component cells, just one extra cell per row, which is the cell the copy fills.
        auto info = make_info(rows, 0, 1);
        auto alone = make_info(1, 0, 1);
        ExtrInfoCell* single = ExtrInfo_Get_Extra_Cell(alone.get(), 0, 0);
        ExtrInfo_Set_Term(&members, single);
        const std::string expected = text(single);
        // Pins the reference text itself; otherwise two equally wrong results would agree.
        EXPECT_EQ(expected, "1.35*Lf1+1.5*Ew7");
        const ExtrInfoTerm before = term(EXTRINFO_LASTFALL, 2.0f, 1, m.lf[1]);
        // Even rows start with a chain that must vanish, odd rows start empty.
        for (int p = 0; p < rows; p += 2) ExtrInfo_Set_Term(&before, ExtrInfo_Get_Extra_Cell(info.get(), p, 0));
        // The second pass meets rows that already hold the result. Appending instead of replacing
        // would double the text and raise the longest chain from 2 to 4.
        for (int pass = 0; pass < 2; ++pass) {
            ASSERT_EQ(Matrix_Copy_Factor_Info(&s, 0, 2, &d, 0, 0, 1.0, &members, info.get()), 1);
            for (int p = 0; p < rows; ++p)
                ASSERT_EQ(text(ExtrInfo_Get_Extra_Cell(info.get(), p, 0)), expected) << rows << " " << p;
        }
        EXPECT_EQ(info->longest_chain, 2);
    }
    // This collective was put into no group or check, so the test frees it itself.
    Free_Lastkollektiv(lk);
}

namespace {

// A record with a few chains over the model for the file tests.
void fill(ExtrInfo* info, Model& m)
{
    // Leaves two cells filled: point 0, component 0, maximum reads "Nw3:Ex2:1.35*Lf1", and point
    // 1, component 1, minimum reads "0.7*1.5*Ew7+1.35*Lf1". All others stay empty, so the files
    // carry both kinds.
    ExtrInfo_Set_Combination(0, 1, nullptr, m.ex2, nullptr, m.check3, 0, 1, 1, ExtrInfo_Get_Cell(info, 0, 0, 1));
    const ExtrInfoTerm t1 = term(0x2001, 1.35f, 1, m.lf[1]);
    const ExtrInfoTerm t2 = term(EXTRINFO_EINWIRKUNG, 1.5f, 0.7f, m.action);
    ExtrInfo_Add_Single_Term(&t1, ExtrInfo_Get_Cell(info, 0, 0, 1));
    ExtrInfo_Add_Single_Term(&t2, ExtrInfo_Get_Cell(info, 1, 1, 0));
    ExtrInfo_Add_Single_Term(&t1, ExtrInfo_Get_Cell(info, 1, 1, 0));
}

// Ends every cell with a bar, also an empty one, so text that moves to a neighbouring cell changes
// the result. A reset record of 2 points and 2 components gives exactly eight bars. Extra cells
// are not covered.
std::string all_cells(const ExtrInfo* info)
{
    std::string s;
    for (int p = 0; p < info->n_pnt; ++p)
        for (int c = 0; c < info->n_comp; ++c)
            for (int sign = 0; sign < 2; ++sign) s += text(ExtrInfo_Get_Cell(info, p, c, sign)) + "|";
    return s;
}

}  // namespace

TEST(ExtrInfoFiles, BinaryAndHexFormsRoundTripThroughTheModel)
{
    Model m;
    // Translates between model objects and the indices stored in a file. Writer and reader share
    // this one table, so the pointers read back are those of the same Model and the texts can be
    // compared.
    ExtrInfoRefTable* refs = ExtrInfo_Create_RefTable(m.set, m.checks);
    for (int hex = 0; hex < 2; ++hex) {
        auto info = make_info(2, 2, 1);
        fill(info.get(), m);
        const std::string before = all_cells(info.get());
        FILE* f = std::tmpfile();
        ASSERT_EQ(hex ? ExtrInfo_Write_Hex(f, info.get(), refs) : ExtrInfo_Write_Binary(f, info.get(), refs), 1);
        std::rewind(f);
        // The sizes must match those written; a reader with another number of points refuses the
        // data.
        auto back = make_info(2, 2, 1);
        ASSERT_EQ(hex ? ExtrInfo_Read_Hex(f, back.get(), refs) : ExtrInfo_Read_Binary(f, back.get(), refs), 1);
        std::fclose(f);
        EXPECT_EQ(all_cells(back.get()), before);
        EXPECT_EQ(back->capacity, info->capacity);
        // The record stays usable: new terms come from the read free list.
        const ExtrInfoTerm t = term(EXTRINFO_LASTFALL, 2, 1, m.lf[3]);
        ExtrInfo_Add_Single_Term(&t, ExtrInfo_Get_Cell(back.get(), 1, 0, 0));
        EXPECT_EQ(text(ExtrInfo_Get_Cell(back.get(), 1, 0, 0)), "2*Lf3");
    }
    ExtrInfo_Free_RefTable(refs);
}

TEST(ExtrInfoFiles, NoAddressReachesTheFile)
{
    Model m;
    ExtrInfoRefTable* refs = ExtrInfo_Create_RefTable(m.set, m.checks);
    auto info = make_info(2, 2, 1);
    fill(info.get(), m);
    FILE* f = std::tmpfile();
    ASSERT_EQ(ExtrInfo_Write_Binary(f, info.get(), refs), 1);
    const long size = std::ftell(f);
    // A leading 4 bytes, 11 cells of 16 bytes, 4 bytes for the capacity and 20 bytes per term.
    // With 2*2+100 = 104 entries this is 2264. Free terms are written too, and a reference takes
    // only 4 bytes of its term.
    EXPECT_EQ(size, 4 + (2 * 5 + 1) * 16 + 4 + long(info->capacity) * 20);
    std::rewind(f);
    std::string bytes(size_t(size), '\0');
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
    for (const void* p : {static_cast<const void*>(m.lf[1]), static_cast<const void*>(m.action),
                          static_cast<const void*>(m.check3), static_cast<const void*>(info.get())}) {
        uintptr_t v = reinterpret_cast<uintptr_t>(p);
        // Searching for the first four bytes of the stored pointer also finds an address that was
        // shortened to 32 bits on a little-endian machine.
        EXPECT_EQ(bytes.find(std::string(reinterpret_cast<const char*>(&v), 4)), std::string::npos);
    }
    // An object outside the table cannot be written.
    Lastfall* stray = Create_Lastfall(1, 99, 99, "x", 0, nullptr, nullptr, nullptr);
    const ExtrInfoTerm t = term(EXTRINFO_LASTFALL, 1, 1, stray);
    ExtrInfo_Add_Single_Term(&t, ExtrInfo_Get_Cell(info.get(), 0, 1, 0));
    FILE* g = std::tmpfile();
    EXPECT_EQ(ExtrInfo_Write_Binary(g, info.get(), refs), 0);
    EXPECT_EQ(ExtrInfo_Write_Binary(g, info.get(), nullptr), 0);
    std::fclose(g);
    Free_Lastfall(stray);
    ExtrInfo_Free_RefTable(refs);
}

TEST(ExtrInfoFiles, DamagedFormsAreRefusedAndLeaveTheRecordReset)
{
    Model m;
    ExtrInfoRefTable* refs = ExtrInfo_Create_RefTable(m.set, m.checks);
    auto info = make_info(2, 2, 1);
    fill(info.get(), m);
    FILE* f = std::tmpfile();
    ExtrInfo_Write_Binary(f, info.get(), refs);
    const long size = std::ftell(f);
    std::rewind(f);
    std::string good(size_t(size), '\0');
    ASSERT_EQ(std::fread(good.data(), 1, good.size(), f), good.size());
    std::fclose(f);

    // Reads into a target that already holds chains; an empty one could not show whether a refused
    // read really resets the record. The second result is true when every cell prints as empty.
    auto read_back = [&](const std::string& bytes, int points) {
        FILE* h = std::tmpfile();
        std::fwrite(bytes.data(), 1, bytes.size(), h);
        std::rewind(h);
        auto target = make_info(points, 2, 1);
        fill(target.get(), m);
        const int r = ExtrInfo_Read_Binary(h, target.get(), refs);
        std::fclose(h);
        const bool reset = all_cells(target.get()) == std::string(size_t(points * 2 * 2), '|');
        return std::make_pair(r, reset);
    };
    // Changes four bytes in a copy, so each case carries a single fault and the good bytes stay
    // usable for the next.
    auto poke = [&](size_t at, uint32_t v) {
        std::string b = good;
        std::memcpy(b.data() + at, &v, 4);
        return b;
    };
    // Byte offsets in the layout checked above: cells from 4, capacity at 4+176 = 180, terms from
    // 184. Within a term the kind is at 0, the reference index at 12 and the link at 16. A change
    // in the written form has to be followed here, or the pokes hit other fields.
    const size_t cells_at = 4, cap_at = 4 + 11 * 16, terms_at = cap_at + 4;
    struct Case {
        const char* what;
        std::string bytes;
        int points;
    };
    // 0xFFFFFFFF reads as -1 in a signed int. 0x7FFFFFF0 is positive, but at 20 bytes per term it
    // asks for far more than the file holds. A link of 0 in term 0 points back to itself, so a
    // walk without a limit would not end.
    const Case cases[] = {
        {"other number of points", good, 3},
        {"truncated", good.substr(0, good.size() - 7), 2},
        {"chain index outside the table", poke(cells_at + 16 * 0 + 4, 9999), 2},
        {"negative capacity", poke(cap_at, 0xFFFFFFFFu), 2},
        {"capacity beyond the file", poke(cap_at, 0x7FFFFFF0u), 2},
        {"reference index outside the table", poke(terms_at + 20 * 0 + 12, 5000), 2},
        {"reference of the wrong kind", poke(terms_at + 20 * 0 + 0, EXTRINFO_LASTFALL), 2},
        {"chain loops", poke(terms_at + 20 * 0 + 16, 0), 2},
    };
    for (const Case& c : cases) {
        const auto r = read_back(c.bytes, c.points);
        EXPECT_EQ(r.first, 0) << c.what;
        EXPECT_TRUE(r.second) << c.what;
    }
    // The undamaged bytes pass through the same path, which shows that the refusals above come
    // from the damage and not from the setup.
    EXPECT_EQ(read_back(good, 2).first, 1);
    ExtrInfo_Free_RefTable(refs);
}
