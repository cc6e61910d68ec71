// Spilled result blocks: the same layout and contents as blocks in ordinary
// memory, their pages let go and brought back unchanged, their regions
// unmapped with the block, and ordinary memory when no file can be had.
#include "support/resident.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/store/blockspill.h"
#include "kalkextr/block_bytes.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SpillStore : ::testing::Test {
    void SetUp() override
    {
        Clear_Result_Blocks();
        regions_ = Spill_Region_Count();
    }
    void TearDown() override
    {
        Clear_Result_Blocks();
        EXPECT_EQ(Spill_Region_Count(), regions_);
    }
    int regions_ = 0;
};

std::string Bytes(const ResultBlock* b) { return Block_Bytes(b, true); }

void Fill(ResultBlock* b)
{
    for (size_t i = 0; i < size_t(b->n_case) * b->case_stride; ++i) b->values[i] = 0.25 * double(i) - 3.0;
    for (size_t i = 0; i < size_t(b->n_point) * b->n_pdbl; ++i) b->point_values[i] = 1.5 + double(i);
    for (size_t i = 0; i < size_t(b->n_case) * b->n_point * b->n_int; ++i) b->point_flags[i] = int(i * 7 + 1);
    for (int c = 0; c < b->n_case; ++c) {
        b->case_number[c] = 100 + c;
        b->case_owner[c] = 3;
        b->case_object[c] = b;
    }
    Merge_Result_Block_Flags(b);
}

using testsupport::Resident_kB;

}  // namespace

TEST_F(SpillStore, SpilledBlocksHaveTheLayoutAndStartValuesOfOrdinaryOnes)
{
    struct Shape {
        int n_point, n_int, n_pdbl, n_comp, n_case;
    };
    for (const Shape& s : {Shape{4, 2, 1, 3, 2}, Shape{301, 1, 1, 47, 5}, Shape{7, 0, 0, 5, 1}, Shape{0, 1, 1, 47, 4},
                           Shape{5, 1, 1, 14, 0}}) {
        ResultBlock* plain = Create_Result_Block(1, 3, s.n_point, s.n_int, s.n_pdbl, s.n_comp, s.n_case);
        ResultBlock* spilled = Create_Spilled_Result_Block(1, 3, s.n_point, s.n_int, s.n_pdbl, s.n_comp, s.n_case);
        ASSERT_TRUE(plain && spilled);
        EXPECT_EQ(spilled->id, plain->id + 1);
        EXPECT_EQ(Bytes(spilled), Bytes(plain)) << s.n_point << " points";
        EXPECT_EQ(spilled->buffer != nullptr, plain->buffer != nullptr);
        EXPECT_EQ(Is_Spill_Region(spilled->buffer), spilled->buffer ? 1 : 0);
        if (!plain->buffer) continue;
        const auto* base = static_cast<const char*>(spilled->buffer);
        const auto* pbase = static_cast<const char*>(plain->buffer);
        EXPECT_EQ(reinterpret_cast<const char*>(spilled->values) - base,
                  reinterpret_cast<const char*>(plain->values) - pbase);
        EXPECT_EQ(reinterpret_cast<const char*>(spilled->case_object) - base,
                  reinterpret_cast<const char*>(plain->case_object) - pbase);
        EXPECT_EQ(spilled->case_stride, plain->case_stride);
    }
}

TEST_F(SpillStore, ReleasedPagesComeBackWithWhatWasWritten)
{
    ResultBlock* b = Create_Spilled_Result_Block(1, 3, 301, 1, 1, 47, 20);
    ASSERT_TRUE(b && Is_Spill_Region(b->buffer));
    Fill(b);
    const std::string before = Bytes(b);
    EXPECT_GE(Resident_kB(b->values), 1000);
    Release_Result_Block_Pages(b);
    EXPECT_EQ(Resident_kB(b->values), 0);
    EXPECT_EQ(Bytes(b), before);
    // Written again after the release, and let go again.
    b->values[12345] = 42.0;
    Release_Result_Block_Pages(b);
    EXPECT_EQ(b->values[12345], 42.0);
}

