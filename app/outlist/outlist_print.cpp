// The output-list commands of the main window.
#include "app/outlist/outlist_print.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/outlist/outlist.h"
#include "app/window/shell_state.h"
#include "kwxlib/workfile.h"
#include "platform/graphics_tools/jox_layout.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

// The component's output title: its base name, else the last part of its
// identifier (the folder before it is no name of the component).
const char* Output_Title() {
  const char* name = CurOb_Basicname();
  if (name && *name) return name;
  const char* prefix = Get_Workfile_Prefix();
  if (!prefix) return "";
  const char* slash = std::strrchr(prefix, '/');
  return slash && slash[1] ? slash + 1 : prefix;
}

}  // namespace

int Write_Output_List_Workfile(const char* name, int preview) {
  const std::string temp = std::string(name) + ".TMP";
  errno = 0;
  FILE* file = Open_Workfile_Temporary(temp.c_str(), "w");
  int error = errno;
  bool ok = file != nullptr;
  if (file) {
    JOX_setFlags(file, 0x380);
    JOX_setLayout(file, 0x1013);
    ok = (preview ? Write_Output_List_Preview(file) : Write_Output_List(file)) == 0;
    error = Output_List_Part_Error();
    ok = Close_Output_List_File(file, ok, &error);
  }
  // The parts (the result tables) take their names only with a whole list.
  if (ok && !Finish_Output_List_Parts(1)) {
    ok = false;
    error = Output_List_Part_Error();
  } else if (!ok) {
    Finish_Output_List_Parts(0);
  }
  errno = 0;
  if (ok && !Rename_Workfile(temp.c_str(), name)) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    Remove_Workfile(temp.c_str());
    Report_Output_List_Failure(name, error);
    Note_Write_Failure();
  }
  return ok ? 1 : 0;
}

void Preview_Output_List() {
  if (!Write_Output_List_Workfile("VIEW.JOX", 1)) return;
  Quick_JOX_View(Output_Title(), Workfile_Name("VIEW.JOX"));
  Remove_Workfile("VIEW.JOX");
}

int Write_Output_List_File() { return Write_Output_List_Workfile("-.JOX", 0); }

int Print_Output_List() {
  if (!Write_Output_List_File()) return 0;
  const std::string prefix = Get_Workfile_Prefix() ? Get_Workfile_Prefix() : "";
  const std::string list = Workfile_Name("-.JOX") ? Workfile_Name("-.JOX") : "";
  if (Quick_JOX_Print(prefix.c_str(), list.c_str())) return 1;
  // No PDF, or the earlier one left as it was: said, and the program ends
  // with a failure status.
  const std::string pdf = Workfile_Name("-.pdf") ? Workfile_Name("-.pdf") : "-.pdf";
  const char* why = Quick_JOX_Print_Error();
  if (why && *why)
    PrintMessage("Fehler beim Schreiben\nder PDF-Datei %s !!!\n%s", pdf.c_str(), why);
  else
    PrintMessage("Fehler beim Schreiben\nder PDF-Datei %s !!!", pdf.c_str());
  Note_Write_Failure();
  return 0;
}
