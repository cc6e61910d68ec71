// The one check-run context: the result points and detail nodes of the run
// with their movable window, the detail and export protocol channels, the
// page counters of the result pages, the control and detail point records,
// the client hooks through which the member and support check runs add
// their own texts and values, and the run's driver (open, select a window,
// evaluate the check group, close).
#pragma once
#include "kalkextr/extr/appextr.h"
#include "kalkextr/extr/appextr_result.h"

#include <cstdio>

struct Nachweisgruppe;
struct Einwirkungsgruppe;

// ---- result points and nodes ------------------------------------------------
// Every per-item array exists as a base over all items of the file and as a
// window pointer = base + first; the accessors index the window.
struct ResultPointSet {
    int total;
    int first;
    int count;
    int* id_index;        // index of the item's number in ids, -1 when not found
    int* raw_id;          // points only: the number as stored, with its sign
    int* detail_id;       // -1: none
    int* detail_ordinal;
    int* export_id;
    int* export_ordinal;
    float* position;      // floats_per_item values per item
    void** client_data;   // a byte block per item, or null
    int n_ids;
    int* ids;             // distinct numbers, sorted ascending
    int* id_ordinals;     // for each, the order of its first appearance
    int n_detail;
    int n_export;
    int floats_per_item;
    // Bases over the whole file.
    int* int_block;       // the per-item integer arrays in one allocation
    int* id_index_base;
    int* raw_id_base;
    int* detail_id_base;
    int* detail_ordinal_base;
    int* export_id_base;
    int* export_ordinal_base;
    float* position_base;
    void** client_data_base;
};

// ---- protocol channels ------------------------------------------------------
struct ExportSection {
    int id;
    int part;
    int kind;
};

struct ProtocolChannel {
    // 1: off for this run; 2: no final output at the end of the run; 8: no
    // per-point entries in the group summary; detail only: 0x10 keep the
    // section file, 0x20 open it for appending.
    int flags;
    FILE* section_file;
    int open;
    FILE* side_file;
    FILE* current;
    const char* output_name;
    int* point_ids;
    int* point_numbers;
    int n_point_ids;
    int* node_ids;
    int* node_numbers;
    int n_node_ids;
    // Export channel only.
    int part;
    int protocol_mode;
    ExportSection* sections;
    int n_sections;
    int capacity;
};

// ---- page state ---------------------------------------------------------------
enum { EXTR_PAGE_T = 0, EXTR_PAGE_G, EXTR_PAGE_N, EXTR_PAGE_X, EXTR_PAGE_A, EXTR_PAGE_KINDS };

struct ExtrPageCounter {
    int current;
    int start;
    int first;    // configured first number
    int maximum;
};

// ---- control and detail point records ---------------------------------------
constexpr int POINT_RECORD_WORDS = 26;
struct PointRecord {
    int slot[25];   // 0 index in the file, 1..18 flags, 19 group kind, 20 number, 21 code,
                    // 22 fourth value, 23 position (float bits), 24 not set
    char* comment;  // slot 25, owned by the record list
};

// ---- client hooks -------------------------------------------------------------
// One entry of a column map: type and index (see the result views).
struct SourceRef {
    int type;
    int index;
};

