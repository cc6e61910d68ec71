// Named table settings in key files and the desk key file.
#include "viewer/table_keyfile.h"

#include <cstring>
#include <string>

#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/keyfile.h"
#include "platform/ui_runtime/message.h"
#include "viewer/table_props.h"

namespace {

// Name an old entry is kept under while its replacement is written.
const char kTempName[] = "\n\r\t";
const char kWriteError[] = "Fehler\nbeim Schreiben\nder Tabelleneigenschaften\n";
const char kReadError[] = "Fehler\nbeim Lesen\nder Tabelleneigenschaften\n";

TablePropsSettings g_store_record;
TablePropsSettings g_load_record;
int g_desk_keyfile = -1;

}  // namespace

int Table_Settings_Key(unsigned flags) {
  if (flags & 0x8) return 1003;
  if (flags & 0x10) return 1004;
  if (flags & 0x40) return 1005;
  return 1002;
}

void Store_Table_Settings(int keyfile, int key, const char* name, TableProps* table) {
  if (!table || !name) return;
  KWXKeyFileEntry entry;
  bool renamed = false;
  if (KWXKeyFileSearch(keyfile, key, name, &entry) == 0) {
    if (KWXKeyFileRename(keyfile, key, name, kTempName) != 0) return;
    renamed = true;
  }
  auto fail = [&]() {
    KWXKeyFileDelete(keyfile, key, name);
    if (renamed) KWXKeyFileRename(keyfile, key, kTempName, name);
    PrintMessage("%s", kWriteError);
  };
  if (KWXKeyFileNew(keyfile, key, name, &entry) != 0) {
    fail();
    return;
  }
  table->getSettings(&g_store_record);
  if (KWXKeyFileWrite(&entry, &g_store_record, sizeof g_store_record) !=
      static_cast<int>(sizeof g_store_record)) {
    fail();
    return;
  }
  KWXKeyFileDelete(keyfile, key, kTempName);
  KWXKeyFileFlush(keyfile);
  table->setTitle(name);
}

int Load_Table_Settings(int keyfile, int key, const char* name, TableProps* table) {
  KWXKeyFileEntry entry;
  std::memset(&g_load_record, 0, sizeof g_load_record);
  if (!table || !name || KWXKeyFileSearch(keyfile, key, name, &entry) != 0 ||
      KWXKeyFileRead(&entry, &g_load_record, sizeof g_load_record) < 0 ||
      !table->setSettings(&g_load_record)) {
    PrintMessage("%s", kReadError);
    return 0;
  }
  return 1;
}

int Open_Desk_KeyFile() {
  if (g_desk_keyfile >= 0) return g_desk_keyfile;
  const char* dram = KWXGetEnv("DRAM");
  const char* program = CurOb_Programname();
  if (!dram || !*dram || !program) return -1;
  std::string path = std::string(dram) + "\\" + program;
  int h = KWXKeyFileOpen(path.c_str());
  if (h >= 0) g_desk_keyfile = h;
  return h < 0 ? -1 : h;
}
