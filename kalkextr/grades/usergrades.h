// The table of user-defined material records that the steel-grade and the
// aluminium-alloy modules each keep: records found by code (a user code has
// bit 0x8000, the number in its low 15 bits), with the last hit remembered,
// grown 10 slots at a time through the environment library's allocator.
// The record type has an int `id`; the module gives the function that frees
// a record's own texts.
#pragma once

#include <cstring>

#include "kwxlib/kwxmem.h"

template <class Record>
class UserGradeTable {
public:
    using FreeTexts = void (*)(Record&);
    explicit UserGradeTable(FreeTexts freeTexts) : freeTexts_(freeTexts) {}

    static int UserId(int code) { return (code & 0x7FFF) | 0x8000; }

    // Position of the record with that code, -1 when there is none.
    int find(int code)
    {
        if (count_ == 0) return -1;
        int id = UserId(code);
        if (last_ >= 0 && last_ < count_ && rows_[last_].id == id) return last_;
        for (int i = 0; i < count_; ++i) {
            if (rows_[i].id == id) {
                last_ = i;
                return i;
            }
        }
        return -1;
    }

    // The record to fill for that code: the existing one with its texts freed,
    // or a new one at the end; null when the table cannot grow.
    Record* slotFor(int code)
    {
        int slot = find(code);
        if (slot >= 0) {
            freeTexts_(rows_[slot]);
            return &rows_[slot];
        }
        if (count_ >= capacity_) {
            void* p = KWXRealloc(__FILE__, __LINE__, "user grade", rows_,
                                 sizeof(Record) * static_cast<size_t>(count_ + 10));
            if (p == nullptr) return nullptr;
            rows_ = static_cast<Record*>(p);
            capacity_ = count_ + 10;
        }
        return &rows_[count_++];
    }

    // 1 when the record was there and is removed.
    int remove(int code)
    {
        int i = find(code);
        if (i < 0) return 0;
        freeTexts_(rows_[i]);
        std::memmove(&rows_[i], &rows_[i + 1], sizeof(Record) * static_cast<size_t>(count_ - i - 1));
        --count_;
        last_ = -1;
        return 1;
    }

    void clear()
    {
        for (int i = 0; i < count_; ++i) freeTexts_(rows_[i]);
        count_ = 0;
        last_ = -1;
    }

    int count() const { return count_; }
    // The record at a position (0 <= position < count()).
    Record* at(int position) { return &rows_[position]; }

private:
    Record* rows_ = nullptr;
    int count_ = 0;
    int capacity_ = 0;
    int last_ = -1;
    FreeTexts freeTexts_;
};
