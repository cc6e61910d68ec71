// Action model: the calculation's tree of actions, load-case groups, load
// cases and their loads in one action set, the kind tables through which it
// reaches everything application-specific, and the walks, lookups and list
// accessors through which the rest of the program moves through it.
#pragma once
#include "kwxlib/kwxparam.h"
#include "kwxlib/ptrarr.h"

#include <cstdio>

// Load cases with a number and ID above this base are imperfection load cases.
inline constexpr int IMPERFECTION_CASE_BASE = 50000;

struct Einwirkungsgruppe;
struct Einwirkung;
struct Lastfallgruppe;
struct Lastfall;
struct LastfallLast;

// Operation table of a kind of action, load-case group or load case.  Any
// slot may be null.  `owner` is the object the data belongs to.
struct KindOps {
    int kind;
    void* (*create)(void* owner);
    void (*destroy)(void* data, const KindOps* table);
    void* (*read)(FILE* file, void* owner);
    int (*write)(FILE* file, void* data, const KindOps* table);
    int (*expand)(Lastfall* lastfall);  // load-case tables only
};

// Operation table of a load kind (1 point load, 2 line load).
struct LoadTypeOps {
    int kind;
    void* (*create)(LastfallLast* load);
    void (*destroy)(void* data, const LoadTypeOps* table);
    void* (*read)(FILE* file, LastfallLast* load);
    int (*write)(FILE* file, void* data, const LoadTypeOps* table);
};

// Kind lookups of the action model, in this order: action, group, load case, load.
struct Lastfall_Hooks {
    const KindOps* (*einwirkung_kind)(int kind);
    const KindOps* (*gruppe_kind)(int kind);
    const KindOps* (*lastfall_kind)(int kind);
    const LoadTypeOps* (*last_kind)(int kind);
};

enum : int {
    EINWIRKUNG_HAS_GROUPS = 0x1,       // load cases refer to load-case groups
    EINWIRKUNG_IMPERFECTIONS = 0x2,    // the one action holding the imperfection cases
    EINWIRKUNG_SCHWINGUNG = 0x10000,   // vibration-inducing
    KWX_OBJECT_MARK = 0x10000000,      // object not yet met while a section is merged
};

struct Einwirkungsgruppe {
    PtrArr* einwirkungen;  // Einwirkung*, in user order
    Einwirkung* special;   // the special action kept apart from the list, or null
};

struct Einwirkung {
    KWXParamHeader header;  // type 0 permanent, 1 any other action
    int flags;
    int category;           // 1 permanent, 6 accidental, 7 seismic, ...
    int subtype;
    int duration;           // bits 0-3 load-duration class, bit 24 chosen automatically
    PtrArr* lastfaelle;     // Lastfall*
    const KindOps* kind_ops;
    void* kind_data;
    PtrArr* gruppen;        // Lastfallgruppe*
};

struct Lastfallgruppe {
    KWXParamHeader header;  // type = group kind: 1 additive, 30 alternative, 1000 bridge, 0 span-wise
    int value;
    Einwirkung* einwirkung;
    Lastfallgruppe* parent;
    const KindOps* kind_ops;
    void* kind_data;
};

struct Lastfall {
    KWXParamHeader header;  // type = load-case kind
    Einwirkung* einwirkung;
    Lastfallgruppe* gruppe;
    Einwirkung* expanded;   // owned expanded action of a span-wise load case, or null
    PtrArr* lasten;         // LastfallLast*
    const KindOps* kind_ops;
    void* kind_data;
    int param_flag;         // 2 = parameter block present
    KWXParamList* params;   // owned, only with param_flag 2
};

struct LastfallLast {
    Lastfall* lastfall;
    const LoadTypeOps* ops;
    void* data;
};

