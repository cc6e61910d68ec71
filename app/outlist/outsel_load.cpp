// The loading sequence of the output control and both selections, and the
// file names of the current output variant.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/outlist/outsel_load.h"
#include "kwxlib/workfile.h"
#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/files.h"
#include "platform/ui_runtime/message.h"

namespace {

char g_default_name[32];

const OutputVariant* Current_Variant() {
  const OutputControl* c = Output_Control();
  return c ? c->currentVariant : nullptr;
}

// A program-directory name for when no variant is current: the pattern
// with the application number; empty when the program directory is unknown.
const char* Fallback(const char* pattern) {
  g_default_name[0] = '\0';
  if (CurOb_Programpath())
    std::snprintf(g_default_name, sizeof g_default_name, pattern, CurOb_Application_Number());
  return g_default_name;
}

bool Program_File(const char* name, std::string* path) {
  const char* dir = CurOb_Programpath();
  if (!dir || !name || !*name) return false;
  *path = std::string(dir) + "\\" + name;
  return path->size() <= static_cast<size_t>(KWX_MAX_PATH);
}

bool Exists(const std::string& path) {
  FILE* f = std::fopen(KWXNativePath(path.c_str()).c_str(), "r");
  if (!f) return false;
  std::fclose(f);
  return true;
}

FILE* Open(const std::string& path) { return std::fopen(KWXNativePath(path.c_str()).c_str(), "r"); }

void Message(const char* text) { PrintMessage("%s", text); }

// The old selections refer to the old control, so they go with it.
void Clear_All() {
  Free_Output_Selection(Print_Selection());
  Set_Print_Selection(nullptr);
  Free_Output_Selection(Screen_Selection());
  Set_Screen_Selection(nullptr);
  Free_Output_Control(Output_Control());
  Set_Output_Control(nullptr);
}

// Reads one definition file and its entries; false after a message.
bool Load_Selection(int mode) {
  const bool print = mode == 0;
  std::string path;
  const char* name = print ? Print_Definition_File_Name() : Screen_Definition_File_Name();
  if (!Program_File(name, &path) || !Exists(path)) {
    Message(print ? "Steuerdatei (Druckausgabe)\nnicht vorhanden !!!"
                  : "Steuerdatei (Bildschirmausgabe)\nnicht vorhanden !!!");
    return false;
  }
  if (print) {
    Free_Output_Selection(Print_Selection());
    Set_Print_Selection(nullptr);
  } else {
    Free_Output_Selection(Screen_Selection());
    Set_Screen_Selection(nullptr);
  }
  FILE* f = Open(path);
  if (!f) {
    Message(print ? "Fehler beim Eroeffnen\nder Steuerdatei (Druckausgabe)."
                  : "Fehler beim Eroeffnen\nder Steuerdatei (Bildschirmausgabe).");
    return false;
  }
  OutputSelection* partial = nullptr;
  OutputSelection* sel = Read_Output_Selection_Definition(f, Output_Control(), mode, &partial);
  bool ok = sel != nullptr;
  if (!sel) sel = partial;
  if (print)
    Set_Print_Selection(sel);
  else
    Set_Screen_Selection(sel);
  if (ok) {
    if (print) {
      Read_Project_Print_Entries(sel);
    } else {
      Copy_Numbered_Entries_to_Screen(Print_Selection(), sel);
      Read_Project_Screen_Entries(sel);
    }
    ok = Read_Selection_Entry_List(f, sel) != 0;
  }
  std::fclose(f);
  if (!ok)
    Message(print ? "Fehler beim Lesen\nder Eingabedaten (Druckausgabe)."
                  : "Fehler beim Lesen\nder Eingabedaten (Bildschirmausgabe).");
  return ok;
}

}  // namespace

int Load_Output_Control(const char* name) {
  char default_name[32];
  if (!name) {
    std::snprintf(default_name, sizeof default_name, "OBJS%4.4d.PSL", CurOb_Application_Number());
    name = default_name;
  }
  std::string path;
  if (!Program_File(name, &path)) return 0;
  if (!Exists(path)) {
    Message("Steuerdatei (Ausgabe)\nnicht vorhanden !!!");
    return 0;
  }
  Clear_All();
  FILE* f = Open(path);
  if (!f) {
    Message("Fehler beim Eroeffnen\nder Steuerdatei (Ausgabe).");
    return 0;
  }
  OutputControl* control = Read_Output_Control(f);
  Set_Output_Control(control);
  bool ok = control && Read_Project_Output_Objects(control) && Read_Output_Objects(f, control) &&
            Select_Output_Variant(control, control->currentVariantKey);
  std::fclose(f);
  if (!ok) {
    Message("Fehler beim Lesen\nder Eingabedaten (Ausgabesteuerung).");
    return 0;
  }
  if (Load_Selection(0)) Load_Selection(1);
  return Output_Control() && Print_Selection() ? 1 : 0;
}

