// kwxexport.h - the export file ".EX2" that a calculation leaves for the other
// programs of the environment: its four blocks, the export objects (header
// object, result points, block ends) with their kinds of extra data, the
// keyed parameter sets, the value tables, and the reader that loads a whole
// file back with every parameter set resolved.
//
// The action set and the check group of block 2 belong to the calculation's
// action and check model, which sits above this library.  The library reaches
// it through the model hooks below, which that model installs
// (Install_KWXExport_Model in kalkextr/model/exportmodel.h).
#pragma once

#include <cstdio>

#include "kwxlib/kwxparam.h"
#include "kwxlib/ptrarr.h"

struct Einwirkungsgruppe;
struct Nachweisgruppe;

// Header types of export objects.
enum : int {
  KWXEXPORT_END_OBJECT = 1,
  KWXEXPORT_HEADER_OBJECT = 2,
  KWXEXPORT_MEMBER_POINT = 3,
  KWXEXPORT_NODE = 4,
};

// Added to the kind line of an object that carries a text.
constexpr int KWXEXPORT_HAS_TEXT = 0x10000000;
// Kind number of the attributes.
constexpr int KWXEXPORT_KIND_ATTRIBUTES = 1;

struct KWXExportObject;

// A registered kind of extra data of an export object.
struct KWXExport_Kind {
  int number;
  void *(*create)(KWXExportObject *object);
  void (*destroy)(void *data, const KWXExport_Kind *kind);
  void *(*read)(FILE *file, KWXExportObject *object);
  int (*write)(FILE *file, void *data, const KWXExport_Kind *kind);
};

struct KWXExportObject {
  KWXParamHeader header;
  KWXParamList list;
  const KWXExport_Kind *kind;  // null: no kind
  void *kind_data;             // owned through the kind (when there is one)
  char *text;                  // own heap text (Free_Text) or null
};

// Data of kind 1: flag bit 0 says attribute values are present; the list has
// 5 integers, 8 doubles and 1 string.
struct KWXExport_Attributes {
  int flags;
  KWXParamList list;
};

// The caller's view of the attribute values.
struct KWXExport_Attribute_Values {
  int ints[5];
  double doubles[8];
  const char *text;
};

// A keyed parameter set: keys 0 object ID, 1 object type, 2 load-combination
// ID, 3 load-combination kind, 4 label flag, 5 writer's number, 6 value
// table; -1 means none.
struct KWXExportParam {
  int keys[7];
  KWXParamList list;
};

// --- blocks --------------------------------------------------------------------
const char *Get_KWXExport_Block_Name(int block);
int KWXExport_Block_Number(const char *keyword);  // 0 when no block has it
int Write_KWXExport_Block(FILE *file, int block);
int Write_KWXExport_Block_End(FILE *file, int block);
int Find_KWXExport_Block(FILE *file, int block, int rewind_first);

// --- objects ---------------------------------------------------------------------
const KWXExport_Kind *Get_KWXExport_Kind(int number);  // null for unregistered kinds
KWXExportObject *Create_KWXExportObject(int type, int number, int id, const char *name, int kind,
                                        void *data);
void Free_KWXExportObject(KWXExportObject *object);
int Write_KWXExportObject(FILE *file, const KWXExportObject *object);
KWXExportObject *Create_KWXExportObject_Header(void);
int Write_KWXExportObject_Header(FILE *file, const KWXExportObject *header);
int Set_KWXExportObject_Text(KWXExportObject *object, const char *text);
const char *Get_KWXExportObject_Text(const KWXExportObject *object);
int Set_KWXExportObject_Attributes(KWXExportObject *object, const KWXExport_Attribute_Values *values);

// --- parameter sets (writer side) --------------------------------------------------
int Init_KWXExportParam(KWXExportParam *param);
int Resize_KWXExportParam(KWXExportParam *param, int ints, int doubles, int strings);
void Free_KWXExportParam(KWXExportParam *param);
int Write_KWXExportParam(FILE *file, const KWXExportParam *param);
int Write_KWXExportParam_Mark(FILE *file);
int Write_KWXExportParam_Keys(FILE *file, const int keys[7]);
int Get_KWXExportParam_Key(const KWXExportParam *param, int index);
int Get_KWXExportParam_Int(const KWXExportParam *param, int index);
double Get_KWXExportParam_Double(const KWXExportParam *param, int index);
const char *Get_KWXExportParam_String(const KWXExportParam *param, int index);
const char *Get_KWXExportParam_Name(const KWXExportParam *param);

