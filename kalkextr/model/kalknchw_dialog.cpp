// The action editor called from a load dialog.
#include "kalkextr/model/kalknchw_dialog.h"

#include "kalkextr/model/kalknchw_lists.h"
#include "kalkextr/model/kalknchw_xchg.h"
#include "platform/ui_runtime/propsheet.h"

int Edit_Einwirkungen_Lastfaelle(int action_list, int case_list, Einwirkung** einwirkung, Lastfall** lastfall,
                                 int* action_index, int* case_index)
{
    const Exchange_Settings* s = Get_Exchange_Settings();
    Einwirk_Request r{s->einwirk_request_flags | 0xA40, (s->einwirk_request_flags & 0x20) ? s->view_mask : s->view_type,
                      einwirkung ? *einwirkung : nullptr, lastfall ? *lastfall : nullptr, 0, nullptr, 0, nullptr};
    const int answer = Run_Einwirkung_Editor(&r);
    if (!answer) return 0;
    if (r.einwirkung && r.lastfall) {
        if (einwirkung) *einwirkung = r.einwirkung;
        if (lastfall) *lastfall = r.lastfall;
    }
    if (action_list >= 0) {
        const int i = Fill_Einwirkung_Stringlist(action_list, Current_Einwirkungsgruppe,
                                                 einwirkung ? *einwirkung : nullptr, LIST_NUMBERS | LIST_NAMES);
        if (action_index) *action_index = i;
        if (einwirkung) *einwirkung = Get_Einwirkung(Current_Einwirkungsgruppe, i);
        Change_Activity_PS(action_list, 1);
    }
    if (case_list >= 0) {
        const Einwirkung* e = einwirkung ? *einwirkung : nullptr;
        const int i = Fill_Lastfall_Stringlist(case_list, e, lastfall ? *lastfall : nullptr, LIST_NUMBERS);
        if (case_index) *case_index = i;
        Change_Activity_PS(case_list, 1);
    }
    return answer;
}