TEST_F(SpillStore, AFinishedBlockMovesUnchangedAndIsFreedWithItsRegion)
{
    ResultBlock* b = Create_Result_Block(1, 11, 301, 1, 1, 49, 1);
    ASSERT_TRUE(b);
    Fill(b);
    const std::string before = Bytes(b);
    const int regions = Spill_Region_Count();
    ASSERT_EQ(Spill_Result_Block(b), 1);
    EXPECT_TRUE(Is_Spill_Region(b->buffer));
    EXPECT_EQ(static_cast<void*>(b->point_values), b->buffer);
    EXPECT_EQ(Resident_kB(b->values), 0);
    EXPECT_EQ(Bytes(b), before);
    // A second move keeps the region.
    EXPECT_EQ(Spill_Result_Block(b), 1);
    EXPECT_EQ(Spill_Region_Count(), regions + 1);
    EXPECT_EQ(Delete_Result_Block(b), 1);
    EXPECT_EQ(Spill_Region_Count(), regions);

    // A block without buffer stays as it is; the clearing of the store
    // unmaps every region.
    ResultBlock* empty = Create_Result_Block(1, 11, 0, 1, 1, 49, 1);
    EXPECT_EQ(Spill_Result_Block(empty), 0);
    EXPECT_EQ(Spill_Result_Block(nullptr), 0);
    for (int k = 0; k < 3; ++k) Create_Spilled_Result_Block(1, 3, 10, 1, 1, 47, 2);
    EXPECT_EQ(Spill_Region_Count(), regions + 3);
    Clear_Result_Blocks();
    EXPECT_EQ(Spill_Region_Count(), regions);
}

TEST_F(SpillStore, WithoutATemporaryDirectoryBlocksTakeOrdinaryMemory)
{
    const char* was = getenv("TEMP");
    const std::string old = was ? was : "";
    setenv("TEMP", "/nonexistent/brel-spill", 1);
    ResultBlock* b = Create_Spilled_Result_Block(1, 3, 12, 1, 1, 47, 3);
    ResultBlock* c = Create_Result_Block(1, 11, 12, 1, 1, 49, 1);
    const int moved = Spill_Result_Block(c);
    if (was) setenv("TEMP", old.c_str(), 1);
    else unsetenv("TEMP");
    ASSERT_TRUE(b && b->buffer && c && c->buffer);
    EXPECT_FALSE(Is_Spill_Region(b->buffer));
    EXPECT_EQ(moved, 0);
    EXPECT_FALSE(Is_Spill_Region(c->buffer));
    Fill(b);
    Release_Result_Block_Pages(b);  // ordinary memory: nothing happens
    EXPECT_EQ(b->values[3], 0.25 * 3 - 3.0);
    // Pointers that are no region are left alone.
    int local = 5;
    EXPECT_EQ(Spill_Unmap(&local), 0);
    EXPECT_EQ(Spill_Unmap(nullptr), 0);
    Spill_Release_Pages(&local);
    EXPECT_EQ(local, 5);
    EXPECT_EQ(Spill_Map_Zeroed(0), nullptr);
}

TEST_F(SpillStore, PastTheMostRegionsBlocksTakeOrdinaryMemory)
{
    std::vector<void*> taken;
    for (void* p; (p = Spill_Map_Zeroed(64)) != nullptr && taken.size() < 20000;) taken.push_back(p);
    EXPECT_EQ(Spill_Region_Count(), 16384);
    ResultBlock* b = Create_Spilled_Result_Block(1, 3, 12, 1, 1, 47, 3);
    ASSERT_TRUE(b && b->buffer);
    EXPECT_FALSE(Is_Spill_Region(b->buffer));
    EXPECT_EQ(b->case_number[2], 3);
    for (void* p : taken) EXPECT_EQ(Spill_Unmap(p), 1);
    EXPECT_EQ(Spill_Region_Count(), regions_);
}