struct ExtrChannelHooks {
    int (*side_flags)(int point);
    int (*node_check_begin)(int node, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index);
    int (*node_check_end)(int node, const ResultMatrixPair* pair, Nachweis* nachw, ExtrInfo* info);
    int (*node_row_group)(int node, int k, int sign, const double* row, Lastkollektivgruppe* lgrp,
                          ExtrInfoCell* cell);
    int (*node_row_extremisation)(int node, int k, int sign, const double* row, Extremierung* ex,
                                  ExtrInfoCell* cell);
    int (*node_row_collective)(int node, const double* values, Lastkollektiv* lk, ExtrInfoCell* cell);
    int (*node_after_header)(int node);
    int (*node_section)(int node);
    const char* (*extremisation_heading)(int a, int sign, Extremierung* ex);
    int (*point_group_summary)(int point, int flags, const double* row, ExtrInfo* info);
    int (*point_check_rows)(int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index,
                            int flags, int n1, const double* min1, const double* max1, int n2,
                            const double* min2, const double* max2, ExtrInfo* info2);
    int (*point_after_side_section)(int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user,
                                    int index);
    int (*point_check_begin)(int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index);
    int (*point_check_open)(int point, Nachweisdaten* nwdata, Nachweis* nachw, void* user, int index);
    int (*point_check_end)(int point, const ResultMatrixPair* pair, Nachweis* nachw, ExtrInfo* info);
    int (*point_after_heading)(int point);
    int (*point_section)(int point);
    // A check of the group that was not made, or not made whole, at the
    // point: its place in the point's section says so.
    int (*point_check_not_made)(int point, Nachweis* nachw, const char* reason);
};

struct ExtrClientHooks {
    int (*node_label)(char* buffer, int size, int node, int id, int number, const float* positions);
    int (*point_label)(char* buffer, int size, int point, int id, int member, const float* positions);
    int (*group_begin)(NachweisGruppeResult* summary);
    int (*group_end)(NachweisGruppeResult* summary);
    int (*node_column_map)(int level, int typ, int* count, const SourceRef** map);
    int (*point_column_map)(int level, int typ, int* count, const SourceRef** map);
    int (*export_point_header)(int point);
    ExtrChannelHooks export_hooks;
    ExtrChannelHooks detail_hooks;
    int (*detail_text_id)(Lastkollektiv* lk);
    int (*point_error)(int member, const float* positions, int code, int check, const char* name,
                       int object);
    int (*index_list_code)(int level, Nachweisdaten* nwdata);
    int (*check_filter)(Nachweis* nachw, void* user);
    int (*page_title)(void* object, int level, int* number, char* title, char* subtitle);
    int (*page_suppress)(void* object, int level, int zero);
    int (*point_section_data)(int point, void** section, void** thin_walled, void** extra);
    // A check of the group that the run could not make, or not make whole,
    // with the reason; called once per check before the points are told.
    int (*check_not_made)(Nachweis* nachw, const char* reason);
};
static_assert(sizeof(ExtrClientHooks) == 51 * sizeof(void*), "51 client hooks");

// ---- the run context ----------------------------------------------------------
struct ExtrRunContext {
    ResultPointSet points;
    ResultPointSet nodes;
    int floats_per_point;     // 1
    int point_position_dims;  // 1
    int floats_per_node;      // 5
    int node_position_dims;   // 2
    ProtocolChannel detail;
    ProtocolChannel export_;
    ExtrPageCounter pages[EXTR_PAGE_KINDS];
    int append;
    FILE* index_file;
    int index_has_extremisations, index_has_collectives, index_has_groups;
    NachweisResult* node_accumulator;
    FILE* detail_text_file;
    int summary_width;
    int output_flags;  // row-header flags of the result pages (6 at start)
    PointRecord* point_records;
    int n_point_records, point_record_capacity;
    PointRecord* node_records;
    int n_node_records, node_record_capacity;
    int point_output_wanted;
    int node_output_wanted;
    int windows;
    Nachweisgruppe* checks;     // the check group of the run (read back by the model reader)
    Einwirkungsgruppe* actions;
    ExtrClientHooks hooks;
    int (*export_point_object)(int point, void* object);
    int (*export_node_object)(int node, void* object);
};

// The one context.
ExtrRunContext* Extr_Run_Context();

