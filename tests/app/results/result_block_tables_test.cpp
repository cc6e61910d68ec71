// The result-table requests of the output list on a hand-made result store:
// which cases are printed, with which title and support part, and which of
// their columns by the option word and the check flags of the points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options/global_options.h"
#include "app/results/result_block_tables.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadnchw.h"

namespace {

struct Request {
    int kind, caseIndex;
    std::string title;
    std::vector<int> enabled; // the column-enable word per member column
    int supportPoints;
};

std::vector<Request>* g_seen = nullptr;

bool record(void*, ResultTableContext* c)
{
    Request r{c->kind, c->caseIndex, c->title ? c->title : "", {}, c->blocks[1].pointCount};
    for (int k = 0; k < c->blocks[0].componentCount; ++k)
        r.enabled.push_back(c->blocks[0].componentMasks ? c->blocks[0].componentMasks[k] : -2);
    g_seen->push_back(r);
    return true;
}

std::vector<Request> walk()
{
    std::vector<Request> seen;
    g_seen = &seen;
    ResultTableContext context;
    context.callback = record;
    EXPECT_EQ(For_Each_Result_Item(&context), 1);
    g_seen = nullptr;
    return seen;
}

ResultBlock* block(int objectKind, int resultKind, int columns, int cases, void* const* objects)
{
    ResultBlock* b = Create_Result_Block(objectKind, resultKind, 3, 1, 1, columns, cases);
    for (int i = 0; i < cases; ++i)
        b->case_object[i] = objects[i];
    return b;
}

struct Store {
    Store()
    {
        Clear_Result_Blocks();
        saved = Global_Options().calcFlags;
    }
    ~Store()
    {
        Clear_Result_Blocks();
        Global_Options().calcFlags = saved;
    }
    int saved;
};

} // namespace

TEST(ResultBlockTables, LoadCasesSkipImperfectionsAndTakeTheSupportOfTheSameCase)
{
    Store store;
    Einwirkung g{}, imperfections{};
    g.header.number = 1;
    imperfections.header.number = 9;
    imperfections.flags = EINWIRKUNG_IMPERFECTIONS;
    Lastfall lf1{}, lf2{}, imp{};
    lf1.header.number = 1, lf1.einwirkung = &g;
    lf2.header.number = 2, lf2.einwirkung = &g;
    imp.header.number = 3, imp.einwirkung = &imperfections;
    void* members[4] = {&lf1, &imp, nullptr, &lf2};
    block(1, 2, 47, 4, members);
    // The support block holds the same cases, but another object at case 3.
    Lastfall other{};
    void* supports[4] = {&lf1, &imp, nullptr, &other};
    block(2, 2, 14, 4, supports);
    Global_Options().calcFlags = 0x0f; // no warping torsion, no Wagner effect
    const std::vector<Request> seen = walk();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].caseIndex, 0);
    EXPECT_EQ(seen[0].title, "Einwirkung 1: Lastfall 1");
    EXPECT_EQ(seen[0].supportPoints, 3);
    EXPECT_EQ(seen[1].caseIndex, 3);
    EXPECT_EQ(seen[1].supportPoints, 0); // another case object at that index
    // Without warping torsion its columns are off, so are the Wagner values.
    ASSERT_EQ(seen[0].enabled.size(), 47u);
    for (int k = 0; k < 47; ++k) {
        const bool off = k == 6 || k == 13 || k == 14 || k == 15 || k == 32 || k == 39 || k == 46 || k == 24 || k == 25;
        EXPECT_EQ(seen[0].enabled[size_t(k)], off ? 0 : -1) << k;
    }
    // With both on, every column prints.
    Global_Options().calcFlags = 0x1f | 0x10000000;
    const std::vector<Request> all = walk();
    ASSERT_FALSE(all.empty());
    for (int e : all[0].enabled)
        EXPECT_EQ(e, -1);
}

TEST(ResultBlockTables, CheckColumnsFollowTheFlagsOfThePoints)
{
    Store store;
    Global_Options().calcFlags = 0x0f;
    Lastkollektiv lk{};
    lk.header.number = 4;
    void* objects[1] = {&lk};
    ResultBlock* b = block(1, 11, 49, 1, objects);
    // Elastic checks only: a result at every point, shear and comparison
    // stresses at one.
    b->point_flags[0] = 0x100 | 0x2000;
    b->point_flags[1] = 0x100 | 0x2000 | 0x200 | 0x400;
    b->point_flags[2] = 0;
    std::vector<Request> seen = walk();
    ASSERT_EQ(seen.size(), 1u);
    const std::vector<int>& e = seen[0].enabled;
    ASSERT_EQ(e.size(), 49u);
    EXPECT_EQ(e[16], 0);  // Wagner values of the extreme set
    EXPECT_EQ(e[0], -1);
    const int checks[10] = {0x100, 0x100, 0x2000, 0x200, 0x400, 0x2000, 0, 0, 0, 0x100};
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(e[size_t(39 + k)], checks[k]) << k;

    // The summary of a check group prints only the utilisations some point reached.
    Clear_Result_Blocks();
    void* summary[1] = {&lk};
    ResultBlock* s = block(1, 5, 5, 1, summary);
    s->point_flags[1] = 0x100 | 0x1000;
    seen = walk();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "Zusammenfassung");
    EXPECT_EQ(seen[0].enabled, (std::vector<int>{0, 0, 0x1000, 0x1000, 0x100}));

    // No point checked at all: nothing of the summary is printed.
    s->point_flags[1] = 0;
    EXPECT_TRUE(walk().empty());
}

TEST(ResultBlockTables, BlocksWiderThanTheirTableArePassedOver)
{
    Store store;
    Global_Options().calcFlags = 0x1f;
    Lastfall lf{};
    Einwirkung g{};
    lf.einwirkung = &g;
    void* objects[1] = {&lf};
    block(1, 2, 48, 1, objects); // one column more than the load-case table
    block(1, 3, 47, 1, objects); // a kind that is not printed
    EXPECT_TRUE(walk().empty());
}
