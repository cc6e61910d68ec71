// input_file.cpp - reading and writing the component input file block by
// block, with the error messages of a failing block.
#include "app/input/input_file.h"

#include "app/outlist/outlist.h"
#include "app/outlist/outsel_chapter.h"
#include "app/outlist/outsel_state.h"

#include <cstdio>
#include <cstring>

#include "app/input/check_module_glue.h"
#include "app/input/input_check.h"
#include "app/options/design_code.h"
#include "app/options/global_lines.h"
#include "app/options/global_options.h"
#include "app/options/material_factors.h"
#include "app/options/scale_settings.h"
#include "app/sections/section_hooks.h"
#include "app/window/shell_state.h"
#include "brellib/system/ctrlpts.h"
#include "viewer/restables.h"
#include "brellib/system/system0.h"
#include "brellib/system/usersteel.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/kalknchw_xchg.h"
#include "kalkextr/model/loadcase_text.h"
#include "kalkextr/qtyp/qtyp_calc.h"
#include "kwxlib/workfile.h"
#include "nad/nad_active.h"
#include "nad/nad_old.h"
#include "platform/input_read.h"
#include "platform/ui_runtime/environment.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/signal_end.h"

namespace {

InputFileVersions g_versions = {0, 0, 0};
int g_editor_code = 2;

const char kVersionBlock[] = "Versionsnummer";
const char kGlobalBlock[] = "globale Daten";
const char kSectionsBlock[] = "Abschnitte";
const char kActionsBlock[] = "Einwirkungen";
const char kChecksBlock[] = "Nachweise";
const char kSettingsBlock[] = "Einstellungen";

// Reads one word and answers whether it is the expected keyword.
bool Read_Keyword(FILE* f, const char* keyword) {
    char word[64];
    return std::fscanf(f, " %63s", word) == 1 && std::strcmp(word, keyword) == 0;
}

// Whether a line beginning with one of the two keywords follows in the
// stream; the stream stays where it was.
bool Line_Follows(FILE* f, const char* first, const char* second) {
    const long at = std::ftell(f);
    if (at < 0) return false;
    bool found = false;
    char line[64];
    bool line_start = true;
    while (!found && std::fgets(line, sizeof line, f)) {
        if (line_start)
            found = std::strncmp(line, first, std::strlen(first)) == 0 ||
                    std::strncmp(line, second, std::strlen(second)) == 0;
        line_start = std::strchr(line, '\n') != nullptr;
    }
    std::clearerr(f);
    std::fseek(f, at, SEEK_SET);
    return found;
}

void Show_Error(const char* kind, const char* block) {
    char line[128];
    if (block)
        std::snprintf(line, sizeof line, "%s [%s] !!!", kind, block);
    else
        std::snprintf(line, sizeof line, "%s !!!", kind);
    Init_Message();
    Fill_Message(line);
    Draw_Message();
}

}  // namespace

InputFileVersions& Input_File_Versions() { return g_versions; }
int& Editor_Display_Code() { return g_editor_code; }

int Report_Read_Error(const char* block) {
    // A read cut off by a signal is no damage of the file: the program ends.
    KWXUI_End_On_Signal();
    Show_Error("Lesefehler", block);
    return 101;
}

int Report_Write_Error(const char* block) {
    Show_Error("Schreibfehler", block);
    return 102;
}

// ---- block 2: "globale Daten" ------------------------------------------------

// Output items that files before block version 12 did not know.
constexpr int kItemsOfVersion12[] = {1011, 1012, 1013, 1104};

namespace {

// Files before block version 15 printed every result table and diagram:
// the result items (numbered from 2000 on, the input-data items below) came
// with that version, and the component's stored states know none of them.
constexpr int kFirstResultItem = 2000;

void Select_Result_Items() {
    OutputSelection* sel = Print_Selection();
    if (!sel) return;
    for (int c = 0; c < sel->chapterCount; ++c) {
        const SelectionChapter* ch = sel->chapters[c];
        for (int i = 0; ch && i < ch->itemCount; ++i)
            if (ch->items[i].id >= kFirstResultItem) Set_Print_Item_Selected(ch->items[i].id, 1);
    }
}

// The result-table settings: a count of tables, then per table its settings
// text up to a "#".  A file without them goes on with the editor code (1 or
// 2) and the self-weight line, which tells them apart: settings hold a count
// of 0, or a count followed by a settings text whose second word is "0x...".
int Read_Table_Settings_Line(FILE* f, void*) {
    const long at = std::ftell(f);
    int n = -1;
    char first[32] = "", second[32] = "";
    const int got = std::fscanf(f, " %d %31s %31s", &n, first, second);
    std::fseek(f, at, SEEK_SET);
    const bool present = got >= 1 && (n == 0 || (n > 0 && n <= 2 && got == 3 && std::strncmp(second, "0x", 2) == 0));
    if (!present) return 1;
    return Read_Result_Table_Settings(f) ? 1 : 0;
}

int Write_Table_Settings_Line(FILE* f, void*) { return Write_Result_Table_Settings(f) ? 1 : 0; }

}  // namespace

