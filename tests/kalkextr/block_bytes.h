// Every byte of a result block's areas, in the order the store lays them
// out, for comparing two blocks or one block before and after a move.  The
// case objects are pointers and are taken only when asked for.
#pragma once

#include <string>

#include "kalkextr/store/appresult.h"

inline std::string Block_Bytes(const ResultBlock* b, bool with_case_objects)
{
    std::string s;
    auto put = [&](const void* p, size_t n) {
        if (p && n) s.append(static_cast<const char*>(p), n);
    };
    const size_t cases = size_t(b->n_case), points = size_t(b->n_point);
    put(b->point_values, points * size_t(b->n_pdbl) * sizeof(double));
    put(b->values, cases * points * size_t(b->n_comp) * sizeof(double));
    put(b->point_flags, cases * points * size_t(b->n_int) * sizeof(int));
    put(b->case_flags, cases * size_t(b->n_int) * sizeof(int));
    put(b->case_number, cases * sizeof(int));
    put(b->case_owner, cases * sizeof(int));
    if (with_case_objects) put(b->case_object, cases * sizeof(void*));
    return s;
}
