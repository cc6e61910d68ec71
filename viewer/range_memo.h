// range_memo.h - the value ranges of view parts worked out once while the
// values cannot change.  The result tables of one result item ask the same
// beam group for the range of the same quantity many times: for each curve
// of a diagram (whether it has values, its range, its caption's minimum and
// maximum) and for each column of a table (whether it has values).  Each
// asking walks every point of the beam.  While a Value_Range_Memo lives,
// Memo_Scalar_Range answers a range it was asked before from the first
// answer; without one it asks the part each time.
#pragma once

#include "geometry/geometric.h"

class Value_Range_Memo {
public:
    // A memo of its own (an outer one is set aside until this one ends).
    Value_Range_Memo();
    ~Value_Range_Memo();
    Value_Range_Memo(const Value_Range_Memo&) = delete;
    Value_Range_Memo& operator=(const Value_Range_Memo&) = delete;

    struct Impl;

private:
    Impl* impl_;
    Impl* outer_;
};

// part->scalarRange(status, index, set), from the memo when there is one.
Box1D Memo_Scalar_Range(const Geometric* part, ValueStatus& status, int index, int set);
// The same, with the range worked out by compute(data, status) in place of
// the part where the memo does not know it yet; compute must answer exactly
// what part->scalarRange(status, index, set) answers.  The reference output
// asks the part.
using Scalar_Range_Fn = Box1D (*)(void* data, ValueStatus& status);
Box1D Memo_Scalar_Range_By(const Geometric* part, ValueStatus& status, int index, int set, Scalar_Range_Fn compute,
                           void* data);