int Read_Global_Data(FILE* f) {
    if (!f) return 1;
    // The component's imported cross-sections first: the section records
    // refer to them by number.
    Load_Imported_Section_Store();

    // Everything is read into a copy that replaces the options only when the
    // whole block was read, so a damaged block leaves the options as they were.
    GlobalOptions opt = Global_Options();
    opt.iteration = Iteration_Template();
    opt.gravityChoice = 2;
    opt.gravityVector[0] = 0.0;
    opt.gravityVector[1] = 0.0;
    opt.gravityVector[2] = 1.0;
    opt.normId = 0;
    int editor = 2;

    int v = 0;
    if (std::fscanf(f, " %d", &v) != 1) return 1;
    if (v > GLOBAL_DATA_VERSION) {
        PrintMessage("Die Version der Eingabedatei\nist neuer\nals die Programmversion!");
        return 1;
    }
    if (v <= 5) {
        Remove_Workfile("Q000.PSL");
        Remove_Workfile("T000.PSL");
    }
    // The print and screen selections of the output list; items that older
    // files did not know are switched on.
    Read_Output_Selections(0);
    if (v < 9) Set_Print_Item_Selected(1010, 1);
    if (v < 12)
        for (int item : kItemsOfVersion12) Set_Print_Item_Selected(item, 1);
    if (v < 15) Select_Result_Items();
    Set_NAD(nullptr);

    if (v >= 12) {
        if (!Read_Keyword(f, "#USERSTG_BEGIN")) return 1;
        if (Read_User_Steel_Grades(f) < 0) return 1;
        if (!Read_Keyword(f, "#USERSTG_END")) return 1;
    }
    if (v >= 9) {
        if (!Read_Keyword(f, "#NAD_BEGIN")) return 1;
        // Version 9 stored the annex values themselves; they name the
        // annex of the older annex list that holds the same values.
        if (v >= 10) {
            Read_Activ_NADName(f);
        } else {
            Read_Activ_NAD_EC2(f);
            Set_NAD(Get_NAD_EC2_Name());
        }
        if (!Read_Keyword(f, "#NAD_END")) return 1;
        Load_NAD_GammaM();
    }
    // The result-table settings stand between the design code and the
    // editor code; files written without them read as well.
    if (Read_Global_Option_Lines(f, v, &opt, &editor, Read_Table_Settings_Line, nullptr) != 0) return 1;
    // An element length or result-point distance finer than any beam needs
    // is refused before the options are taken over.
    if (Check_Division_Lengths(opt.autoDivision ? 0.0 : opt.maxElementLength, opt.maxResultPointDistance) != 0)
        return 1;

    Global_Options() = opt;
    if (v >= 8) Apply_Design_Code_Settings();
    if (v >= 2) Apply_Plastic_Method_Options();
    g_editor_code = Design_Code_Editor_Number(Active_Design_Code());
    Load_Steel_Grade_Table(static_cast<short>(Active_Design_Code_Number()));
    return 0;
}

int Write_Global_Data(FILE* f) {
    if (!f) return 1;
    // The export file of the saved state is kept: the start-up backup goes.
    Remove_Workfile("EX2.TMP");
    Save_Imported_Section_Store();
    if (!Write_Output_Selections()) Note_Write_Failure();
    Write_Component_Output_List();
    if (std::fprintf(f, "%d\n", GLOBAL_DATA_VERSION) < 0) return 1;
    if (std::fprintf(f, "%s\n", "#USERSTG_BEGIN") < 0) return 1;
    Write_User_Steel_Grades(f);
    if (std::fprintf(f, "%s\n", "#USERSTG_END") < 0) return 1;
    if (std::fprintf(f, "%s\n", "#NAD_BEGIN") < 0) return 1;
    Write_NAD_Block(f);
    if (std::fprintf(f, "%s\n", "#NAD_END") < 0) return 1;
    return Write_Global_Option_Lines(f, &Global_Options(), Write_Table_Settings_Line, nullptr);
}

