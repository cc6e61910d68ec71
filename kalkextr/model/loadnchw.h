// Check model: check groups, design checks and their combination rules
// (extremisations with terms and sub-extremisations, load collectives with
// terms, load-collective groups with a kind-specific source), the kind
// descriptors looked up through the check hooks, and the list accessors,
// lookups, counts and flag tests every user of the model goes through.
#pragma once
#include "kalkextr/model/loadcase.h"

#include <cstdio>

struct Nachweisgruppe;
struct Nachweis;
struct Extremierung;
struct ExtremierungTerm;
struct Lastkollektiv;
struct LastkollektivTerm;
struct Lastkollektivgruppe;

// Descriptor of a check-group kind or a check type (five slots).
struct Nachweis_Descriptor {
    int kind;
    void* (*create)(void* owner);
    void (*free)(void* data, const Nachweis_Descriptor* descriptor);
    void* (*read)(FILE* file, void* owner);
    int (*write)(FILE* file, void* data, const Nachweis_Descriptor* descriptor);
};

// Operation table of a load-collective-group kind (nine slots).
struct Lastkollektivgruppe_Ops {
    int kind;
    void* (*create)(Lastkollektivgruppe* group);
    void (*free)(void* data, const Lastkollektivgruppe_Ops* ops);
    void* (*read)(FILE* file, Lastkollektivgruppe* group, Einwirkungsgruppe* set);
    int (*write)(FILE* file, Lastkollektivgruppe* group, void* data, const Lastkollektivgruppe_Ops* ops);
    int (*unlink)(Lastkollektivgruppe* group, const void* object, const Lastkollektivgruppe_Ops* ops);
    int (*count)(Lastkollektivgruppe* group, const Lastkollektivgruppe_Ops* ops);
    Lastkollektiv* (*get)(Lastkollektivgruppe* group, int index, const Lastkollektivgruppe_Ops* ops);
    int (*flags)(Lastkollektivgruppe* group, const Lastkollektivgruppe_Ops* ops);
};

// Kind lookups of the check model: group kind, check type, load-collective-group kind.
struct Nachweis_Hooks {
    const Nachweis_Descriptor* (*gruppe_kind)(int kind);
    const Nachweis_Descriptor* (*nachweis_typ)(int typ);
    const Lastkollektivgruppe_Ops* (*lkgruppe_kind)(int kind);
};

enum : int {
    NACHWEIS_HAS_LKGRUPPEN = 0x10000000,  // set by every creation
    NACHWEIS_OFF = 0x1000,                // check switched off
    EXTREMIERUNG_LKGRUPPE = 0x40000,      // own extremisation of a load-collective group
    EXTREMIERUNG_LEADING_RESTRICT = 0x10000,
    EXTREMIERUNG_TEXT_MARK = 0x80000,
    SITUATION_AUSSERGEWOEHNLICH = 0x100000,
    SITUATION_ERDBEBEN = 0x200000,
    TERM_EINWIRKUNG = 1,
    TERM_LASTFALL = 2,
    LKGRUPPE_LISTE = 0,
    LKGRUPPE_REGEL = 100,
};

struct Nachweisgruppe {
    KWXParamHeader header;
    PtrArr* nachweise;  // Nachweis*
    int kind;
    const Nachweis_Descriptor* descriptor;
    void* data;         // owned through the descriptor
};

struct Nachweis {
    KWXParamHeader header;
    PtrArr* extremierungen;  // Extremierung*
    PtrArr* lastkollektive;  // Lastkollektiv*
    PtrArr* gruppen;         // Lastkollektivgruppe*
    int typ;                 // check-type number
    const Nachweis_Descriptor* descriptor;
    void* data;              // by default a Nachweisdaten record
};

struct Extremierung {
    KWXParamHeader header;
    KWXParamList params;  // 10 integers, 10 doubles
    PtrArr* terms;        // ExtremierungTerm*
    Nachweis* nachweis;   // owner check (null for sub-extremisations)
    PtrArr* unter;        // owned sub-extremisations
    Extremierung* parent;
};

