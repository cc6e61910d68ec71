// setup_wizard.cpp - the sheet "Bauteil einrichten": its eight pages in one
// view area, the navigation with the checks of the span count and lengths,
// the cross-section slots, the action editor of page 6 with the load-case
// list of page 7, and the loop that ends in the writing of the input file.
#include "app/wizard/setup_wizard.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/options/design_code.h"
#include "app/options/global_options.h"
#include "app/input/input_file.h"
#include "brellib/loads/loadutil.h"
#include "brellib/system/beam_limits.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/kalknchw_xchg.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/qtyp/qtyp_calc.h"
#include "kwxlib/workfile.h"
#include "nad/nad_active.h"
#include "nad/nad_select.h"
#include "platform/ui_runtime/kwxui.h"
#include "ui/viewarea.h"

namespace {

WizardState Make_Default() {
    WizardState w{};
    w.norm = 1;
    w.spans = 2;
    for (double& l : w.lengths) l = 3.0;
    w.slot = 0;
    w.applied_slot = -1;
    for (int k = 0; k < 3; ++k) w.load_on[k] = 1;
    w.load_value[0] = 78.5;
    w.load_value[1] = 2.0;
    w.load_value[2] = 10.0;
    w.analysis[0] = w.analysis[1] = 1;
    return w;
}

WizardState g_wizard = Make_Default();

// Sheet state of a run of the set-up.
int g_nav = 0;          // 1 next, 2 back, 3 finish
int g_slot_hot = -1;    // cross-section slot clicked on page 5
int g_chooser = 0;      // page 5: the steel cross-section chooser
int g_actions = 0;      // page 6: the action editor
int g_nad_button = 0;   // page 1: the national-annex selection
int g_centre_x = -1, g_centre_y = -1;
int g_page_shown = 0;  // the page the view area holds (0: none yet)
int g_norm_enabled = 0;

// The load-case list of page 7.
std::vector<View_Area_Choice> g_case_entries;
std::vector<std::string> g_case_texts;
const View_Area_Choice kUnknownCases[2] = {{0, "  ?"}, {0, "  ?"}};

constexpr int kHotCursor = 18;

void rebuild_case_list() {
    g_case_texts.clear();
    g_case_entries.clear();
    for (Lastfall* lf : Wizard_Load_Cases()) {
        char text[16];
        std::snprintf(text, sizeof text, "%3d", lf->header.number);
        g_case_texts.push_back(text);
    }
    for (const std::string& t : g_case_texts) g_case_entries.push_back({0, t.c_str()});
}

void link(int area, int x0, int y0, int x1, int y1, const char* text, int text_x, int text_y, int value) {
    const int blue = Nearest_Color_Index(0, 0, 255);
    Add_Text_to_View_Area(area, text_x, text_y, text, 4096, blue, 0);
    Add_Line_to_View_Area(area, text_x, text_y + 2, x1, text_y + 2, blue);
    Add_Hot_Area_to_View_Area(area, x0, y0, x1, y1, value, &g_nav);
    Set_Hot_Area_Cursor(area, kHotCursor);
}

// A link on the right that ends at x 472, clear of the area's slider: its
// text and hot area start as far left as the fixed font needs.
void right_link(int area, const char* text, int value) {
    const RFontMetrics m = RFont_Metrics(4096);
    const int x0 = 472 - (int(std::strlen(text)) * m.advance - m.gap);
    link(area, x0, 357, 472, 370, text, x0, 367, value);
}

void nav_links(int area, int page, int back_x) {
    if (page < 8) right_link(area, "weiter", 1);
    else right_link(area, "fertigstellen", 3);
    if (page > 1) link(area, back_x, 357, back_x + 37, 370, "zur\x81" "ck", back_x, 367, 2);
}

void message(const char* line) {
    Init_Message();
    Fill_Message(line);
    Draw_Message();
}

bool lengths_valid() {
    for (int k = 0; k < int(g_wizard.spans); ++k)
        if (!(g_wizard.lengths[k] > 0.0)) return false;
    return true;
}

// The longest span the program analyses (the input file of a longer one
// would be refused when it is read).
bool lengths_long_enough() {
    for (int k = 0; k < int(g_wizard.spans); ++k)
        if (!(g_wizard.lengths[k] >= BEAM_MIN_SPAN_LENGTH)) return false;
    return true;
}

bool lengths_within_bound() {
    for (int k = 0; k < int(g_wizard.spans); ++k)
        if (!Span_Length_Allowed(g_wizard.lengths[k])) return false;
    return true;
}

// Every span one the calculation resolves on the whole beam.
bool lengths_resolved(double* beam) {
    *beam = 0.0;
    for (int k = 0; k < int(g_wizard.spans); ++k) *beam += g_wizard.lengths[k];
    for (int k = 0; k < int(g_wizard.spans); ++k)
        if (!Span_Resolved(g_wizard.lengths[k], *beam)) return false;
    return true;
}

void apply_slot() {
    // The slot takes effect in the written file; the page shows the choice.
    g_wizard.applied_slot = g_wizard.slot;
}

void run_action_editor() {
    Editor_Display_Code() = Design_Code_Editor_Number(Design_Code_Of_Number(g_wizard.norm));
    if (!Current_Einwirkungsgruppe) Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
    Edit_Einwirkungen_External();
    rebuild_case_list();
    const std::vector<Lastfall*> cases = Wizard_Load_Cases();
    int permanent = -1, other = -1;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Einwirkung* e = cases[i]->einwirkung;
        const bool is_permanent = e && e->header.type == 0;
        if (is_permanent && permanent < 0) permanent = int(i);
        if (!is_permanent && other < 0) other = int(i);
    }
    g_wizard.load_case[0] = g_wizard.load_case[1] = permanent < 0 ? 0 : permanent;
    g_wizard.load_case[2] = other < 0 ? 0 : other;
}

}  // namespace

