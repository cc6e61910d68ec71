// Block pool, string helpers and the binary file table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <vector>

#include "objlib/binfile.h"
#include "objlib/blockpool.h"
#include "objlib/objstream.h"
#include "objlib/strhelp.h"
#include "support/scratch.h"

TEST(BlockPool, SizesAreRoundedToWholeWords)
{
    const int w = int(sizeof(void*));
    BlockPool p;
    p.init(0, 0);
    EXPECT_EQ(p.recordSize, w);
    EXPECT_EQ(p.recordsPerBlock, 1);
    EXPECT_EQ(p.blockBytes, 2 * w);
    p.init(5, 30);
    EXPECT_EQ(p.recordSize, w);
    p.init(w + 1, 30);
    EXPECT_EQ(p.recordSize, 2 * w);
    EXPECT_EQ(p.blockBytes, 30 * 2 * w + w);
}

TEST(BlockPool, FreshBlockHandsOutRecordsFromTheLast)
{
    BlockPool p;
    p.init(16, 30);
    std::vector<char*> got;
    for (int i = 0; i < 30; ++i)
        got.push_back(static_cast<char*>(p.allocate()));
    for (int i = 1; i < 30; ++i)
        EXPECT_EQ(got[i], got[i - 1] - 16);
    void* firstBlock = p.blocks;
    char* next = static_cast<char*>(p.allocate()); // the 31st: a second block
    EXPECT_NE(p.blocks, firstBlock);
    EXPECT_EQ(p.inUse, 31);
    p.release(got[5]);
    EXPECT_EQ(p.allocate(), got[5]); // a released record comes back first
    for (char* r : got)
        p.release(r);
    EXPECT_NE(p.blocks, nullptr);
    p.release(next);
    EXPECT_EQ(p.inUse, 0);
    EXPECT_EQ(p.blocks, nullptr); // the last record back frees every block
    EXPECT_EQ(p.freeList, nullptr);
}

TEST(BlockPool, RegistrySharesPoolsBySize)
{
    BlockPoolHandle a(24, 10), b(20, 40), c(48, 10);
    EXPECT_EQ(a.pool(), b.pool());
    EXPECT_EQ(a.pool()->recordsPerBlock, 40);
    EXPECT_NE(a.pool(), c.pool());
}

TEST(StringHelpers, SharedEmptyString)
{
    EXPECT_EQ(dupStr(nullptr), sharedEmptyString);
    EXPECT_EQ(dupStr(sharedEmptyString), sharedEmptyString);
    freeStr(sharedEmptyString);
    freeStr(nullptr);
    char* e = dupStr("");
    EXPECT_NE(e, sharedEmptyString);
    freeStr(e);
    EXPECT_EQ(dupStrOrNull(nullptr), nullptr);
    char* c = dupStr("Text");
    EXPECT_STREQ(c, "Text");
    freeStr(c);
}

TEST(StringHelpers, BinaryStrings)
{
    std::stringbuf sb;
    {
        BinaryTransfer t;
        writeStrBin(sb, nullptr);
        writeStrBin(sb, "");
        writeStrBin(sb, "abc");
        EXPECT_EQ(sb.str(), std::string("\0\0\0\0\0\0\0\0\3\0\0\0abc", 15));
        EXPECT_EQ(readStrBin(sb), sharedEmptyString);
        EXPECT_EQ(readStrBinOrNull(sb), nullptr);
        char* s = readStrBin(sb);
        EXPECT_STREQ(s, "abc");
        freeStr(s);
    }
    BinaryTransfer t;
    std::stringbuf cut(std::string("\5\0\0\0abc", 7));
    EXPECT_EQ(readStrBin(cut), sharedEmptyString);
    EXPECT_FALSE(binaryOk());
}