struct ExtremierungTerm {
    int kind;      // 1 action, 2 load case
    void* object;  // Einwirkung* or Lastfall*, never null
    double f1;     // partial factor, unfavourable
    double f2;     // partial factor, favourable
    double f3;     // combination factor when accompanying
    double f4;     // factor when leading
    Extremierung* owner;
};

struct Lastkollektiv {
    KWXParamHeader header;
    KWXParamList params;
    PtrArr* terms;  // LastkollektivTerm*
    Nachweis* nachweis;
    Lastkollektivgruppe* gruppe;
};

struct LastkollektivTerm {
    int kind;
    void* object;
    double f1;
    double f2;
    Lastkollektiv* owner;
};

struct Lastkollektivgruppe {
    KWXParamHeader header;
    Nachweis* nachweis;
    int kind;  // 0 explicit list, 100 generation rule
    const Lastkollektivgruppe_Ops* ops;
    void* data;
    Extremierung* extremierung;  // own, owned
};

// ---- hooks ----------------------------------------------------------------
const Nachweis_Hooks* Get_Nachweis_Read_Hooks();
const Nachweis_Hooks* Set_Nachweis_Read_Hooks(const Nachweis_Hooks* hooks);  // returns previous; null: defaults
const Nachweis_Hooks* Get_Nachweis_Write_Hooks();
const Nachweis_Hooks* Set_Nachweis_Write_Hooks(const Nachweis_Hooks* hooks);
const Nachweis_Hooks* Get_Default_Nachweis_Hooks();
void Get_Nachweis_Hooks(Nachweis_Hooks* out);
void Set_Nachweis_Hooks(const Nachweis_Hooks* hooks);

// ---- creation -------------------------------------------------------------
Nachweisgruppe* Create_Nachweisgruppe(int type, int number, int id, const char* name, int kind, void* data);
Nachweisgruppe* Create_Nachweisgruppe_Empty();
Nachweis* Create_Nachweis(int type, int number, int id, const char* name, int typ, void* data);
Extremierung* Create_Extremierung(int type, int number, int id, const char* name);
Lastkollektiv* Create_Lastkollektiv(int type, int number, int id, const char* name);
Lastkollektivgruppe* Create_Lastkollektivgruppe(int type, int number, int id, const char* name,
                                                int kind, void* data);
ExtremierungTerm* Create_ExtremierungTerm(Extremierung* owner, int kind, void* object, double f1,
                                          double f2, double f3, double f4);
LastkollektivTerm* Create_LastkollektivTerm(Lastkollektiv* owner, int kind, void* object,
                                            double f1, double f2);
int Add_ExtremierungTerm(Extremierung* ex, int kind, void* object, double f1, double f2,
                         double f3, double f4);
int Add_LastkollektivTerm(Lastkollektiv* lk, int kind, void* object, double f1, double f2);
int Add_Unterextremierung(Extremierung* parent, Extremierung* child);
Nachweis* Create_Nachweis_in_Gruppe(Nachweisgruppe* group, int type, int number, int id,
                                    const char* name, int typ, void* data);
Extremierung* Create_Extremierung_in_Nachweis(Nachweis* check, int type, int number, int id,
                                              const char* name);
Lastkollektiv* Create_Lastkollektiv_in_Nachweis(Nachweis* check, int type, int number, int id,
                                                const char* name);
Lastkollektivgruppe* Create_Lastkollektivgruppe_in_Nachweis(Nachweis* check, int type, int number,
                                                            int id, const char* name, int kind,
                                                            void* data);