// ---- hooks ----------------------------------------------------------------
// The lookups the model consults while it creates objects.  The built-in
// default answers an empty table for every group kind and no table for the
// other slots; the application installs its own lookups (application parts
// of actions and load cases, load types) with Set_Lastfall_Default_Hooks.
const Lastfall_Hooks* Get_Lastfall_Default_Hooks();
void Set_Lastfall_Default_Hooks(const Lastfall_Hooks* hooks);  // null: built-in default
const Lastfall_Hooks* Get_Lastfall_Read_Hooks();
const Lastfall_Hooks* Set_Lastfall_Read_Hooks(const Lastfall_Hooks* hooks);  // returns previous
const Lastfall_Hooks* Get_Lastfall_Write_Hooks();
const Lastfall_Hooks* Set_Lastfall_Write_Hooks(const Lastfall_Hooks* hooks);  // returns previous

// ---- creation and freeing -------------------------------------------------
Einwirkungsgruppe* Create_Einwirkungsgruppe();
Einwirkung* Create_Einwirkung(int type, int category, int subtype, int number, int id,
                              const char* name, int kind, void* data);
Lastfallgruppe* Create_Lastfallgruppe(int type, int value, int number, int id, const char* name,
                                      int kind, void* data, Einwirkung* einwirkung,
                                      Lastfallgruppe* parent);
Lastfall* Create_Lastfall(int type, int number, int id, const char* name, int kind, void* data,
                          Einwirkung* einwirkung, Lastfallgruppe* gruppe);
LastfallLast* Create_LastfallLast(int kind, void* data, Lastfall* lastfall);

Einwirkung* Add_New_Einwirkung(Einwirkungsgruppe* set, int type, int category, int subtype,
                               int number, int id, const char* name, int kind, void* data);
Lastfallgruppe* Add_New_Lastfallgruppe(Einwirkung* einwirkung, int type, int value, int number,
                                       int id, const char* name, int kind, void* data,
                                       Lastfallgruppe* parent);
Lastfall* Add_New_Lastfall(Einwirkung* einwirkung, int type, int number, int id,
                           const char* name, int kind, void* data, Lastfallgruppe* gruppe);
LastfallLast* Add_New_LastfallLast(Lastfall* lastfall, int kind, void* data);

void Free_Einwirkungsgruppe(Einwirkungsgruppe* set);
void Free_Summe_Staendige_Lasten(Einwirkungsgruppe* set);
void Free_Einwirkung(Einwirkung* einwirkung);
void Free_Lastfallgruppe(Lastfallgruppe* gruppe);
void Free_Lastfall(Lastfall* lastfall);
void Free_LastfallLast(LastfallLast* last);
int Remove_LastfallLast(LastfallLast* last);
int Delete_Einwirkung(Einwirkungsgruppe* set, Einwirkung* einwirkung);
int Delete_Lastfallgruppe(Einwirkungsgruppe* set, Lastfallgruppe* gruppe);
int Delete_Lastfall(Einwirkungsgruppe* set, Lastfall* lastfall);

// ---- load-case parameters -------------------------------------------------
int Set_Lastfall_Params(Lastfall* lastfall, int flag, const KWXParamList* list);
int Init_Imperfection_Params(KWXParamList* list);
int Init_Imperfection_Params_N(KWXParamList* list, int n);
int Prepare_Lastfall(Lastfall* lastfall);

// ---- superposition codes --------------------------------------------------
int Get_Lastfall_Kind(const Lastfall* lastfall);
int Get_Lastfallgruppe_Kind(const Lastfallgruppe* gruppe);
int Get_Lastfall_Kind_Ex(const Lastfall* lastfall);
int Get_Lastfallgruppe_Alt(const Lastfallgruppe* gruppe);

// ---- header and parameter-list forwarding ---------------------------------
int Init_Param_Header(KWXParamHeader* header);
int Set_Param_Header(int type, int number, int id, const char* name, KWXParamHeader* header);
void Free_Param_Header(KWXParamHeader* header);
int Copy_Param_List(KWXParamList* target, const KWXParamList* source);

