// PArrBase in the object streams: the text and binary bodies and their
// readers, which check the stored count against the stored capacity.
#include <algorithm>
#include <istream>
#include <new>
#include <ostream>
#include <vector>

#include "objlib/objstream.h"
#include "objlib/parrbase.h"

namespace {
constexpr long kMaxSlots = 0x1FFFFFFF;
// A stored capacity is kept up to this, or twice the elements read; a
// larger one is not allocated from a few bytes of input.
constexpr long kKeptSpareCapacity = 1024;
}

// Destroys elements read before the stream failed, last first.
void PArrBase::destroyAll(std::vector<void*>& read)
{
    for (size_t j = read.size(); j-- > 0;)
        destroy(read[j]);
    read.clear();
}

// Makes the elements read the array's content, in a ring of the stored
// capacity where that is plausible for their number.
bool PArrBase::take(std::vector<void*>& read, long cap)
{
    const long n = long(read.size());
    const long kept = std::min(cap, std::max(2 * n, kKeptSpareCapacity));
    void** a = new (std::nothrow) void*[size_t(kept)];
    if (!a) {
        destroyAll(read);
        return false;
    }
    std::copy(read.begin(), read.end(), a);
    items = a;
    count_ = int(n);
    capacity_ = int(kept);
    start_ = 0;
    return true;
}

void PArrBase::storeText(std::ostream& out) const
{
    out << count_ << ' ' << capacity_ << '\n';
    auto* self = const_cast<PArrBase*>(this);
    for (int i = 0; i < count_; ++i)
        ops->storeElementText(self->elem(i), out);
}

void PArrBase::storeBinary(std::streambuf& out) const
{
    BinaryTransfer transfer;
    long head[2] = {count_, capacity_};
    writeBinLongArray(out, head, 2);
    auto* self = const_cast<PArrBase*>(this);
    for (int i = 0; i < count_; ++i)
        ops->storeElementBinary(self->elem(i), out);
}

void PArrBase::readTextBody(std::istream& in)
{
    int n = 0, cap = 0;
    in >> n >> cap;
    if (!in.good()) {
        in.setstate(std::ios::badbit);
        return;
    }
    if (cap <= 0 && n == 0)
        return;
    if (n < 0 || n > cap || cap > kMaxSlots) {
        in.setstate(std::ios::badbit);
        return;
    }
    std::vector<void*> read;
    for (int i = 0; i < n; ++i) {
        void* e = ops->readElementText(in);
        if (!e) {
            destroyAll(read);
            in.setstate(std::ios::badbit);
            return;
        }
        read.push_back(e);
    }
    if (!take(read, cap))
        in.setstate(std::ios::badbit);
}

void PArrBase::readBinaryBody(std::streambuf& in)
{
    long head[2] = {0, 0};
    readBinLongArray(in, head, 2);
    if (!binaryOk())
        return;
    long n = head[0], cap = head[1];
    if (cap <= 0 && n == 0)
        return;
    if (n < 0 || n > cap || cap > kMaxSlots) {
        clearBinaryOk();
        return;
    }
    std::vector<void*> read;
    for (long i = 0; i < n; ++i) {
        void* e = ops->readElementBinary(in);
        if (!e) {
            destroyAll(read);
            clearBinaryOk();
            return;
        }
        read.push_back(e);
    }
    if (!take(read, cap))
        clearBinaryOk();
}

void PArrBase::readFromText(std::istream& in)
{
    detachCursorHandles();
    releaseContent();
    ops = &defaultElementOps;
    readTextBody(in);
}

void PArrBase::readFromBinary(std::streambuf& in)
{
    BinaryTransfer transfer;
    detachCursorHandles();
    releaseContent();
    ops = &defaultElementOps;
    readBinaryBody(in);
}

PArrBase* PArrBase::newFromTextStream(std::istream& in) { return newFromText<PArrBase>(in); }
PArrBase* PArrBase::newFromBinaryStream(std::streambuf& in) { return newFromBinary<PArrBase>(in); }
