// loaddlg.cpp - placement, the action and load-case assignment and the
// questions that the two load sheets share.  The placements and the last
// list positions live for the whole run.
#include "brellib/loads/loaddlg.h"

#include <cstdio>

#include "brellib/system/beam_limits.h"
#include "brellib/system/system0.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/kalknchw_dialog.h"
#include "kalkextr/model/kalknchw_lists.h"
#include "platform/graphics_tools/treeview.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"

namespace {

// These hold list positions and not pointers, so they stay usable when actions or load cases are
// deleted between two dialogs. Build_Load_Assignment looks them up again and falls back to 0 when
// nothing is found there.
int g_last_action = 0;
int g_last_case = 0;
// Every fill and every lookup uses the same flags. With different filters the same position could
// stand for another entry, and the load would be assigned to the wrong load case.
constexpr int kListFlags = LIST_NO_IMPERFECTIONS | LIST_NUMBERS | LIST_NAMES;

// Drawing the text twice, one step apart in x, makes it look bold.
void caption(int x, int y, const char *text) {
    Draw_Funny_Text_to_PS(x, y, text, 4096, 2);
    Draw_Funny_Text_to_PS(x + 1, y, text, 4096, 2);
}

}  // namespace

// Hands out the address of the variable itself, so a caller can change the remembered position as
// well as read it.
int *Load_Dialog_Last_Action(void) { return &g_last_action; }
int *Load_Dialog_Last_Case(void) { return &g_last_case; }

// The first call centres the sheet on the screen; later calls use the centre kept in place. The
// extents above and below the centre may differ, so up and down are separate.
void Load_Dialog_Frame(LoadDialogPlace *place, int half_width, int up, int down, int *x0, int *y0,
                       int *x1, int *y1) {
    if (!place->set) {
        place->cx = NPIXEL_X / 2;
        place->cy = NPIXEL_Y / 2;
        place->set = 1;
    }
    *x0 = place->cx - half_width;
    *x1 = place->cx + half_width;
    *y0 = place->cy - up;
    *y1 = place->cy + down;
    // The check gets the corners by address and may move them. The centre is then worked out again
    // from the result: with half_width 200, a left edge moved from -100 to 0 changes cx from 100
    // to 200.
    Check_Prop_Sheet_Frames(x0, y0, x1, y1);
    place->cx = *x0 + half_width;
    place->cy = *y0 + up;
}

void Build_Load_Assignment(LoadAssignment *b, int x, int y, int mode, Einwirkung *einwirkung,
                           Lastfall *lastfall, int inactive) {
    Einwirkungsgruppe *set = Current_Einwirkungsgruppe;
    caption(x + 4, y, "Lastfallzuordnung");
    // Codes 101 and 102 are the ones Load_Assignment_Command answers by opening the editor, so
    // they must be changed in both places.
    const int e1 = Add_Single_Button_to_PS(x, y + 10, 1, 101, nullptr, nullptr, 0);
    const int e2 = Add_Single_Button_to_PS(x + 194, y + 10, 1, 102, nullptr, nullptr, 0);
    Set_Comment_to_Button_PS(e1, "Einwirkungen bearbeiten");
    Set_Comment_to_Button_PS(e2, "Lastf\x84lle bearbeiten");
    Draw_TreeViewImage(0, x + 13, y + 22, GetKWXColor(-1));
    Draw_TreeViewImage(1, x + 208, y + 22, GetKWXColor(-1));
    // Set before the lists are created, because both lists are given the addresses of these
    // fields. The block therefore has to outlive the sheet.
    b->action_pos = b->case_pos = 0;
    const int activity = inactive ? -1 : 1;
    b->action_list = Add_Stringlist_to_PS(x + 28, y + 12, activity, b->action_code, 16, 5, 50,
                                          &b->action_pos);
    b->case_list = Add_Stringlist_to_PS(x + 222, y + 12, activity, b->case_code, 10, 5, 50,
                                        &b->case_pos);
    // For a new load the action and load case passed in are ignored and the last remembered choice
    // is used instead.
    if (mode >= 1) {
        einwirkung = Get_Einwirkung_Filtered(g_last_action, set, kListFlags);
        if (!einwirkung) {
            g_last_action = 0;
            einwirkung = Get_Einwirkung_Filtered(0, set, kListFlags);
        }
        // The remembered case position is looked up within the action just found. If that action
        // has no entry there, the first one is taken; the result stays null if there is none
        // either.
        lastfall = Get_Lastfall_Filtered(g_last_case, einwirkung, kListFlags);
        if (!lastfall) {
            g_last_case = 0;
            lastfall = Get_Lastfall_Filtered(0, einwirkung, kListFlags);
        }
    }
    b->einwirkung = einwirkung;
    b->lastfall = lastfall;
    b->case_pos = Fill_Lastfall_Stringlist(b->case_list, einwirkung, lastfall, kListFlags);
    b->action_pos = Fill_Einwirkung_Stringlist(b->action_list, set, einwirkung, kListFlags);
}

