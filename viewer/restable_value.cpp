// The current result-table context and its value function.
#include "viewer/restable_value.h"

#include <cstdio>

#include "kalkextr/store/appresult.h"

namespace {
ResultTableContext* current = nullptr;
} // namespace

ResultTableContext* Set_Result_Table_Context(ResultTableContext* context)
{
    ResultTableContext* old = current;
    current = context;
    return old;
}

ResultTableContext* Result_Table_Context() { return current; }

float Result_Table_Value(int b, int i, ValueStatus* status, int column)
{
    ValueStatus dummy;
    ValueStatus& s = status ? *status : dummy;
    s = VALUE_NONE;
    if (!current || b < 0 || b > 1 || i < 0)
        return 0;
    const ResultValueBlock& v = current->blocks[b];
    if (i >= v.pointCount)
        return 0;
    const int k = column - (b == 0 ? 2000 : 1000);
    if (k >= 0 && k < v.componentCount) {
        if (!v.values)
            return 0;
        if (v.componentMasks && v.componentMasks[k] != -1
            && (!v.pointFlags || (v.componentMasks[k] & v.pointFlags[size_t(i) * size_t(v.flagStride)]) == 0))
            return 0;
        s = VALUE_DEFINED;
        return float(v.values[size_t(i) * size_t(v.valueStride) + size_t(k)]);
    }
    if (column == 100 && v.positions) {
        s = VALUE_DEFINED;
        return float(v.positions[size_t(i) * size_t(v.positionStride)]);
    }
    return 0;
}

void Fill_Result_Value_Block(ResultValueBlock* out, const ResultBlock* block, int q)
{
    *out = ResultValueBlock();
    if (!block || q < 0 || q >= block->n_case)
        return;
    out->pointFlags = block->point_flags ? block->point_flags + size_t(q) * size_t(block->n_point) * size_t(block->n_int)
                                         : nullptr;
    out->flagStride = block->n_int;
    out->positions = block->n_pdbl > 0 ? block->point_values : nullptr;
    out->positionStride = block->n_pdbl;
    out->values = block->values ? block->values + size_t(q) * size_t(block->case_stride) : nullptr;
    out->valueStride = block->row_stride;
    out->componentCount = block->n_comp;
    out->pointCount = block->n_point;
}
