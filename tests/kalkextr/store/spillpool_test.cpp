// Spilled regions as ranges of one pooled file: many regions without a file
// each, ranges freed and handed out again with the right contents, a region
// written by a forked process seen by its parent, and no region when the
// file cannot grow; bytes written into a region through its file, seen at
// once through the mapping without its pages being touched.
#include "support/resident.h"
#include "kalkextr/store/appresult.h"
#include "kalkextr/extr/shortcuts.h"
#include "kalkextr/store/blockspill.h"
#include "kwxlib/workfile.h"

#include <gtest/gtest.h>
#include <dirent.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct SpillPool : ::testing::Test {
    void SetUp() override
    {
        Clear_Result_Blocks();
        regions_ = Spill_Region_Count();
    }
    void TearDown() override
    {
        for (void* p : taken_) Spill_Unmap(p);
        EXPECT_EQ(Spill_Region_Count(), regions_);
    }
    void* Zeroed(size_t bytes)
    {
        void* p = Spill_Map_Zeroed(bytes);
        if (p) taken_.push_back(p);
        return p;
    }
    void* Copy(const std::vector<unsigned char>& data)
    {
        void* p = Spill_Map_Copy(data.data(), data.size());
        if (p) taken_.push_back(p);
        return p;
    }
    void Unmap(void* p)
    {
        EXPECT_EQ(Spill_Unmap(p), 1);
        for (auto& q : taken_)
            if (q == p) q = nullptr;
    }
    int regions_ = 0;
    std::vector<void*> taken_;
};

size_t Page() { return size_t(sysconf(_SC_PAGESIZE)); }
size_t Rounded(size_t n) { return (n + Page() - 1) / Page() * Page(); }

std::vector<unsigned char> Pattern(size_t bytes, unsigned seed)
{
    std::vector<unsigned char> v(bytes);
    for (size_t i = 0; i < bytes; ++i) v[i] = static_cast<unsigned char>((i * 131u + seed * 7u) % 251u + 1u);
    return v;
}

bool All_Zero(const void* p, size_t bytes)
{
    const auto* c = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < bytes; ++i)
        if (c[i]) return false;
    return true;
}

int Open_Descriptors()
{
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d)) ++n;
        closedir(d);
    }
    return n;
}

using testsupport::Resident_kB;

}  // namespace

TEST_F(SpillPool, ManyRegionsShareOneFileAndKeepTheirContents)
{
    const int descriptors = Open_Descriptors();
    std::vector<void*> copies, zeroed;
    std::vector<std::vector<unsigned char>> data;
    for (unsigned k = 0; k < 1500; ++k) {
        data.push_back(Pattern(1 + (k * 977u) % 70000u, k));
        copies.push_back(Copy(data.back()));
        zeroed.push_back(Zeroed(1 + (k * 331u) % 9000u));
        ASSERT_TRUE(copies.back() && zeroed.back()) << k;
    }
    EXPECT_EQ(Spill_Region_Count(), regions_ + 3000);
    EXPECT_LE(Open_Descriptors(), descriptors + 1);
    // Page-aligned and apart from each other.
    for (size_t k = 0; k < copies.size(); ++k) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(copies[k]) % Page(), 0u);
        auto* z = static_cast<unsigned char*>(zeroed[k]);
        EXPECT_TRUE(All_Zero(z, 1 + (k * 331u) % 9000u));
        std::memset(z, 0xA5, 1 + (k * 331u) % 9000u);
    }
    for (size_t k = 0; k < copies.size(); ++k) {
        Spill_Release_Pages(copies[k]);
        Spill_Release_Pages(zeroed[k]);
    }
    for (size_t k = 0; k < copies.size(); ++k) {
        ASSERT_EQ(std::memcmp(copies[k], data[k].data(), data[k].size()), 0) << k;
        EXPECT_EQ(static_cast<unsigned char*>(zeroed[k])[(k * 331u) % 9000u], 0xA5) << k;
    }
}