// ---- block 3: "Abschnitte" ---------------------------------------------------

int Read_Sections_Block(FILE* f) {
    if (!f) return 1;
    // The new nodes are appended behind the old ones; only when the whole
    // block was read do the old nodes (and the view copies pointing to them)
    // go, so a damaged block leaves the beam as it was.
    BeamSection* const old_last = Get_Last_Section();
    const int old_count = Count_Sections();
    int result = 1;
    int count = 0;
    // A beam of 1 to 25 spans of lengths a beam can have; the count is
    // refused before any node is made.
    if (std::fscanf(f, " %d", &count) == 1 && Check_Section_Count(count) == 0) {
        result = 0;
        for (int i = 0; i < count; ++i) {
            BeamSection* node = Create_Section_Node(Get_Last_Section(), nullptr, -1);
            if (std::fscanf(f, " %lf", &node->length) != 1 || Check_Section_Length(i, count, node->length) != 0 ||
                App_Read_Section_Data(f, node) != 0) {
                result = 1;
                break;
            }
        }
        // Spans the analysis core resolves on the beam just read.
        if (result == 0) result = Check_Spans_Resolved(old_last ? old_last->next : Get_First_Section());
    }
    if (result != 0) {
        while (Get_Last_Section() && Get_Last_Section() != old_last) Free_Section_Node(Get_Last_Section());
    } else {
        for (int v = 0; v < SECTION_VIEW_MAX; ++v)
            while (BeamSection* copy = Get_First_View_Section(v)) Free_Section_Node(copy);
        for (int i = 0; i < old_count; ++i) Free_Section_Node(Get_First_Section());
    }
    Renumber_Sections();
    return result;
}

int Write_Sections_Block(FILE* f) {
    if (!f) return 1;
    if (std::fprintf(f, "%d\n", Count_Sections()) < 0) return 1;
    for (BeamSection* n = Get_First_Section(); n; n = n->next) {
        if (std::fprintf(f, "%lf\n", n->length) < 0) return 1;
        if (App_Write_Section_Data(f, n) != 0) return 1;
    }
    return 0;
}

// ---- block 5: "Nachweise" ----------------------------------------------------

int Read_Checks_Block(FILE* f) {
    int& flags = Check_Flags();
    if (!(flags & 1)) {
        g_versions.check_version_write = g_versions.check_version_read;
        return 0;
    }
    const int kept = flags & (8 | 0x10 | 0x40);
    FILE* source = f;
    FILE* defaults = nullptr;
    if ((flags & 2) && g_versions.check_version_read < 1) {
        const char* dir = CurOb_Privat_Datapath();
        const char* name = Design_Code_Settings().check_defaults_file;
        if (!dir || !name) return 1;
        char path[512];
        std::snprintf(path, sizeof path, "%s/%s", dir, name);
        defaults = Open_Regular_File(path, "r");
        if (!defaults) return 1;
        source = defaults;
    }
    if (!source) return 1;
    int result = 0;
    int read_flags = 0;
    if (std::fscanf(source, " %d", &read_flags) == 1) {
        flags = read_flags;
        // The control points that the flags announce belong to the block:
        // a file cut before them is damaged, not one without them.
        if (!Read_Checks_With_Hooks(source)) result = 1;
        else if ((flags & 8) && (!Line_Follows(source, "CONTROLPOINTS", "#SPECIALPOINTS") ||
                                 !Read_CtrlPts_Block(source)))
            result = 1;
    } else if (!Read_Checks_With_Hooks(source)) {
        result = 1;
    }
    flags = (flags & ~(8 | 0x10 | 0x40)) | kept;
    if (!(flags & 1)) g_versions.check_version_write = g_versions.check_version_read;
    if (defaults) std::fclose(defaults);
    return result;
}

int Write_Checks_Block(FILE* f) {
    const int flags = Check_Flags();
    if (!(flags & 1)) return 0;
    if (!f) return 1;
    if (std::fprintf(f, "%d\n", flags) < 0) return 1;
    if (!Write_Checks(f)) return 1;
    if ((flags & 8) && !Write_CtrlPts_Block(f)) return 1;
    return 0;
}