TEST(StringHelpers, NumberLines)
{
    struct Case {
        const char* text;
        int result;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"1.5 2 x 4\n", 1, {1.5, 2, 0, 0}},
        {"1.5abc 3\n", 1, {1.5, 3, 0, 0}},
        {"7 8 9 10 11\n", 1, {7, 8, 9, 10}},
        {"1 2", 0, {0, 0, 0, 0}}, // last line without a line end
        {"", 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::istringstream in(c.text);
        double v[4] = {9, 9, 9, 9};
        EXPECT_EQ(readDoubleLine(in, v, 4), c.result);
        EXPECT_EQ(std::vector<double>(v, v + 4), c.values);
    }
    std::istringstream hex("0x10 010 5\n");
    int iv[3];
    EXPECT_EQ(readIntLine(hex, iv, 3), 1);
    EXPECT_EQ(iv[0], 16);
    EXPECT_EQ(iv[1], 8);
    EXPECT_EQ(iv[2], 5);

    std::istringstream words("1 2 word");
    int e[5] = {9, 9, 9, 9, 9};
    EXPECT_EQ(extractInts(words, e, 5), 2);
    EXPECT_EQ(std::vector<int>(e, e + 5), (std::vector<int>{1, 2, 0, 0, 0}));
    std::istringstream atEnd("1 2");
    int f[2];
    EXPECT_EQ(extractInts(atEnd, f, 2), 1);
    EXPECT_EQ(f[1], 0);
    EXPECT_EQ(extractInts(atEnd, nullptr, 2), 0);
}

TEST(BinaryFileTable, SlotsAndChunkedReads)
{
    char tmpl[] = "/tmp/objlib_binfile_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    std::string dir = tmpl;
    EXPECT_EQ(binFileOpen((dir + "/x").c_str(), 3), -1);
    EXPECT_EQ(binFileClose(25), -1);
    EXPECT_EQ(binFileClose(-1), -1);

    std::string data(20000, 'q');
    int w = binFileCreate((dir + "/data").c_str());
    ASSERT_GE(w, 0);
    EXPECT_EQ(binFileWrite(w, data.data(), long(data.size())), 20000);
    EXPECT_EQ(binFileSeek(w, 0, 2), 20000);
    EXPECT_EQ(binFileSeek(w, 0, 7), -1);
    EXPECT_EQ(binFileClose(w), 0);

    int r = binFileOpen((dir + "/data").c_str(), 0);
    ASSERT_GE(r, 0);
    std::vector<char> buf(40000);
    EXPECT_EQ(binFileRead(r, buf.data(), 40000), 20000);
    EXPECT_EQ(binFileRead(r, buf.data(), 0), 0);
    EXPECT_EQ(binFileClose(r), 0);
    EXPECT_EQ(binFileRead(r, buf.data(), 10), -1); // a free slot

    std::vector<int> open;
    for (int i = 0; i < 20; ++i) {
        int s = binFileOpen((dir + "/data").c_str(), 0);
        ASSERT_GE(s, 0);
        open.push_back(s);
    }
    EXPECT_EQ(binFileOpen((dir + "/data").c_str(), 0), -1);
    binFileClose(open[7]);
    EXPECT_EQ(binFileOpen((dir + "/data").c_str(), 0), open[7]);
    for (int s : open)
        binFileClose(s);
    std::filesystem::remove_all(dir);
}

namespace {
std::string g_prefix;
char* Test_Workfile_Name(char* buffer, const char* name, std::size_t size)
{
    const std::string full = g_prefix + (name ? name : "");
    if (full.size() + 1 > size) return nullptr;
    std::memcpy(buffer, full.c_str(), full.size() + 1);
    return buffer;
}
} // namespace

TEST(StringHelpers, WorkFileStreamsOpenPrefixAndName)
{
    testsupport::ScratchDir dir("openwork");
    g_prefix = dir.file("B0007");
    dir.write("B0007-.TXT", "3 4\n");
    Set_Workfile_Name_Function(Test_Workfile_Name);
    std::ifstream in;
    in.setstate(std::ios::eofbit);
    EXPECT_TRUE(openWorkIfstream(in, "-.TXT", std::ios::in).good());  // success clears the state
    int v[2] = {0, 0};
    EXPECT_EQ(readIntLine(in, v, 2), 1);
    EXPECT_EQ(v[1], 4);
    std::ifstream missing;
    EXPECT_TRUE(openWorkIfstream(missing, "-.NONE", std::ios::in).fail());
    // A name past the 260 characters of a component path leaves the stream as it was.
    std::ifstream longer;
    EXPECT_TRUE(openWorkIfstream(longer, std::string(300, 'x').c_str(), std::ios::in).good());
    EXPECT_FALSE(longer.is_open());
    Set_Workfile_Name_Function(nullptr);
    std::ifstream none;
    EXPECT_FALSE(openWorkIfstream(none, "-.TXT", std::ios::in).is_open());
}
