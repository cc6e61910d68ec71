// Assembly of the output list: the input-data part, then (with current
// results) the message lists, the result tables and the check protocol,
// framed by the layout directives of the list.
#include "app/outlist/outlist.h"

#include "app/outlist/design_options_text.h"
#include "app/outlist/outsel.h"
#include "app/outlist/outsel_chapter.h"
#include "app/window/shell_state.h"
#include "brelcalc/clcbrel.h"
#include "kalkextr/model/kalknchw_xchg.h"
#include "kwxlib/msglist.h"
#include "kwxlib/workfile.h"
#include "platform/graphics_tools/jox_layout.h"
#include "viewer/restables.h"

namespace {

Result_List_Writer g_result_writer = nullptr;
int g_sections_picture = 0;

void Include(FILE* file, const char* name) { std::fprintf(file, "\n#INCLUDE\n%%PROJ%%%s\n", name); }

// Mode 0 keeps copies of the work files beside the list, so that the saved
// list stays whole when the next calculation replaces the originals.
void Include_Copy(FILE* file, const char* source, const char* copy) {
  if (Copy_Workfile(source, copy, 0)) Include(file, copy);
}

void Write_Result_Part(FILE* file, int mode) {
  if (ClcBrel_Log_Flags() & 6) {
    std::fputs("\n#CONTENTS\n Fehlermeldungen und Warnungen der Berechnung\n", file);
    if (mode) Include(file, "CMSG.JOX");
    else Include_Copy(file, "CMSG.JOX", "1KWX.JOX");
  }
  if (Get_Message_List_Kinds() != 0) {
    std::fputs("\n#CONTENTS\n Fehlermeldungen und Warnungen der Nachweise\n", file);
    if (mode) Include(file, "NMSG.JOX");
    else Include_Copy(file, "NMSG.JOX", "2KWX.JOX");
  }
  const char* tables = mode ? "_ERG.JOX" : "4KWX.JOX";
  if (g_result_writer && g_result_writer(tables)) Include(file, tables);
  if (mode) Include(file, "NWLB.JOX");
  else Include_Copy(file, "NWLB.JOX", "3KWX.JOX");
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
  JOX_setYPositionCM(file, 4, 0.0);
  JOX_setMarginsCM(file, 1, 0.0, 0.0);
  JOX_setFlags(file, 640);
  Write_System_Description(file);
  if (!(Shell_State().state_flags & SHELL_RESULTS_STALE)) Write_Result_Part(file, mode);
  JOX_setYPositionCM(file, 4, 0.0);
  JOX_setMarginsCM(file, 1, 0.0, 0.0);
  JOX_setFlags(file, 960);
  return 0;
}

int Write_Output_List(FILE* file) { return file ? Assemble_Output_List(file, 2) : 1; }

int Write_Output_List_Preview(FILE* file) { return file ? Assemble_Output_List(file, 1) : 1; }

int Write_Component_Output_List() {
  Remove_Workfiles("*KWX.JOX");
  FILE* file = Open_Workfile("_KWX.JOX", "w");
  if (!file) return 0;
  const int r = Assemble_Output_List(file, 0);
  std::fclose(file);
  return r;
}
