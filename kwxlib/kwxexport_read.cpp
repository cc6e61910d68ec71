// kwxexport_read.cpp - reading an export file back: objects, parameter sets
// with their key filter, the entries with their resolved references, the file
// record and its two lists.
#include <cstring>

#include "kwxlib/kwxexport.h"
#include "kwxlib/kwxmem.h"
#include "kwxlib/kwxtext.h"
#include "kwxlib/workfile.h"
#include "platform/input_read.h"

namespace {

const char kSrc[] = "kwxexport_read";

// Skips white space; the next character (not taken) or EOF.
int peek_non_blank(FILE *file) {
  int c;
  do c = std::getc(file);
  while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  if (c != EOF) std::ungetc(c, file);
  return c;
}

int sort_objects(const void *a, const void *b) { return Compare_KWXExportObjects(a, b); }
int sort_entries(const void *a, const void *b) { return Compare_KWXExportParamEntries(a, b); }

}  // namespace

// --- objects ---------------------------------------------------------------------------

KWXExportObject *Read_KWXExportObject(FILE *file) {
  if (!file || peek_non_blank(file) == EOF) return nullptr;
  auto *object =
      static_cast<KWXExportObject *>(KWXCalloc(kSrc, __LINE__, "KWXExportObject", 1, sizeof(KWXExportObject)));
  if (!object) return nullptr;
  Init_KWXParamHeader(&object->header);
  Init_KWXParamList(&object->list);
  int kind_line = 0;
  bool ok = Read_KWXParamHeader(file, &object->header) && std::fscanf(file, " %d", &kind_line) == 1 &&
            Read_KWXParamList(file, 0, 0, 0, &object->list, 1);
  const int kind_number = kind_line & ~KWXEXPORT_HAS_TEXT;
  if (ok && (kind_line & KWXEXPORT_HAS_TEXT)) {
    object->text = Read_Text_Block(file);
    ok = object->text && Seek_Keyword_Line(file, "#QMR_OBJECT_EOC", 0);
  }
  if (ok && kind_number != 0) {
    object->kind = Get_KWXExport_Kind(kind_number);
    if (object->kind) {
      object->kind_data = object->kind->read(file, object);
      ok = object->kind_data != nullptr;
    }
    // Data of a kind this library does not know is passed over to its end line.
    ok = ok && Seek_Keyword_Line(file, "#QMR_OBJECT_EOD", 0);
  }
  if (!ok) {
    Free_KWXExportObject(object);
    return nullptr;
  }
  return object;
}

KWXExportObject *Read_KWXExportObject_Header(FILE *file) {
  KWXExportObject *object = Read_KWXExportObject(file);
  if (!object) return nullptr;
  if (object->header.type != KWXEXPORT_HEADER_OBJECT || !Resize_KWXParamList(&object->list, 3, 0, 6)) {
    Free_KWXExportObject(object);
    return nullptr;
  }
  return object;
}

// --- parameter sets -----------------------------------------------------------------------

int Seek_KWXExportParam(FILE *file, int rewind_first) { return Seek_Keyword_Line(file, "<QMR", rewind_first); }

int Read_KWXExportParam_Keys(FILE *file, int keys[7]) {
  if (!keys) return 0;
  for (int i = 0; i < 7; ++i) keys[i] = -1;
  if (!file) return 0;
  for (int i = 0; i < 7; ++i) {
    int value;
    char separator;
    if (std::fscanf(file, "%d%c", &value, &separator) != 2) return 0;
    keys[i] = value;
    if (separator == '\r') {
      int c = std::getc(file);
      if (c == '\n') return 1;
      return 0;
    }
    if (separator == '\n') return 1;
    if (separator != '|') {
      if (i == 6) {
        std::ungetc(static_cast<unsigned char>(separator), file);
        Skip_Line(file);
        return 1;
      }
      return 0;
    }
  }
  Skip_Line(file);
  return 1;
}

int Match_KWXExportParam_Keys(const int keys[7], const int *filter) {
  if (!filter) return 1;
  if (!keys) return 0;
  for (int i = 0; i < 7; ++i)
    if (filter[i] != -1 && filter[i] != keys[i]) return 0;
  return 1;
}

namespace {

// 1 a matching set was read, 0 no further set, -1 a damaged key line or list.
int read_param(FILE *file, const int *filter, KWXExportParam *param) {
  if (!file || !param) return -1;
  while (Seek_KWXExportParam(file, 0)) {
    if (!Read_KWXExportParam_Keys(file, param->keys)) return -1;
    if (!Match_KWXExportParam_Keys(param->keys, filter)) continue;
    return Read_KWXParamList(file, 0, 0, 0, &param->list, 1) ? 1 : -1;
  }
  return 0;
}

}  // namespace

