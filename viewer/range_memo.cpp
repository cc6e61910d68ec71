// The memo of value ranges while one result item's tables are written.
#include "viewer/range_memo.h"

#include <unordered_map>

#include "feview/real_print.h"

struct Value_Range_Memo::Impl {
    struct Key {
        const Geometric* part;
        int index, set;
        bool operator==(const Key& o) const { return part == o.part && index == o.index && set == o.set; }
    };
    struct Hash {
        size_t operator()(const Key& k) const
        {
            return std::hash<const void*>()(k.part) ^ (size_t(unsigned(k.index)) * 0x9E3779B97F4A7C15ull) ^
                   size_t(unsigned(k.set));
        }
    };
    struct Answer {
        Box1D range;
        ValueStatus status;
    };
    std::unordered_map<Key, Answer, Hash> answers;
};

namespace {
Value_Range_Memo::Impl* current = nullptr;
} // namespace

Value_Range_Memo::Value_Range_Memo() : impl_(new Impl), outer_(current) { current = impl_; }

Value_Range_Memo::~Value_Range_Memo()
{
    current = outer_;
    delete impl_;
}

Box1D Memo_Scalar_Range(const Geometric* part, ValueStatus& status, int index, int set)
{
    return Memo_Scalar_Range_By(part, status, index, set, nullptr, nullptr);
}

Box1D Memo_Scalar_Range_By(const Geometric* part, ValueStatus& status, int index, int set, Scalar_Range_Fn compute,
                           void* data)
{
    if (!part || Reference_Output())
        return part ? part->scalarRange(status, index, set) : Box1D();
    if (!current)
        return compute ? compute(data, status) : part->scalarRange(status, index, set);
    const Value_Range_Memo::Impl::Key key{part, index, set};
    auto found = current->answers.find(key);
    if (found == current->answers.end()) {
        ValueStatus s = status;
        const Box1D r = compute ? compute(data, s) : part->scalarRange(s, index, set);
        found = current->answers.emplace(key, Value_Range_Memo::Impl::Answer{r, s}).first;
    }
    status = found->second.status;
    return found->second.range;
}
