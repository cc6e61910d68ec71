// The action section "EINWIRK-2003" in which the action structure travels
// between the calculation's action set and the action editor, with its two
// companion blocks: the call arguments "EINWIRK-ARGS" and the editor's
// global state "EINWIRK-STATE".
#pragma once
#include "kalkextr/model/loadcase.h"

#include <cstdio>

inline constexpr int EINWIRK_VERSION = 7;
inline constexpr int IMPERFEKTION_EINWIRKUNG_ID = 9999999;

// Writes the section of the current action set; actions and load cases
// without an ID get the next free one on the way.  1 unless the stream failed.
int Write_EINWIRK_2003(FILE* file);
// Merges the section into the current action set (made when there is none).
// 1 on success; on failure the set is left as it was and 0 is answered.
int Read_EINWIRK_2003(FILE* file);

// Argument record of an action-editor call: option word, six words, three lists.
struct EinwirkArgs {
    int option;
    int words[6];
    int counts[3];
    int* lists[3];  // point into the record's own storage
};
// The stored default arguments (words -1, default lists).
const EinwirkArgs* Get_Default_Einwirk_Args();
int Write_Einwirk_Args(FILE* file, const EinwirkArgs* args);  // null: the defaults
EinwirkArgs* Read_Einwirk_Args(FILE* file);                    // free with Free_Einwirk_Args
void Free_Einwirk_Args(EinwirkArgs* args);

// Global state of the action editor.
struct EinwirkState {
    int view_type;
    int editor_flags;
    int wizard_value;
    int wizard_count;   // number of choices in the file; the first 20 are kept
    int wizard[20];
    int sheet[4];
    int vibration_option;
    int duration_option;
    char sheet_name[50];
    int lf_limit;
    char program[50];
};
int Write_Einwirk_State(FILE* file, const EinwirkState* state);
int Read_Einwirk_State(FILE* file, EinwirkState* state);  // 0 when a number is missing
