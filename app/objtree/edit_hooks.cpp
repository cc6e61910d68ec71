// edit_hooks.cpp - support dialog and load dialogs of this application.
#include "app/objtree/edit_hooks.h"

#include <cstdio>

#include "app/options/global_options.h"
#include "app/objtree/selection.h"
#include "app/window/shell_state.h"
#include "brelcalc/sectdata.h"
#include "brellib/imperfections/imperfdlg.h"
#include "brellib/loads/loaddlg.h"
#include "brellib/loads/loadedit.h"
#include "brellib/loads/loadutil.h"
#include "brellib/supports/supportdlg.h"
#include "brellib/system/system0.h"
#include "app/options/design_code.h"

namespace {

// Imperfection kinds offered beside the editor's own under the Eurocode.
const int kEurocodeImperfectionKinds[2] = {5, 4};

LoadDialogArgs Imperfection_Args() {
    if (Eurocode_In_Force()) return {kEurocodeImperfectionKinds, 2};
    return {nullptr, 0};
}


}  // namespace

int App_Edit_Support(int several, BeamSection* node) {
    if (!node || !node->data) return 0;
    SupportEditContext context{node->x, 0, 2};
    char title[64];
    if (several) {
        std::snprintf(title, sizeof title, "%d Auflager vereinheitlichen", Shell_State().selected[1]);
    } else {
        std::snprintf(title, sizeof title, "Auflager %c", static_cast<char>(64 + node->number));
        context.number = node->number;
    }
    return Edit_Support(title, &node->data->support, &context);
}

int App_Edit_Point_Load(PointLoad* load, int mode) {
    Init_SLoad_Dialog_Colours();
    return Edit_Point_Load_Dialog(load, mode);
}

int App_Edit_Line_Load(LineLoad* load, int mode) {
    Init_LLoad_Dialog_Colours();
    if (mode == 2) {
        const LoadDialogArgs args = Imperfection_Args();
        return Edit_Imperfection(load, 1, &args);
    }
    if (load && Is_Imperfection_Case(load->lastfall)) {
        const LoadDialogArgs args = Imperfection_Args();
        return Edit_Imperfection(load, mode, &args);
    }
    return Edit_Line_Load_Dialog(load, mode);
}

void Install_Load_Edit_Hooks() {
    static Load_Edit_Hooks hooks{};
    hooks.open_line_load_dialog = App_Edit_Line_Load;
    hooks.open_point_load_dialog = App_Edit_Point_Load;
    Fill_Load_Selection_Hooks(&hooks);
    Set_Load_Edit_Hooks(&hooks);
    static bool registered = false;
    if (!registered) {
        registered = true;
        Register_LLoad_Pick_Types();
        Register_SLoad_Pick_Types();
    }
}