// Returns 1 when the code belonged to this block, and 0 so that the dialog can handle its own
// codes.
int Load_Assignment_Command(LoadAssignment *b, int code) {
    Einwirkungsgruppe *set = Current_Einwirkungsgruppe;
    if (code == b->action_code) {
        b->einwirkung = Get_Einwirkung_Filtered(b->action_pos, set, kListFlags);
        // The order matters: the case list is refilled for the new action first, and the load case
        // is then read back from the position returned. Otherwise b->lastfall could still belong
        // to the previous action.
        b->case_pos = Fill_Lastfall_Stringlist(b->case_list, b->einwirkung, b->lastfall, kListFlags);
        b->lastfall = Get_Lastfall_Filtered(b->case_pos, b->einwirkung, kListFlags);
        Change_Activity_PS(b->case_list, 1);
        return 1;
    }
    if (code == b->case_code) {
        b->lastfall = Get_Lastfall_Filtered(b->case_pos, b->einwirkung, kListFlags);
        Change_Activity_PS(b->case_list, 1);
        return 1;
    }
    if (code == 101 || code == 102) {
        // The editor may change lists, pointers and positions, so the case list is filled again
        // afterwards and the load case is taken from it.
        Edit_Einwirkungen_Lastfaelle(b->action_list, b->case_list, &b->einwirkung, &b->lastfall,
                                     &b->action_pos, &b->case_pos);
        b->case_pos =
            Fill_Lastfall_Stringlist(b->case_list, b->einwirkung, b->lastfall, kListFlags);
        b->lastfall = Get_Lastfall_Filtered(b->case_pos, b->einwirkung, kListFlags);
        return 1;
    }
    return 0;
}

// Returns 1 to go on, 0 when there is no load, and -1 after the message about missing values. The
// message announces a deletion that is not done here, so the caller has to act on -1. Both outputs
// are written only when 1 is returned.
int Load_Dialog_Start(const void *load, const void *values, const LastfallLast *model_load,
                      const char *kind_word, Lastfall **lastfall, Einwirkung **einwirkung) {
    if (!load) return 0;
    if (!values) {
        PrintMessage("Fehler in der Laststruktur !!!\n Die %s wird gel\x94scht.", kind_word);
        return -1;
    }
    *lastfall = model_load ? model_load->lastfall : nullptr;
    *einwirkung = *lastfall ? (*lastfall)->einwirkung : nullptr;
    return 1;
}

// The displacement is read after the sheet has been active and starts from zero. Close_Load_Dialog
// adds it to the stored centre, so the next sheet opens where this one was left.
void Activate_Load_Dialog(int *dx, int *dy) {
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    *dx = *dy = 0;
    Prop_Sheet_Displacement(dx, dy);
}

