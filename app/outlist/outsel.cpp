// Output selection: the selections of the run, the selected-question and
// the item state records.
#include "app/outlist/outsel.h"

#include <cstdlib>

#include "viewer/table_kind_ops.h"

namespace {

OutputControl* g_control = nullptr;
OutputSelection* g_print = nullptr;
OutputSelection* g_screen = nullptr;

OutputSelection* Selection_Of(int mode) { return mode <= 0 ? g_print : g_screen; }

constexpr uint32_t kLevelBits = 0x0f000000;

}  // namespace

OutputControl* Output_Control() { return g_control; }
OutputSelection* Print_Selection() { return g_print; }
OutputSelection* Screen_Selection() { return g_screen; }
void Set_Output_Control(OutputControl* control) { g_control = control; }
void Set_Print_Selection(OutputSelection* selection) { g_print = selection; }
void Set_Screen_Selection(OutputSelection* selection) { g_screen = selection; }

int Is_Output_Selected(int mode, int id) {
  const OutputSelection* sel = Selection_Of(mode);
  if (!sel) return 0;
  for (int e = 0; e < sel->entryCount; ++e) {
    const SelectionEntry* entry = sel->entries[e];
    if (!entry) continue;
    int gate = 1;
    for (int i = 0; i < entry->itemCount; ++i) {
      const OutputItemState& st = entry->itemStates[i];
      if (!st.itemDef) continue;
      if (st.itemDef->id == id) return (st.selected != 0 && gate) ? 1 : 0;
      if (st.itemDef->kind < 0)
        gate = (st.selected != 0 || (st.itemDef->flags & kLevelBits) == 0) ? 1 : 0;
    }
  }
  return 1;
}

OutputItemState* Set_Output_Selected(int mode, int id, int flag) {
  OutputSelection* sel = Selection_Of(mode);
  if (!sel) return nullptr;
  for (int e = 0; e < sel->entryCount; ++e) {
    SelectionEntry* entry = sel->entries[e];
    if (!entry) continue;
    for (int i = 0; i < entry->itemCount; ++i) {
      OutputItemState& st = entry->itemStates[i];
      if (st.itemDef && st.itemDef->id == id) {
        st.selected = flag != 0 ? 1 : 0;
        return &st;
      }
    }
  }
  // No item carries the id: nothing was set.
  return nullptr;
}

int Item_Applies_to_Entry(const OutputItemDef* def, const SelectionEntry* entry) {
  if (!def || !entry) return 0;
  if ((def->flags & entry->mask) == 0) return 0;
  if (def->values[0] == 0 || entry->value == 0) return 1;
  bool inverted = (def->flags & 0x01000000) != 0;
  for (int v : def->values)
    if (v == entry->value) return inverted ? 0 : 1;
  return inverted ? 1 : 0;
}

int Build_Selection_Item_Records(OutputSelection* sel, const OutputControl* control) {
  if (!sel) return 1;
  for (int e = 0; e < sel->entryCount; ++e) {
    SelectionEntry* entry = sel->entries[e];
    if (!entry || !entry->chapter || entry->chapter->itemCount < 1) continue;
    const SelectionChapter* ch = entry->chapter;
    auto* states = static_cast<OutputItemState*>(
        std::calloc(static_cast<size_t>(ch->itemCount), sizeof(OutputItemState)));
    if (!states) return 0;
    for (int i = 0; i < ch->itemCount; ++i) {
      OutputItemState& st = states[i];
      st.itemDef = &ch->items[i];
      st.selected = -1;
      st.tableKindOps = Get_Table_Kind_Ops(st.itemDef->kind);
      st.properties = st.tableKindOps->defaults();
      int count = 0;
      if (control)
        for (int o = 0; o < control->objectCount; ++o)
          if (control->objects[o] && control->objects[o]->kind == st.itemDef->objectKind) ++count;
      if (count > 0) {
        auto* objs = static_cast<OutputObjectState*>(
            std::calloc(static_cast<size_t>(count), sizeof(OutputObjectState)));
        if (!objs) {
          // Keep what was built: the entry gets the states made so far.
          entry->itemStates = states;
          entry->itemCount = i;
          return 0;
        }
        int k = 0;
        for (int o = 0; o < control->objectCount; ++o)
          if (control->objects[o] && control->objects[o]->kind == st.itemDef->objectKind)
            objs[k++] = {control->objects[o], 1};
        st.objectStates = objs;
        st.objectCount = count;
      }
    }
    entry->itemStates = states;
    entry->itemCount = ch->itemCount;
  }
  return 1;
}

int Build_Output_Item_Records() {
  if (!Build_Selection_Item_Records(g_print, g_control)) return 0;
  return Build_Selection_Item_Records(g_screen, g_control);
}
