// The check definitions in the output list and the in-process editors'
// operations that the list's printing goes through: the action structure
// and the checks are handed to the editors' models through the exchange
// file and printed from there.
#include <cstdio>

#include "app/objtree/check_editor_glue.h"
#include "app/outlist/design_options_text.h"
#include "app/outlist/outsel_chapter.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/kalknchw_xchg.h"
#include "kalkextr/model/loadnchw.h"
#include "nachweise/checks/nchwprint.h"
#include "nachweise/checks/nchwsect.h"
#include "nachweise/actions/xeinw.h"
#include "nachweise/actions/xeinw_editor.h"
#include "nachweise/actions/xeinw_wizard.h"
#include "nachweise/actions/xeinw_print.h"

namespace {

int Read_Checks(FILE* file) {
  Read_Nachweise_Section(file);
  return 1;
}
int Print_Structure(void* output) {
  Print_Belastungsstruktur(static_cast<FILE*>(output));
  return std::ferror(static_cast<FILE*>(output)) ? 0 : 1;
}
int Print_Checks(void* output) {
  Print_Nachweise(static_cast<FILE*>(output));
  return std::ferror(static_cast<FILE*>(output)) ? 0 : 1;
}

}  // namespace

void Install_Editor_Print_Operations() {
  Editor_Operations ops{};
  ops.read_einwirk_section = XEinw_Read_Einwirk_Section;
  ops.free_belastungsstruktur = Free_Belastungsstruktur;
  ops.export_belastungsstruktur = Export_Belastungsstruktur;
  // The action editor runs in process.
  ops.write_einwirk_section = XEinw_Write_Einwirk_Section;
  ops.edit_einwirkungen = Edit_Einwirkungen;
  ops.get_einwirk_state = Get_Einwirk_State;
  ops.read_nachweise_section = Read_Checks;
  ops.print_belastungsstruktur = Print_Structure;
  ops.print_nachweise = Print_Checks;
  Install_Check_Editor_Operations(&ops);
  Set_Editor_Operations(&ops);
}

int Prepare_Nachweis_Print() { return Load_Nachweise_into_Editor(); }

void Write_Check_Definitions(FILE* file) {
  if (!Begin_Output_Chapter(file, 1009)) return;
  // Without checks there is nothing to print, and the editor's catalogue
  // need not be loaded.
  if (!Current_Nachweisgruppe || Count_Nachweise(Current_Nachweisgruppe) == 0) return;
  Set_Nachweis_Print_Parts(1, 1, 0);
  Set_Nachweis_Print_Lkoms(1);
  if (Prepare_Nachweis_Print()) Print_Nachweise(file);
}