WizardState& Wizard_State() { return g_wizard; }
WizardState Default_Wizard_State() { return Make_Default(); }

void Reset_Wizard_Restraints() {
    for (auto& node : g_wizard.restraint) {
        const int r[7] = {0, 1, 1, 1, 0, 0, 0};
        std::memcpy(node, r, sizeof r);
    }
    g_wizard.restraint[0][0] = 1;
}

std::vector<Lastfall*> Wizard_Load_Cases() {
    std::vector<Lastfall*> out;
    Einwirkungsgruppe* set = Current_Einwirkungsgruppe;
    for (int a = 0; set && a < Count_Einwirkungen(set); ++a) {
        Einwirkung* e = Get_Einwirkung(set, a);
        for (int k = 0; k < Count_Einwirkung_Lastfaelle(e); ++k) {
            Lastfall* lf = Get_Einwirkung_Lastfall(e, k);
            if (lf && !Is_Imperfection_Case(lf)) out.push_back(lf);
        }
    }
    return out;
}

void Check_Span_Count(View_Area_Item* item, double value) {
    if (!item || !item->number_ptr) return;
    double n = value;
    if (n < 1 || n > WIZARD_MAX_SPANS) {
        n = n < 1 ? 1 : WIZARD_MAX_SPANS;
        message("Bitte w\x84hlen Sie eine Zahl zwischen 1 und 25");
    }
    *item->number_ptr = double(int(n + 0.5));
}