// ---- freeing and removal --------------------------------------------------
void Free_Nachweisgruppe(Nachweisgruppe* group);
void Free_Nachweis(Nachweis* check);
void Clear_Nachweis(Nachweis* check);
void Free_Extremierung(Extremierung* ex);
void Free_Lastkollektiv(Lastkollektiv* lk);
void Free_Lastkollektivgruppe(Lastkollektivgruppe* group);
void Free_ExtremierungTerm(ExtremierungTerm* term);
void Free_LastkollektivTerm(LastkollektivTerm* term);
void Remove_Extremierung(Nachweis* check, Extremierung* ex);
void Remove_Lastkollektiv(Nachweis* check, Lastkollektiv* lk);
void Remove_Lastkollektivgruppe(Nachweis* check, Lastkollektivgruppe* group);
void Remove_Unterextremierung(Extremierung* parent, Extremierung* child);

// ---- walks and unlinking --------------------------------------------------
using Nachweis_Walk = int (*)(Nachweis* check, int* index, void* user);
int Walk_Nachweise(Nachweisgruppe* group, Nachweis_Walk callback, void* user);
void Unlink_Nachweisgruppe(Nachweisgruppe* group, const void* object);
void Unlink_Nachweis_Object(Nachweis* check, const void* object);
int Unlink_Lastkollektivgruppe_Object(Lastkollektivgruppe* group, const void* object);
void Remove_ExtremierungTerms_of_Object(Extremierung* ex, const void* object);
void Remove_LastkollektivTerms_of_Object(Lastkollektiv* lk, const void* object);
void Remove_ExtremierungTerm(Extremierung* ex, ExtremierungTerm* term);
void Remove_LastkollektivTerm(Lastkollektiv* lk, LastkollektivTerm* term);
Lastkollektiv* Copy_Lastkollektiv(const Lastkollektiv* lk);

// ---- accessor families ----------------------------------------------------
int Add_Nachweis(Nachweisgruppe* group, Nachweis* check);
Nachweis* Remove_Nachweis_at(Nachweisgruppe* group, int index);
int Count_Nachweise(const Nachweisgruppe* group);
int Index_of_Nachweis(const Nachweisgruppe* group, const Nachweis* check);
Nachweis* Get_Nachweis(const Nachweisgruppe* group, int index);
int Insert_Nachweis_at(Nachweisgruppe* group, int index, Nachweis* check);
int Swap_Nachweise(Nachweisgruppe* group, int i, int j);

int Add_Extremierung(Nachweis* check, Extremierung* ex);
Extremierung* Remove_Extremierung_at(Nachweis* check, int index);
int Count_Extremierungen(const Nachweis* check);
int Index_of_Extremierung(const Nachweis* check, const Extremierung* ex);
Extremierung* Get_Extremierung(const Nachweis* check, int index);
int Insert_Extremierung_at(Nachweis* check, int index, Extremierung* ex);
int Swap_Extremierungen(Nachweis* check, int i, int j);

int Add_Lastkollektiv(Nachweis* check, Lastkollektiv* lk);
Lastkollektiv* Remove_Lastkollektiv_at(Nachweis* check, int index);
int Count_Lastkollektive(const Nachweis* check);
int Index_of_Lastkollektiv(const Nachweis* check, const Lastkollektiv* lk);
Lastkollektiv* Get_Lastkollektiv(const Nachweis* check, int index);
int Insert_Lastkollektiv_at(Nachweis* check, int index, Lastkollektiv* lk);
int Swap_Lastkollektive(Nachweis* check, int i, int j);

int Add_Lastkollektivgruppe(Nachweis* check, Lastkollektivgruppe* group);
Lastkollektivgruppe* Remove_Lastkollektivgruppe_at(Nachweis* check, int index);
int Count_Lastkollektivgruppen(const Nachweis* check);
int Index_of_Lastkollektivgruppe(const Nachweis* check, const Lastkollektivgruppe* group);
Lastkollektivgruppe* Get_Lastkollektivgruppe(const Nachweis* check, int index);
int Insert_Lastkollektivgruppe_at(Nachweis* check, int index, Lastkollektivgruppe* group);
int Swap_Lastkollektivgruppen(Nachweis* check, int i, int j);

