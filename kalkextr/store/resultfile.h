// Work files and result blocks of a check run: the binary result-point file
// that the member and support check runs read, the result blocks built from
// point and case sources, and the counting, numbering and walking of the
// load collectives of a check group.
#pragma once
#include "kalkextr/store/appresult.h"
#include "kalkextr/model/loadnchw.h"

// Request of Write_Result_File.
struct Result_File_Desc {
    int data_blocks;       // > 0: every point carries a data block
    int id_count;          // distinct point ids
    int point_count;
    int values_per_point;
    int first_count;       // pairs of the first list
    int second_count;      // pairs of the second list
    // Fills {id, values_per_point doubles} of a point.
    int (*point)(int index, int* id, double* values, void* user);
    // Fills the length in bytes and a pointer to the bytes of a point's block.
    int (*data_block)(int index, int* length, const void** bytes, void* user);
    int (*first_pair)(int index, int pair[2], void* user);
    int (*second_pair)(int index, int pair[2], void* user);
    void* user;
};

// Writes the file into the component's work file `name` (through a
// temporary file renamed over the old one); 1 on success.
int Write_Result_File(const char* name, const Result_File_Desc* desc);

struct Result_Point_Source {
    int id_count;
    int point_count;
    int values_per_point;
    int list_count;
    int (*point)(int index, int* id, double* values, void* user);
    void* user;
};

struct Result_Case_Source {
    int case_count;
    int point_count;
    int component_count;
    int (*case_id)(int index, void* user);
    int (*case_flag)(int index, void* user);
    const double* (*values)(int icase, int point, void* user);
    void* user;
};

struct Result_Case_Feed {
    int case_count;
    const double* (*values)(int source_case, int point, void* user);
    void* user;
};

ResultBlock* Create_Result_Block_Points(int object_kind, int result_kind, const Result_Point_Source* points,
                                        const Result_Case_Source* cases);
ResultBlock* Create_Result_Block_from_Source(int object_kind, int result_kind, const Result_Point_Source* points,
                                             const Result_Case_Source* cases);
int Fill_Result_Block_Case(ResultBlock* block, int slot, int case_id, int case_flag, const Result_Case_Feed* feed,
                           int source_case);

// Check-type filter of the collective walks: non-zero accepts the type.
using Nachweis_Typ_Filter = int (*)(int typ);

int Count_Nachweisgruppe_Lastkollektive(const Nachweisgruppe* group, Nachweis_Typ_Filter filter);
int Index_of_Nachweisgruppe_Lastkollektiv(const Nachweisgruppe* group, Nachweis_Typ_Filter filter,
                                          const Lastkollektiv* lk);

// One family of the collective walk; the per-collective callback answers
// non-zero to go on.
struct Lkom_Walk_Family {
    int size;
    int values_per_point;
    int (*callback)(Lastkollektiv* lk, void* user);
    void* user;
};
struct Lkom_Walk {
    int family_count;
    Lkom_Walk_Family* families;
};
// Calls the callback of the first family for every load collective in
// counting order; 1 after a complete walk.  File names are not used.
int Walk_Nachweisgruppe_Lastkollektive(const char* const* file_names, const Lkom_Walk* walk,
                                       const Nachweisgruppe* group, Nachweis_Typ_Filter filter);
