// nchwmodel.h - the check editor's own model of the design checks: a doubly
// linked list of checks, each with its lists of extremisation rules, load
// collectives and load-collective generation rules; creation, release and
// the few queries the editor, the section code and the generator use.
//
// Records are allocated with the C allocator; a creator that runs out of
// memory shows "Speicherallokierungsfehler" and returns null.  Names are
// code page 850, blank-padded to their field width and NUL-terminated.
#pragma once

struct NchwTyp;  // nchwdef.h

constexpr int NCHW_NAME_LEN = 50;       // checks and check types
constexpr int NCHW_SUBNAME_LEN = 30;    // rules, collectives, generation rules
constexpr int NCHW_OPTION_SLOTS = 20;
constexpr int NCHW_MAX_SUBENTRIES = 3;

// Row of an extremisation rule.
struct NchwExtrRow {
    int id;            // action number (basis 0) or load-case number
    double psi_dom;    // leading action
    double psi_sub;    // accompanying action
    double gamma_sup;  // unfavourable
    double gamma_inf;  // favourable
};

// Row of a load collective.
struct NchwLkomRow {
    int lastfall;   // load-case number; negated imperfection number in generated ones
    int kind;       // carried unchanged
    double psi;
    double gamma;
    double factor;  // psi * gamma
};

// Row of a generation rule: kind 1 action, 2 load case, 3 imperfection.
struct NchwLkomRuleRow {
    int kind;
    int number;
    int value;     // lead flag or effect mode
    int grouping;  // 0 none, 1 to 9
};

// User-defined factor row of a generation rule (and of the generator's tables).
struct NchwFactorRow {
    int number;
    int enabled;
    double psi_dom;
    double psi_sub;
    double gamma_sup;
    double gamma_inf;
};

struct NchwNachweis;

struct NchwExtremierung {
    char name[NCHW_SUBNAME_LEN + 1];
    int number;
    int row_count;
    int factor_mode;  // 1 standard, 2 user-defined
    int auto_kind;    // 0 user; 1, 2, 4, 8 automatic rules
    int param[10];
    NchwNachweis* check;
    NchwExtrRow* rows;
    void* tree_item;
    NchwExtremierung* prev;
    NchwExtremierung* next;
};

struct NchwLastkollektiv {
    char name[NCHW_SUBNAME_LEN + 1];
    int number;
    int row_count;
    int param[10];
    NchwNachweis* check;
    NchwLkomRow* rows;
    void* tree_item;
    NchwLastkollektiv* prev;
    NchwLastkollektiv* next;
};

// Indices of the three factor tables of a generation rule (the working words
// and references of the record).
enum { NCHW_FAC_LF = 0, NCHW_FAC_EW = 1, NCHW_FAC_IP = 2 };

struct NchwLkomRule {
    char name[NCHW_SUBNAME_LEN + 1];
    int number;
    int generated;   // count generated when last stored; -n means more than n
    int row_count;
    int work[3];     // factor-row counts: load cases, actions, imperfections
    int option[2];   // factor definition; design situation or factor basis
    int param[8];    // parameters 1 to 8
    NchwLkomRuleRow* rows;
    NchwFactorRow* factors[3];
    NchwNachweis* check;
    void* tree_item;
    NchwLkomRule* prev;
    NchwLkomRule* next;
};

struct NchwNachweis {
    char name[NCHW_NAME_LEN + 1];
    char* comment;  // owned, may be null
    int number;
    int flags;      // bit 0 activated
    int sel_mode[NCHW_MAX_SUBENTRIES];  // 0 all, 1 none, 2 selected
    int* objects[NCHW_MAX_SUBENTRIES];  // [0] count n, [1..n] numbers; null allowed
    int options[NCHW_OPTION_SLOTS];
    int n_extr;
    int n_lkom;
    int n_rules;
    int tree_state;
    NchwTyp* typ;
    NchwExtremierung* extr_head;
    NchwExtremierung* extr_tail;
    NchwLastkollektiv* lkom_head;
    NchwLastkollektiv* lkom_tail;
    NchwLkomRule* rule_head;
    NchwLkomRule* rule_tail;
    void* tree_item;
    NchwNachweis* prev;
    NchwNachweis* next;
};

// --- module state -----------------------------------------------------------
NchwNachweis* First_NchwNachweis();
NchwNachweis* Last_NchwNachweis();
// The links of the check list, for the ordering by number (nchwsort.h).
NchwNachweis*& Nchw_List_Head();
NchwNachweis*& Nchw_List_Tail();
extern NchwNachweis* Cur_NchwNachweis;
extern NchwExtremierung* Cur_NchwExtremierung;
extern NchwLastkollektiv* Cur_NchwLastkollektiv;
extern NchwLkomRule* Cur_NchwLkomRule;
// Number path of the shown object (-1 where not applicable).
extern int Nchw_Path_Nachweis, Nchw_Path_Extremierung, Nchw_Path_Lastkollektiv, Nchw_Path_Rule;
// The editor works in the linear calculation mode (bit 0).
constexpr int NCHW_CALC_MODE = 1;

// --- creation ---------------------------------------------------------------
NchwNachweis* New_NchwNachweis();
NchwExtremierung* Append_NchwExtremierung(NchwNachweis* check);
NchwExtremierung* Prepend_NchwExtremierung(NchwNachweis* check);
NchwLastkollektiv* New_NchwLastkollektiv(NchwNachweis* holder);
NchwLkomRule* New_NchwLkomRule(NchwNachweis* check);

// --- release ----------------------------------------------------------------
void Free_Extr(NchwExtremierung* rule);
void Free_NchwLastkollektiv(NchwLastkollektiv* lkom);
void Free_NchwLkomRule(NchwLkomRule* rule);
void Free_NchwLkomRule_Factors(NchwLkomRule* rule);
// Unlinks the check from the global list and frees it with all it holds.
void Free_NchwNachweis(NchwNachweis* check);
void Free_NchwNachweise();

// --- queries ----------------------------------------------------------------
int Count_NchwNachweise();
int Count_Active_NchwNachweise();
void Count_NchwNachweise_by_Mode(int* linear, int* nonlinear);
int Index_of_NchwNachweis(const NchwNachweis* check);
int Max_NchwLkomRule_Number(const NchwNachweis* check);
int Max_NchwExtremierung_Number(const NchwNachweis* check);
int Max_NchwLastkollektiv_Number(const NchwNachweis* check);

// --- editor settings ----------------------------------------------------------
void Set_Nachweis_User_Comments(int flag);
int Get_Nachweis_User_Comments();
void Set_Nachweis_Editor_Help_Key(const char* key);
const char* Get_Nachweis_Editor_Help_Key();

// Copies a name into a field of width w: cut to w and blank-padded.
void Nchw_Set_Name(char* field, const char* name, int width);
// Copies at most width characters of a text into a field of width + 1 bytes.
void Nchw_Copy_Cut(char* field, const char* text, int width);
// The allocation-failure box with the line naming the object.
void Nchw_Alloc_Error(const char* line);

// --- icon palettes (palette indices, -1 transparent) ------------------------
const int* Init_NchwIcon_Colors_Green();
const int* Init_NchwIcon_Colors_Blue();
const int* Init_NchwIcon_Colors_Red();
const int* Init_NchwIcon_Colors_Yellow();
const int* Init_NchwIcon_Colors_BlackYellow();
const int* Init_NchwIcon_Colors_Silver();
const int* Init_NchwIcon_Colors_BlackBlue();
const int* Init_NchwIcon_Colors_RedWhite();
