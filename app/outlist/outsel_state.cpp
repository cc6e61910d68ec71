// Saved selection states: writer, tolerant reader and the state files.
#include "app/outlist/outsel_state.h"

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "app/outlist/outsel_load.h"
#include "kwxlib/workfile.h"
#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/files.h"
#include "platform/ui_runtime/keyfile.h"
#include "platform/ui_runtime/message.h"
#include "viewer/table_kind_ops.h"
#include "platform/own_file.h"

namespace {

constexpr int kNone = INT_MIN;  // no current entry or item id

bool Put(FILE* f, int written) { return written >= 0 && !std::ferror(f); }

bool Write_Group_Path(FILE* f, const SelectionEntry* parent) {
  if (!Put(f, std::fputs("1", f))) return false;
  for (const SelectionEntry* g = parent; g; g = g->parent)
    if (!Put(f, std::fprintf(f, " %d", g->id & ~kGroupEntryBit))) return false;
  return Put(f, std::fputs(" -1\n", f));
}

}  // namespace

int Write_Selection_States(FILE* f, OutputSelection* sel, int desk) {
  if (!f || !sel) return 0;
  if (sel->entryCount > 0) {
    const SelectionEntry* last_parent = nullptr;
    for (int j = 0; j < sel->chapterCount; ++j) {
      const SelectionChapter* ch = sel->chapters[j];
      if (!ch) continue;
      for (int k = 0; k < sel->entryCount; ++k) {
        const SelectionEntry* e = sel->entries[k];
        if (!e || e->chapter != ch) continue;
        int id = e->id & ~kChapterEntryBit;
        if (ch->kind > 1000 && ((e->id & kChapterEntryBit) || (desk && id > 0))) continue;
        if (e->parent != last_parent) {
          if (!Write_Group_Path(f, e->parent)) return 0;
          last_parent = e->parent;
        }
        for (int i = 0; i < e->itemCount; ++i) {
          const OutputItemState& st = e->itemStates[i];
          unsigned bits = e->state == 1 ? 0x4u : e->state == 2 ? 0x8u : 0u;
          if (st.selected != 0 && st.itemDef && Item_Applies_to_Entry(st.itemDef, e)) bits |= 0x2;
          int n = 0;
          for (int o = 0; o < st.objectCount; ++o) {
            if (st.objectStates[o].selected != 0) continue;
            if (!desk)
              n = st.objectCount;
            else if (st.objectStates[o].object && st.objectStates[o].object->number == 0)
              n = 1;
          }
          if (!Put(f, std::fprintf(f, "0 %d %d %d 0x%x %d\n", ch->id, id,
                                   st.itemDef ? st.itemDef->id : -1, bits, n)))
            return 0;
          if (st.tableKindOps && !st.tableKindOps->write(f, st.properties)) return 0;
          if (!Put(f, std::fputs("\n#\n", f))) return 0;
          if (desk) {
            if (n == 1 && !Put(f, std::fputs("0 0 0\n", f))) return 0;
            continue;
          }
          for (int o = 0; o < n; ++o) {
            const OutputObjectState& os = st.objectStates[o];
            if (!Put(f, std::fprintf(f, "%d 0x%x %d\n", os.object ? os.object->number : -1,
                                     os.selected != 0 ? 1u : 0u, os.object ? os.object->cls : 0)))
              return 0;
          }
        }
      }
    }
  }
  return Put(f, std::fputs("-1\n", f)) ? 1 : 0;
}

namespace {

class StateReader {
 public:
  StateReader(FILE* f, OutputSelection* sel, int desk) : f_(f), sel_(sel), desk_(desk) {}

  int Run() {
    for (;;) {
      int kind = 0;
      if (std::fscanf(f_, "%i", &kind) != 1) return 0;
      if (kind < 0) return 1;
      if (kind == 1) {
        int ids[10];
        int n = 0;
        for (;;) {
          int id = 0;
          if (std::fscanf(f_, "%d", &id) != 1) return 0;
          if (id < 0) break;
          if (n == 10) return 0;
          ids[n++] = id;
        }
        group_ = Resolve_Path(ids, n, nullptr);
        Forget_Entry();
        continue;
      }
      if (!Item_Record(kind)) return 0;
    }
  }

 private:
  void Forget_Entry() {
    entry_ = nullptr;
    entry_id_ = kNone;
    Forget_Item();
  }
  void Forget_Item() {
    item_ = nullptr;
    item_id_ = kNone;
    members_.clear();
  }

