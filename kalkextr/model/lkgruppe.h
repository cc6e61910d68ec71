// Load-collective group kinds: kind 0, an explicit list of load collectives,
// and kind 100, a generation rule whose collectives the check editor's
// generator makes on demand and the rule then holds as an explicit list;
// their operation tables, data records, text forms and the kind lookup.
#pragma once
#include "kalkextr/model/loadnchw.h"

#include <cstdio>

struct Lastkollektivliste {
    int kind;                 // 0
    PtrArr* lastkollektive;   // owned Lastkollektiv*
};

struct Lkom_Regel_Row {
    int a;
    int b;
    float v[4];
};

struct Lkom_Regel {
    int kind;        // 100
    int version;     // 4
    int state;       // bit 0: the generated collectives are current
    int n_generated;
    int n_option_rows;
    int value[3];    // rule values 1 to 3
    int sw[5];       // rule switches 1 to 5
    int (*option_rows)[4];
    int n_lf_rows;   // load-case rows
    int n_ew_rows;   // action rows
    int n_ip_rows;   // imperfection rows
    int option[2];
    Lkom_Regel_Row* rows;  // load-case rows, then action rows, then imperfection rows
    Lastkollektivliste* generated;
};

// Template a new rule is built from.
struct Lkom_Regel_Vorlage {
    int option_word;
    int word2;
    int word3;
    int word4;
    int n_lf_rows;
    int n_ew_rows;
    int n_ip_rows;
    int option[2];
    const Lkom_Regel_Row* lf_rows;
    const Lkom_Regel_Row* ew_rows;
    const Lkom_Regel_Row* ip_rows;
    int n_option_rows;
    const int (*option_rows)[4];
};

extern const Lkom_Regel_Vorlage Lkom_Regel_Standard_Vorlage;
extern const Lastkollektivgruppe_Ops Lastkollektivliste_Ops;  // kind 0 (flags slot answers 0)
extern const Lastkollektivgruppe_Ops Lkom_Regel_Ops;          // kind 100
const Lastkollektivgruppe_Ops* Default_Lastkollektivgruppe_Ops(int kind);

// The generation run the kind-100 count and get slots start while a rule is
// stale: (group, rule, all) -> result of the run.  Installed by the module
// that runs the check editor's generator; without one a stale rule answers
// the collectives it holds.
using Lkom_Generator = int (*)(Lastkollektivgruppe* group, Lkom_Regel* rule, int all);
void Set_Lkom_Generator(Lkom_Generator generator);

// Kind 0.
void* Create_Lastkollektivliste(Lastkollektivgruppe* group);
Lastkollektivliste* Create_Lastkollektivliste_Sized(int capacity);
void Free_Lastkollektivliste_Checked(void* data, const Lastkollektivgruppe_Ops* ops);
void Free_Lastkollektivliste(Lastkollektivliste* list);
int Count_Lastkollektivliste(const Lastkollektivliste* list);
Lastkollektiv* Get_Lastkollektivliste_Item(const Lastkollektivliste* list, int index);
int Add_Lastkollektiv_to_Gruppe(Lastkollektivgruppe* group, Lastkollektiv* lk);
void* Read_Lastkollektivliste(FILE* file, Lastkollektivgruppe* group, Einwirkungsgruppe* set);
int Write_Lastkollektivliste(FILE* file, Lastkollektivgruppe* group, void* data,
                             const Lastkollektivgruppe_Ops* ops);

// Kind 100.
void* Create_Lkom_Regel(Lastkollektivgruppe* group);
Lkom_Regel* Create_Lkom_Regel_Sized(int option_rows, int lf_rows, int ew_rows, int ip_rows);
int Resize_Lkom_Regel(Lkom_Regel* rule, int option_rows, int lf_rows, int ew_rows, int ip_rows);
void Free_Lkom_Regel_Checked(void* data, const Lastkollektivgruppe_Ops* ops);
void Free_Lkom_Regel(Lkom_Regel* rule);
Lkom_Regel* Get_Lkom_Regel(Lastkollektivgruppe* group);
Lastkollektivgruppe* Create_Lkom_Regel_Gruppe(int type, int number, int id, const char* name,
                                              int kind, const Lkom_Regel_Vorlage* vorlage);
Lastkollektivgruppe* Create_Lkom_Regel_Gruppe_in_Nachweis(Nachweis* check, int type, int number,
                                                          int id, const char* name, int kind,
                                                          const Lkom_Regel_Vorlage* vorlage);
void* Read_Lkom_Regel(FILE* file, Lastkollektivgruppe* group, Einwirkungsgruppe* set);
int Write_Lkom_Regel_Data(FILE* file, Lastkollektivgruppe* group, void* data,
                          const Lastkollektivgruppe_Ops* ops);