TEST_F(SpillPool, FreedRangesComeBackZeroedOrWithTheNewContents)
{
    // Regions written full, some freed while others stay: whatever takes
    // their ranges must not see the former bytes.
    std::vector<void*> first;
    for (int k = 0; k < 40; ++k) {
        void* p = Zeroed(3 * Page() + 100);
        ASSERT_TRUE(p);
        std::memset(p, 0xFF, 3 * Page() + 100);
        first.push_back(p);
    }
    for (int k = 0; k < 40; k += 2) Unmap(first[k]);
    for (int k = 0; k < 20; ++k) {
        auto* z = static_cast<unsigned char*>(Zeroed(2 * Page() + 17));
        ASSERT_TRUE(z);
        EXPECT_TRUE(All_Zero(z, Rounded(2 * Page() + 17))) << k;
        const auto small = Pattern(Page() + 5, unsigned(k));
        auto* c = static_cast<unsigned char*>(Copy(small));
        ASSERT_TRUE(c);
        EXPECT_EQ(std::memcmp(c, small.data(), small.size()), 0);
        EXPECT_TRUE(All_Zero(c + small.size(), Rounded(small.size()) - small.size())) << k;
    }
    for (int k = 1; k < 40; k += 2) {
        const auto* c = static_cast<const unsigned char*>(first[k]);
        EXPECT_EQ(c[0], 0xFF);
        EXPECT_EQ(c[3 * Page() + 99], 0xFF);
    }
    // With every region gone, the file is handed out from its start again.
    for (void* p : taken_)
        if (p) Unmap(p);
    ASSERT_EQ(Spill_Region_Count(), regions_);
    for (int k = 0; k < 60; ++k) {
        void* z = Zeroed(3 * Page() + 100);
        ASSERT_TRUE(z);
        EXPECT_TRUE(All_Zero(z, Rounded(3 * Page() + 100))) << k;
    }
}

TEST_F(SpillPool, WhatAForkedProcessWritesIntoARegionTheParentReads)
{
    auto* p = static_cast<double*>(Zeroed(100000 * sizeof(double)));
    ASSERT_TRUE(p);
    p[5] = 1.5;
    Spill_Release_Pages(p);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int i = 0; i < 100000; ++i) p[i] += double(i);
        // What the copy frees or makes must not reach the parent's file.
        int ok = Spill_Unmap(p) == 1;
        auto* q = static_cast<double*>(Spill_Map_Zeroed(100000 * sizeof(double)));
        ok = ok && q && q[5] == 0.0;
        if (q) q[5] = -1.0;
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(p[5], 6.5);
    EXPECT_EQ(p[99999], 99999.0);
}

TEST_F(SpillPool, WhenTheFileCannotGrowThereIsNoRegion)
{
    ASSERT_TRUE(Zeroed(1000));
    struct rlimit was;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
    struct sigaction ignore = {}, before = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &before);
    struct rlimit small = was;
    small.rlim_cur = rlim_t(64) << 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    void* big = Spill_Map_Zeroed(size_t(1) << 30);
    ResultBlock* b = Create_Spilled_Result_Block(1, 3, 2000, 1, 1, 47, 100);
    setrlimit(RLIMIT_FSIZE, &was);
    sigaction(SIGXFSZ, &before, nullptr);
    EXPECT_EQ(big, nullptr);
    ASSERT_TRUE(b && b->buffer);
    EXPECT_FALSE(Is_Spill_Region(b->buffer));
    EXPECT_EQ(b->case_number[99], 100);
    EXPECT_EQ(Delete_Result_Block(b), 1);
    // With room again, regions are had again.
    auto* z = static_cast<unsigned char*>(Zeroed(size_t(80) << 20));
    ASSERT_TRUE(z);
    z[(size_t(80) << 20) - 1] = 1;
    EXPECT_EQ(Spill_Region_Count(), regions_ + 2);
}

TEST_F(SpillPool, ATemporaryDirectoryOnTheSameDiskKeepsThePool)
{
    ASSERT_TRUE(Zeroed(64));
    const char* was = getenv("TEMP");
    const std::string old = was ? was : "";
    char temp[KWX_MAX_PATH + 1];
    ASSERT_TRUE(Get_Temp_Directory(temp, sizeof temp));
    std::string name = std::string(temp) + "/brel-spillpool-XXXXXX";
    char* dir = mkdtemp(name.data());
    ASSERT_TRUE(dir);
    setenv("TEMP", dir, 1);
    const int descriptors = Open_Descriptors();
    void* p = Zeroed(64);
    const int after = Open_Descriptors();
    if (was) setenv("TEMP", old.c_str(), 1);
    else unsetenv("TEMP");
    rmdir(dir);
    ASSERT_TRUE(p);
    EXPECT_TRUE(Is_Spill_Region(p));
    EXPECT_LE(after, descriptors);
}