int Read_KWXExportParam(FILE *file, const int *filter, KWXExportParam *param) {
  return read_param(file, filter, param) == 1 ? 1 : 0;
}

// --- entries ---------------------------------------------------------------------------------

int Init_KWXExportParamEntry(KWXExportParamEntry *entry) {
  if (!entry) return 0;
  for (int &k : entry->keys) k = -1;
  entry->object = nullptr;
  entry->owner = nullptr;
  entry->item = nullptr;
  entry->table = nullptr;
  return Init_KWXParamList(&entry->list);
}

KWXExportParamEntry *Create_KWXExportParamEntry(void) {
  auto *entry = static_cast<KWXExportParamEntry *>(
      KWXMalloc(kSrc, __LINE__, "KWXExportParamEntry", sizeof(KWXExportParamEntry)));
  if (entry) Init_KWXExportParamEntry(entry);
  return entry;
}

int Resize_KWXExportParamEntry(KWXExportParamEntry *entry, int ints, int doubles, int strings) {
  return entry ? Resize_KWXParamList(&entry->list, ints, doubles, strings) : 0;
}

void Free_KWXExportParamEntry_List(KWXExportParamEntry *entry) {
  if (entry) Free_KWXParamList(&entry->list);
}

void Delete_KWXExportParamEntry(KWXExportParamEntry *entry) {
  if (!entry) return;
  Free_KWXExportParamEntry_List(entry);
  KWXFree(kSrc, __LINE__, "KWXExportParamEntry", entry);
}

// --- the file record ----------------------------------------------------------------------

int Init_KWXExport_File(KWXExport_File *file) {
  if (!file) return 0;
  file->path[0] = '\0';
  file->header = nullptr;
  file->actions = nullptr;
  file->checks = nullptr;
  file->objects = Create_PtrArr(0);
  file->entries = Create_PtrArr(0);
  return file->objects && file->entries ? 1 : 0;
}

void Clear_KWXExport_File_Lists(KWXExport_File *file) {
  if (!file) return;
  if (file->objects)
    for (int i = Get_PtrArr_Count(file->objects) - 1; i >= 0; --i)
      Free_KWXExportObject(static_cast<KWXExportObject *>(Remove_PtrArr_Item(file->objects, i)));
  if (file->entries)
    for (int i = Get_PtrArr_Count(file->entries) - 1; i >= 0; --i)
      Delete_KWXExportParamEntry(static_cast<KWXExportParamEntry *>(Remove_PtrArr_Item(file->entries, i)));
}

void Free_KWXExport_File(KWXExport_File *file) {
  if (!file) return;
  const KWXExport_Model_Hooks *model = Get_KWXExport_Model_Hooks();
  Free_KWXExportObject(file->header);
  // The check group refers to the action set: it goes first.
  if (file->checks && model->free_checks) model->free_checks(file->checks);
  if (file->actions && model->free_actions) model->free_actions(file->actions);
  Clear_KWXExport_File_Lists(file);
  if (file->objects) Delete_PtrArr(file->objects);
  if (file->entries) Delete_PtrArr(file->entries);
  file->path[0] = '\0';
  file->header = nullptr;
  file->actions = nullptr;
  file->checks = nullptr;
  file->objects = nullptr;
  file->entries = nullptr;
}