// Returns 1 only for the title that covers several selected loads, which needs a negative mode and
// more than one load. unify_format must contain exactly one integer conversion for their number.
int Load_Dialog_Title(char *title, int size, int mode, int selected, const char *new_title,
                      const char *unify_format, const char *single_title) {
    if (mode >= 1) {
        std::snprintf(title, size, "%s", new_title);
        return 0;
    }
    if (mode < 0 && selected > 1) {
        std::snprintf(title, size, unify_format, selected);
        return 1;
    }
    std::snprintf(title, size, "%s", single_title);
    return 0;
}

// The four buttons stand at equal distances: x = 10 and step = 50 put them at 10, 60, 110 and 160.
void Add_Load_Dialog_Buttons(int x, int y, int step, int break_code, int remove_code,
                             int remove_activity, const char *help_key, int ok_code) {
    Add_Single_Button_to_PS(x, y, 1, break_code, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x + step, y, remove_activity, remove_code, nullptr,
                            SYMBOLIC_REMOVE_RASTER, 0);
    Add_Help_to_PS(x + 2 * step, y, 1, 0, 0, help_key);
    Add_Single_Button_to_PS(x + 3 * step, y, 1, ok_code, nullptr, SYMBOLIC_OK_RASTER, 0);
}

// The new place is kept however the dialog ended, but the list positions are remembered only for a
// non-zero result, so a cancelled dialog does not alter the preselection for the next new load.
void Close_Load_Dialog(LoadDialogPlace *place, int dx, int dy, int result,
                       const LoadAssignment *block) {
    place->cx += dx;
    place->cy += dy;
    Undefine_Prop_Sheet();
    if (result != 0) {
        g_last_action = block->action_pos;
        g_last_case = block->case_pos;
    }
}

// Returns 1 after showing the message when the line must be refused. The end may lie before the
// start only within the tolerance, so a length of zero passes while start 3 with end 2 does not.
int Refuse_Line_Off_Beam(const char *what, double start, double end, double a, double e) {
    const double beam = Get_Beam_Length();
    if (Position_On_Beam(start, beam) && Position_On_Beam(end, beam) && end - start >= -BEAM_POSITION_TOLERANCE &&
        Offset_On_Beam(a, beam) && Offset_On_Beam(e, beam))
        return 0;
    PrintMessage("%s liegt nicht auf dem Tr\x84ger:\nAnfang und Ende m\x81ssen zwischen 0 und %g m liegen !!!",
                 what ? what : "Die Last", beam);
    return 1;
}

int Refuse_Point_Off_Beam(double x, double a) {
    const double beam = Get_Beam_Length();
    if (Position_On_Beam(x, beam) && Offset_On_Beam(a, beam)) return 0;
    PrintMessage("Die Einzellast liegt nicht auf dem Tr\x84ger:\nihr Ort muss zwischen 0 und %g m liegen !!!", beam);
    return 1;
}

// The message is built in order: reset, lines, symbol, then the question. The answer is reduced to
// 1 or 0, and the deletion itself is left to the caller.
int Ask_Delete_Load(const char *kind_word) {
    char line[64];
    std::snprintf(line, sizeof line, "       %s soll ", kind_word);
    Init_Message();
    Fill_Message("       Die ausgew\x84hlte ");
    Fill_Message(line);
    Fill_Message("       gel\x94scht werden?");
    Set_Message_Symbol(2, 1, 2, 3);
    return Answer_is_Yes(1) ? 1 : 0;
}

// Asked when the ordinates were set to 0; a return of 0 means that the load is to be kept.
int Ask_Delete_Zero_Load(const char *kind_word) {
    char line[64];
    std::snprintf(line, sizeof line, "Soll die %s gel\x94scht werden?", kind_word);
    Init_Message();
    Fill_Message("Sie haben die Lastordinaten");
    Fill_Message("auf den Wert 0 gesetzt!");
    Fill_Message(" ");
    Fill_Message(line);
    return Answer_is_Yes(1) ? 1 : 0;
}
