// Stored counts and capacities of the collections: a few bytes that claim a
// huge table or ring are refused or read small, never sized from the claim.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "objlib/hashbase.h"
#include "objlib/objstream.h"
#include "objlib/parrbase.h"
#include "probe.h"

namespace {

std::string binaryHead(std::initializer_list<long> values)
{
    BinaryTransfer transfer;
    std::stringbuf sb;
    std::vector<long> v(values);
    writeBinLongArray(sb, v.data(), int(v.size()));
    return sb.str();
}

TEST(StoredSizes, HashTableClaimsAreCheckedBeforeAnyAllocation)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        // capacity x 1.5 does not fit an int
        {"capacity beyond every table", binaryHead({1, 17, 0x7FFFFFFF}) + "EO" + std::string(15, 'E')},
        {"capacity 2^31 - 1", binaryHead({0, 0x0FFFFFF1, 0x7FFFFFFF})},
        // the largest slot count allowed, with none of its state bytes there
        {"slot states missing", binaryHead({0, 0x0FFFFFFD, 10})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::stringbuf in(c.bytes);
        HashBase* h = newFromBinary<HashBase>(in);
        EXPECT_EQ(h, nullptr);
        delete h;
    }
    // A text table claiming the largest capacity starts small and holds
    // what was stored.
    std::istringstream text("2 134217727\n1\n2\n");
    HashBase* h = newFromText<HashBase>(text);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->count(), 2);
    EXPECT_LE(h->capacity(), 1024);
    delete h;
}

TEST(StoredSizes, RingArraysAllocateForWhatWasRead)
{
    // 13 bytes claiming 2^29 - 1 slots.
    std::string bytes = binaryHead({0, 0x1FFFFFFF}) + "x";
    std::stringbuf in(bytes);
    PArrBase* a = newFromBinary<PArrBase>(in);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->count(), 0);
    EXPECT_LE(a->capacity(), 1024);
    delete a;

    // Elements claimed but not there: the read fails and frees what it read.
    std::stringbuf shortIn(binaryHead({3, 0x1FFFFFFF}));
    unsigned v = 7;
    writeBinUInt(shortIn, &v);
    EXPECT_EQ(newFromBinary<PArrBase>(shortIn), nullptr);

    std::istringstream text("2 536870911\n4\n5\n");
    PArrBase* t = newFromText<PArrBase>(text);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->count(), 2);
    EXPECT_EQ(val(t->at(1)), 5u);
    EXPECT_LE(t->capacity(), 1024);
    t->add(el(6));   // the ring still grows from the capacity kept
    EXPECT_EQ(t->count(), 3);
    delete t;
}

} // namespace
