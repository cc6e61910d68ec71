// loadcase_index.h - the load cases of an action set by number, for readers
// that look up many numbers in a set they do not change.
#pragma once

#include "kalkextr/model/loadcase.h"

#include <utility>
#include <vector>

class Lastfall_Number_Index {
public:
    // Indexes the set as it is now; the set must stay unchanged while the
    // index is used.
    explicit Lastfall_Number_Index(const Einwirkungsgruppe* set);
    // The load case Find_Lastfall(set, number) gives, null when none.
    Lastfall* find(int number) const;

private:
    std::vector<std::pair<int, Lastfall*>> by_number_;  // sorted; the first found of each number
};
