// GArray: a counted array {count, items} of fixed size that only resize
// changes, used for the cell stores of the grids and the viewer's menus and
// lists.  A bad index is reported through indexError (error 0x2002 with the
// array's class text) and never touches the entries; storage that cannot be
// had goes through noMemory (count 0, error 0x2003).
#pragma once

#include <algorithm>
#include <cstdlib>
#include <new>

#include "objlib/toolerr.h"

template <class T> class GArray {
public:
    explicit GArray(const char* classText, int n = 0, T value = T()) : text(classText) { assignFill(n, value); }
    GArray(const GArray& other) : text(other.text) { copyFrom(other); }
    GArray& operator=(const GArray& other)
    {
        if (this != &other) {
            release();
            text = other.text;
            copyFrom(other);
        }
        return *this;
    }
    ~GArray() { release(); }

    int count() const { return count_; }
    T& at(int i)
    {
        if (i < 0 || i >= count_) {
            indexError();
            static T dummy;
            dummy = T();
            return dummy;
        }
        return items[i];
    }
    const T& at(int i) const { return const_cast<GArray*>(this)->at(i); }

    // Keeps the first entries; new ones take value.  The same count keeps
    // the storage as it is.
    void resize(int n, T value = T())
    {
        if (n == count_ && items)
            return;
        if (n <= 0) {
            release();
            return;
        }
        T* fresh = new (std::nothrow) T[size_t(n)];
        if (!fresh) {
            release();
            noMemory();
            return;
        }
        int keep = std::min(n, count_);
        std::copy(items, items + keep, fresh);
        std::fill(fresh + keep, fresh + n, value);
        release();
        items = fresh;
        count_ = n;
    }

    // Sorts the first min(n, count) entries with the C library's qsort;
    // compare gets pointers to two entries and user.  The pair is held per
    // element type for the time of the sort, so sorts must not nest.
    // Answers n.
    int sort(int n, int (*compare)(const T* a, const T* b, void* user), void* user)
    {
        if (compare && n > 1) {
            const int k = std::min(n, count_);
            SortState saved = sortState();
            sortState() = SortState{compare, user};
            if (k > 1)
                std::qsort(items, size_t(k), sizeof(T), &qsortCompare);
            sortState() = saved;
        }
        return n;
    }

    // The array's two error hooks.
    void indexError() const { toolError(0x2002, 3, text, "Unzulaessiger Index"); }
    void noMemory()
    {
        if (!items)
            count_ = 0;
        toolError(0x2003, 3);
    }

    T* data() { return items; }
    const T* data() const { return items; }
    const char* classText() const { return text; }

private:
    struct SortState {
        int (*compare)(const T*, const T*, void*) = nullptr;
        void* user = nullptr;
    };
    static SortState& sortState()
    {
        static SortState state;
        return state;
    }
    static int qsortCompare(const void* a, const void* b)
    {
        const SortState& s = sortState();
        return s.compare(static_cast<const T*>(a), static_cast<const T*>(b), s.user);
    }

    void assignFill(int n, T value)
    {
        if (n > 0)
            resize(n, value);
    }
    void copyFrom(const GArray& other)
    {
        if (other.count_ <= 0)
            return;
        items = new (std::nothrow) T[size_t(other.count_)];
        if (!items) {
            noMemory();
            return;
        }
        std::copy(other.items, other.items + other.count_, items);
        count_ = other.count_;
    }
    void release()
    {
        delete[] items;
        items = nullptr;
        count_ = 0;
    }

    const char* text;
    int count_ = 0;
    T* items = nullptr;
};
