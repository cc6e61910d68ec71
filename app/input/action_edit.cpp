// The application's entries to the action editor and its set-up: the
// editor runs in process on the exchange file, positioned on the object
// the user chose; a change asks the object tree to be rebuilt.
#include "app/input/action_edit.h"

#include "app/input/input_file.h"
#include "app/window/shell_state.h"
#include "brellib/loads/load.h"
#include "kalkextr/model/kalknchw_xchg.h"
#include "nachweise/actions/xeinw.h"
#include "nachweise/actions/xeinw_wizard.h"

namespace {

int changed(int result)
{
    if (result) Shell_State().tree_flags |= TREE_REBUILD;
    return result ? 1 : 0;
}

}  // namespace

int Edit_Actions() { return changed(Edit_Einwirkungen_External()); }

int Edit_Action(ActionExt* action)
{
    return changed(Edit_Einwirkungen_for_Einwirkung(action ? action->einwirkung : nullptr));
}

int Edit_LoadCase(LoadCaseExt* load_case)
{
    return changed(Edit_Einwirkungen_for_Lastfall(load_case ? load_case->lastfall : nullptr));
}

void Set_Up_Action_Editor()
{
    // The building schemes "DIN 1055-100 / Eurocode" and "Stahlbau nach
    // DIN 18800", the first of them preselected.
    const int offered[5] = {1, 0, 1, 0, 0};
    Set_Laststruktur_Wizard_State(offered, 0, 5);
    Set_XEinw_View_Options(Editor_Display_Code(), 1);
}
