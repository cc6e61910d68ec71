// Environment settings, the current object, help and the stream table.
#include "platform/ui_runtime/environment.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/cp850.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/transcript.h"
#include "platform/own_file.h"

namespace {
// Answers the program's questions about its surroundings from environment variables, converted to
// code page 850. Texts are handed out as pointers into g_env_cache or g_curob, so callers own
// nothing and must not free them. Values the program sets itself take precedence over the
// variables, and Update_CurOb_File writes the resulting name and number out. Help files are merely
// collected, to be named in the message box.
std::map<std::string, std::string> g_env_cache;
std::map<std::string, std::string> g_curob;   // values set by the program
std::vector<std::string> g_helpfiles;
std::string g_helpdir;
void* const* g_stdio = nullptr;
// -1 means the program has set no number, so the environment variable decides; the setter turns
// negative numbers into 0 and cannot bring this state back.
int g_object_id = -1;

// Each key has its own map entry, and map entries do not move, so asking for other settings leaves
// earlier answers valid.
const char* Cached(const std::string& key, const char* utf8) {
  if (!utf8) return nullptr;
  // An answer stays valid while the setting keeps its value: the cached text
  // is only replaced when the value changed.
  auto& slot = g_env_cache[key];
  std::string value = Utf8_To_Cp850(utf8);
  if (slot != value) slot = value;
  return slot.c_str();
}

// The fallback counts only when the first variable is unset; one set to an empty text is an
// answer. Either value is cached under the first name.
const char* Setting(const char* name, const char* fallback = nullptr) {
  const char* v = std::getenv(name);
  if (!v && fallback) v = std::getenv(fallback);
  return Cached(name, v);
}

// A value set by the program is returned as stored, without conversion, so it must already be in
// code page 850.
const char* Field(const char* key, const char* setting, const char* fallback = nullptr) {
  auto it = g_curob.find(key);
  if (it != g_curob.end()) return it->second.c_str();
  return Setting(setting, fallback);
}
}  // namespace

const char* KWXGetEnv(const char* name) {
  if (!name || !*name) return nullptr;
  const char* v = std::getenv(name);
  if (!v) {
    std::string alt = name;
    for (char& c : alt)
      if (c == '.') c = '_';
    v = std::getenv(alt.c_str());
  }
  // The prefix keeps these entries apart from those Setting stores under plain names.
  return Cached(std::string("env:") + name, v);
}

const char* KWXGetUserString(const char* key) {
  if (!key) return nullptr;
  return Setting((std::string("KWX_USER_") + key).c_str());
}

const char* CurOb_Basicname() { return Field("BASICNAME", "KWX_CUROB_BASICNAME"); }
const char* CurOb_Identification() { return Field("IDENTIFICATION", "KWX_CUROB_IDENTIFICATION"); }
const char* CurOb_Rootpath() { return Setting("KWX_CUROB_ROOTPATH", "HOME"); }
const char* CurOb_Programpath() { return Setting("KWX_CUROB_PROGRAMPATH", "EXEC"); }
const char* CurOb_Privat_Datapath() { return Setting("KWX_CUROB_DATAPATH", "DATA"); }
const char* CurOb_Filername() { return Setting("KWX_CUROB_FILERNAME"); }
const char* CurOb_Suffixname() { return Setting("KWX_CUROB_SUFFIXNAME"); }
const char* CurOb_Programname() { return Setting("KWX_CUROB_PROGRAMNAME"); }
const char* CurOb_Programstring() { return Setting("KWX_CUROB_PROGRAMSTRING"); }
const char* CurOb_Versionstring() { return Setting("KWX_CUROB_VERSIONSTRING"); }

int CurOb_Object_Id() {
  if (g_object_id >= 0) return g_object_id;
  const char* v = std::getenv("KWX_CUROB_OBJECT_ID");
  // Text that does not begin with a number gives 0.
  return v ? std::atoi(v) : 0;
}

int CurOb_Application_Number() {
  const char* v = std::getenv("KWX_CUROB_APPLICATION");
  return v ? std::atoi(v) : 0;
}

// Null is stored as an empty text, which still hides the environment variable.
void Set_CurOb_Basicname(const char* name) { g_curob["BASICNAME"] = name ? name : ""; }
void Set_CurOb_Object_Id(int id) { g_object_id = id < 0 ? 0 : id; }

int Update_CurOb_File() {
  const char* name = CurOb_Basicname();
  Transcript_Printf("object", "%s %d", name ? name : "", CurOb_Object_Id());
  const char* path = std::getenv("KWX_CUROB_FILE");
  // Without a target file there is nothing to write, which counts as success.
  if (!path || !*path) return 1;
  std::string tmp = std::string(path) + ".tmp";
  FILE* f = Open_Own_Temporary(tmp.c_str(), "w");
  if (!f) return 0;
  std::fprintf(f, "BASICNAME=%s\nOBJECT_ID=%d\n", name ? Cp850_To_Utf8(name).c_str() : "", CurOb_Object_Id());
  // Closing writes out what is still buffered, so a full disk may show only here; the target is
  // then left alone.
  bool ok = std::fclose(f) == 0;
  if (!ok || Put_Own_File_In_Place(tmp.c_str(), path) != 0) {
    Remove_Own_Temporary(tmp.c_str());
    return 0;
  }
  return 1;
}

void Init_Helpview(const char* directory, const char* file) {
  // Starts the list anew, so files appended earlier are dropped.
  g_helpfiles.clear();
  g_helpdir = directory ? directory : "";
  if (file && *file) g_helpfiles.push_back(file);
}

void Append_Helpfile(const char* file) {
  if (file && *file) g_helpfiles.push_back(file);
}

// The help viewer and its files belong to the environment, which is not
// here: asked for help, the program says so in a message box.
void Helpview(const char* key) {
  Transcript_Line("help", key ? key : "");
  Init_Message();
  Set_Message_Title("Hilfe");
  Fill_Message("Es ist keine Hilfe installiert.");
  if (!g_helpfiles.empty()) {
    std::string names;
    for (size_t i = 0; i < g_helpfiles.size(); ++i) {
      // Three files give "A, B und C".
      if (i > 0) names += i + 1 == g_helpfiles.size() ? " und " : ", ";
      names += g_helpfiles[i];
    }
    const bool one = g_helpfiles.size() == 1;
    Fill_Message(((one ? "Die Hilfedatei " : "Die Hilfedateien ") + names).c_str());
    // \x94 is the o umlaut in code page 850. The escape ends at the r; a following hex digit would
    // be read as part of it.
    Fill_Message(one ? "geh\x94rt zur Programmumgebung und fehlt hier."
                     : "geh\x94ren zur Programmumgebung und fehlen hier.");
  }
  Draw_Message();
}

int Helpfile_Count() { return int(g_helpfiles.size()); }

// Only the pointer is kept, so the table must outlive its use.
void KWXSetStdioFctPtr(void* const* table) { g_stdio = table; }
void* const* KWXGetStdioFctPtr() { return g_stdio; }
