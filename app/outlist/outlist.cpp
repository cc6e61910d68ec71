// Assembly of the output list: the input-data part, then (with current
// results) the message lists, the result tables and the check protocol, or
// (for a beam that cannot be calculated) why there are none, framed by the
// layout directives of the list.
#include "app/outlist/outlist.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "app/sections/section_values_check.h"
#include "app/outlist/design_options_text.h"
#include "app/outlist/outsel.h"
#include "app/outlist/outsel_chapter.h"
#include "app/checkrun/check_run.h"
#include "app/window/shell_state.h"
#include "brelcalc/clcbrel.h"
#include "brellib/system/ctrlpts.h"
#include "kalkextr/model/kalknchw_xchg.h"
#include "kwxlib/msglist.h"
#include "kwxlib/workfile.h"
#include "platform/graphics_tools/jox_layout.h"
#include "platform/ui_runtime/message.h"
#include "viewer/restables.h"

namespace {

Result_List_Writer g_result_writer = nullptr;
int g_sections_picture = 0;

// The part files that a list includes are written under a temporary name
// and take their own names only when the whole list is complete, so that a
// failed write leaves the previous list with its parts.
struct Part {
  std::string temp, name;
};
std::vector<Part> g_parts;
int g_part_error = 0;  // errno of the first part that failed, -1 without one

std::string Part_Temp(const char* name) { return std::string(name) + ".TMP"; }

void Part_Failed() {
  if (!g_part_error) g_part_error = errno ? errno : -1;
}

void Include(FILE* file, const char* name) { std::fprintf(file, "\n#INCLUDE\n%%PROJ%%%s\n", name); }

// Mode 0 keeps copies of the work files beside the list, so that the saved
// list stays whole when the next calculation replaces the originals.
// The copy is written as a temporary of its own, renamed with the list.
bool Copy_Part(const char* source, const char* temp) {
  FILE* in = Open_Workfile(source, "rb");
  if (!in) return false;
  FILE* out = Open_Workfile_Temporary(temp, "wb");
  if (!out) {
    std::fclose(in);
    return false;
  }
  char buffer[65536];
  bool ok = true;
  for (size_t n; ok && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) ok = std::fwrite(buffer, 1, n, out) == n;
  if (std::ferror(in)) ok = false;
  std::fclose(in);
  if (std::fflush(out) != 0 || std::ferror(out)) ok = false;
  if (std::fclose(out) != 0) ok = false;
  return ok;
}

void Include_Copy(FILE* file, const char* source, const char* copy) {
  const std::string temp = Part_Temp(copy);
  errno = 0;
  if (Copy_Part(source, temp.c_str())) {
    g_parts.push_back({temp, copy});
    Include(file, copy);
  } else if (Exists_Workfile(source)) {
    Part_Failed();
    Remove_Workfile(temp.c_str());
  }
}

// A part that the calculation could not write is named in the list where
// it belongs, in plain words, so that a list without it never passes for
// the whole one.
void Write_Missing_Part(FILE* file, const char* text) {
  std::fputs("#SHOWTEXT\n", file);
  std::fputs(text, file);
  std::fputs("\n#END_OF_TEXT\n", file);
}

void Write_Check_Protocol_Note(FILE* file) {
  if (!Check_Protocol_Lost()) return;
  std::fputs("\n#CONTENTS\n Nachweisprotokoll\n", file);
  Write_Missing_Part(file, Exists_Workfile("NWLB.JOX")
                               ? "Das Nachweisprotokoll ist unvollst\x84ndig: ein Teil davon konnte bei der Berechnung "
                                 "nicht geschrieben werden.\nBitte die Berechnung wiederholen."
                               : "Das Nachweisprotokoll fehlt: es konnte bei der Berechnung nicht geschrieben "
                                 "werden.\nBitte die Berechnung wiederholen.");
}

void Write_Result_Part(FILE* file, int mode) {
  if (ClcBrel_Log_Flags() & 6) {
    std::fputs("\n#CONTENTS\n Fehlermeldungen und Warnungen der Berechnung\n", file);
    if (!Exists_Workfile("CMSG.JOX"))
      Write_Missing_Part(file, "Das Protokoll der Berechnung fehlt: es konnte nicht geschrieben werden.\n"
                               "Bitte die Berechnung wiederholen.");
    else if (mode) Include(file, "CMSG.JOX");
    else Include_Copy(file, "CMSG.JOX", "1KWX.JOX");
  }
  if (Get_Message_List_Kinds() != 0) {
    std::fputs("\n#CONTENTS\n Fehlermeldungen und Warnungen der Nachweise\n", file);
    if (mode) Include(file, "NMSG.JOX");
    else Include_Copy(file, "NMSG.JOX", "2KWX.JOX");
  } else if (Message_List_Lost()) {
    std::fputs("\n#CONTENTS\n Fehlermeldungen und Warnungen der Nachweise\n", file);
    Write_Missing_Part(file, "Die Liste der Fehlermeldungen und Warnungen fehlt: sie konnte nicht geschrieben "
                             "werden.\nBitte die Berechnung wiederholen.");
  }
  const char* tables = mode ? "_ERG.JOX" : "4KWX.JOX";
  if (g_result_writer) {
    const std::string temp = Part_Temp(tables);
    errno = 0;
    const int written = g_result_writer(temp.c_str());
    if (written > 0) {
      g_parts.push_back({temp, tables});
      Include(file, tables);
    } else if (written < 0) {
      Part_Failed();
    }
  }
  Write_Check_Protocol_Note(file);
  if (!Exists_Workfile("NWLB.JOX") && !Check_Protocol_Lost()) {
    // Nothing failed: the run had no point to write a protocol for.
    if (Count_Member_CtrlPts_Flag6() + Count_Node_CtrlPts_Flag6() == 0)
      Write_Missing_Part(file, "Keine Nachweispunkte festgelegt: kein Nachweisprotokoll.");
    return;
  }
  if (mode) Include(file, "NWLB.JOX");
  else Include_Copy(file, "NWLB.JOX", "3KWX.JOX");
}

// Without current results because the beam cannot be calculated: where the
// results would stand, why there are none.
void Write_Calculation_Not_Made(FILE* file) {
  const std::vector<std::string> lines = Sections_Without_Values();
  if (lines.empty()) return;
  std::fputs("\n#CONTENTS\n Fehlermeldungen und Warnungen der Berechnung\n", file);
  std::string text = "Die Berechnung wurde nicht durchgef\x81hrt: es gibt keine Ergebnisse und keinen Nachweis.";
  for (const std::string& line : lines) text += "\n" + line;
  Write_Missing_Part(file, text.c_str());
}

}  // namespace