void Build_Wizard_Page(int area, int page) {
    Clear_View_Area(area);
    // A page opens at its top; built again for a change on it, it keeps
    // where the user scrolled it to.
    if (page != g_page_shown) Set_View_Area_Scroll_Fraction(area, 0.0, 0.0);
    g_page_shown = page;
    WizardState& w = g_wizard;
    const int bg = Nearest_Color_Index(255, 251, 240);
    char picture[32];
    std::snprintf(picture, sizeof picture, "Assi-%d.bmp", page);
    Add_Bitmap_File_to_View_Area(area, picture, 0, 0, 491, 362, bg);
    char number[8];
    std::snprintf(number, sizeof number, "%d", page);
    Add_Text_to_View_Area(area, 434, 22, number, 4096, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 469, 22, "8", 4096, BLACK_CI, 0);
    const int spans = int(w.spans);
    int back_x = 20;
    switch (page) {
        case 1: {
            Add_Radio_Button_to_View_Area(area, 105, 148, "DIN 18800", 4096, BLACK_CI, 0, &w.norm, nullptr);
            Add_Radio_Button_to_View_Area(area, 105, 195, "Eurocode", 4096, BLACK_CI, 1, &w.norm, nullptr);
            g_norm_enabled = w.norm == 1 ? 1 : 0;
            // The flag of the active annex is the button of the annex selection
            // (usable under the Eurocode only).
            Add_Drawing_to_View_Area(area, 150, 244, 175, 263, nullptr, Draw_Active_NAD_Flag_Callback);
            if (g_norm_enabled) {
                Add_Hot_Area_to_View_Area(area, 150, 244, 175, 263, 1, &g_nad_button);
                Set_Hot_Area_Cursor(area, kHotCursor);
                Set_Hot_Area_Hint(area, "Parameter der nationalen\nAnwendungsdokumente", 4096, BLACK_CI, 0);
            }
            const char* name = Get_NAD_Name();
            Add_Text_to_View_Area(area, 190, 256, name ? name : "", 4096, BLACK_CI, 0);
            break;
        }
        case 2:
            Add_Number_Field_to_View_Area(area, 120, 151, &w.spans, "%2.0f", 4096, BLACK_CI, nullptr);
            Set_Last_Item_Callback(area, Check_Span_Count);
            break;
        case 3: {
            for (int k = 0; k < spans; ++k) {
                const int y = 164 + 22 * k;
                char label[32];
                std::snprintf(label, sizeof label, "Abschnitt %d", k + 1);
                // "Abschnitt 25" ends clear of its field
                Add_Text_to_View_Area(area, 30, y, label, 4096, BLACK_CI, 0);
                Add_Number_Field_to_View_Area(area, 136, y, &w.lengths[k], "%6.3f", 4096, BLACK_CI, nullptr);
                Add_Text_to_View_Area(area, 197, y, "m", 4096, BLACK_CI, 0);
            }
            const int bottom = 164 + 22 * spans;
            Add_Line_to_View_Area(area, 22, 72, 231, 72, DGREY_CI);
            Add_Line_to_View_Area(area, 22, bottom, 231, bottom, DGREY_CI);
            Add_Line_to_View_Area(area, 22, 72, 22, bottom, DGREY_CI);
            Add_Line_to_View_Area(area, 231, 72, 231, bottom, DGREY_CI);
            if (bottom > 350) back_x = 250;
            break;
        }
        case 4: {
            const int xs[7] = {92, 109, 126, 147, 164, 180, 201};
            for (int node = 0; node <= spans; ++node) {
                const int y = 220 + 16 * node;
                char letter[2] = {char('A' + node), 0};
                Add_Text_to_View_Area(area, 48, y, letter, 4096, BLACK_CI, 0);
                for (int k = 0; k < 7; ++k)
                    Add_Checkbox_to_View_Area(area, xs[k], y, nullptr, 4096, BLACK_CI, &w.restraint[node][k],
                                              nullptr);
            }
            const int bottom = 210 + 16 * (spans + 1);
            Add_Line_to_View_Area(area, 28, 165, 213, 165, DGREY_CI);
            Add_Line_to_View_Area(area, 28, bottom, 213, bottom, DGREY_CI);
            if (bottom > 350) back_x = 230;
            break;
        }
        case 5: {
            const int xs[12] = {141, 188, 235, 282, 329, 376, 423, 140, 187, 234, 281, 343};
            for (int s = 0; s < 12; ++s) {
                const int y = s < 7 ? 86 : 158;
                Add_Hot_Area_to_View_Area(area, xs[s], y, xs[s] + 44, y + 46, s + 1, &g_slot_hot);
                Set_Hot_Area_Cursor(area, kHotCursor);
                if (s == w.slot) {
                    const int red = Nearest_Color_Index(255, 0, 0);
                    Add_Line_to_View_Area(area, xs[s], y, xs[s] + 44, y, red);
                    Add_Line_to_View_Area(area, xs[s], y + 46, xs[s] + 44, y + 46, red);
                    Add_Line_to_View_Area(area, xs[s], y, xs[s], y + 46, red);
                    Add_Line_to_View_Area(area, xs[s] + 44, y, xs[s] + 44, y + 46, red);
                }
            }
            Add_Hot_Area_to_View_Area(area, 69, 128, 126, 139, 1, &g_chooser);
            Set_Hot_Area_Cursor(area, kHotCursor);
            break;
        }
        case 6:
            Add_Hot_Area_to_View_Area(area, 356, 74, 404, 123, 1, &g_actions);
            Set_Hot_Area_Cursor(area, kHotCursor);
            break;
        case 7: {
            const int ys[3] = {112, 133, 160};
            const View_Area_Choice* entries = g_case_entries.empty() ? kUnknownCases : g_case_entries.data();
            const int count = g_case_entries.empty() ? 2 : int(g_case_entries.size());
            for (int k = 0; k < 3; ++k) {
                Add_Checkbox_to_View_Area(area, 158, ys[k], nullptr, 4096, BLACK_CI, &w.load_on[k], nullptr);
                Add_Number_Field_to_View_Area(area, 211, ys[k], &w.load_value[k], "%6.3f", 4096, BLACK_CI,
                                              &w.load_on[k]);
                Add_Choice_Field_to_View_Area(area, 389, ys[k], entries, 4096, 3, count, &w.load_case[k],
                                              &w.load_on[k]);
            }
            break;
        }
        case 8: {
            const bool ec = w.norm == 1;
            Add_Checkbox_to_View_Area(area, 47, 111,
                                      ec ? "Tragf\x84higkeit nach EC3 / Theorie 1. Ordnung"
                                         : "Tragf\x84higkeit nach DIN 18800 / Theorie 1. Ordnung",
                                      4096, BLACK_CI, &w.analysis[0], nullptr);
            Add_Checkbox_to_View_Area(area, 47, 127,
                                      ec ? "Tragf\x84higkeit nach EC3 / Theorie 2. Ordnung"
                                         : "Tragf\x84higkeit nach DIN 18800 / Theorie 2. Ordnung",
                                      4096, BLACK_CI, &w.analysis[1], nullptr);
            Add_Checkbox_to_View_Area(area, 47, 147, "Schnittgr\x94\xE1" "enermittlung / Theorie 1. Ordnung", 4096,
                                      BLACK_CI, &w.analysis[2], nullptr);
            Add_Checkbox_to_View_Area(area, 47, 163, "Schnittgr\x94\xE1" "enermittlung / Theorie 2. Ordnung", 4096,
                                      BLACK_CI, &w.analysis[3], nullptr);
            break;
        }
        default:
            break;
    }
    nav_links(area, page, back_x);
    Show_View_Area(area);
}

