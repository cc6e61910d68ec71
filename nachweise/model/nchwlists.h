// nchwlists.h - the check editor's selectable objects: flat lists of the
// actions, load-case folders, load cases and imperfections that the host
// hands over from the action editor before the check editor works, their
// linking into alternative groups, and the factor rows built from the
// entries marked as selected (Get_Lastfall_Faktoren).
#pragma once

struct NchwEinwirkungEntry {
    int index;
    int number;
    int flag;         // working flag: selected / lead flag
    char label[32];
    int kind;         // 0..5, 99 accidental, 100 earthquake
    int type;         // action type - 1 (0..10)
    int fatigue;
    int duration;     // load-duration class 0..4
    int auto_duration;
    const void* source;
};

struct NchwOrdnerEntry {
    int kind;         // 0 additive, 1 alternative, 101 + bridge type
    int group;        // group membership after linking
    int folder_index;
    int parent_index;
    char label[32];
    NchwOrdnerEntry* parent;
    NchwEinwirkungEntry* action;
    int chosen;       // working flag of the generator
    const void* source;
};

struct NchwLastfallEntry {
    int number;
    int work;         // working word (selected mark)
    int flag;         // 1 when added
    int state[4];     // generator: effect mode, combination state, grouping, spare
    char label[32];
    NchwOrdnerEntry* folder;
    NchwEinwirkungEntry* action;
    int group;        // alternative group code after linking
    const void* source;
};

struct NchwImperfektionEntry {
    int number;
    int work[5];      // mark, then the generator's effect mode, state, sign, grouping
    char label[32];
    const void* source;
};

void Init_NchwEinwirkung_List(int capacity);
void Init_NchwOrdner_List(int capacity);
void Init_NchwLastfall_List(int capacity);
void Init_NchwImperfektion_List(int capacity);

void Add_NchwEinwirkung(int number, const char* name, const void* action, int kind, int type,
                        int fatigue, int duration, int auto_duration);
void Add_NchwOrdner(const char* name, const void* folder, int action_pos, int parent_index,
                    int kind, int folder_index);
void Add_NchwLastfall(int number, const char* name, const void* lastfall, int action_pos,
                      int group_code);
void Add_NchwImperfektion(int number, const char* name, const void* imperfection);
void Link_Nchw_Object_Lists();

NchwEinwirkungEntry* Find_NchwEinwirkung(int number);
NchwLastfallEntry* Find_NchwLastfall(int number);
NchwImperfektionEntry* Find_NchwImperfektion(int number);

// The lists as arrays with their counts.
NchwEinwirkungEntry* Nchw_Einwirkungen(int* count);
NchwOrdnerEntry* Nchw_Ordner(int* count);
NchwLastfallEntry* Nchw_Lastfaelle(int* count);
NchwImperfektionEntry* Nchw_Imperfektionen(int* count);
int Nchw_Count_Einwirkungen_Above_1();
int Nchw_Max_Group_Number();
int Nchw_Widest_Einwirkung_Label();
int Nchw_Widest_Lastfall_Label();
int Count_Lastfaelle_In_Ordnertyp(int kind);

// Result row of Get_Lastfall_Faktoren.
struct NchwFaktorRow {
    int number;
    double psi_a;
    double psi_b;
    double gamma_a;
    double gamma_b;
};

// Rows of the selected entries (mode 0 actions: flag; else load cases: work)
// with factors from the two gamma tables (6 entries by kind) and the two psi
// tables (11 entries by action type); a new array (free()) or null.
NchwFaktorRow* Get_Lastfall_Faktoren(int mode, const double* gamma_a, const double* gamma_b,
                                    const double* psi_a, const double* psi_b, int* count, int all);
