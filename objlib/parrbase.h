// PArrBase: the library's sequence, a growable array of element pointers kept
// as a ring.
//
// Elements are added and removed at both ends without moving the others, and
// in the middle by moving the shorter side.  Element i lies in slot
// (start + i) mod capacity.  Growth is by at least 17 slots and about 10 % for
// large arrays.  Live cursor handles follow every insertion and removal.
#pragma once

#include <vector>

#include "objlib/cltnbase.h"

struct PArrCursor : CursorRec {
    class PArrBase* array;
    int index; // the position before element index; count is the end
};

class PArrBase : public SeqCltnBase {
    OBJLIB_CLASS_RECORD()
public:
    explicit PArrBase(const ElementOps* ops = nullptr);
    PArrBase(const PArrBase& other);
    PArrBase(std::istream& in, const ElementOps* ops = nullptr);
    PArrBase(std::streambuf& in, const ElementOps* ops = nullptr);
    PArrBase& operator=(const PArrBase& other);
    ~PArrBase() override;

    Thing* newInstance() const override;
    Thing* clone() const override;
    TextFactory textFactory() const override;
    BinaryFactory binaryFactory() const override;
    void storeText(std::ostream& out) const override;
    void readFromText(std::istream& in) override;
    void storeBinary(std::streambuf& out) const override;
    void readFromBinary(std::streambuf& in) override;

    CursorRec* newCursor() override;
    void deleteCursor(CursorRec* cur) override;
    void copyCursor(CursorRec* to, const CursorRec* from) override;
    void cursorReset(CursorRec* cur) override;
    void cursorToEnd(CursorRec* cur) override;
    bool cursorAtStart(CursorRec* cur) override;
    bool cursorAtEnd(CursorRec* cur) override;
    void* cursorNext(CursorRec* cur) override;
    void* cursorPrev(CursorRec* cur) override;
    void* cursorCurrent(CursorRec* cur) override;
    void* cursorPeekPrev(CursorRec* cur) override;
    void* cursorRemoveNext(CursorRec* cur) override;
    void* cursorRemovePrev(CursorRec* cur) override;
    void* cursorFindNext(CursorRec* cur, const void* key) override;
    void* cursorFindPrev(CursorRec* cur, const void* key) override;
    void* cursorDoWhileForward(CursorRec* cur, ElementFn fn, void* data) override;
    void* cursorDoWhileBackward(CursorRec* cur, ElementFn fn, void* data) override;
    void* cursorDetectForward(CursorRec* cur, ElementFn pred, void* data) override;
    void* cursorDetectBackward(CursorRec* cur, ElementFn pred, void* data) override;
    int count() const override { return count_; }
    int capacity() const override { return capacity_; }
    void* add(void* element) override;
    void* remove(const void* key) override;
    void clear() override;
    void* find(const void* key) override;
    void* detect(ElementFn pred, void* data) override;
    void* doForward(ElementFn fn, void* data) override;
    bool doWhile(ElementFn fn, void* data) override;
    bool resize(int n) override;
    bool isEmpty() const override { return count_ == 0; }

    void* first() override;
    void* last() override;
    void* removeFirst() override;
    void* removeLast() override;
    void sort() override;

    void* cursorInsert(CursorRec* cur, void* element) override;
    void* cursorInsertBefore(CursorRec* cur, void* element) override;
    void* cursorReplaceNext(CursorRec* cur, void* element) override;
    void* cursorReplacePrev(CursorRec* cur, void* element) override;
    bool cursorSetPosition(CursorRec* cur, int p) override;
    int cursorPosition(CursorRec* cur) override;
    void* addFirst(void* element) override;
    void* addLast(void* element) override;
    void* insertAt(int p, void* element) override;
    void* removeAt(int p) override;
    void* replaceEqual(const void* key, void* element) override;
    void* replaceFirst(void* element) override;
    void* replaceLast(void* element) override;
    void* replaceAt(int p, void* element) override;
    void* at(int p) override;
    int indexOf(const void* key) override;
    bool swap(int p, int q) override;
    bool move(int from, int to) override;

    using Compare = int (*)(void* a, void* b);
    void sort(Compare compare);
    // Binary search with compare(element, key) over an array sorted by it; the
    // position found or the insertion point goes to *index when not null.
    void* bsearch(const void* key, Compare compare, int* index);
    void* addOrdered(void* element);
    void* removeOrdered(const void* key);

    // Slot of element 0 in the ring (for tests of the layout).
    int start() const { return start_; }

    // Stream readers that answer null, the array destroyed, on a failed read.
    static PArrBase* newFromTextStream(std::istream& in);
    static PArrBase* newFromBinaryStream(std::streambuf& in);

private:
    int slotOf(int i) const { return i < capacity_ - start_ ? start_ + i : i - (capacity_ - start_); }
    void*& elem(int i) { return items[slotOf(i)]; }
    bool wrapped() const { return start_ + count_ > capacity_; }
    bool growIfFull();
    void* insertElement(int p, void* e);
    void* removeElement(int p);
    void* replaceElement(int p, void* e);
    void releaseContent();
    void copyFrom(const PArrBase& other);
    void readTextBody(std::istream& in);
    void readBinaryBody(std::streambuf& in);
    void destroyAll(std::vector<void*>& read);
    bool take(std::vector<void*>& read, long cap);
    // Binary search over positions lo .. hi-1 with a three-way test.
    template <class Test> bool rangeSearch(int lo, int hi, Test t, int* pos);

    void** items = nullptr;
    int count_ = 0;
    int capacity_ = 0;
    int start_ = 0;
};