  // The group entry named by the ids (nearest group first); null when a
  // level is missing or there are no ids.
  SelectionEntry* Resolve_Path(const int* ids, int n, bool* found) {
    if (found) *found = n > 0;
    SelectionEntry* level = nullptr;
    for (int k = n - 1; k >= 0; --k) {
      SelectionEntry* next = nullptr;
      for (int i = 0; i < sel_->entryCount && !next; ++i) {
        SelectionEntry* e = sel_->entries[i];
        if (e && e->parent == level && (e->id & kGroupEntryBit) && (e->id & ~kGroupEntryBit) == ids[k])
          next = e;
      }
      if (!next) {
        if (found) *found = false;
        return nullptr;
      }
      level = next;
    }
    return level;
  }

  SelectionChapter* Find_Chapter(int id) {
    for (int j = 0; j < sel_->chapterCount; ++j)
      if (sel_->chapters[j] && sel_->chapters[j]->id == id) return sel_->chapters[j];
    return nullptr;
  }

  static OutputItemState* Item_Of(SelectionEntry* e, int id) {
    for (int i = 0; i < e->itemCount; ++i)
      if (e->itemStates[i].itemDef && e->itemStates[i].itemDef->id == id) return &e->itemStates[i];
    return nullptr;
  }

  bool Skip_To_Hash() {
    for (int c; (c = std::fgetc(f_)) != EOF;)
      if (c == '#') return true;
    return false;
  }

  bool Read_Object_Line(int* number, int* selected, int* cls) {
    if (std::fscanf(f_, "%i %i", number, selected) != 2) return false;
    *cls = 0;
    return Read_Int_Line(f_, cls, 1) != 0;
  }

  bool Skip_Record(int n) {
    if (!Skip_To_Hash()) return false;
    for (int k = 0; k < n; ++k) {
      int a, b, c;
      if (!Read_Object_Line(&a, &b, &c)) return false;
    }
    return true;
  }

  // Gives a target item state the applied item's state, as template
  // records do.
  static void Take_From(OutputItemState* t, SelectionEntry* owner, const OutputItemState* src) {
    if (t->selected == -1) {
      if (t->itemDef && Item_Applies_to_Entry(t->itemDef, owner)) {
        t->selected = src->selected;
        if (t->tableKindOps) {
          void* p = t->tableKindOps->copy(t->properties, src->properties);
          if (p) t->properties = p;
        }
      } else {
        t->selected = 0;
      }
    }
    int n = t->objectCount < src->objectCount ? t->objectCount : src->objectCount;
    for (int o = 0; o < n; ++o)
      if (t->objectStates[o].selected == -1) t->objectStates[o].selected = src->objectStates[o].selected;
  }

  void Template(const OutputItemDef* def, const OutputItemState* src) {
    for (int k = 0; k < sel_->entryCount; ++k) {
      SelectionEntry* x = sel_->entries[k];
      if (!x || x->chapter != chapter_) continue;
      if (x->state == -1) x->state = entry_->state;
      for (int i = 0; i < x->itemCount; ++i)
        if (x->itemStates[i].itemDef == def && &x->itemStates[i] != src) Take_From(&x->itemStates[i], x, src);
    }
  }