int& Sections_Picture_Written() { return g_sections_picture; }

void Set_Result_List_Writer(Result_List_Writer writer) { g_result_writer = writer; }

void Init_Output_List_Globals() {
  g_result_writer = nullptr;
  g_sections_picture = 0;
  // The result tables ask the print selection which of them to write.
  Set_Result_Output_Selection(Is_Output_Selected);
}

void Write_System_Description(FILE* file) {
  std::fputs("#LIBMASK\n", file);
  std::fputs("%FONT%\\MASKEN.JOX\n", file);
  OutputChapterState* state = Output_Chapter_State();
  state->steelPictureWritten = 0;
  Set_Output_Chapter("Systembeschreibung");
  g_sections_picture = 0;
  Write_General_Information(file);
  Write_System_Sketch(file);
  Write_Section_Table(file);
  Write_Cross_Section_Tables(file);
  Write_Section_Value_Table(file);
  Write_Support_Table(file);
  Write_Spring_Tables(file);
  Write_Hinge_Table(file);
  if (Begin_Output_Chapter(file, 1103)) Print_Belastungsstruktur_via_Editor(file);
  Set_Output_Chapter("Lastgrafik der Einwirkungen");
  Write_Load_Graphics(file, 0);
  Set_Output_Chapter("Lastgrafik der Lastf\x84lle");
  Write_Load_Graphics(file, 1);
  Set_Output_Chapter("Beschreibung der Lastbilder");
  Write_Load_Tables(file);
  Set_Output_Chapter(nullptr);
  Write_Check_Definitions(file);
}

int Assemble_Output_List(FILE* file, int mode) {
  Finish_Output_List_Parts(0);
  g_part_error = 0;
  JOX_setYPositionCM(file, 4, 0.0);
  JOX_setMarginsCM(file, 1, 0.0, 0.0);
  JOX_setFlags(file, 640);
  Write_System_Description(file);
  if (!(Shell_State().state_flags & SHELL_RESULTS_STALE)) Write_Result_Part(file, mode);
  else Write_Calculation_Not_Made(file);
  JOX_setYPositionCM(file, 4, 0.0);
  JOX_setMarginsCM(file, 1, 0.0, 0.0);
  JOX_setFlags(file, 960);
  return g_part_error ? 1 : 0;
}

int Output_List_Part_Error() { return g_part_error > 0 ? g_part_error : 0; }

bool Close_Output_List_File(FILE* file, bool ok, int* error) {
  errno = 0;
  if (std::fflush(file) != 0 || std::ferror(file)) {
    ok = false;
    if (!*error) *error = errno;
  }
  errno = 0;
  if (std::fclose(file) != 0) {
    if (ok && !*error) *error = errno;
    ok = false;
  }
  return ok;
}

int Finish_Output_List_Parts(int complete) {
  bool ok = complete != 0;
  for (const Part& part : g_parts) {
    if (ok) {
      errno = 0;
      if (!Rename_Workfile(part.temp.c_str(), part.name.c_str())) {
        if (!g_part_error) g_part_error = errno ? errno : -1;
        ok = false;
      }
    }
    if (!ok) Remove_Workfile(part.temp.c_str());
  }
  g_parts.clear();
  return ok ? 1 : 0;
}

void Report_Output_List_Failure(const char* name, int error) {
  if (error > 0)
    PrintMessage("Fehler beim Schreiben\nder Druckliste %s !!!\n%s", name, std::strerror(error));
  else
    PrintMessage("Fehler beim Schreiben\nder Druckliste %s !!!", name);
}

int Write_Output_List(FILE* file) { return file ? Assemble_Output_List(file, 2) : 1; }

int Write_Output_List_Preview(FILE* file) { return file ? Assemble_Output_List(file, 1) : 1; }

int Write_Component_Output_List() {
  static const char kList[] = "_KWX.JOX";
  const std::string temp = Part_Temp(kList);
  errno = 0;
  FILE* file = Open_Workfile_Temporary(temp.c_str(), "w");
  int error = errno;
  bool ok = file != nullptr;
  if (file) {
    ok = Assemble_Output_List(file, 0) == 0;
    error = Output_List_Part_Error();
    ok = Close_Output_List_File(file, ok, &error);
  }
  if (ok) {
    // The old copies go only now: the new list names the ones it keeps.
    Remove_Workfiles("*KWX.JOX");
    ok = Finish_Output_List_Parts(1) != 0;
    if (!ok) error = Output_List_Part_Error();
    errno = 0;
    if (ok && !Rename_Workfile(temp.c_str(), kList)) {
      ok = false;
      error = errno;
    }
  } else {
    Finish_Output_List_Parts(0);
  }
  if (!ok) {
    Remove_Workfile(temp.c_str());
    Report_Output_List_Failure(kList, error);
    Note_Write_Failure();
  }
  return ok ? 0 : 1;
}
