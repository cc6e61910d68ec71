// result_block_tables.h - the walk over the result store that hands the
// result tables of the output list one request per printable case: every
// case of a member result block of a printable kind (load cases, action
// extremisations, load collectives, extremisations, load-collective groups,
// check totals, the check-group summary), with its title, the member values,
// the support values of the same case and the columns to print.  Which
// columns print follows the global option word (warping torsion, Wagner
// effect) and the check flags the member check wrote into the points.
#pragma once

#include "viewer/restable_value.h"

struct ResultBlock;

// One column of a block: enabled for the points whose flags meet pointMask
// (-1 every point), while the option word has a bit outside optionMask.
struct ResultColumnRule {
    int pointMask;
    int optionMask;
};

// The column table of a result kind and its length; null for kinds that
// are not printed.
const ResultColumnRule* Result_Column_Table(int resultKind, int* count);

// Walks every result block with Print_Block_Result_Tables; 0 for a null
// context, else the walk's result.
int For_Each_Result_Item(ResultTableContext* context);
// The block visitor: hands the context one request per printable case of
// a member block; always 1.
int Print_Block_Result_Tables(ResultBlock* block, void* context);
// Visitor of the nested walk: a support block with the request's case
// object at its case index fills the support part and stops the walk.
int Match_Support_Block_Case(ResultBlock* block, void* request);

// The result list of the output list: the beam view's tables of every
// printable case ("_ERG.JOX" for a null name); 0 when nothing was written.
int Write_Result_Block_Tables(const char* fileName);
