// result_item.h - the records through which a calculated result reaches the
// result window: one result-table item per result object and case, with its
// member-point and support-node blocks, the descriptor table of its result
// kind and the panel group that draws it; and the long display name of an
// item.  The table is built by the result diagrams, the result list reads it.
#pragma once

struct ResultBlock;
struct ResultComponentDesc;
struct ViewPanelSet;

constexpr int RESULT_ITEM_KIND = 4;      // kind word of every result-table item
constexpr int RESULT_LABEL_SIZE = 20;    // label buffer of an item

struct ResultItemValues {
    ResultBlock* blocks[2];              // member-point block (slot 0), support-node block (slot 1)
    int case_index;
    int desc_count;
    const ResultComponentDesc* table;
    void* object;                        // load case, action, extremisation, collective, group, check
};

struct ResultTableItem {
    int kind;                            // RESULT_ITEM_KIND
    int number;                          // case index in the item's blocks
    char* label;                         // RESULT_LABEL_SIZE bytes
    ResultItemValues* values;
    const ViewPanelSet* group;
};

// Name flags.
constexpr int NAME_CHECK_NUMBER = 0x01;
constexpr int NAME_CHECK_NAME = 0x02;
constexpr int NAME_OBJECT_NUMBER = 0x10;
constexpr int NAME_OBJECT_NAME = 0x20;

// The long name of an item's result: check part and object part joined by
// ": ", cut to length - 1; 1 when a name was written, else 0 (the buffer is
// then empty).
int Get_Result_Item_Name(char* buffer, int length, int flags, const ResultItemValues* values);
