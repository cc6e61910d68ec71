// result_items.h - the result-item table: one entry per result object and
// case of the result store, with its short label, its member-point and
// support-node blocks, the descriptor table of its result kind and its
// panel group; handed to the result list after every calculation.
#pragma once

struct ResultBlock;
struct ResultTableItem;

// Rebuilds the table from the result store and hands it to the result list;
// answers the list-content flag word (240 without entries, else 248).
int Init_ResultItem_Table();
// The visitor of the result store that adds a block's cases; answers 1.
int Add_ResultTable_Items(ResultBlock* block, void* user);
// The entries in use.
int ResultItem_Count();
ResultTableItem* ResultItem_At(int index);
