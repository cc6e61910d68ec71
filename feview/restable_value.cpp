// The current result-table context, its value function and the walk over
// the result store.
#include "feview/restable_value.h"

#include <cstdio>

#include "kalkextr/appresult.h"

namespace {
ResultTableContext* current = nullptr;

bool displayableKind(int kind)
{
    switch (kind) {
    case 2: case 5: case 7: case 11: case 15: case 21: case 60:
        return true;
    default:
        return false;
    }
}

struct Walk {
    ResultTableContext* context;
    bool ok;
};

struct SupportSearch {
    int resultKind;
    ResultBlock* found;
};

int supportOfKind(ResultBlock* block, void* user)
{
    auto* s = static_cast<SupportSearch*>(user);
    if (!s->found && block->object_kind == 2 && block->result_kind == s->resultKind)
        s->found = block;
    return 1;
}

ResultBlock* supportBlock(int resultKind)
{
    SupportSearch s{resultKind, nullptr};
    Iterate_Result_Blocks(supportOfKind, &s);
    return s.found;
}

int walkBlock(ResultBlock* block, void* user)
{
    auto* w = static_cast<Walk*>(user);
    if (block->object_kind != 1 || !displayableKind(block->result_kind))
        return 1;
    ResultBlock* support = supportBlock(block->result_kind);
    for (int q = 0; q < block->n_case; ++q) {
        const void* object = block->case_object ? block->case_object[q] : nullptr;
        if (!object)
            continue;
        ResultTableContext c = *w->context;
        char title[300];
        c.kind = block->result_kind;
        c.caseIndex = q;
        c.caseNumber = block->case_number ? block->case_number[q] : q + 1;
        c.blockId = block->id;
        c.title = Format_Result_Long_Name(title, sizeof title, 0x30, block->result_kind, object) > 0 ? title : nullptr;
        Fill_Result_Value_Block(&c.blocks[0], block, q);
        Fill_Result_Value_Block(&c.blocks[1], support && q < support->n_case ? support : nullptr, q);
        if (c.callback && !c.callback(c.output, &c)) {
            w->ok = false;
            return 0;
        }
    }
    return 1;
}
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

int For_Each_Result_Item(ResultTableContext* context)
{
    if (!context)
        return 0;
    Walk w{context, true};
    Iterate_Result_Blocks(walkBlock, &w);
    return w.ok ? 1 : 0;
}