int Setup_New_Component() {
    WizardState& w = g_wizard;
    w.norm = Active_Design_Code_Number();
    Set_NAD(nullptr);
    Reset_Wizard_Restraints();
    Load_Imported_Section_Store();
    if (g_centre_x < 0) g_centre_x = NPIXEL_X / 2, g_centre_y = NPIXEL_Y / 2;
    Screen_Clear(Nearest_Color_Index(21, 125, 196));
    int x0 = g_centre_x - 260, y0 = g_centre_y - 210, x1 = x0 + 520, y1 = y0 + 419;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    // The centre the sheet was placed on (after the fit to the screen): the
    // next set-up opens in the same place.
    g_centre_x = x0 + 260, g_centre_y = y0 + 210;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Bauteil einrichten", 18, 1);
    Add_Escape_Area_to_PS(x0 + 5, y0 + 35, x1 - 20, y1 - 5, 1, 1);
    const int area = Create_Scrollable_View_Area(x0 + 5, y0 + 35, x1 - 10, y1 - 5, 0, 1);
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    int last_norm = w.norm;
    Set_Design_Code(Active_Design_Code_Number(), w.norm, 0);
    int page = 1;
    g_nav = 0, g_slot_hot = -1, g_chooser = 0, g_actions = 0, g_nad_button = 0;
    g_page_shown = 0;
    Build_Wizard_Page(area, page);
    bool finished = false;
    for (;;) {
        if (w.norm != last_norm) {
            Set_Design_Code(last_norm, w.norm, 0);
            last_norm = w.norm;
            Build_Wizard_Page(area, page);
        }
        if (g_nav) {
            const int nav = g_nav;
            g_nav = 0;
            if (nav == 3) {
                finished = true;
                break;
            }
            if (nav == 1 && page == 3 && !lengths_valid()) {
                message("Die Einzell\x84ngen m\x81ssen gr\x94\xE1" "er als 0 sein!");
            } else if (nav == 1 && page == 3 && !lengths_long_enough()) {
                char line[64];
                std::snprintf(line, sizeof line, "Die Einzell\x84ngen m\x81ssen mindestens %g m betragen!",
                              BEAM_MIN_SPAN_LENGTH);
                message(line);
            } else if (nav == 1 && page == 3 && !lengths_within_bound()) {
                char line[64];
                std::snprintf(line, sizeof line, "Die Einzell\x84ngen d\x81rfen h\x94" "chstens %g m betragen!",
                              BEAM_MAX_SPAN_LENGTH);
                message(line);
            } else if (double beam = 0.0; nav == 1 && page == 3 && !lengths_resolved(&beam)) {
                char first[96], second[96];
                std::snprintf(first, sizeof first, "Die Einzell\x84ngen m\x81ssen mindestens %g m betragen",
                              BEAM_MIN_SPAN_FRACTION * beam);
                std::snprintf(second, sizeof second, "(ein Zehntausendstel des Tr\x84gers von %g m)!", beam);
                Init_Message();
                Fill_Message(first);
                Fill_Message(second);
                Draw_Message();
            } else if (nav == 1 && page < 8) {
                ++page;
            } else if (nav == 2 && page > 1) {
                --page;
            }
            Build_Wizard_Page(area, page);
        } else if (g_slot_hot > 0) {
            w.slot = g_slot_hot - 1;
            g_slot_hot = -1;
            apply_slot();
            Build_Wizard_Page(area, page);
        } else if (g_chooser) {
            g_chooser = 0;
            Run_Wizard_Section_Chooser(g_wizard.slot);
            Build_Wizard_Page(area, page);
        } else if (g_actions) {
            g_actions = 0;
            run_action_editor();
            Build_Wizard_Page(area, page);
        } else if (g_nad_button) {
            g_nad_button = 0;
            Prepare_NAD_Selection(5);
            Run_NAD_Selection();
            Build_Wizard_Page(area, page);
        }
        const int code = Edit_Prop_Sheet();
        if (code == 2) break;
        if (code == 1) Edit_View_Area(area);
    }
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    Set_Design_Code(Active_Design_Code_Number(), w.norm, 0);
    Editor_Display_Code() = Design_Code_Editor_Number(Design_Code_Of_Number(w.norm));
    if (!finished) return 0;
    char path[KWX_MAX_PATH + 1];
    if (!Make_Workfile_Name(path, "-.INP", sizeof path)) return 0;
    const int written = Write_Setup_Input_File(path, CurOb_Programpath());
    if (written) Save_Imported_Section_Store();
    return written;
}
