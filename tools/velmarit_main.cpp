// The annex editor: started by the annex selection with the name of the
// active annex, it shows the editing pages of that annex's EN 1990, EN 1993,
// EN 1992, EN 1995, EN 1996 and EN 1999 parameters (with the display options that choose the
// rule groups shown) and, after
// OK, writes the annex as a user annex file (through a temporary file
// renamed over the old one).  A built-in annex is not changed in
// place: its edited values become a new user annex "<name> (Kopie)".
#include <cstdio>
#include <cstring>
#include <string>

#include "kwxlib/kwxtext.h"
#include "kwxlib/kwxui.h"
#include "nad/nad_active.h"
#include "nad/nad_file.h"
#include "nad/nad_pages.h"
#include "nad/nad_programs.h"
#include "nad/nad_ranges.h"
#include "platform/ui_runtime/kwxui.h"
#include "ui/viewarea.h"

namespace {

NADRecord g_annex;
int g_page = 0;   // 0 EN 1990, 1 EN 1993, 2 EN 1996, 3 EN 1999, 4 EN 1995, 5 EN 1992

// The annex module's boxes (a damaged annex file, a value refused) in the
// editor's window.
void Show_Message_Box(const char* const* lines, int count) {
    Init_Message();
    for (int i = 0; i < count; ++i) Fill_Message(lines[i] ? lines[i] : "");
    Draw_Message();
}

void Fill_Page(int area) {
    switch (g_page) {
        case 1: Add_NAD_EC3_Sheet(area, &g_annex.EC3, 1); break;
        case 2: Edit_NAD_EC6(area, &g_annex.EC6, 1); break;
        case 3: Edit_NAD_EC9(area, &g_annex.EC9, 1); break;
        case 4: Add_NAD_EC5_Sheet(area, &g_annex.EC5, 1); break;
        case 5: Edit_NAD_EC2(area, &g_annex.EC2, 1); break;
        default: Edit_NAD_EC0(area, &g_annex.EC0, 1); break;
    }
}

// The user file number the edited annex is written to, and its record
// loaded; 0 when the name is not in the list.
int Load_Annex(const char* name) {
    Load_NAD_List();
    const int count = Get_NAD_List_Count();
    for (int i = 0; i < count; ++i) {
        const NADListEntry* e = Get_NAD_List_Entry(i);
        if (std::strcmp(e->Name, name) != 0) continue;
        Reset_NAD_Record(&g_annex);
        Load_NAD_File(e->File_Number, i == 0 ? "Standard" : "Deutschland", &g_annex);
        if (e->File_Number > 0) return e->File_Number;
        const std::string copy = std::string(name) + " (Kopie)";
        Copy_String_Fixed(copy.c_str(), g_annex.Name, NAD_NAME_SIZE, 0);
        return count - 1;   // the next free number after the user annexes
    }
    return 0;
}

// When a value of the edited annex is outside the range it can have: the
// box that names it, and true.
bool Refuse_Value_Out_Of_Range() {
    const char* norm = nullptr;
    char value[64];
    if (!Find_NAD_Value_Out_Of_Range(&g_annex, &norm, value, sizeof value)) return false;
    char line1[120];
    std::snprintf(line1, sizeof line1, "Der Wert %s (%s) liegt au\xE1\x65rhalb", value, norm);
    const char* lines[] = {line1, "des zul\x84ssigen Bereichs und wird nicht gespeichert."};
    KWX_Message_Box(lines, 2);
    return true;
}

int Edit_Annex(int number) {
    int x0 = NPIXEL_X / 2 - 330, y0 = 20, x1 = NPIXEL_X / 2 + 330, y1 = NPIXEL_Y - 20;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    char title[80];
    std::snprintf(title, sizeof title, "Anwendungsdokument %s", g_annex.Name);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 8, 1);
    Add_Single_Button_to_PS(x0 + 16, y1 - 34, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x1 - 50, y1 - 34, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(3);   // Esc and the close box cancel
    Add_Escape_Area_to_PS(x0 + 10, y0 + 40, x1 - 25, y1 - 44, 1, 1);
    const int area = Create_Scrollable_View_Area(x0 + 10, y0 + 40, x1 - 10, y1 - 44, 0, 1);
    Add_Single_Button_to_PS(x0 + 85, y1 - 34, 1, 6, "EN 1990", nullptr, 0);
    Add_Single_Button_to_PS(x0 + 150, y1 - 34, 1, 11, "EN 1992", nullptr, 0);
    Add_Single_Button_to_PS(x0 + 215, y1 - 34, 1, 7, "EN 1993", nullptr, 0);
    Add_Single_Button_to_PS(x0 + 280, y1 - 34, 1, 10, "EN 1995", nullptr, 0);
    Add_Single_Button_to_PS(x0 + 345, y1 - 34, 1, 8, "EN 1996", nullptr, 0);
    Add_Single_Button_to_PS(x0 + 410, y1 - 34, 1, 9, "EN 1999", nullptr, 0);
    Add_Single_Button_to_PS(x0 + 475, y1 - 34, 1, 5, "Darstellungsoptionen", nullptr, 0);
    Activate_Prop_Sheet();
    Fill_Page(area);
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        // OK stores only values the reader takes: one outside its range is
        // named, and the page stays open.
        if (code == 2 && Refuse_Value_Out_Of_Range()) continue;
        if (code == 2 || code == 3 || (code == 0 && KWXUI_Input_Used_Up())) break;
        if (code == 1 && Edit_View_Area(area)) Fill_Page(area);
        // The display options choose the rule groups the page shows.
        if (code == 5 && Edit_NAD_Display_Options()) Fill_Page(area);
        if (code >= 6 && code <= 11) {
            g_page = code - 6;
            Fill_Page(area);
        }
    }
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    if (code != 2) return 0;
    if (!Save_NAD_File(number, &g_annex)) {
        const char* lines[] = {"Das Anwendungsdokument kann nicht", "gespeichert werden."};
        KWX_Message_Box(lines, 2);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc < 2) {
        std::printf("usage: %s ANWENDUNGSDOKUMENT\n", argv[0]);
        return 2;
    }
    Init_Grafik_Mode();
    Init_RFont();
    Init_Prop_Sheets();
    KWXUIHooks hooks{};
    hooks.show_message_box = Show_Message_Box;
    Set_KWX_UI_Hooks(&hooks);
    const int number = Load_Annex(argv[1]);
    if (number <= 0) {
        std::printf("%s: Anwendungsdokument nicht gefunden\n", argv[0]);
        return 1;
    }
    return Edit_Annex(number);
}