  bool Item_Record(int kind) {
    int c = 0, e = 0, i = 0, b = 0, n = 0;
    if (std::fscanf(f_, "%i %i %i %i %i", &c, &e, &i, &b, &n) != 5) return false;
    bool redirected = !(kind == 0 && sel_->redirectCount > 0);
    for (;;) {
      bool found = true;
      if (!chapter_ || c != chapter_->id) {
        chapter_ = Find_Chapter(c);
        Forget_Entry();
        found = chapter_ != nullptr;
      }
      if (found && desk_ && e > 0 && chapter_->kind > 1000) found = false;
      if (found) {
        if (!(entry_ && e == entry_id_)) {
          entry_ = nullptr;
          for (int k = 0; k < sel_->entryCount && !entry_; ++k) {
            SelectionEntry* x = sel_->entries[k];
            if (!x || x->chapter != chapter_ || (x->id & ~kChapterEntryBit) != e || x->parent != group_)
              continue;
            if (chapter_->kind > 1000 && (x->id & kChapterEntryBit)) continue;
            entry_ = x;
          }
          entry_id_ = entry_ ? e : kNone;
          Forget_Item();
          found = entry_ != nullptr;
        }
      }
      if (found) break;
      // Redirect: once per record, to the chapter and entry the old ones became.
      if (redirected) return Skip_Record(n);
      redirected = true;
      const SelectionRedirect* r = nullptr;
      for (int k = 0; k < sel_->redirectCount && !r; ++k)
        if (sel_->redirects[k].oldChapterId == c && sel_->redirects[k].oldEntryId == e) r = &sel_->redirects[k];
      if (!r) return Skip_Record(n);
      c = r->newChapterId;
      e = r->newEntryId;
      if (r->pathLength > 0) {
        bool ok = false;
        SelectionEntry* g = Resolve_Path(r->path, r->pathLength, &ok);
        if (!ok) return Skip_Record(n);
        if (g != group_) Forget_Entry();
        group_ = g;
      }
    }
    if (entry_->state == -1) entry_->state = (b & 0x8) ? 2 : (b & 0x4) ? 1 : 0;
    if (!(item_ && i == item_id_)) {
      if (i == item_id_) return Skip_Record(n);
      members_.clear();
      item_ = Item_Of(entry_, i);
      if (!item_) {
        for (int g = 0; g < chapter_->groupCount; ++g) {
          const OutputItemGroup& grp = chapter_->groups[g];
          if (grp.aliasId != i) continue;
          if (grp.memberCount > 0) {
            OutputItemState* st = Item_Of(entry_, grp.members[0]->id);
            if (st && Item_Applies_to_Entry(st->itemDef, entry_)) {
              item_ = st;
              for (int m = 1; m < grp.memberCount; ++m) members_.push_back(grp.members[m]);
            }
          }
          break;
        }
      }
      item_id_ = i;
      if (!item_) return Skip_Record(n);
    }
    OutputItemState* it = item_;
    if (it->selected == -1) {
      it->selected = (b & 0x2) ? 1 : 0;
      if (it->tableKindOps) {
        void* p = it->tableKindOps->read(f_, it->properties);
        if (!p) return false;
        it->properties = p;
      }
    }
    if (!Skip_To_Hash()) return false;
    if (n > 0) {
      for (int k = 0; k < n; ++k) {
        int number, selected, cls;
        if (!Read_Object_Line(&number, &selected, &cls)) return false;
        for (int o = 0; o < it->objectCount; ++o) {
          OutputObjectState& os = it->objectStates[o];
          if (os.selected == -1 && os.object && os.object->number == number &&
              (os.object->cls == cls || cls == 0))
            os.selected = selected & 1;
        }
      }
    } else {
      for (int o = 0; o < it->objectCount; ++o)
        if (it->objectStates[o].selected == -1) it->objectStates[o].selected = 1;
    }
    if (e == 0) Template(it->itemDef, it);
    for (const OutputItemDef* m : members_) {
      if (!it->itemDef || m->id == it->itemDef->id) continue;
      if (OutputItemState* t = Item_Of(entry_, m->id)) Take_From(t, entry_, it);
      if (e == 0) Template(m, it);
    }
    return true;
  }

  FILE* f_;
  OutputSelection* sel_;
  int desk_;
  SelectionEntry* group_ = nullptr;
  SelectionChapter* chapter_ = nullptr;
  SelectionEntry* entry_ = nullptr;
  int entry_id_ = kNone;
  OutputItemState* item_ = nullptr;
  int item_id_ = kNone;
  std::vector<const OutputItemDef*> members_;
};

}  // namespace

int Read_Selection_States(FILE* f, OutputSelection* sel, int desk) {
  if (!f || !sel) return 0;
  return StateReader(f, sel, desk).Run();
}

void Reset_Selection_States(OutputSelection* sel) {
  if (!sel) return;
  for (int k = 0; k < sel->entryCount; ++k) {
    SelectionEntry* e = sel->entries[k];
    if (!e) continue;
    e->state = -1;
    for (int i = 0; i < e->itemCount; ++i) {
      e->itemStates[i].selected = -1;
      for (int o = 0; o < e->itemStates[i].objectCount; ++o) e->itemStates[i].objectStates[o].selected = -1;
    }
  }
}

void Complete_Selection_States(OutputSelection* sel) {
  if (!sel) return;
  for (int k = 0; k < sel->entryCount; ++k) {
    SelectionEntry* e = sel->entries[k];
    if (!e) continue;
    if (e->state == -1) e->state = 1;
    for (int i = 0; i < e->itemCount; ++i) {
      OutputItemState& st = e->itemStates[i];
      if (st.selected == -1) {
        st.selected = 0;
        if (st.tableKindOps) st.tableKindOps->reset(st.properties);
      }
      for (int o = 0; o < st.objectCount; ++o)
        if (st.objectStates[o].selected == -1) st.objectStates[o].selected = 1;
    }
  }
}

