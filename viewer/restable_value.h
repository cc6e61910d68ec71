// The value function of the output run: the current result-table context
// (one result object of the result store with the value blocks of its beam
// points and support points) and Result_Table_Value, which every value
// request of the beam view ends in while result tables are written.  The
// walk over the result store that fills a context per printable case is the
// output list's (app/results/result_block_tables.h).
//
// Column ids: 2000 + n is component n of the beam-point block, 1000 + n
// component n of the support block, 100 the abscissa of a support point.
#pragma once

#include <cstdint>

#include "geometry/geometric.h"

struct ResultBlock;

struct ResultValueBlock {
    const int32_t* pointFlags = nullptr; // one per point at flagStride
    const double* positions = nullptr;   // abscissa (m) per point at positionStride
    const double* values = nullptr;      // valueStride per point
    const void* reserved = nullptr;
    const int32_t* componentMasks = nullptr; // per component, or null
    int32_t flagStride = 0;
    int32_t positionStride = 0;
    int32_t componentCount = 0;
    int32_t pointCount = 0;
    int32_t valueStride = 0;
    int32_t extra = 0;
};

struct ResultTableContext {
    int32_t kind = 0; // result kind of the store: 2, 5, 7, 11, 15, 21, 60
    int32_t caseIndex = 0;
    int32_t caseNumber = 0;
    int32_t blockId = 0;
    const char* title = nullptr;
    int32_t reserved = 0;
    ResultValueBlock blocks[2]; // 0 beam points, 1 support points
    // The member checks were plane ones: their tables hold the stresses of
    // the bottom and the top fibre, not the smallest and the largest.
    bool planeChecks = false;
    // The check of the case was not made, or not made whole: this line
    // (CP850) stands under the title, and only the parts whose values
    // were made (blocks with points) print their tables.
    const char* notMade = nullptr;
    // What the walk passes on (the output list's stream holder).
    void* output = nullptr;
    bool (*callback)(void* output, ResultTableContext* context) = nullptr;
};

// The BeamValueFunction of the output run: kind 0 beam point, 1 support.
float Result_Table_Value(int block, int point, ValueStatus* status, int column);

// The current context (null outside an output run); answers the previous.
ResultTableContext* Set_Result_Table_Context(ResultTableContext* context);
ResultTableContext* Result_Table_Context();

// Fills one value block from case q of a result block (null block: empty).
void Fill_Result_Value_Block(ResultValueBlock* out, const ResultBlock* block, int q);
