// The imported-section fixture (a welded box with a stiffener, as the
// cross-section program writes it) and a scratch component folder.
#pragma once

#include <stdlib.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "kalkextr/profil/qimport.h"

inline std::string Qimport_Fixture_Path() {
  return std::string(BREL_FIXTURES) + "/qimport/box_stiffener.xprt";
}

inline std::string Read_Text_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void Clear_Imported_List() {
  while (QImportSection* r = Get_Imported_Section_By_Number(1)) Delete_Imported_Section(r);
}

// A new record of the list holding the given exchange text.
inline QImportSection* Add_Imported_Text(const std::string& text, int kind = 1,
                                         const char* name = "Kasten mit Steife       ") {
  QImportSection* r = New_Imported_Section();
  r->kind = kind;
  std::snprintf(r->name, sizeof r->name, "%s", name);
  Set_Imported_Section_Text(r, text.c_str(), static_cast<int>(text.size()) + 1);
  return r;
}

inline std::string Make_Scratch_Folder() {
  char tmpl[] = "/tmp/brel_qimport_XXXXXX";
  const char* d = mkdtemp(tmpl);
  return d ? std::string(d) : std::string();
}