// ---- block 6: "Einstellungen" ------------------------------------------------

int Read_Settings_Block(FILE* f) {
    if (!f) return 0;
    ShellState& s = Shell_State();
    int v[3];
    int n = std::fscanf(f, " %d%d%d", &v[0], &v[1], &v[2]);
    if (n < 1) return 0;
    s.split_size = v[0] < 0 ? -1 : v[0];
    s.layout_cut &= ~LAYOUT_SPLIT;
    if (n < 2) return 0;
    s.auto_calc = v[1] != 0 ? 1 : 0;
    if (n < 3) return 0;
    if (v[2] >= 0) {
        s.tree_width = v[2];
        s.layout_cut &= ~LAYOUT_TREE;
    }
    int w[3];
    if (std::fscanf(f, " %d%d%d", &w[0], &w[1], &w[2]) == 3) {
        s.selected_result = w[0];
        s.system_scroll = w[1];
        s.result_scroll = w[2];
    } else {
        s.selected_result = 0;
        s.system_scroll = 30000;
        s.result_scroll = 0;
    }
    Read_Scale_Settings(f, &Program_Scale_Settings());
    return 0;
}

int Write_Settings_Block(FILE* f) {
    if (!f) return 0;
    const ShellState& s = Shell_State();
    // The component keeps its layout where only the screen cut the window.
    const int split = s.layout_cut & LAYOUT_SPLIT ? s.kept_split_size : s.split_size;
    const int tree = s.layout_cut & LAYOUT_TREE ? s.kept_tree_width : s.tree_width;
    if (std::fprintf(f, "%d %d %d %d %d %d\n", split, s.auto_calc ? 1 : 0, tree,
                     s.selected_result, s.system_scroll, s.result_scroll) < 0)
        return 1;
    return Write_Scale_Settings(f, &Program_Scale_Settings()) ? 0 : 1;
}

// ---- the whole file ----------------------------------------------------------

int Read_Input_File(FILE* f) {
    if (!f) return Report_Read_Error(nullptr);
    // A number that is not finite is refused wherever it stands; its
    // message names the line.
    if (Check_Input_Numbers(f) != 0) return 101;
    int file_version = 0, check_version = 0;
    if (std::fscanf(f, " %d", &file_version) != 1 || std::fscanf(f, " %d", &check_version) != 1)
        return Report_Read_Error(kVersionBlock);
    g_versions.file_version = file_version;
    g_versions.check_version_read = check_version;
    g_versions.check_version_write = check_version;

    if (Read_Global_Data(f) != 0) return Report_Read_Error(kGlobalBlock);
    if (Read_Sections_Block(f) != 0) return Report_Read_Error(kSectionsBlock);
    Einwirkungsgruppe* set = Read_Einwirkungsgruppe(f);
    if (!set) return Report_Read_Error(kActionsBlock);
    if (Check_Loads_On_Beam(set) != 0) {
        Free_Einwirkungsgruppe(set);
        return Report_Read_Error(kActionsBlock);
    }
    Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
    Current_Einwirkungsgruppe = set;
    if (Read_Checks_Block(f) != 0) return Report_Read_Error(kChecksBlock);
    Read_Settings_Block(f);
    Apply_Design_Code_Settings();
    return 0;
}

int Write_Input_File(FILE* f) {
    if (!f) return Report_Write_Error(nullptr);
    const int check_version = (Check_Flags() & 1) ? 1 : g_versions.check_version_write;
    if (std::fprintf(f, "%d %d\n", g_versions.file_version, check_version) < 0)
        return Report_Write_Error(kVersionBlock);
    if (Write_Global_Data(f) != 0) return Report_Write_Error(kGlobalBlock);
    if (Write_Sections_Block(f) != 0) return Report_Write_Error(kSectionsBlock);
    if (!Current_Einwirkungsgruppe) Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
    if (!Write_Einwirkungsgruppe(f, Current_Einwirkungsgruppe)) return Report_Write_Error(kActionsBlock);
    if (Write_Checks_Block(f) != 0) return Report_Write_Error(kChecksBlock);
    if (Write_Settings_Block(f) != 0) return Report_Write_Error(kSettingsBlock);
    return 0;
}
