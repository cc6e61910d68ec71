// nchwsetsheet.cpp - the sheet "Allgemeine Nachweiseinstellungen": the
// global check settings in sections that open and close, the "standard"
// boxes that impose the standard values, and storing on OK.
#include "nachweise/editor/nchwsetsheet.h"

#include "nachweise/model/nchwmodel.h"
#include "nachweise/editor/nchwpanel.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/checks/nchwsetup.h"
#include "nachweise/editor/nchwsheet.h"
#include "nachweise/checks/nchwupdate.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "ui/viewarea.h"

namespace {

// Sections in sheet order, with their feature flag and expanded state.
struct Section {
    // Bit tested against the editor flags; a section without its bit is skipped. Both timber
    // sections carry 0x10, so they appear together.
    int flag;
    const char* heading;
    // Lives as long as the program, so a section is found as it was left when the sheet is opened
    // again.
    int expanded;
};
// The index of a section is also its case number in fill and the value its heading writes to
// g_clicked, so reordering or inserting entries means changing the switch as well.
Section g_sections[7] = {
    {0x20, "Tragf\x84higkeitsnachweise nach Eurocode", 1},
    {0x1, "H\x94he \x81" "ber NN:", 1},
    {0x10, "Holzbau", 1},
    {0x2, "DIN 18800 (Stahlbau):", 0},
    {0x4, "DIN 1045-1 (Stahlbeton):", 0},
    {0x10, "DIN 1052:2008 (Holzbau)", 0},
    {0x8, "DIN 1055-100", 0},
};

// Working copy of the global settings. The fields of the sheet are bound to the addresses of its
// members, so input lands here and reaches Nchw_Settings only on OK.
struct Work {
    int altitude;      // 1 above, 2 up to NN + 1000 m
    int principle;     // 1 DIN 18800, 2 DIN 1055-100
    int gamma_choice;  // 1..3
    // Four pairs of concrete and steel factors: persistent at 0 and 1, accidental at 2 and 3,
    // fatigue at 4 and 5, seismic at 6 and 7. The sheet shows them in another order.
    double gcs[8];
    int concrete_std;
    // Counted from 0: the values 0, 1 and 2 are shown as classes 1, 2 and 3.
    int service_class;
    int std_gm, std_kmod, limits_std;
    // gm holds persistent, seismic, accidental; kmod runs from permanent to very short load
    // duration; limits holds three pairs of divisors, span first and cantilever second, so 300
    // means l/300.
    double gm[3], kdef, kmod[5], limits[6];
    int auto_box[4];   // persistent, accidental, North German plain, seismic
};

// Overwrites the values under each ticked "standard" box. It runs before every rebuild of the
// sheet, so a ticked box wins over anything typed before, and unticking it leaves the standard
// values as the starting point for editing.
void apply_standards(Work& w)
{
    if (w.concrete_std) {
        const double v[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
        for (int i = 0; i < 8; ++i) w.gcs[i] = v[i];
    }
    if (w.std_gm) {
        w.gm[0] = 1.3;
        w.gm[1] = 1.3;
        w.gm[2] = 1.0;
    }
    if (w.std_kmod) {
        static const double k12[5] = {0.6, 0.7, 0.8, 0.9, 1.1}, k3[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
        // The first two classes share one kmod row and only the third has its own, while kdef
        // differs for all three: service_class 1 takes 0.6 to 1.1 with kdef 0.8, service_class 2
        // takes 0.5 to 0.9 with kdef 2.0.
        const double* k = w.service_class == 2 ? k3 : k12;
        for (int i = 0; i < 5; ++i) w.kmod[i] = k[i];
        w.kdef = w.service_class == 2 ? 2.0 : w.service_class == 1 ? 0.8 : 0.6;
    }
    if (w.limits_std) {
        const double l[6] = {300, 150, 200, 100, 200, 100};
        for (int i = 0; i < 6; ++i) w.limits[i] = l[i];
    }
}

// Constant "enabled" flag for controls that are never locked; the controls take a pointer, so it
// has to be a variable.
int g_on = 1;
// Index of the section whose heading was clicked, -1 for none; the hot areas write it and the loop
// in Edit_Nachweis_Settings consumes it.
int g_clicked = -1;
// Kept outside fill because the number fields hold pointers to these flags after fill has
// returned.
int g_free[4];  // enabled flags of fields under the standard boxes (concrete, gamma_M, kmod, limits)
const View_Area_Choice kClasses[3] = {{0, "1"}, {0, "2"}, {0, "3"}};

// Builds the whole content anew from w and the expanded states. y is the running baseline:
// whatever adds a row must also advance it, or the next row is drawn on top.
void fill(int a, Work& w)
{
    Clear_View_Area(a);
    // Ticked standard boxes lock their fields: concrete_std = 1 gives g_free[0] = 0.
    g_free[0] = !w.concrete_std;
    g_free[1] = !w.std_gm;
    g_free[2] = !w.std_kmod;
    g_free[3] = !w.limits_std;
    const int flags = Get_Nachweis_Editor_Flags();
    int y = 18;
    // Only this helper advances y by itself; the direct Add calls leave it, so several of them can
    // share a row.
    auto text = [&](int x, const char* s) {
        Add_Text_to_View_Area(a, x, y, s, 0x1000, BLACK_CI, 0);
        y += 16;
    };
    for (int i = 0; i < 7; ++i) {
        Section& s = g_sections[i];
        // A section that is switched off takes no space, as y has not moved yet.
        if (!(flags & s.flag)) continue;
        Add_Box_to_View_Area(a, 5, y - 12, 470, y + 4, Nearest_Color_Index(220, 220, 210));
        Add_Text_to_View_Area(a, 12, y, s.expanded ? "-" : "+", 0x11000, BLACK_CI, 0);
        Add_Text_to_View_Area(a, 30, y, s.heading, 0x11000, BLACK_CI, 0);
        // The whole heading bar is sensitive, not only the plus or minus sign.
        Add_Hot_Area_to_View_Area(a, 5, y - 12, 470, y + 4, i, &g_clicked);
        y += 24;
        if (!s.expanded) continue;
        switch (i) {
        case 0:
            text(20, "automatische Einrichtung von Extremalbildungs-");
            // The literal is split because a hex escape takes in every hex digit that follows:
            // without the break the "e" would become part of the character code.
            text(20, "vorschriften bei linearer Schnittgr\x94\xE1" "enermittlung:");
            Add_Checkbox_to_View_Area(a, 40, y, "st\x84ndige und vor\x81" "bergeh. Bemessungssituation", 0x1000, BLACK_CI,
                                      &w.auto_box[0], &g_on);
            y += 16;
            text(60, "Standardnachweis, unverzichtbarer Normalfall,");
            text(60, "Sonderlasten bleiben unber\x81" "cksichtigt");
            Add_Checkbox_to_View_Area(a, 40, y, "au\xE1" "ergew\x94hnliche Bemessungssituation", 0x1000, BLACK_CI,
                                      &w.auto_box[1], &g_on);
            y += 16;
            text(60, "nur relevant (dann aber unverzichtbar) wenn Lastf\x84lle");
            text(60, "vom Typ Sonderlast definiert sind. Diese werden mit");
            text(60, "abgeminderten Sicherheitsfaktoren nachgewiesen.");
            Add_Checkbox_to_View_Area(a, 40, y, "Sonderfall: Norddeutsche Tiefebene", 0x1000, BLACK_CI, &w.auto_box[2],
                                      &g_on);
            y += 16;
            text(60, "au\xE1" "ergew\x94hnliche Bemessungssituation f\x81r Orte der");
            text(60, "Norddeutschen Tiefebene mit 2,3-fachen Schneelasten");
            text(60, "und abgeminderten Sicherheitsfaktoren.");
            Add_Checkbox_to_View_Area(a, 40, y, "Erdbeben", 0x1000, BLACK_CI, &w.auto_box[3], &g_on);
            y += 16;
            text(60, "nur relevant (dann aber unverzichtbar) wenn Lastf\x84lle");
            text(60, "vom Typ Erdbeben definiert sind.");
            break;
        case 1:
            text(20, "Zur Festlegung der Kombinationsbeiwerte f\x81r");
            text(20, "Schneeeinwirkungen nach DIN 1055-100.");
            text(20, "Das Bauwerk wird erstellt");
            Add_Radio_Button_to_View_Area(a, 40, y, "\x81" "ber NN + 1000m", 0x1000, BLACK_CI, 1, &w.altitude, &g_on);
            Add_Radio_Button_to_View_Area(a, 220, y, "bis  NN + 1000m", 0x1000, BLACK_CI, 2, &w.altitude, &g_on);
            y += 18;
            break;
        case 2:
            Add_Text_to_View_Area(a, 20, y, "Nutzungsklasse des Bauwerks:", 0x1000, BLACK_CI, 0);
            Add_Choice_Field_to_View_Area(a, 240, y, kClasses, 0x1000, 3, 3, &w.service_class, &g_on);
            y += 20;
            break;
        case 3:
            text(20, "Bei Nachweisen nach DIN 18800 werden die");
            text(20, "Schnittgr\x94\xE1" "en kombiniert nach den Regeln");
            Add_Radio_Button_to_View_Area(a, 40, y, "gem\x84\xE1 DIN 18800", 0x1000, BLACK_CI, 1, &w.principle, &g_on);
            y += 16;
            text(60, "Prinzip: Haupt- und Nebenkombinationen");
            Add_Radio_Button_to_View_Area(a, 40, y, "gem\x84\xE1 DIN 1055-100", 0x1000, BLACK_CI, 2, &w.principle, &g_on);
            y += 16;
            text(60, "Prinzip: f\x81hrende und nichtf\x81hr. Einwirkungen");
            break;
        case 4: {
            text(20, "F\x81r Tragf\x84higkeitsnachweise nach DIN 1045-1");
            Add_Checkbox_to_View_Area(a, 40, y, "standard", 0x1000, BLACK_CI, &w.concrete_std, &g_on);
            y += 18;
            Add_Text_to_View_Area(a, 20, y, "Bemessungssituation", 0x1000, BLACK_CI, 0);
            Add_Text_to_View_Area(a, 250, y, "\xC0" "c", 0x1000, BLACK_CI, 0);
            Add_Text_to_View_Area(a, 320, y, "\xC0" "s", 0x1000, BLACK_CI, 0);
            y += 16;
            // Rows: persistent, fatigue, seismic, accidental (pairs 0, 2, 3, 1).
            static const char* const rows[4] = {"st\x84ndig u. vor\x81" "bergehend", "Erm\x81" "dungsnachweis",
                                                "Erdbeben", "au\xE1" "ergew\x94hnlich"};
            static const int pair[4] = {0, 2, 3, 1};
            for (int r = 0; r < 4; ++r) {
                Add_Text_to_View_Area(a, 20, y, rows[r], 0x1000, BLACK_CI, 0);
                // The row is mapped to its pair: r = 1 (fatigue) gives pair 2, thus gcs[4] for
                // concrete and gcs[5] for steel.
                Add_Number_Field_to_View_Area(a, 240, y, &w.gcs[2 * pair[r]], "%5.2f", 0x1000, BLACK_CI, &g_free[0]);
                Add_Number_Field_to_View_Area(a, 310, y, &w.gcs[2 * pair[r] + 1], "%5.2f", 0x1000, BLACK_CI, &g_free[0]);
                y += 16;
            }
            break;
        }
        case 5: {
            text(20, "Materialsicherheitsbeiwerte:");
            Add_Checkbox_to_View_Area(a, 40, y, "standard", 0x1000, BLACK_CI, &w.std_gm, &g_on);
            y += 18;
            static const char* const gm_rows[3] = {"st\x84ndig u. vor\x81" "bergehend", "Erdbeben", "au\xE1" "ergew\x94hnlich"};
            Add_Text_to_View_Area(a, 20, y, "Bemessungssituation", 0x1000, BLACK_CI, 0);
            Add_Text_to_View_Area(a, 250, y, "\xC0" "M", 0x1000, BLACK_CI, 0);
            y += 16;
            for (int r = 0; r < 3; ++r) {
                Add_Text_to_View_Area(a, 20, y, gm_rows[r], 0x1000, BLACK_CI, 0);
                Add_Number_Field_to_View_Area(a, 240, y, &w.gm[r], "%5.2f", 0x1000, BLACK_CI, &g_free[1]);
                y += 16;
            }
            text(20, "Modifikationsbeiwerte:");
            Add_Checkbox_to_View_Area(a, 40, y, "standard", 0x1000, BLACK_CI, &w.std_kmod, &g_on);
            y += 18;
            Add_Text_to_View_Area(a, 20, y, "Lasteinwirkungsdauer", 0x1000, BLACK_CI, 0);
            Add_Text_to_View_Area(a, 250, y, "kmod", 0x1000, BLACK_CI, 0);
            y += 16;
            static const char* const k_rows[5] = {"st\x84ndig", "lang", "mittel", "kurz", "sehr kurz"};
            for (int r = 0; r < 5; ++r) {
                Add_Text_to_View_Area(a, 20, y, k_rows[r], 0x1000, BLACK_CI, 0);
                Add_Number_Field_to_View_Area(a, 240, y, &w.kmod[r], "%5.2f", 0x1000, BLACK_CI, &g_free[2]);
                y += 16;
            }
            Add_Text_to_View_Area(a, 20, y, "Verform.-beiwert:", 0x1000, BLACK_CI, 0);
            Add_Text_to_View_Area(a, 180, y, "kdef =", 0x1000, BLACK_CI, 0);
            // kdef shares the lock of the kmod values, since the same standard box sets both.
            Add_Number_Field_to_View_Area(a, 240, y, &w.kdef, "%5.2f", 0x1000, BLACK_CI, &g_free[2]);
            y += 20;
            text(20, "Grenzwerte f\x81r Gebrauchstauglichkeitsnachweise:");
            Add_Checkbox_to_View_Area(a, 40, y, "nach Norm empfohlene Richtwerte verwenden", 0x1000, BLACK_CI,
                                      &w.limits_std, &g_on);
            y += 18;
            static const char* const l_rows[3] = {"wQ,inst", "wfin - wG,inst", "wfin - w0"};
            for (int r = 0; r < 3; ++r) {
                // The first heading covers rows 0 and 1, the second only row 2. Row r edits
                // limits[2r] for the span and limits[2r + 1] for the cantilever, so row 1 uses
                // entries 2 and 3.
                if (r == 0) text(20, "f\x81r seltene Bemessungssituation:");
                if (r == 2) text(20, "f\x81r quasist\x84ndige Bemessungssituation:");
                Add_Text_to_View_Area(a, 40, y, l_rows[r], 0x1000, BLACK_CI, 0);
                Add_Text_to_View_Area(a, 150, y, "\xF3  l  /", 0x1000, BLACK_CI, 0);
                Add_Number_Field_to_View_Area(a, 200, y, &w.limits[2 * r], "%3.0f", 0x1000, BLACK_CI, &g_free[3]);
                Add_Text_to_View_Area(a, 250, y, "Kragarm: l  /", 0x1000, BLACK_CI, 0);
                Add_Number_Field_to_View_Area(a, 350, y, &w.limits[2 * r + 1], "%3.0f", 0x1000, BLACK_CI, &g_free[3]);
                y += 16;
            }
            break;
        }
        case 6:
            text(20, "Teilsicherheitsbeiwerte \xC0G");
            text(20, "f\x81r die Standardkombination nach DIN 1055-100");
            Add_Radio_Button_to_View_Area(a, 40, y, "1.35 / 1.00", 0x1000, BLACK_CI, 1, &w.gamma_choice, &g_on);
            Add_Radio_Button_to_View_Area(a, 160, y, "1.10 / 0.90", 0x1000, BLACK_CI, 2, &w.gamma_choice, &g_on);
            Add_Radio_Button_to_View_Area(a, 280, y, "1.05 / 0.95", 0x1000, BLACK_CI, 3, &w.gamma_choice, &g_on);
            y += 18;
            break;
        default: break;
        }
        y += 8;
    }
    Show_View_Area(a);
}

}  // namespace

// Copies the global settings into a Work record, lets the user edit that in a loop which rebuilds
// the sheet after each input, and writes it back only when the sheet ends with code 1. Loading and
// storing mirror each other, so a new setting needs a line in both halves.
void Edit_Nachweis_Settings()
{
    const int flags = Get_Nachweis_Editor_Flags();
    if (flags == 0) return;
    NchwGlobalSettings& s = Nchw_Settings;
    Work w{};
    // -1 is turned into 0 in the settings themselves, not just in the copy, so this stays even if
    // the sheet is cancelled.
    if (s.snow == -1) s.snow = 0;
    w.altitude = s.snow == 1 ? 1 : 2;
    // Only the stored code 4 selects DIN 18800; any other code shows as DIN 1055-100 and is stored
    // as 1 on OK.
    w.principle = s.principle == 4 ? 1 : 2;
    w.gamma_choice = s.gamma_choice;
    for (int i = 0; i < 8; ++i) w.gcs[i] = s.gamma_cs[i];
    // This box has no stored counterpart. It starts unticked, so the stored factors are shown
    // unchanged until the user ticks it.
    w.concrete_std = 0;
    w.service_class = s.service_class;
    w.std_gm = s.std_gamma_m;
    w.std_kmod = s.std_kmod;
    w.limits_std = s.use_recommended;
    for (int i = 0; i < 3; ++i) w.gm[i] = s.gamma_m[i];
    w.kdef = s.kdef;
    for (int i = 0; i < 5; ++i) w.kmod[i] = s.kmod[i];
    for (int i = 0; i < 6; ++i) w.limits[i] = s.limits[i];
    // As long as the model has no check, the boxes are preset: 11 = 1 + 2 + 8 ticks persistent,
    // accidental and seismic, while bit 2, the North German plain, stays off.
    if ((flags & 0x20) && !First_NchwNachweis()) s.auto_mask = 11;
    for (int i = 0; i < 4; ++i) w.auto_box[i] = (s.auto_mask >> i) & 1;
    // A screen 600 pixels high gives a sheet of 580; from 700 on it stays at 680.
    const int width = 520, height = NPIXEL_Y < 700 ? NPIXEL_Y - 20 : 680;
    int x0 = NPIXEL_X / 2 - width / 2, y0 = NPIXEL_Y / 2 - height / 2, x1 = x0 + width, y1 = y0 + height;
    // Takes the frame by address and may change it, so the positions of all controls are computed
    // after this call.
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Allgemeine Nachweiseinstellungen", 8, 1);
    // Closing the window yields the same code as the cancel button.
    Set_Windows_Break_Button(2);
    const int area = Create_Scrollable_View_Area(x0 + 10, y0 + 40, x1 - 10, y1 - 55, 0, 1);
    Add_Escape_Area_to_PS(x0 + 10, y0 + 40, x1 - 10, y1 - 55, 1, 3);
    Add_Single_Button_to_PS(x0 + 10, y1 - 45, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + width / 2 - 20, y1 - 45, 1, 0, 0, Get_Nachweis_Editor_Help_Key());
    Add_Single_Button_to_PS(x1 - 90, y1 - 45, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    int code = 0;
    for (;;) {
        // A click on a heading is applied here, before the rebuild, and then reset so that the
        // next pass does not flip the section back.
        if (g_clicked >= 0 && g_clicked < 7) g_sections[g_clicked].expanded = !g_sections[g_clicked].expanded;
        g_clicked = -1;
        // Must precede fill, so that a box ticked in the last pass already shows its values. As
        // every input leads through here again, w also holds the standard values when OK ends the
        // loop.
        apply_standards(w);
        fill(area, w);
        code = Edit_Prop_Sheet();
        // Code 3 comes from the escape area over the view area: the input is passed on to its
        // fields, then the sheet is rebuilt because a box or heading may have changed.
        if (code == 3) {
            Edit_View_Area(area);
            continue;
        }
        if (code == 1 || code == 2) break;
    }
    Close_View_Area(area);
    Undefine_Prop_Sheet();
    // Any end other than OK drops the working copy.
    if (code != 1) return;
    s.snow = w.altitude == 1 ? 1 : 0;
    s.principle = w.principle == 1 ? 4 : 1;
    s.gamma_choice = w.gamma_choice;
    for (int i = 0; i < 8; ++i) s.gamma_cs[i] = w.gcs[i];
    s.service_class = w.service_class;
    s.std_gamma_m = w.std_gm;
    s.std_kmod = w.std_kmod;
    for (int i = 0; i < 3; ++i) s.gamma_m[i] = w.gm[i];
    s.kdef = w.kdef;
    for (int i = 0; i < 5; ++i) s.kmod[i] = w.kmod[i];
    s.use_recommended = w.limits_std;
    for (int i = 0; i < 6; ++i) s.limits[i] = w.limits[i];
    // Reverse of the unpacking above: boxes 1, 1, 0, 1 give 1 + 2 + 8 = 11. The sum relies on each
    // box being exactly 0 or 1.
    s.auto_mask = w.auto_box[0] + 2 * w.auto_box[1] + 4 * w.auto_box[2] + 8 * w.auto_box[3];
    // Called once everything is stored, so that factors and panels are brought up to date with the
    // new settings.
    Update_Nachweis_Factors();
    Redraw_Extremierung_Panel();
    // The description belongs to the check panel and is redrawn only while that panel is the one
    // shown.
    if (Nchw_Sheet().shown == 1) Draw_NchwTyp_Description();
}
