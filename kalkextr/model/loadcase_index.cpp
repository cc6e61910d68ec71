// loadcase_index.cpp - the load cases of an action set by number.
#include "kalkextr/model/loadcase_index.h"

#include <algorithm>

Lastfall_Number_Index::Lastfall_Number_Index(const Einwirkungsgruppe* set)
{
    // Collected in the order Find_Lastfall searches (action by action, each
    // action's load cases in list order); a stable sort keeps the first of
    // each number in front, and only that one is kept.
    for (int a = 0; a < Count_Einwirkungen(set); ++a) {
        const Einwirkung* e = Get_Einwirkung(set, a);
        for (int i = 0; i < Count_Einwirkung_Lastfaelle(e); ++i)
            if (Lastfall* l = Get_Einwirkung_Lastfall(e, i)) by_number_.emplace_back(l->header.number, l);
    }
    std::stable_sort(by_number_.begin(), by_number_.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    by_number_.erase(std::unique(by_number_.begin(), by_number_.end(),
                                 [](const auto& x, const auto& y) { return x.first == y.first; }),
                     by_number_.end());
}

Lastfall* Lastfall_Number_Index::find(int number) const
{
    auto it = std::lower_bound(by_number_.begin(), by_number_.end(), number,
                               [](const auto& x, int n) { return x.first < n; });
    return it != by_number_.end() && it->first == number ? it->second : nullptr;
}
