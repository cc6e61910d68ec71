// ui_hooks.cpp - the environment library's screen calls, filled with the
// UI runtime's functions at start-up, and the program's say in the status
// the runtime ends it with.
#include "app/ui_hooks.h"

#include "app/window/shell_state.h"
#include "kwxlib/kwxui.h"
#include "platform/graphics_tools/joxtable.h"
#include "platform/ui_runtime/kwxui.h"

namespace {

void Show_Message_Box(const char* const* lines, int count) {
    Init_Message();
    for (int i = 0; i < count; ++i) Fill_Message(lines[i] ? lines[i] : "");
    Draw_Message();
}

void Show_Told_Message_Box(const char* const* lines, int count) {
    Init_Message();
    for (int i = 0; i < count; ++i) Fill_Message(lines[i] ? lines[i] : "");
    Draw_Told_Message();
}

void Print_Message(const char* text) { PrintMessage("%s", text ? text : ""); }

int Ask_Yes_No(const char* question) {
    Init_Message();
    Fill_Message(question ? question : "");
    Set_Message_Symbol(2, 1, 5, 5);
    return Answer_is_Yes(0);
}

int Screen_Width() { return NPIXEL_X; }
int Screen_Height() { return NPIXEL_Y; }
int Hit_Key() { return hitkey(); }
int Get_Key() { return getkey(); }
int Copy_File(const char* from, const char* to, int flag) { return KWXCopyFile(from, to, flag); }
void Set_Stdio_Table(void* const* table) { KWXSetStdioFctPtr(table); }

// The tables of the stream (the message list, the calculation log) in the
// graphics tools' table sheet, one after the other; 1 when one was shown.
int Show_Table(FILE* stream, const char* title, const int frame[12]) {
    int shown = 0;
    while (JOXTable* t = readJOXTableFromFILE(stream)) {
        if (JOXTablePropSheet(title ? title : "", 0, t, frame)) shown = 1;
        deleteJOXTable(t);
    }
    return shown;
}

// A save, list or protocol that could not be written was reported; the
// status tells the caller too, also when the runtime ends the program (the
// window's close box, a script used up).
int Exit_Status(int status) { return status == 0 && Failure_Noted() ? 1 : status; }

}  // namespace

void Install_KWX_UI_Hooks() {
    KWXUI_Set_Exit_Status_Filter(Exit_Status);
    KWXUIHooks h{};
    h.show_message_box = Show_Message_Box;
    h.print_message = Print_Message;
    h.ask_yes_no = Ask_Yes_No;
    h.show_table = Show_Table;
    h.screen_width = Screen_Width;
    h.screen_height = Screen_Height;
    h.hitkey = Hit_Key;
    h.getkey = Get_Key;
    h.copy_file = Copy_File;
    h.close_all_pictures = KWXCloseAllDIBs;
    h.set_stdio_table = Set_Stdio_Table;
    h.get_env = KWXGetEnv;
    h.show_told_message_box = Show_Told_Message_Box;
    Set_KWX_UI_Hooks(&h);
}