int Load_Default_Output_Control() { return Load_Output_Control(nullptr); }

int Read_Project_Print_Entries(OutputSelection* sel) {
  if (!sel) return 1;
  if (FILE* f = Open_Workfile(Print_Entries_File_Name(sel), "r")) {
    const int before = sel->entryCount;
    if (!Read_Selection_Entry_List(f, sel)) Drop_Selection_Entries(sel, before);
    std::fclose(f);
  }
  return 1;
}

int Read_Project_Screen_Entries(OutputSelection* sel) {
  if (!sel) return 1;
  if (FILE* f = Open_Workfile(Screen_Entries_File_Name(sel), "r")) {
    const int before = sel->entryCount;
    if (!Read_Selection_Entry_List(f, sel)) Drop_Selection_Entries(sel, before);
    std::fclose(f);
  }
  return 1;
}

int Copy_Numbered_Entries_to_Screen(OutputSelection* print, OutputSelection* screen) {
  if (!print || !screen || !print->control) return 1;
  int key = print->control->currentVariantKey;
  int source_id = (key == 1 || key == 1001) ? 2 : (key == 2 || key == 1002) ? 3 : 0;
  if (!source_id) return 1;
  SelectionChapter* source = nullptr;
  for (int i = 0; i < print->chapterCount && !source; ++i)
    if (print->chapters[i] && print->chapters[i]->id == source_id) source = print->chapters[i];
  SelectionChapter* targets[4] = {nullptr, nullptr, nullptr, nullptr};
  for (int t = 0; t < 4; ++t)
    for (int i = 0; i < screen->chapterCount && !targets[t]; ++i)
      if (screen->chapters[i] && screen->chapters[i]->id == 10 + t) targets[t] = screen->chapters[i];
  for (int i = 0; i < print->entryCount; ++i) {
    const SelectionEntry* from = print->entries[i];
    if (!from || from->displayNumber <= 0 || from->chapter != source) continue;
    for (SelectionChapter* target : targets) {
      if (!target) continue;
      if (!Reserve_Selection_Entries(screen, screen->entryCount + 1)) return 1;
      SelectionEntry* e = New_Selection_Entry();
      if (!e) return 1;
      e->chapter = target;
      std::memcpy(e->name, from->name, sizeof e->name);
      e->cls = from->cls;
      e->displayNumber = from->displayNumber;
      e->id = from->id;
      e->icon = from->icon;
      screen->entries[screen->entryCount++] = e;
    }
  }
  return 1;
}

const char* Print_Entries_File_Name(const OutputSelection* sel) {
  const OutputVariant* v = sel && sel->control ? sel->control->currentVariant : nullptr;
  return v ? v->printEntriesFile : "L000.PSL";
}
const char* Screen_Entries_File_Name(const OutputSelection* sel) {
  const OutputVariant* v = sel && sel->control ? sel->control->currentVariant : nullptr;
  return v ? v->screenEntriesFile : "X000.PSL";
}
const char* Print_Definition_File_Name() {
  const OutputVariant* v = Current_Variant();
  return v ? v->printDefinitionFile : Fallback("L000%4.4d.PSL");
}
const char* Screen_Definition_File_Name() {
  const OutputVariant* v = Current_Variant();
  return v ? v->screenDefinitionFile : Fallback("X000%4.4d.PSL");
}
const char* Print_State_Default_File_Name() {
  const OutputVariant* v = Current_Variant();
  return v ? v->printStateDefaultFile : Fallback("S000%4.4d.PSL");
}
const char* Screen_State_Default_File_Name() {
  const OutputVariant* v = Current_Variant();
  return v ? v->screenStateDefaultFile : Fallback("Y000%4.4d.PSL");
}
const char* Print_State_File_Name() {
  const OutputVariant* v = Current_Variant();
  return v ? v->printStateFile : "S000.PSL";
}
const char* Screen_State_File_Name() {
  const OutputVariant* v = Current_Variant();
  return v ? v->screenStateFile : "Y000.PSL";
}