// ---- walks ----------------------------------------------------------------
// A callback answers 0 to stop (the walk answers 0), -1 to remove and free
// the current item, anything else to go on.  It gets a pointer to the walk's
// position and may change it; the walk goes on from the changed position.
using Einwirkung_Walk = int (*)(Einwirkung* item, int* position, void* user);
using Lastfall_Walk = int (*)(Lastfall* item, int* position /* [2] */, void* user);
using Lastfallgruppe_Walk = int (*)(Lastfallgruppe* item, int* position /* [2] */, void* user);
using LastfallLast_Walk = int (*)(LastfallLast* item, int* position, void* user);

int Walk_Einwirkungen(Einwirkungsgruppe* set, Einwirkung_Walk callback, void* user);
int Walk_Lastfaelle(Einwirkungsgruppe* set, Lastfall_Walk callback, void* user);
int Walk_Lastfallgruppen(Einwirkungsgruppe* set, Lastfallgruppe_Walk callback, void* user);
// Options: 8 the special action's loads first (and, without 4, no permanent
// actions after it); 2 the loads of an expanded action instead of a load
// case's own, with 1 its own loads after them.
int Walk_Lastfaelle_Ex(Einwirkungsgruppe* set, LastfallLast_Walk callback, void* user, int options);

// ---- generic lists of model objects (each item begins with its header) -----
int Item_List_Append(PtrArr* list, void* item);
void* Item_List_Remove_at(PtrArr* list, int index);
int Item_List_Count(const PtrArr* list);
int Item_List_Index_of(const PtrArr* list, const void* item);
void* Item_List_Get(const PtrArr* list, int index);
int Item_List_Insert_at(PtrArr* list, int index, void* item);
int Item_List_Swap(PtrArr* list, int i, int j);
void* Item_List_Find_by_Number(const PtrArr* list, int number);
void* Item_List_Find_by_Id2(const PtrArr* list, int id);
void* Item_List_Find_Equal(const PtrArr* list, const char* name);
int Item_List_Sort_by_Number(PtrArr* list);
int Item_List_Sort_by_ID(PtrArr* list);

// ---- accessor families ----------------------------------------------------
int Add_Einwirkung(Einwirkungsgruppe* set, Einwirkung* einwirkung);
Einwirkung* Remove_Einwirkung(Einwirkungsgruppe* set, int index);
int Count_Einwirkungen(const Einwirkungsgruppe* set);
int Index_of_Einwirkung(const Einwirkungsgruppe* set, const Einwirkung* einwirkung);
Einwirkung* Get_Einwirkung(const Einwirkungsgruppe* set, int index);
int Insert_Einwirkung(Einwirkungsgruppe* set, int index, Einwirkung* einwirkung);
int Swap_Einwirkungen(Einwirkungsgruppe* set, int i, int j);

int Add_Lastfall(Einwirkung* einwirkung, Lastfall* lastfall);
Lastfall* Remove_Lastfall_at(Einwirkung* einwirkung, int index);
int Count_Einwirkung_Lastfaelle(const Einwirkung* einwirkung);
int Index_of_Lastfall(const Einwirkung* einwirkung, const Lastfall* lastfall);
Lastfall* Get_Einwirkung_Lastfall(const Einwirkung* einwirkung, int index);
int Insert_Lastfall(Einwirkung* einwirkung, int index, Lastfall* lastfall);
int Swap_Lastfaelle(Einwirkung* einwirkung, int i, int j);

int Add_Lastfallgruppe(Einwirkung* einwirkung, Lastfallgruppe* gruppe);
Lastfallgruppe* Remove_Lastfallgruppe_at(Einwirkung* einwirkung, int index);
int Count_Lastfallgruppen(const Einwirkung* einwirkung);
int Index_of_Lastfallgruppe(const Einwirkung* einwirkung, const Lastfallgruppe* gruppe);
Lastfallgruppe* Get_Lastfallgruppe(const Einwirkung* einwirkung, int index);
int Insert_Lastfallgruppe(Einwirkung* einwirkung, int index, Lastfallgruppe* gruppe);
int Swap_Lastfallgruppen(Einwirkung* einwirkung, int i, int j);