// --- value tables ------------------------------------------------------------------
struct KWXExport_Value_Entry {
  const char *name;  // code page 850
  const char *unit;
  int component;
};

struct KWXExport_Value_Table {
  int lead;   // 2 in the member and support tables, 0 in the table of all components
  int count;  // 13 or 25
  const KWXExport_Value_Entry *entries;
};

// Key 6: 0 or 2 the member table, 1 or 3 the support table, otherwise null.
const KWXExport_Value_Table *Get_KWXExport_Value_Table(int selector);
// The table of all 25 components.
const KWXExport_Value_Table *Get_KWXExport_All_Values_Table(void);
int Find_KWXExport_Value_Index(const KWXExport_Value_Table *table, int component);
const KWXExport_Value_Entry *Find_KWXExport_Value_Entry(const KWXExport_Value_Table *table, int component,
                                                        int *index);

// --- the action and check model ------------------------------------------------------
// What a load combination looks like to descriptions and the sort order.
struct KWXExport_Loadcomb_Info {
  int owner_number;
  const char *owner_name;   // null or empty: none
  int item_number;
  int related_number;       // kind 10: number of the extremisation of the entry
  const char *item_name;
};

struct KWXExport_Model_Hooks {
  // Block 2 writers and readers (the model's text sections with the export's
  // own hook tables); 1 on success / the part read or null.
  int (*write_actions)(FILE *file, Einwirkungsgruppe *actions);
  int (*write_checks)(FILE *file, Nachweisgruppe *checks);
  Einwirkungsgruppe *(*read_actions)(FILE *file);
  // A null action set means the program's current one.
  Nachweisgruppe *(*read_checks)(FILE *file, Einwirkungsgruppe *actions);
  void (*free_actions)(Einwirkungsgruppe *actions);
  void (*free_checks)(Nachweisgruppe *checks);
  // Load combination of the given kind and ID: the first match in the model's
  // order; 1 when owner and item were found (what was found is passed out).
  int (*find_loadcomb)(int kind, int id, Einwirkungsgruppe *actions, Nachweisgruppe *checks,
                       void **owner, void **item);
  // Numbers and names of a resolved combination; 0 when they cannot be had.
  int (*loadcomb_info)(int kind, const void *owner, const void *item, KWXExport_Loadcomb_Info *info);
};

// Installs the model's hooks (null: none).  Without hooks block 2 can be
// neither written nor read, and no load combination resolves.
void Set_KWXExport_Model_Hooks(const KWXExport_Model_Hooks *hooks);
const KWXExport_Model_Hooks *Get_KWXExport_Model_Hooks(void);

// Writes the action set and then, when that succeeded, the check group; the
// result of the last writer called, 1 when both are null.
int Write_KWXExport_Loadcases(FILE *file, Einwirkungsgruppe *actions, Nachweisgruppe *checks);
// Reads the action set and the check group; a null out pointer reads the part
// and drops it.  1 when every requested part was read.
int Read_KWXExport_Loadcases(FILE *file, Einwirkungsgruppe **actions, Nachweisgruppe **checks);

// --- reading -----------------------------------------------------------------------
// One parameter set of a read file with its resolved references (not owned).
struct KWXExportParamEntry {
  int keys[7];
  KWXParamList list;
  KWXExportObject *object;
  void *owner;
  void *item;
  const KWXExport_Value_Table *table;
};

struct KWXExport_File {
  char path[261];
  KWXExportObject *header;
  Einwirkungsgruppe *actions;
  Nachweisgruppe *checks;
  PtrArr *objects;  // KWXExportObject*, sorted
  PtrArr *entries;  // KWXExportParamEntry*, sorted
};

using KWXExport_Accept = int (*)(KWXExportParamEntry *entry, void *user);

KWXExportObject *Read_KWXExportObject(FILE *file);
KWXExportObject *Read_KWXExportObject_Header(FILE *file);
int Seek_KWXExportParam(FILE *file, int rewind_first);
int Read_KWXExportParam_Keys(FILE *file, int keys[7]);
int Match_KWXExportParam_Keys(const int keys[7], const int *filter);
// Reads the next set that matches the filter into an initialised set.
int Read_KWXExportParam(FILE *file, const int *filter, KWXExportParam *param);

