// Result store: the global list of result blocks that holds every block of
// calculated values (analysis results, load collectives, extremisations,
// checks, groups), the views onto their value planes, detached block lists,
// and the labels that name the model object behind a result.
#pragma once
#include "kalkextr/combine/resultmatrix.h"

#include <cstddef>

struct ResultBlock {
    int id;            // unique, from a counter that is never reset
    int object_kind;   // 1 member result points, 2 support nodes
    int result_kind;   // what the cases are (see Canonical_Result_Kind)
    void* buffer;      // the one allocation holding every area below
    int* point_flags;      // n_case * n_point * n_int
    double* point_values;  // n_point * n_pdbl
    double* values;        // n_case * n_point * n_comp
    int* case_number;      // n_case, 1..n_case on creation
    int* case_owner;       // n_case
    int* case_flags;       // n_case * n_int
    void** case_object;    // n_case
    int n_int;
    int n_pdbl;
    int n_comp;
    int n_case;
    int n_point;
    int row_stride;   // = n_comp
    int case_stride;  // = n_comp * n_point
    ResultBlock* prev;
    ResultBlock* next;
    int unset_values;  // 1: made with its values left unset, its memory reused
};

// A list of blocks held outside the global list.
struct ResultBlockList {
    ResultBlock* first;
    ResultBlock* last;
};

using ResultBlockCallback = int (*)(ResultBlock* block, void* user);

// Global list.
ResultBlock* Create_Result_Block(int object_kind, int result_kind, int n_point, int n_int,
                                 int n_pdbl, int n_comp, int n_case);
// The same block with its buffer in spilled storage (kalkextr/store/
// blockspill.h), in ordinary memory when none can be had: a block of many
// cases that is filled and read a case at a time.
ResultBlock* Create_Spilled_Result_Block(int object_kind, int result_kind, int n_point, int n_int, int n_pdbl,
                                         int n_comp, int n_case);
// The same block in ordinary memory with its value planes left as they are
// (every other area zeroed and the case numbers set): for a caller that
// writes every value before the block is used.  Its memory may be that of
// a block spilled before, so that a run of blocks made and spilled one
// after the other takes no fresh memory each.
ResultBlock* Create_Result_Block_Values_Unset(int object_kind, int result_kind, int n_point, int n_int,
                                              int n_pdbl, int n_comp, int n_case);
// Moves a block's buffer into spilled storage, its contents unchanged, and
// lets its pages go; 1 when the buffer is spilled storage now.
int Spill_Result_Block(ResultBlock* block);
// Lets the resident pages of a spilled block go (the next read brings them
// back); nothing for a block in ordinary memory.
void Release_Result_Block_Pages(const ResultBlock* block);
ResultBlock* Find_Result_Block(int object_kind, int result_kind);
int Delete_Result_Block(ResultBlock* block);
void Clear_Result_Blocks();
int Get_Result_Block_Count();
int Get_Result_Block_Case_Total();
int Iterate_Result_Blocks(ResultBlockCallback callback, void* user);
int Merge_Result_Block_Flags(ResultBlock* block);
ResultBlock* First_Result_Block();

// Views onto a block's planes; 0 and a zeroed view when out of range.
int Result_Block_Case_Matrix(const ResultBlock* block, int icase, ResultMatrix* out);
int Result_Block_Case_Pair(const ResultBlock* block, int icase, ResultMatrixPair* out);
int Result_Block_Point_Matrix(const ResultBlock* block, int icase, int point, ResultMatrix* out);
int Result_Block_Point_Pair(const ResultBlock* block, int icase, int point, ResultMatrixPair* out);

// Detached lists.
int Save_Result_Block_List(ResultBlockList* list);
int Restore_Result_Block_List(ResultBlockList* list);
int Remove_Block_From_List(ResultBlockList* list, ResultBlock* block);
int Free_Block_List(ResultBlockList* list);
int Splice_Block_List_After(ResultBlockList* list, ResultBlockList* other, ResultBlock* block);
int Splice_Block_List_Before(ResultBlockList* list, ResultBlockList* other, ResultBlock* block);
int Iterate_Block_List(ResultBlockList* list, ResultBlockCallback callback, void* user);
ResultBlockList Extract_Block_List(ResultBlockList* list, ResultBlockCallback callback, void* user);

// Labels of result objects.  `object` is the model object of a case: a load
// case, extremisation, load collective, check, load-collective group or action.
int Canonical_Result_Kind(int kind);
int Format_Result_Long_Name(char* buffer, int length, int flags, int kind, const void* object);
int Format_Result_Short_Name(char* buffer, int length, int kind, const void* object);