// ---- lookups --------------------------------------------------------------
Nachweis* Find_Nachweis(const Nachweisgruppe* group, int number);
Nachweis* Find_Nachweis_by_Id(const Nachweisgruppe* group, int id);
Nachweis* Find_Nachweis_by_Name(const Nachweisgruppe* group, const char* name);
int Sort_Nachweise(Nachweisgruppe* group);
int Sort_Nachweise_by_Id(Nachweisgruppe* group);
Extremierung* Find_Extremierung(const Nachweis* check, int number);
Extremierung* Find_Extremierung_by_Id(const Nachweis* check, int id);
Extremierung* Find_Extremierung_by_Name(const Nachweis* check, const char* name);
int Sort_Extremierungen(Nachweis* check);
Lastkollektiv* Find_Lastkollektiv(const Nachweis* check, int number);
Lastkollektiv* Find_Lastkollektiv_by_Id(const Nachweis* check, int id);
Lastkollektiv* Find_Lastkollektiv_by_Name(const Nachweis* check, const char* name);
int Sort_Lastkollektive(Nachweis* check);
Lastkollektivgruppe* Find_Lastkollektivgruppe(const Nachweis* check, int number);
Lastkollektivgruppe* Find_Lastkollektivgruppe_by_Id(const Nachweis* check, int id);
Lastkollektivgruppe* Find_Lastkollektivgruppe_by_Name(const Nachweis* check, const char* name);
int Sort_Lastkollektivgruppen(Nachweis* check);

// ---- terms and sub-extremisations -----------------------------------------
int Count_ExtremierungTerms(const Extremierung* ex);
ExtremierungTerm* Get_ExtremierungTerm(const Extremierung* ex, int index);
int Count_Unterextremierungen(const Extremierung* ex);
Extremierung* Get_Unterextremierung(const Extremierung* ex, int index);
int Count_LastkollektivTerms(const Lastkollektiv* lk);
LastkollektivTerm* Get_LastkollektivTerm(const Lastkollektiv* lk, int index);

// ---- collectives of a load-collective group -------------------------------
int Count_Lastkollektivgruppe_Lastkollektive(Lastkollektivgruppe* group);
Lastkollektiv* Get_Lastkollektivgruppe_Lastkollektiv(Lastkollektivgruppe* group, int index);
int Get_Lastkollektivgruppe_Flags(Lastkollektivgruppe* group);
Lastkollektiv* Find_Lastkollektivgruppe_Lastkollektiv(Lastkollektivgruppe* group, int number);

// ---- counts ---------------------------------------------------------------
int Count_Nachweis_Items(const Nachweis* check, int flags);
int Count_Extra_Unterextremierungen(const Nachweis* check);
int Count_Nachweisgruppe_Items(const Nachweisgruppe* group, int flags);
int Count_Nachweis_Gruppen_Lastkollektive(const Nachweis* check);
int Count_Nachweisgruppe_Gruppen_Lastkollektive(const Nachweisgruppe* group);

// Largest number of points a combination may take at once so that its
// double buffers stay within 0x7ffffff8 bytes.
int Max_Points_Lastkollektivgruppe(Lastkollektivgruppe* group, int n, int m);
int Max_Points_Nachweis(const Nachweis* check, int n, int m);
int Max_Points_Nachweisgruppe(const Nachweisgruppe* group, int n, int m);

// ---- flags and names ------------------------------------------------------
int Is_Nachweis_Active(const Nachweis* check);
int Set_Nachweis_Active(int* type_word, int on);
int Is_Extremierung_Aussergewoehnlich(const Extremierung* ex);
int Is_Lastkollektiv_Aussergewoehnlich(const Lastkollektiv* lk);
int Is_Extremierung_Erdbeben(const Extremierung* ex);
int Is_Lastkollektiv_Erdbeben(const Lastkollektiv* lk);
// Path of numbers of a (sub-)extremisation, root first: "3/1/2".  The text
// is cut to fit the buffer of `size` bytes.
void Format_Extremierung_Name(char* buffer, int size, const Extremierung* ex);
