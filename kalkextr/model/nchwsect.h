// The check section "NACHWEISE-2003" in which the design checks travel
// between the calculation's check group and the check editor, with its two
// companion blocks: the call arguments "NACHWEISE-ARGS" and the editor's
// state "NACHWEISE-STATE".
#pragma once
#include "kalkextr/model/loadnchw.h"

#include <cstdio>

inline constexpr int NACHWEISE_VERSION = 5;

// Writes the current check group (1 unless the stream failed).
int Write_NACHWEISE_2003(FILE* file);
// Builds a new check group from the section against the current action set;
// on success it replaces the current group, on failure the current group
// stays and 0 is answered.
int Read_NACHWEISE_2003(FILE* file);

// The application's per-check hook, called with every check just read; bit
// 0 of its answer numbers the check's load collectives from 1.  Null: none.
using Nachweis_Reader_Hook = int (*)(Nachweis* check);
void Set_Nachweis_Reader_Hook(Nachweis_Reader_Hook hook);

// Conversion of a check's option values between the order of the check-type
// catalogue (the section) and option-number order (the check data); the
// check editor installs them.  Without them the values are carried in the
// order they stand.
using Nachweis_Options_Converter = int (*)(int typ, const int* in, int in_count, int* out, int out_count);
void Set_Nachweis_Option_Converters(Nachweis_Options_Converter to_numbers,
                                    Nachweis_Options_Converter to_positions);

// Argument record of a check-editor call.
struct NchwArgs {
    int flags;
    int numbers[8];  // 1-4: IDs of check, extremisation, load collective, group; 5-8 defaults
    int extra;
};
const NchwArgs* Get_Default_Nachweise_Args();
int Write_Nachweise_Args(FILE* file, const NchwArgs* args);  // null: the defaults
int Read_Nachweise_Args(FILE* file, NchwArgs* args);         // 0 (args unchanged) on a failed read

// Global state of the check editor.
struct NchwEditorState {
    int features;
    int limits[4];
    int value1;
    int defaults[5];
    int automatic;
    char catalogue[256];
    char factors[256];
    int value2;
    char help_key[256];
    int value3;
    char host[256];
};
int Write_Nachweise_State(FILE* file, const NchwEditorState* state);
int Read_Nachweise_State(FILE* file, NchwEditorState* state);  // 0 when a number is missing