int Add_LastfallLast(Lastfall* lastfall, LastfallLast* last);
LastfallLast* Remove_LastfallLast_at(Lastfall* lastfall, int index);
int Count_LastfallLasten(const Lastfall* lastfall);
int Index_of_LastfallLast(const Lastfall* lastfall, const LastfallLast* last);
LastfallLast* Get_LastfallLast(const Lastfall* lastfall, int index);
int Insert_LastfallLast(Lastfall* lastfall, int index, LastfallLast* last);
int Swap_LastfallLasten(Lastfall* lastfall, int i, int j);

// ---- lookups --------------------------------------------------------------
Einwirkung* Find_Einwirkung(const Einwirkungsgruppe* set, int number);
Einwirkung* Find_Einwirkung_by_ID(const Einwirkungsgruppe* set, int id);
Einwirkung* Find_Einwirkung_by_Name(const Einwirkungsgruppe* set, const char* name);
int Sort_Einwirkungen(Einwirkungsgruppe* set);
Lastfall* Find_Einwirkung_Lastfall(const Einwirkung* einwirkung, int number);
Lastfall* Find_Einwirkung_Lastfall_by_ID(const Einwirkung* einwirkung, int id);
Lastfall* Find_Einwirkung_Lastfall_by_Name(const Einwirkung* einwirkung, const char* name);
int Sort_Lastfaelle(Einwirkung* einwirkung);
Lastfallgruppe* Find_Lastfallgruppe_by_Number(const Einwirkung* einwirkung, int number);
Lastfallgruppe* Find_Lastfallgruppe(const Einwirkung* einwirkung, int id);
Lastfallgruppe* Find_Lastfallgruppe_by_Name(const Einwirkung* einwirkung, const char* name);
int Sort_Lastfallgruppen(Einwirkung* einwirkung);

Lastfall* Find_Lastfall(const Einwirkungsgruppe* set, int number);
Lastfall* Find_Lastfall_by_ID(const Einwirkungsgruppe* set, int id);
int Count_Lastfaelle(const Einwirkungsgruppe* set);
Lastfall* Get_Lastfall_by_Index(const Einwirkungsgruppe* set, int index);
int Index_of_Lastfall_in_Set(const Einwirkungsgruppe* set, const Lastfall* lastfall);
int Max_Lastfall_Number(const Einwirkung* einwirkung);
int Max_Lastfall_ID(const Einwirkung* einwirkung);
int Max_Lastfall_Number_in_Set(const Einwirkungsgruppe* set);
int Max_Lastfall_ID_in_Set(const Einwirkungsgruppe* set);
int Max_Einwirkung_Number(const Einwirkungsgruppe* set);
int Max_Einwirkung_ID(const Einwirkungsgruppe* set);

// ---- purge and copy -------------------------------------------------------
int Purge_Einwirkungen(Einwirkungsgruppe* set, int options);

// Data-copy callbacks of Copy_Einwirkungsgruppe: (source data, source table,
// target table) -> the target's data, or null to let the creator make fresh data.
struct Einwirkung_Copy_Callbacks {
    void* (*einwirkung_data)(void* data, const KindOps* from, const KindOps* to);
    void* (*gruppe_data)(void* data, const KindOps* from, const KindOps* to);
    void* (*lastfall_data)(void* data, const KindOps* from, const KindOps* to);
    void* (*last_data)(void* data, const LoadTypeOps* from, const LoadTypeOps* to);
};
Einwirkungsgruppe* Copy_Einwirkungsgruppe(const Einwirkungsgruppe* source,
                                          const Lastfall_Hooks* hooks,
                                          const Einwirkung_Copy_Callbacks* copy, int options);
