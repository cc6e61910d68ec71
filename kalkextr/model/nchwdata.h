// Check data: the data record every check carries (check type, numeric
// parameters, the check-type descriptor of its check module), the default
// descriptors of the check model with the per-check parameter block of rows
// and pairs and the check-group parameter block, and the hand-over of the
// load-collective generation options to the check editor.
#pragma once
#include "kalkextr/model/loadnchw.h"

#include <cstdio>

// Callback tables of a check type; the check run defines them.
struct NachweisTyp_Callbacks;
struct NachweisTyp_PointCallbacks;
struct NachweisTyp_GetResult;

// Check-type descriptor: one static record per check module and kind of
// checked object, installed by the check module.
struct NachweisTyp {
    int n_pnt;          // set to 0 at installation
    int* point_ids;     // null at installation
    int n_int;          // descriptor integers every Nachweisdaten of this type reserves
    int* ids;           // sorted object ids
    int* further;
    const NachweisTyp_GetResult* get_result;  // the default point set's result getter
    const NachweisTyp_PointCallbacks* point_callbacks;
    const NachweisTyp_Callbacks* callbacks;
    int n_point_sets;
    void** point_sets;  // per kind of checked object; null when unused
};

using NachweisTyp_Lookup = NachweisTyp* (*)(int typ);

struct Nachweisparameter;

struct Nachweisdaten {
    int typ;
    int n_real;
    double* reals;     // one allocation: reals, integers, descriptor integers
    int n_int;
    int* ints;
    int* desc_ints;    // as many as the descriptor's integer count
    NachweisTyp* param;
    Nachweisparameter* block;  // per-check parameter block, freed by its owner
};

Nachweisdaten* Create_Nachweisdaten(int typ, int n_real, int n_int, NachweisTyp_Lookup lookup);
void Free_Nachweisdaten(Nachweisdaten* data);
Nachweisdaten* Get_Nachweisdaten(const Nachweis* check);
NachweisTyp* Get_Nachweis_NachweisTyp(const Nachweis* check);
int Get_Nachweis_Typ(const Nachweis* check);

// Hands bits 1, 2, 4, 0x10, 0x20 of the application's option word to the
// check editor's generation defaults and bit 0x10000 to its automatic
// generation.  The editor registers its two receivers; options set before
// that are handed over when it registers.
using Lkom_Defaults_Receiver = void (*)(int f1, int f2, int f4, int f10, int f20);
using Lkom_Auto_Receiver = void (*)(int on);
void Set_Nachweis_Model_Options(int flags);
void Set_Nachweis_Generation_Receivers(Lkom_Defaults_Receiver defaults, Lkom_Auto_Receiver automatic);

// ---- per-check parameter block ----------------------------------------------
struct Nachweisparameter {
    int n_rows;
    int cap_rows;
    int (*rows)[12];  // a new row is {-1 x 10, 0, 0}; int 1 is the index of its first pair
    int n_pairs;
    int cap_pairs;
    int (*pairs)[2];  // a new pair is {-1, 1}
};

extern const Nachweis_Descriptor Nachweisparameter_Ops;
extern const Nachweis_Descriptor Gruppenparameter_Ops;
const Nachweis_Descriptor* Default_Nachweis_Descriptor(int typ);
const Nachweis_Descriptor* Default_Nachweisgruppe_Descriptor(int kind);

void* Create_Nachweisparameter_Daten(void* check);
void Free_Nachweisparameter_Daten(void* data, const Nachweis_Descriptor* descriptor);
void* Read_Nachweisparameter_Daten(FILE* file, void* check);
int Write_Nachweisparameter_Daten(FILE* file, void* data, const Nachweis_Descriptor* descriptor);

// Whether the text read carries the rows and pairs (1 at start).
void Set_Nachweisparameter_Block_Switch(int on);
int Get_Nachweisparameter_Block_Switch();

Nachweisparameter* Create_Nachweisparameter();
void Free_Nachweisparameter(Nachweisparameter* block);
int Reserve_Nachweisparameter_Rows(Nachweisparameter* block, int n);
int Reserve_Nachweisparameter_Pairs(Nachweisparameter* block, int n);
int* Put_Nachweisparameter_Row(Nachweisparameter* block, int index);
int (*Put_Nachweisparameter_Pairs(Nachweisparameter* block, int index, int n))[2];
const int* Get_Nachweisparameter_Row(const Nachweisparameter* block, int index);
const int (*Get_Nachweisparameter_Pairs(const Nachweisparameter* block, int index))[2];

// ---- check-group parameter block --------------------------------------------
// Fields numbered as the checks section numbers them: i[k-1] is Ik, r[k-1] is Rk.
struct Gruppenparameter {
    int i[8];
    double r[23];
};

void* Create_Gruppenparameter(void* group);
void Free_Gruppenparameter(void* block, const Nachweis_Descriptor* descriptor);
void* Read_Gruppenparameter(FILE* file, void* group);
int Write_Gruppenparameter(FILE* file, void* block, const Nachweis_Descriptor* descriptor);
void Init_Gruppenparameter(Gruppenparameter* block);
