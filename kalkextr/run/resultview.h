// Result views of a check run: a window onto the load-case results of a
// result block (or of a binary result file) for the points of the current
// check window, the fetch of one load case's values, the gathering of values
// through a column map, one-case blocks built from matrices, the model
// objects behind result cases and the walk of the load cases by action.
#pragma once
#include "kalkextr/store/appresult.h"
#include "kalkextr/run/extrrun.h"

#include <cstdio>

struct Lastfall;
struct Nachweisgruppe;

struct ResultView {
    FILE* file;
    double* values;
    int* case_numbers;
    int* case_kinds;
    int sel_components;
    int sel_cases;
    int sel_points;
    int sel_row_stride;
    int sel_case_stride;
    int sel_first;
    int sel_extent;
    long data_offset;
    int n_comp;
    int n_case;
    int reserved;
    int n_point;
    int row_stride;
    int case_stride;
    int extent;
    int n_codes;
    int owns_values;  // a file-backed window buffer
};

struct ResultFileTemplate {
    const char* mode;
    int n_extra_codes;
    const int* extra_codes;
};

// ---- block views --------------------------------------------------------------
int Init_Result_View(const ResultBlock* block, int reserved, ResultView* view);
int Select_Result_View_Window(int components, int first, int count, ResultView* view);
void Clear_Result_View(ResultView* view);
int Get_Lastfall_Result_Matrix(int lastfall, int index, const ResultView* view, int rows, int columns,
                               ResultMatrix* out);
int Get_Lastfall_Result_Row(int lastfall, int index, int point, const ResultView* view, int rows,
                            int columns, ResultMatrix* out);
int Report_Lastfall_Result_Error(int lastfall);

// ---- file-backed views ------------------------------------------------------------
int Open_Result_View_File(const char* name, const ResultFileTemplate* tmpl, ResultView* view);
int Open_Result_View_File_Default(const char* name, ResultView* view);
int Alloc_Result_View_Window(int components, int first, int count, ResultView* view);
int Load_Result_View_Window(int components, int first, int count, ResultView* view,
                            int (*callback)(int icase, int point, double* row));
void Free_Result_View_Window(ResultView* view);
void Close_Result_View_File(ResultView* view);

// ---- values by column map ----------------------------------------------------------
double Clean_Extr_Value(double v);
int Get_Extr_Source_Values(double* out, const SourceRef* map, int n, const double* first,
                           const double* second);
int Get_Extr_Source_Values_Ex(double* out, const SourceRef* map, int n, int step1, const double* min1,
                              int step1b, const double* max1, int step2, const double* min2, int step2b,
                              const double* max2);
ResultBlock* Create_Result_Block_From_Rows(int object_kind, int result_kind, int n_point, int n_int,
                                           const int* point_flags, int n_pdbl, const double* point_values,
                                           const ResultMatrix* first, const ResultMatrix* second,
                                           const SourceRef* map, int n_comp, int case_number,
                                           int case_owner, void* case_object);
// The same block, built in memory reused from one such block to the next
// and then moved into spilled storage with no page resident: for a block
// read again only when it is shown.  In ordinary memory when no region can
// be had.
ResultBlock* Create_Spilled_Result_Block_From_Rows(int object_kind, int result_kind, int n_point, int n_int,
                                                   const int* point_flags, int n_pdbl, const double* point_values,
                                                   const ResultMatrix* first, const ResultMatrix* second,
                                                   const SourceRef* map, int n_comp, int case_number,
                                                   int case_owner, void* case_object);
ResultBlock* Create_Result_Block_From_Pairs(int object_kind, int result_kind, int n_point, int n_int,
                                            const int* point_flags, int n_pdbl, const double* point_values,
                                            const ResultMatrixPair* first, const ResultMatrixPair* second,
                                            const SourceRef* map, int n_comp, int case_number,
                                            int case_owner, void* case_object);

// ---- other operations ----------------------------------------------------------------
int Report_Point_Check_Error(int type, int check, int point, int code, const char* name, int object);
int Encode_Gruppen_Lastkollektiv(int group, int collective);
int Decode_Gruppen_Lastkollektiv(int code, int* group, int* collective);
int Resolve_Result_Case_Objects(Nachweisgruppe* group);
int Resolve_Block_Case_Objects(Nachweisgruppe* group, ResultBlock* block);
using Lastfall_Fetch_Fn = int (*)(int code, int index, int point, int zero, ResultMatrix* out);
int Group_Lastfaelle_By_Einwirkung(FILE* file, int point, const ResultView* view,
                                   int (*write)(FILE* file, void* user, int point, Lastfall* lf,
                                                const ResultMatrix* values),
                                   Lastfall_Fetch_Fn fetch, void* user);
int Print_Einwirkungen_Table(FILE* file, int point, const ResultView* view, int (*begin)(FILE* file, void* user),
                             int (*row)(FILE* file, void* user, int number, const char* name,
                                        const ResultMatrix* values),
                             Lastfall_Fetch_Fn fetch, void* user);
Lastfall* Find_Run_Lastfall(int number);
const char* Lastfall_Action_Label(int number);
int Check_Has_Several_Items(int mode, int kind, const Nachweis* check);
int Fill_Record_100_130_20(void* record, const int* words, int n_words, const int* ints, int n_ints,
                           const char* text, int text_length);
int Fill_Record_10_230_40(void* record, const int* words, int n_words, const int* ints, int n_ints,
                          const char* text, int text_length);