int Read_KWXExport_File(const char *path, const int *filter, KWXExport_File *record, KWXExport_Accept accept,
                        void *user) {
  if (!record) return 0;
  if (!Init_KWXExport_File(record) || !path || std::strlen(path) > static_cast<size_t>(KWX_MAX_PATH)) {
    Free_KWXExport_File(record);
    return 0;
  }
  std::strcpy(record->path, path);
  FILE *file = Open_Regular_File(path, "r");
  if (!file) {
    Free_KWXExport_File(record);
    return 0;
  }
  bool ok = Find_KWXExport_Block(file, 1, 0) && (record->header = Read_KWXExportObject_Header(file)) != nullptr &&
            Find_KWXExport_Block(file, 2, 0) && Read_KWXExport_Loadcases(file, &record->actions, &record->checks) &&
            Find_KWXExport_Block(file, 3, 0);
  while (ok) {
    KWXExportObject *object = Read_KWXExportObject(file);
    if (!object) {
      ok = false;
      break;
    }
    if (object->header.type == KWXEXPORT_END_OBJECT) {
      Free_KWXExportObject(object);
      break;
    }
    if (!Insert_PtrArr_Item(record->objects, Get_PtrArr_Count(record->objects), object)) {
      Free_KWXExportObject(object);
      ok = false;
    }
  }
  if (ok) {
    Sort_PtrArr(record->objects, sort_objects);
    ok = Find_KWXExport_Block(file, 4, 0);
  }
  while (ok) {
    KWXExportParamEntry *entry = Create_KWXExportParamEntry();
    if (!entry) {
      ok = false;
      break;
    }
    KWXExportParam param;
    Init_KWXExportParam(&param);
    const int got = read_param(file, filter, &param);
    if (got != 1) {
      Free_KWXExportParam(&param);
      Delete_KWXExportParamEntry(entry);
      if (got < 0 || std::ferror(file)) ok = false;
      break;
    }
    std::memcpy(entry->keys, param.keys, sizeof entry->keys);
    entry->list = param.list;
    entry->object = Find_KWXExportParam_Obj(entry->keys, record);
    bool keep = entry->object != nullptr;
    if (keep) keep = Find_KWXExportParam_Loadcomb(entry->keys, record, &entry->owner, &entry->item) != 0;
    if (keep) keep = (entry->table = Get_KWXExportParamEntry_Value_Table(entry)) != nullptr;
    if (keep && accept) keep = accept(entry, user) != 0;
    if (keep && !Insert_PtrArr_Item(record->entries, Get_PtrArr_Count(record->entries), entry)) {
      Delete_KWXExportParamEntry(entry);
      ok = false;
      break;
    }
    if (!keep) Delete_KWXExportParamEntry(entry);
  }
  std::fclose(file);
  if (!ok) {
    Free_KWXExport_File(record);
    return 0;
  }
  Sort_PtrArr(record->entries, sort_entries);
  return 1;
}

// --- resolution -----------------------------------------------------------------------------

KWXExportObject *Find_KWXExport_Object(int type, int id, const KWXExport_File *file) {
  if (!file || !file->objects) return nullptr;
  for (int i = 0; i < Get_PtrArr_Count(file->objects); ++i) {
    auto *o = static_cast<KWXExportObject *>(Get_PtrArr_Item(file->objects, i));
    if (o && o->header.type == type && o->header.id == id) return o;
  }
  return nullptr;
}

KWXExportObject *Find_KWXExportParam_Obj(const int keys[7], const KWXExport_File *file) {
  if (!keys) return nullptr;
  KWXExportObject *o = Find_KWXExport_Object(keys[1], keys[0], file);
  if (!o) std::printf("Find_KWXExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", keys[1], keys[0]);
  return o;
}

int Find_KWXExportParam_Loadcomb(const int keys[7], const KWXExport_File *file, void **owner, void **item) {
  void *o = nullptr, *it = nullptr;
  int found = 0;
  const KWXExport_Model_Hooks *model = Get_KWXExport_Model_Hooks();
  if (keys && file && model->find_loadcomb)
    found = model->find_loadcomb(keys[3], keys[2], file->actions, file->checks, &o, &it) && o && it;
  if (owner) *owner = o;
  if (item) *item = it;
  if (!found)
    std::printf("Find_KWXExportParam_Loadcomb: (type=%d, ID=%d) nicht gefunden\n", keys ? keys[3] : -1,
                keys ? keys[2] : -1);
  return found ? 1 : 0;
}

const KWXExport_Value_Table *Get_KWXExportParamEntry_Value_Table(const KWXExportParamEntry *entry) {
  return entry ? Get_KWXExport_Value_Table(entry->keys[6]) : nullptr;
}

// --- list access --------------------------------------------------------------------------

namespace {

template <class T>
T *list_get(PtrArr *list, int index) {
  return list ? static_cast<T *>(Get_PtrArr_Item(list, index)) : nullptr;
}

int list_index(const PtrArr *list, const void *item) {
  if (!list) return -1;
  for (int i = 0; i < Get_PtrArr_Count(list); ++i)
    if (Get_PtrArr_Item(list, i) == item) return i;
  return -1;
}

int list_swap(PtrArr *list, int i, int j) {
  if (!list || i < 0 || j < 0 || i >= Get_PtrArr_Count(list) || j >= Get_PtrArr_Count(list)) return 0;
  void *a = Get_PtrArr_Item(list, i);
  Set_PtrArr_Item(list, i, Get_PtrArr_Item(list, j));
  Set_PtrArr_Item(list, j, a);
  return 1;
}

int list_insert(PtrArr *list, int index, void *item) {
  if (!list || !item || index < 0 || index > Get_PtrArr_Count(list)) return 0;
  return Insert_PtrArr_Item(list, index, item) ? 1 : 0;
}

int by_number(const void *a, const void *b) {
  const auto *x = static_cast<const KWXExportObject *>(a);
  const auto *y = static_cast<const KWXExportObject *>(b);
  return (x->header.number > y->header.number) - (x->header.number < y->header.number);
}

}  // namespace

