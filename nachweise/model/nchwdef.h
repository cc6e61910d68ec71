// nchwdef.h - the check-type catalogue ("nachweis.def" or the name the
// application sets): the check types with their option lists, the colour
// chapter and the type tree of the new-check dialog, read once per design
// code from the component's private data path; and the conversion of a
// check's option values between catalogue positions and option numbers.
#pragma once

#include <cstdio>

constexpr int NCHW_TYPE_OPTIONS = 20;   // slots per type
constexpr int NCHW_TYPE_OPTIONS_MAX = 19;  // options stored per type
constexpr int NCHW_TYPE_COLORS = 33;

struct NchwTypOption {
    int number;
    int kind;        // 1 check box (L), 2 radio button (A), 3 text line (T), 0 other
    int group;       // radio button group
    int value;       // radio value or text style
    int def;         // default
    int controlling; // option this one depends on, 0 none
    int second;      // second dependency value, kept only
    int x;           // x offset in pixels
    int gap;         // extra space above
    char label[64];
};

struct NchwTyp {
    char name[51];
    char description[71];
    char short_name[30];
    int id;
    int material_mask;
    int extr_mask;
    int lkom_mask;
    int option_count;
    int check_kind;
    int factor_limit_state;
    int sls_combinations;
    int factor_combination;
    int combination_rule;
    int factor_rule;
    int calc_mode;
    int color[3];
    int sub_count;
    int sub_kind[3];
    int sub_mode[3];
    char sub_text[3][40];
    int panel_height;
    int panel_width;
    double char_factor;
    NchwTypOption options[NCHW_TYPE_OPTIONS];
    int complete;  // 1 when the record was read up to its characteristic factor
    NchwTyp* prev;
    NchwTyp* next;
};

struct NchwTypTreeNode {
    int type_id;
    int expanded;
    int font;
    int text_color;
    int symbol_color;
    int back_color;
    int sel_back_color;
    char name[52];
    NchwTypTreeNode* next;
    NchwTypTreeNode* child;
    NchwTypTreeNode* parent;
};

int Read_NachweisDef();
void Set_NachweisDef_Name(const char* name);
const char* Get_NachweisDef_Name();
void Free_NachweisTypen();
int Read_NachweisDef_Structure(FILE* file);

NchwTyp* Find_NchwTyp(int id);
NchwTyp* First_NchwTyp();
int Count_NchwTypen();
int NachweisDef_Loaded();
NchwTypTreeNode* Get_NchwTyp_Tree();
int NchwTyp_Tree_Present();
const int* Get_NchwTyp_Colors();

// Slot of the option values that holds the option at position i: a radio
// button's value lies at the position of its group's first option.
int NchwTyp_Value_Position(const NchwTyp* typ, int i);
// Default option values of a new check of the type (20 values by position).
void NchwTyp_Default_Values(const NchwTyp* typ, int values[NCHW_TYPE_OPTIONS]);

int Nachweis_Options_to_Numbers(int typ, const int* in, int in_count, int* out, int out_count);
int Nachweis_Options_to_Positions(int typ, const int* in, int in_count, int* out, int out_count);
