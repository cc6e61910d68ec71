// Output selection: which tables, sketches and texts go into the printable
// output list (print selection) and which result panels are shown (screen
// selection).  The model is filled from the output control and the
// selection definition files; writers ask Is_Output_Selected with their
// output item id before they produce a piece of output.
#pragma once

#include <cstdint>

struct TableKindOps;
struct OutputItemDef;

struct OutputObjectKind {
  char name[100];
  char title[100];
  int32_t cls;
  int32_t id;
  int32_t defaultIcon;
  void* tree;
};

struct OutputObject {
  OutputObjectKind* kind;  // null when the file names an unknown kind id
  char name[100];
  int32_t cls;
  int32_t displayNumber;
  int32_t number;
  int32_t icon;
};

struct OutputVariant {
  char name[100];
  char printDefinitionFile[14];
  char printStateDefaultFile[14];
  char screenDefinitionFile[14];
  char screenStateDefaultFile[14];
  char printPartName[100];
  char printEntriesFile[10];
  char printStateFile[10];
  char screenPartName[100];
  char screenEntriesFile[10];
  char screenStateFile[10];
  int32_t cls;
  int32_t key;
};

struct OutputControl {
  char name[100];
  char secondName[100];
  int32_t objectKindCount;
  int32_t variantCount;
  OutputObjectKind* objectKinds;
  int32_t objectCount, objectCapacity;
  OutputObject** objects;
  int32_t currentVariantKey;
  int32_t secondComponentNumber;
  OutputVariant* variants;
  OutputVariant* currentVariant;
  char objectFileName[261];
};

struct OutputItemGroup {
  int32_t kind;
  int32_t aliasId;
  int32_t memberCount;
  OutputItemDef** members;
};

struct OutputItemDef {
  char name[100];
  char shortText[30];
  int32_t kind;   // negative: switch item; -2 never drawn
  int32_t id;
  int32_t icon;
  uint32_t flags;  // bits 0-23 category mask, bit 24 inverts the value test, 24-27 level
  int32_t values[9];
  OutputObjectKind* objectKind;
};

struct SelectionChapter {
  char name[100];
  char title[100];
  int32_t kind;  // above 1000: entries specific to the component
  int32_t id;
  int32_t icon;
  int32_t itemCount;
  OutputItemDef* items;
  int32_t entryCount;
  int32_t groupCount;
  OutputItemGroup* groups;
  void* tree;
};

struct SelectionRedirect {
  int32_t oldChapterId, oldEntryId, newChapterId, newEntryId;
  int32_t pathLength;  // 0 to 10
  int32_t path[10];
};

struct OutputObjectState {
  OutputObject* object;
  int32_t selected;  // -1 unset, 0, 1
};

struct OutputItemState {
  OutputItemDef* itemDef;
  OutputObjectState* objectStates;
  int32_t objectCount;
  int32_t selected;  // -1 unset, 0 off, 1 on
  const TableKindOps* tableKindOps;
  void* properties;
};

constexpr int32_t kGroupEntryBit = 0x40000000;
constexpr int32_t kChapterEntryBit = 0x20000000;

struct SelectionEntry {
  SelectionChapter* chapter;  // null when the file names an unknown chapter
  SelectionEntry* parent;
  char name[100];
  int32_t cls;
  int32_t displayNumber;
  int32_t id;
  int32_t icon;
  OutputItemState* itemStates;
  int32_t itemCount;
  int32_t state;  // -1 unset, 0 off, 1 on, 2 partly on
  uint32_t mask;
  int32_t value;
};

struct OutputSelection {
  char name[100];
  char secondName[100];
  int32_t chapterCount, chapterCapacity;
  SelectionChapter** chapters;
  OutputControl* control;
  void* tree;
  int32_t entryCount, entryCapacity;
  SelectionEntry** entries;
  int32_t mode;  // 0 print, 1 screen
  int32_t redirectCount;
  SelectionRedirect* redirects;
};

// The selections of the run (null until loaded).
OutputControl* Output_Control();
OutputSelection* Print_Selection();
OutputSelection* Screen_Selection();
void Set_Output_Control(OutputControl* control);
void Set_Print_Selection(OutputSelection* selection);
void Set_Screen_Selection(OutputSelection* selection);

// 1 when the item is selected in the print (mode <= 0) or screen selection;
// 0 when that selection is not loaded.  An id nobody carries counts as selected.
int Is_Output_Selected(int mode, int id);
// Sets the first item state of the id; null when the selection is not loaded.
OutputItemState* Set_Output_Selected(int mode, int id, int flag);
// Creates the item states of both selections; 0 when an allocation failed.
int Build_Output_Item_Records();
// The item states of one selection's entries; 0 when an allocation failed.
int Build_Selection_Item_Records(OutputSelection* selection, const OutputControl* control);
// 1 when the item applies to the entry (category mask and value list).
int Item_Applies_to_Entry(const OutputItemDef* def, const SelectionEntry* entry);