KWXExportParamEntry *Create_KWXExportParamEntry(void);
int Init_KWXExportParamEntry(KWXExportParamEntry *entry);
int Resize_KWXExportParamEntry(KWXExportParamEntry *entry, int ints, int doubles, int strings);
void Free_KWXExportParamEntry_List(KWXExportParamEntry *entry);
void Delete_KWXExportParamEntry(KWXExportParamEntry *entry);

int Init_KWXExport_File(KWXExport_File *file);
void Clear_KWXExport_File_Lists(KWXExport_File *file);
void Free_KWXExport_File(KWXExport_File *file);
int Read_KWXExport_File(const char *path, const int *filter, KWXExport_File *file, KWXExport_Accept accept,
                        void *user);

KWXExportObject *Find_KWXExportParam_Obj(const int keys[7], const KWXExport_File *file);
KWXExportObject *Find_KWXExport_Object(int type, int id, const KWXExport_File *file);
int Find_KWXExportParam_Loadcomb(const int keys[7], const KWXExport_File *file, void **owner, void **item);
const KWXExport_Value_Table *Get_KWXExportParamEntry_Value_Table(const KWXExportParamEntry *entry);
int Get_KWXExportParamEntry_Values(const KWXExportParamEntry *entry, const int *components, int count,
                                   double *values);
double Get_KWXExportParamEntry_Kmod(const KWXExportParamEntry *entry);
const char *Get_KWXExportParamEntry_Text(const KWXExportParamEntry *entry);
const char *Get_KWXExportParamEntry_Label(const KWXExportParamEntry *entry);

int Get_KWXExportObject_Int(const KWXExportObject *object, int type, int index);
double Get_KWXExportObject_Double(const KWXExportObject *object, int type, int index);
const char *Get_KWXExportObject_String(const KWXExportObject *object, int type, int index);
const char *Get_KWXExportObject_Point_Name(const KWXExportObject *object);
int Get_KWXExportObject_Attributes(const KWXExportObject *object, KWXExport_Attribute_Values *values);
int Get_KWXExportObject_Coordinate_System(const KWXExportObject *object, double out[12], int mode,
                                          int transpose);

// Texts into the buffer of the given size, or a module buffer of 100 bytes
// (overwritten by the next call) when the buffer is null.
const char *Describe_KWXExport_Point(const KWXExportParamEntry *entry, char *buffer, int size);
const char *Describe_KWXExport_Point_Plain(const KWXExportParamEntry *entry, char *buffer, int size);
const char *Describe_KWXExport_Loadcomb_Owner(const KWXExportParamEntry *entry, char *buffer, int size,
                                              int flags);
const char *Describe_KWXExport_Loadcomb(const KWXExportParamEntry *entry, char *buffer, int size, int flags);

// Sort orders; items are passed as they are (either may be null).
int Compare_KWXExportObjects(const void *a, const void *b);
int Compare_KWXExportParamEntries(const void *a, const void *b);

// --- list access -----------------------------------------------------------------------
int Append_KWXExport_Object(KWXExport_File *file, KWXExportObject *object);
KWXExportObject *Remove_KWXExport_Object_at(KWXExport_File *file, int index);
int Count_KWXExport_Objects(const KWXExport_File *file);
int Index_of_KWXExport_Object(const KWXExport_File *file, const KWXExportObject *object);
KWXExportObject *Get_KWXExport_Object(const KWXExport_File *file, int index);
int Insert_KWXExport_Object_at(KWXExport_File *file, int index, KWXExportObject *object);
int Swap_KWXExport_Objects(KWXExport_File *file, int i, int j);
KWXExportObject *Find_KWXExport_Object_by_Number(const KWXExport_File *file, int number);
KWXExportObject *Find_KWXExport_Object_by_Id(const KWXExport_File *file, int id);
KWXExportObject *Find_KWXExport_Object_Equal(const KWXExport_File *file, const char *name);
int Sort_KWXExport_Objects_by_Number(KWXExport_File *file);

int Append_KWXExport_Entry(KWXExport_File *file, KWXExportParamEntry *entry);
KWXExportParamEntry *Remove_KWXExport_Entry_at(KWXExport_File *file, int index);
int Count_KWXExport_Entries(const KWXExport_File *file);
int Index_of_KWXExport_Entry(const KWXExport_File *file, const KWXExportParamEntry *entry);
KWXExportParamEntry *Get_KWXExport_Entry(const KWXExport_File *file, int index);
int Insert_KWXExport_Entry_at(KWXExport_File *file, int index, KWXExportParamEntry *entry);
int Swap_KWXExport_Entries(KWXExport_File *file, int i, int j);