// ---- run lifecycle -----------------------------------------------------------
void Free_Extr_Run_Data();
// Frees the sorted id lists of both channels (they outlive a run's data).
void Free_Extr_Channel_Lists();
int Begin_Extr_Run(int windows);
void Select_Extr_Point_Window(int first, int count);
void Select_Extr_Node_Window(int first, int count);
int Calc_NachweisGruppe_Result();
// A reason why the checks that `which` picks cannot be made (a
// cross-section they cannot have): while set, Calc_NachweisGruppe_Result
// makes none of them, tells the client and every detail point of each with
// the reason, as of a check that failed, and makes the others.  A null
// reason clears it.
void Block_Extr_Checks(const char* reason, int (*which)(const Nachweis* check));
int End_Extr_Run();
int End_Extr_Run_Detail();
// A stopped run: its side files are closed without being written out (the
// protocols of the program's exit then find nothing to write), and the
// context forgets the action set and check group it ran on.
void Abandon_Extr_Run();
// The model the run worked on is about to be freed.
void Forget_Extr_Run_Model();

// Writes the export file now (after both check runs of a design-check pass).
int Write_Check_Export();
int Set_Extr_Output_Flags(int flags);
int Get_Extr_Output_Flags();
int Set_Export_Protocol_Mode(int mode);
int Reserve_Export_Sections(int n);
int Record_Export_Section(int id, int part, int kind, int unique);
int Set_Extr_Counts_Default(int first_run);
void Set_Extr_Page_Numbers(const int* record, int levels);
void Get_Extr_Page_Maxima(int* record, int levels);

// ---- client hooks and default callbacks ----------------------------------------
void Reset_Extr_Callbacks();
int Extr_Check_Filter(Nachweis* nachw, void* user);

// ---- result points of the run -----------------------------------------------------
struct ResultPointSource {
    int member_capacity;
    int n_points;
    int floats_per_point;
    int point_position_dims;
    int n_detail_points;
    int n_export_points;
    int node_capacity;
    int n_nodes;
    int floats_per_node;
    int node_position_dims;
    int n_detail_nodes;
    int n_export_nodes;
    int (*point_item)(int i, int* number, unsigned char* flag, double* values, void* user);
    int (*detail_point_pair)(int i, int* id, int* index, void* user);
    int (*export_point_pair)(int i, int* id, int* index, void* user);
    int (*node_item)(int i, int* number, unsigned char* flag, double* values, void* user);
    int (*detail_node_pair)(int i, int* id, int* index, void* user);
    int (*export_node_pair)(int i, int* id, int* index, void* user);
    void* user;
};

int Read_Result_Point_File(FILE* file);
int Fill_Result_Points_From_Source(const ResultPointSource* source);
int Get_Point_Number(int i);
int Get_Node_Number(int i);
int Get_Point_Detail_Id(int i);
int Get_Point_Export_Id(int i);
int Get_Node_Detail_Id(int i);
int Get_Node_Export_Id(int i);
int Get_Point_Detail_Number(int i);
int Get_Node_Detail_Number(int i);
int Get_Point_Export_Number(int i);
int Get_Node_Export_Number(int i);
int Get_Point_Member(int i, int* member, const float** positions);
int Get_Node_Member(int i, int* number, const float** positions);
const float* Get_Point_Position_Data(int i);
// The first per position floats of window points 0 .. n-1 into out (n * per
// values), zeros for a point outside the window: Get_Point_Position_Data of
// every point in one go.
void Get_Point_Positions(int n, int per, double* out);
const float* Get_Node_Position_Data(int i);
void* Get_Point_User_Data(int i);
void* Get_Node_User_Data(int i);
int Get_Export_Point_Count();
int Get_Export_Node_Count();
int Get_Result_Point_Total();
// Frees both sets (positions, data blocks, id tables); the settings stay.
void Free_Result_Point_Sets();
// Indices in the whole file, -1 when none.  A filter is an array over the
// whole file (a set's detail_id_base or export_id_base): an item passes when
// its entry is >= 0 in one of the given filters; without any filter every
// point passes, while a node needs at least one.
int Find_Point_By_Member(int member, const float* positions, const int* first_filter,
                         const int* second_filter);
int Find_Node_By_Number(int number, const int* filter);
int Find_Node_By_Number_Either(int number, const int* first_filter, const int* second_filter);