TEST_F(SpillPool, BytesWrittenThroughTheFileAreReadThroughTheMapping)
{
    const size_t bytes = 40 * Page() + 123;
    auto* p = static_cast<unsigned char*>(Zeroed(bytes));
    ASSERT_TRUE(p);
    // A page read (resident) before the write shows the new bytes as well.
    EXPECT_EQ(p[3 * Page() + 1], 0);
    Spill_Release_Pages(p);
    EXPECT_EQ(p[3 * Page() + 1], 0);
    const long resident = Resident_kB(p);
    const auto data = Pattern(30 * Page() + 77, 5);
    const size_t at = 2 * Page() + 9;  // across page bounds at both ends
    ASSERT_EQ(Spill_Write(p, at, data.data(), data.size()), 1);
    EXPECT_EQ(Resident_kB(p), resident);
    EXPECT_EQ(std::memcmp(p + at, data.data(), data.size()), 0);
    EXPECT_TRUE(All_Zero(p, at));
    EXPECT_TRUE(All_Zero(p + at + data.size(), Rounded(bytes) - at - data.size()));
    // Written over in part, and to the region's last byte.
    const unsigned char one = 0x5A;
    ASSERT_EQ(Spill_Write(p, at + 100, &one, 1), 1);
    EXPECT_EQ(p[at + 100], 0x5A);
    EXPECT_EQ(p[at + 99], data[99]);
    ASSERT_EQ(Spill_Write(p, Rounded(bytes) - 1, &one, 1), 1);
    EXPECT_EQ(p[Rounded(bytes) - 1], 0x5A);
    EXPECT_EQ(Spill_Write(p, 0, nullptr, 0), 1);

    // Past the region's end, a pointer that is no region, no data: nothing
    // is written.
    auto* q = static_cast<unsigned char*>(Zeroed(Page()));
    ASSERT_TRUE(q);
    const auto two = Pattern(2, 1);
    EXPECT_EQ(Spill_Write(p, Rounded(bytes) - 1, two.data(), 2), 0);
    EXPECT_EQ(Spill_Write(p, Rounded(bytes) + 1, two.data(), 1), 0);
    EXPECT_EQ(Spill_Write(p, size_t(-1), two.data(), 2), 0);
    EXPECT_EQ(Spill_Write(p, 5, nullptr, 2), 0);
    EXPECT_EQ(Spill_Write(p + 1, 0, two.data(), 2), 0);
    unsigned char local[4] = {};
    EXPECT_EQ(Spill_Write(local, 0, two.data(), 2), 0);
    EXPECT_EQ(local[0], 0);
    EXPECT_EQ(p[Rounded(bytes) - 1], 0x5A);
    EXPECT_TRUE(All_Zero(q, Page()));

    // A forked process writes into its parent's region through the file.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto mine = Pattern(Page(), 9);
        _exit(Spill_Write(p, 7, mine.data(), mine.size()) == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto mine = Pattern(Page(), 9);
    EXPECT_EQ(std::memcmp(p + 7, mine.data(), mine.size()), 0);
    EXPECT_EQ(p[at + Page() + 7], data[Page() + 7]);
}

TEST_F(SpillPool, ARegionWithAFileOfItsOwnIsWrittenThroughItsMapping)
{
    Set_Check_Run_Shortcuts(0);
    auto* p = static_cast<unsigned char*>(Zeroed(3 * Page()));
    Set_Check_Run_Shortcuts(1);
    ASSERT_TRUE(p);
    ASSERT_TRUE(Is_Spill_Region(p));
    const auto data = Pattern(100, 2);
    EXPECT_EQ(Spill_Write(p, 10, data.data(), data.size()), 0);
    EXPECT_TRUE(All_Zero(p, 3 * Page()));
}

// Under a limit on the address space the pool reserves as its regions come
// rather than the limit up front: with 320 MB of regions under a limit of
// 1 GiB above what the process maps, 512 MB more can still be had, and
// every region keeps what was written into it.  The pool must be the
// process's first, so the case runs in a fresh copy of the test program.
TEST(SpillPoolDeathTest, UnderAnAddressSpaceLimitTheRestOfTheProcessKeepsItsRoom)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto spill_under_a_limit = [] {
        size_t pages = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%zu", &pages) != 1) pages = 0;
            std::fclose(f);
        }
        struct rlimit limit;
        if (pages == 0 || getrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
        limit.rlim_cur = rlim_t(pages * Page() + (size_t(1) << 30));
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
        const size_t bytes = size_t(40) << 20;
        std::vector<unsigned char*> regions;
        for (int k = 0; k < 8; ++k) {
            auto* p = static_cast<unsigned char*>(Spill_Map_Zeroed(bytes));
            if (!p || !Is_Spill_Region(p)) _exit(3);
            p[0] = p[bytes - 1] = static_cast<unsigned char>(k + 1);
            regions.push_back(p);
        }
        void* more = std::malloc(size_t(512) << 20);
        if (!more) _exit(4);
        std::free(more);
        for (int k = 0; k < 8; ++k)
            if (regions[k][0] != k + 1 || regions[k][bytes - 1] != k + 1 || Spill_Unmap(regions[k]) != 1) _exit(5);
        _exit(0);
    };
    EXPECT_EXIT(spill_under_a_limit(), ::testing::ExitedWithCode(0), "");
}