namespace {

FILE* Open_Default_State_File(const char* name) {
  const char* dir = CurOb_Programpath();
  if (!dir || !name || !*name) return nullptr;
  std::string path = std::string(dir) + "\\" + name;
  return std::fopen(KWXNativePath(path.c_str()).c_str(), "r");
}

int Read_One(OutputSelection* sel, int flag, bool print) {
  if (!sel) return 1;
  Reset_Selection_States(sel);
  const char* default_name = print ? Print_State_Default_File_Name() : Screen_State_Default_File_Name();
  FILE* f = nullptr;
  if (flag == 0) f = Open_Workfile(print ? Print_State_File_Name() : Screen_State_File_Name(), "r");
  const bool own_file = f != nullptr;
  if (!f) f = Open_Default_State_File(default_name);
  int ok = 1;
  if (f) {
    if (!Read_Selection_States(f, sel, 0)) {
      PrintMessage("%s", print ? "Fehler beim Lesen\nder Auswahldatei (Druckausgabe) !!!"
                               : "Fehler beim Lesen\nder Auswahldatei (Bildschirmausgabe) !!!");
      ok = 0;
      // A damaged state file of the component would leave most items off;
      // its states are dropped for the program's default states instead.
      // The file itself stays as it is until the component is saved.
      if (own_file) {
        std::fclose(f);
        Reset_Selection_States(sel);
        f = Open_Default_State_File(default_name);
        if (f && !Read_Selection_States(f, sel, 0)) Reset_Selection_States(sel);
      }
    }
    if (f) std::fclose(f);
  }
  Complete_Selection_States(sel);
  return ok;
}

// Writes the states into a temporary file beside the work file and renames
// it over the old one, so a failed write leaves the old file.
bool Write_State_File(OutputSelection* sel, const char* name) {
  char buffer[KWX_MAX_PATH + 1];
  if (!Make_Workfile_Name(buffer, name, sizeof buffer)) return false;
  std::string path = KWXNativePath(buffer);
  std::string temp = path + ".tmp";
  FILE* f = Open_Own_Temporary(temp.c_str(), "w");
  if (!f) return false;
  bool ok = Write_Selection_States(f, sel, 0) != 0;
  ok = (std::fclose(f) == 0) && ok;
  if (ok) ok = Put_Own_File_In_Place(temp.c_str(), path.c_str()) == 0;
  if (!ok) Remove_Own_Temporary(temp.c_str());
  return ok;
}

}  // namespace

int Read_Output_Selections(int flag) {
  int ok = Read_One(Print_Selection(), flag, true);
  if (!Read_One(Screen_Selection(), flag, false)) ok = 0;
  return ok;
}

int Write_Output_Selections() {
  int ok = 1;
  if (OutputSelection* p = Print_Selection(); p && !Write_State_File(p, Print_State_File_Name())) {
    PrintMessage("%s", "Fehler beim Schreiben\nder Auswahldatei (Druckausgabe) !!!");
    ok = 0;
  }
  if (OutputSelection* s = Screen_Selection(); s && !Write_State_File(s, Screen_State_File_Name())) {
    PrintMessage("%s", "Fehler beim Schreiben\nder Auswahldatei (Bildschirmausgabe) !!!");
    ok = 0;
  }
  return ok;
}

int Save_Selection_to_KeyFile(int keyfile, int key, const char* name, OutputSelection* sel, int desk) {
  char path[KWX_MAX_PATH + 1];
  if (!Make_Workfile_Name(path, "_PSL.TMP", sizeof path)) return 0;
  std::string native = KWXNativePath(path);
  FILE* f = Open_Own_File(native.c_str(), "w");
  if (!f) return 0;
  int ok = Write_Selection_States(f, sel, desk);
  if (std::fclose(f) != 0) ok = 0;
  if (ok) ok = KWXKeyFileArchive(keyfile, key, name, native.c_str()) == 0 ? 1 : 0;
  std::remove(native.c_str());
  return ok;
}

int Load_Selection_from_KeyFile(int keyfile, int key, const char* name, OutputSelection* sel, int desk) {
  char path[KWX_MAX_PATH + 1];
  if (!Make_Workfile_Name(path, "_PSL.TMP", sizeof path)) return 0;
  std::string native = KWXNativePath(path);
  if (KWXKeyFileExtract(keyfile, key, name, native.c_str()) != 0) return 0;
  Reset_Selection_States(sel);
  int ok = 0;
  if (FILE* f = std::fopen(native.c_str(), "r")) {
    ok = Read_Selection_States(f, sel, desk);
    std::fclose(f);
  }
  std::remove(native.c_str());
  Complete_Selection_States(sel);
  return ok;
}