int Append_KWXExport_Object(KWXExport_File *file, KWXExportObject *object) {
  if (!file || !object) return 0;
  return list_insert(file->objects, Get_PtrArr_Count(file->objects), object);
}
KWXExportObject *Remove_KWXExport_Object_at(KWXExport_File *file, int index) {
  if (!file || !file->objects || index < 0 || index >= Get_PtrArr_Count(file->objects)) return nullptr;
  return static_cast<KWXExportObject *>(Remove_PtrArr_Item(file->objects, index));
}
int Count_KWXExport_Objects(const KWXExport_File *file) {
  return file && file->objects ? Get_PtrArr_Count(file->objects) : 0;
}
int Index_of_KWXExport_Object(const KWXExport_File *file, const KWXExportObject *object) {
  return file ? list_index(file->objects, object) : -1;
}
KWXExportObject *Get_KWXExport_Object(const KWXExport_File *file, int index) {
  return file ? list_get<KWXExportObject>(file->objects, index) : nullptr;
}
int Insert_KWXExport_Object_at(KWXExport_File *file, int index, KWXExportObject *object) {
  return file ? list_insert(file->objects, index, object) : 0;
}
int Swap_KWXExport_Objects(KWXExport_File *file, int i, int j) { return file ? list_swap(file->objects, i, j) : 0; }
KWXExportObject *Find_KWXExport_Object_by_Number(const KWXExport_File *file, int number) {
  for (int i = 0; i < Count_KWXExport_Objects(file); ++i) {
    KWXExportObject *o = Get_KWXExport_Object(file, i);
    if (o && o->header.number == number) return o;
  }
  return nullptr;
}
KWXExportObject *Find_KWXExport_Object_by_Id(const KWXExport_File *file, int id) {
  for (int i = 0; i < Count_KWXExport_Objects(file); ++i) {
    KWXExportObject *o = Get_KWXExport_Object(file, i);
    if (o && o->header.id == id) return o;
  }
  return nullptr;
}
KWXExportObject *Find_KWXExport_Object_Equal(const KWXExport_File *file, const char *name) {
  if (!name) return nullptr;
  for (int i = 0; i < Count_KWXExport_Objects(file); ++i) {
    KWXExportObject *o = Get_KWXExport_Object(file, i);
    if (o && o->header.name && std::strcmp(o->header.name, name) == 0) return o;
  }
  return nullptr;
}
int Sort_KWXExport_Objects_by_Number(KWXExport_File *file) {
  if (!file || !file->objects) return 0;
  return Sort_PtrArr(file->objects, by_number) ? 1 : 0;
}

int Append_KWXExport_Entry(KWXExport_File *file, KWXExportParamEntry *entry) {
  if (!file || !entry) return 0;
  return list_insert(file->entries, Get_PtrArr_Count(file->entries), entry);
}
KWXExportParamEntry *Remove_KWXExport_Entry_at(KWXExport_File *file, int index) {
  if (!file || !file->entries || index < 0 || index >= Get_PtrArr_Count(file->entries)) return nullptr;
  return static_cast<KWXExportParamEntry *>(Remove_PtrArr_Item(file->entries, index));
}
int Count_KWXExport_Entries(const KWXExport_File *file) {
  return file && file->entries ? Get_PtrArr_Count(file->entries) : 0;
}
int Index_of_KWXExport_Entry(const KWXExport_File *file, const KWXExportParamEntry *entry) {
  return file ? list_index(file->entries, entry) : -1;
}
KWXExportParamEntry *Get_KWXExport_Entry(const KWXExport_File *file, int index) {
  return file ? list_get<KWXExportParamEntry>(file->entries, index) : nullptr;
}
int Insert_KWXExport_Entry_at(KWXExport_File *file, int index, KWXExportParamEntry *entry) {
  return file ? list_insert(file->entries, index, entry) : 0;
}
int Swap_KWXExport_Entries(KWXExport_File *file, int i, int j) { return file ? list_swap(file->entries, i, j) : 0; }
