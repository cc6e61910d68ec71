// xeinw_panels.cpp - the property panels of the action editor: the items of
// the four object kinds on the editor sheet, the activity rules and fixed
// texts by display code, the category labels and the folder lists.
#include "nachweise/actions/xeinw_panels.h"

#include "kwxlib/kwxtext.h"
#include "nachweise/actions/xeinw_check.h"
#include "nachweise/actions/xeinw_editor.h"
#include "nachweise/actions/xeinw_print.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

// Builds and drives the property panels of the action editor. The Create functions make each
// panel's controls once and bind them to fields of g_values; the Show functions then copy one
// model object into g_values, set each control's activity and draw the fixed text. Since this text
// is painted on the sheet and is no control, g_shown records whose text stands there, so that the
// matching Hide function can wipe it. A Show function hides the other panels before it fills its
// own, then sets the model's current pointer, the remembered ids and the editor's delete lock.
// Controls must be made before a panel is shown, and their ids dropped with
// Forget_XEinw_Panel_Items once they are no longer valid.
XEinw_State& M() { return XEinw_Model(); }
XEinw_Editor& E() { return XEinw_Editor_State(); }
// The controls are given addresses inside this object, so it has to stay in place for as long as
// they exist. It holds what the panel shows, and filling it leaves the model object untouched.
XEinw_Panel_Values g_values{};

constexpr int kFont = 0x1000;
constexpr int kLineStep = 16;
constexpr int kListMax = 99;

// Items of the panels.
struct Items {
    // Scalar ids start at -1 and array ids at 0. Both mean that no control exists, which is why
    // the code tests for an id above 0 and not for -1.
    int ew_number = -1, ew_name = -1, ew_cat[7] = {}, ew_type[11] = {}, ew_cat_label[7] = {}, ew_type_label[11] = {};
    int ew_fatigue = -1, ew_fatigue_info = -1, ew_auto = -1, ew_kled = -1, ew_kled_info = -1;
    int lf_number = -1, lf_name = -1, lf_action = -1, lf_none = -1, lf_folder = -1, lf_type = -1, lf_group[10] = {};
    int lf_group_label[10] = {};
    int lo_name = -1, lo_action = -1, lo_parent = -1, lo_kind = -1, lo_bridge = -1;
    int im_number = -1, im_name = -1, im_kind[2] = {}, im_eigen = -1, im_ecc = -1, im_creep = -1;
    int im_case[XEINW_MEMBER_ROWS] = {}, im_factor[XEINW_MEMBER_ROWS] = {};
    // Top left corner of each panel as passed to its Create function, kept so that the Show
    // functions can place the fixed text relative to the same point as the controls.
    int ew_x = 0, ew_y = 0, lf_x = 0, lf_y = 0, lo_x = 0, lo_y = 0, im_x = 0, im_y = 0;
    bool ew_made = false, lf_made = false, lo_made = false, im_made = false;
};
Items g_items;

// Which panel is shown: 0 none, 1 action, 2 load case, 3 folder, 4 imperfection, 5 without action, 6 hints.
int g_shown = 0;

// Entries 0 to 6 hold the category labels and 7 to 17 the type labels, so type k is found at 7 +
// k. Longer texts are cut at 49 characters.
char g_labels[18][50];
// Folders of the last folder list, by list index (0: none).
std::vector<XEinw_Lastfallordner*> g_folder_list;
// Copy of the group names as last sent to the buttons. Show_Lastfall_Panel compares it with the
// model to find the labels that need an update.
char g_group_labels[10][3 + XEINW_GROUP_LEN + 1];

// The order is fixed: the position in this list is the value kept in ew_kled.
const char* const kKled[5] = {"st\x84ndig", "lang", "mittel", "kurz", "sehr kurz"};

int black() { return Nearest_Color_Index(0, 0, 0); }
int grey() { return Nearest_Color_Index(140, 140, 140); }

// Activity 0 hides a control, 1 makes it usable and -1 leaves it visible but greyed. Ids of 0 or
// less are skipped, so the Show and Hide functions can run for controls that were never made.
void act(int item, int activity)
{
    if (item > 0) Change_Activity_PS(item, activity);
}

// A negative colour stands for black. Bold is made by drawing the text twice, one pixel apart. The
// previous foreground colour is put back and the font calls stay paired, so a caller's own drawing
// colour survives the call.
void text(int x, int y, const char* t, int colour = -1, bool bold = false)
{
    Pop_RFont(kFont);
    const int fg = pxFgc(colour < 0 ? black() : colour);
    pxText(x, y, t);
    if (bold) pxText(x + 1, y, t);
    pxFgc(fg);
    Push_RFont();
}

// Each line is placed 16 pixels below the one before: three lines started at y + 300 stand at 300,
// 316 and 332.
void lines(int x, int y, std::initializer_list<const char*> ts, int colour = -1)
{
    for (const char* t : ts) {
        text(x, y, t, colour);
        y += kLineStep;
    }
}

// A heading whose first word is bold.
void heading(int x, int y, const char* word, const char* rest)
{
    // The width is measured in the same font as the drawing, because the rest of the heading has
    // to start where the bold word ends.
    text(x, y, word, -1, true);
    Pop_RFont(kFont);
    const int w = pxQTxX(word);
    Push_RFont();
    text(x + w, y, rest);
}

void clear_area()
{
    const XEinw_Editor& ed = E();
    // Without a running editor there is no area to paint, so the Hide functions can still reset
    // their state then.
    if (!ed.running) return;
    Draw_Funny_Area_to_PS(1, ed.panel_x0, ed.panel_y0, ed.panel_x1, ed.panel_y1, 0);
}

void copy_name(char* dst, const char* src, int width)
{
    // The field shows the name without its padding blanks.
    Copy_Trimmed(src, dst, static_cast<size_t>(width) + 1);
}

// The action list: "%d: %s" of every action; answers the entries.
int fill_action_list(int list)
{
    if (list <= 0) return 0;
    // The old entries go first, otherwise each showing of a panel would append the actions again.
    // The list is sized for at least one entry even when the model has no action.
    Truncate_Stringlist_of_PS(list, 0);
    Resize_Stringlist_of_PS(list, M().ew_count > 0 ? M().ew_count : 1);
    int n = 0, used = 0;
    // The text volume is limited, counting each entry with its terminator. The test comes before
    // the entry is added and an entry takes at most 48 bytes, so the total ends at 2998 or below.
    // Actions after that point are left out.
    for (auto* e = M().ew_first; e && used <= 2950; e = e->next) {
        char name[32], t[48];
        Copy_Trimmed(e->name, name, sizeof name);
        std::snprintf(t, sizeof t, "%d: %s", e->number, name);
        used += static_cast<int>(std::strlen(t)) + 1;
        Fill_Stringlist_of_PS(list, t);
        ++n;
    }
    return n;
}

int action_position(const XEinw_Einwirkung* a)
{
    // No action gives 0, the same as the first action, so the result alone can't tell them apart;
    // the load case panel uses lf_none for that. An action missing from the chain gives -1. The
    // position fits the shown list because fill_action_list walks the same chain in the same
    // order.
    if (!a) return 0;
    int k = 0;
    for (auto* e = M().ew_first; e; e = e->next, ++k)
        if (e == a) return k;
    return -1;
}

const char* lf_type_text(int t)
{
    switch (t) {
    case 1: return "additiv";
    case 2: return "alternativ";
    case 999: return "aufteilen";
    default: return "?????";
    }
}

const char* folder_kind_text(int k)
{
    switch (k) {
    case 0: return "allgemein additiv";
    case 1: return "allgemein alternativ";
    // The literal is split after the escape because c is a hex digit and would otherwise be read
    // as part of \x81. The other split texts here are split for the same reason; keep this when
    // editing them.
    case 2: return "br\x81" "ckenbauspezifisch";
    case 999: return "aufteilen";
    default: return "?????";
    }
}

// The shown value of an allowed-value list and its position.
int allowed_position(const int* list, int count, int value)
{
    const int at = XEinw_List_Position(list, count, value);
    // A value that is not allowed falls back to position 0, so the list control never receives -1.
    return at >= 0 ? at : 0;
}

void hide_items(std::initializer_list<int> items)
{
    for (int it : items) act(it, 0);
}

void set_remembered(int ew, int lf, int im)
{
    // The ids are replaced together, with -1 for none, so an id from an earlier selection can't
    // survive beside the new one.
    M().sel_ew = ew;
    M().sel_lf = lf;
    M().sel_im = im;
}

}  // namespace

XEinw_Panel_Values& XEinw_Panel() { return g_values; }

// ---- creation ----------------------------------------------------------------------

void Create_Einwirkung_Panel_Items(int x, int y)
{
    Items& it = g_items;
    XEinw_Panel_Values& v = g_values;
    // The numbers from 19 upwards in the Add calls are the codes by which XEinw_Panel_Item finds
    // the control again; a change has to be made in both places.
    it.ew_x = x, it.ew_y = y;
    it.ew_number = Add_Float_to_PS(x + 10, y + 30, 3, "%3.0f", 0, 19, &v.ew_number);
    it.ew_name = Add_Text_to_PS(x + 60, y + 30, XEINW_NAME_LEN, 0, 20, v.ew_name, sizeof v.ew_name);
    for (int k = 0; k < 7; ++k) {
        // The seven buttons share one variable and each stands for k + 1, so the category runs
        // from 1 to 7 while the arrays run from 0 to 6. Category 2 is therefore the button and
        // label at index 1.
        it.ew_cat[k] = Add_Alternativ_Button_to_PS(x + 10, y + 70 + 22 * k, 0, 21, 0, k + 1, nullptr,
                                                   RADIO_BUTTON_LAYOUT, &v.ew_category);
        const int colour = k == 5 ? Nearest_Color_Index(200, 0, 0) : k == 6 ? Nearest_Color_Index(0, 0, 200) : black();
        // The label starts as a blank, since the real wording depends on the display code and is
        // set at the end of this function.
        it.ew_cat_label[k] = Add_Aligned_Connected_Text_to_Button_of_PS(it.ew_cat[k], x + 30, y + 81 + 22 * k, " ",
                                                                        kFont, 0, colour, grey(), 0);
    }
    for (int k = 0; k < 11; ++k) {
        it.ew_type[k] = Add_Alternativ_Button_to_PS(x + 300, y + 70 + 20 * k, 0, 22, 0, k + 1, nullptr,
                                                    RADIO_BUTTON_LAYOUT, &v.ew_type);
        it.ew_type_label[k] = Add_Aligned_Connected_Text_to_Button_of_PS(it.ew_type[k], x + 320, y + 81 + 20 * k,
                                                                         " ", kFont, 0, black(), grey(), 0);
    }
    it.ew_fatigue = Add_Logical_Button_to_PS(x + 10, y + 300, 0, 23, &v.ew_fatigue, nullptr, nullptr,
                                             CHBOX_BUTTON_LAYOUT, CHBOX_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS(it.ew_fatigue, x + 30, y + 311, "Schwingungserzeugend nach EC2", kFont,
                                               0, black(), grey(), 0);
    it.ew_fatigue_info = Add_Single_Button_to_PS(x + 290, y + 296, 0, 33, "i", nullptr, 0);
    Set_Comment_to_Button_PS(it.ew_fatigue_info, "Erm\x81" "dungsrelevanz nach Eurocode 2");
    it.ew_auto = Add_Logical_Button_to_PS(x + 60, y + 334, 0, 42, &v.ew_auto, nullptr, nullptr, CHBOX_BUTTON_LAYOUT,
                                          CHBOX_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS(it.ew_auto, x + 80, y + 345, "auto", kFont, 0, black(), grey(), 0);
    it.ew_kled = Add_Stringlist_to_PS(x + 130, y + 330, 0, 37, 9, 5, 5, &v.ew_kled);
    for (const char* t : kKled) Fill_Stringlist_of_PS(it.ew_kled, t);
    it.ew_kled_info = Add_Single_Button_to_PS(x + 230, y + 330, 0, 38, "i", nullptr, 0);
    Set_Comment_to_Button_PS(it.ew_kled_info, "Klasse der Lasteinwirkungsdauer");
    // The flag has to be set before the labels are filled in, because
    // Set_Einwirkung_Category_Labels leaves the controls alone while it is false.
    it.ew_made = true;
    Set_Einwirkung_Category_Labels(1);
    M().cur_ew = nullptr;
}

void Create_Ordner_Panel_Items(int x, int y)
{
    Items& it = g_items;
    XEinw_Panel_Values& v = g_values;
    it.lo_x = x, it.lo_y = y;
    it.lo_name = Add_Text_to_PS(x + 10, y + 30, XEINW_FOLDER_LEN, 0, 24, v.lo_name, sizeof v.lo_name);
    it.lo_action = Add_Stringlist_to_PS(x + 10, y + 86, 0, 25, 29, 5, kListMax, &v.lo_action);
    it.lo_parent = Add_Stringlist_to_PS(x + 10, y + 196, 0, 27, 29, 5, kListMax, &v.lo_parent);
    // This list stays empty here, as its entries depend on the folder kinds the editor allows;
    // Show_Ordner_Panel fills it each time.
    it.lo_kind = Add_Stringlist_to_PS(x + 10, y + 336, 0, 26, 22, 4, kListMax, &v.lo_kind);
    it.lo_bridge = Add_Stringlist_to_PS(x + 220, y + 336, 0, 28, 29, 5, kListMax, &v.lo_bridge);
    // The 27 bridge types never change, so they are filled in once. A folder's bridge_type is used
    // directly as the list position, so the labels must come in the order of that number.
    for (int b = 0; b < 27; ++b) Fill_Stringlist_of_PS(it.lo_bridge, Get_Bridge_Type_Label(b));
    it.lo_made = true;
    M().cur_lo = nullptr;
}

void Create_Lastfall_Panel_Items(int x, int y)
{
    Items& it = g_items;
    XEinw_Panel_Values& v = g_values;
    it.lf_x = x, it.lf_y = y;
    it.lf_number = Add_Float_to_PS(x + 10, y + 30, 4, "%4.0f", 0, 29, &v.lf_number);
    it.lf_name = Add_Text_to_PS(x + 70, y + 30, XEINW_NAME_LEN, 0, 30, v.lf_name, sizeof v.lf_name);
    it.lf_action = Add_Stringlist_to_PS(x + 10, y + 86, 0, 31, 29, 5, kListMax, &v.lf_action);
    it.lf_none = Add_Logical_Button_to_PS(x + 260, y + 88, 0, 32, &v.lf_none, nullptr, nullptr, CHBOX_BUTTON_LAYOUT,
                                          CHBOX_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS(it.lf_none, x + 280, y + 99, "keine", kFont, 0, black(), grey(), 0);
    it.lf_folder = Add_Stringlist_to_PS(x + 10, y + 196, 0, 36, 29, 5, kListMax, &v.lf_folder);
    it.lf_type = Add_Stringlist_to_PS(x + 10, y + 306, 0, 34, 10, 3, kListMax, &v.lf_type);
    for (int k = 0; k < 10; ++k) {
        // Two columns of five buttons: k = 7 lands in the second column, third row, at x + 330 and
        // y + 346.
        const int gx = x + 130 + (k / 5) * 200, gy = y + 306 + 20 * (k % 5);
        it.lf_group[k] = Add_Alternativ_Button_to_PS(gx, gy, 0, 35, 0, k + 1, nullptr, RADIO_BUTTON_LAYOUT,
                                                     &v.lf_group);
        std::snprintf(g_group_labels[k], sizeof g_group_labels[k], "%s", M().group_names[k]);
        it.lf_group_label[k] = Add_Aligned_Connected_Text_to_Button_of_PS(it.lf_group[k], gx + 20, gy + 11,
                                                                          g_group_labels[k], kFont, 0, black(),
                                                                          grey(), 0);
    }
    it.lf_made = true;
}

void Create_Imperfektion_Panel_Items(int x, int y)
{
    Items& it = g_items;
    XEinw_Panel_Values& v = g_values;
    it.im_x = x, it.im_y = y;
    it.im_number = Add_Float_to_PS(x + 10, y + 30, 4, "%4.0f", 0, 39, &v.im_number);
    it.im_name = Add_Text_to_PS(x + 70, y + 30, XEINW_NAME_LEN, 0, 40, v.im_name, sizeof v.im_name);
    const char* kinds[2] = {"manuell", "Eigenwert"};
    for (int k = 0; k < 2; ++k) {
        it.im_kind[k] = Add_Alternativ_Button_to_PS(x + 10 + 120 * k, y + 88, 0, 41, 0, k + 1, nullptr,
                                                    RADIO_BUTTON_LAYOUT, &v.im_kind);
        Add_Aligned_Connected_Text_to_Button_of_PS(it.im_kind[k], x + 30 + 120 * k, y + 99, kinds[k], kFont, 0,
                                                   black(), grey(), 0);
    }
    it.im_eigen = Add_Float_to_PS(x + 300, y + 162, 5, "%5.0f", 0, 44, &v.im_eigenmode);
    it.im_ecc = Add_Float_to_PS(x + 300, y + 202, 5, "%5.2f", 0, 45, &v.im_eccentricity);
    it.im_creep = Add_Float_to_PS(x + 300, y + 232, 5, "%5.2f", 0, 46, &v.im_creep);
    for (int r = 0; r < XEINW_MEMBER_ROWS; ++r) {
        it.im_case[r] = Add_Float_to_PS(x + 10, y + 288 + 22 * r, 4, "%4.0f", 0, 47, &v.im_case[r]);
        // The factor field carries the same code 47 as the load case field beside it.
        // XEinw_Panel_Item answers only the load case field for that code.
        it.im_factor[r] = Add_Float_to_PS(x + 70, y + 288 + 22 * r, 5, "%5.3f", 0, 47, &v.im_factor[r]);
    }
    it.im_made = true;
}

void Forget_XEinw_Panel_Items()
{
    // This only drops the ids and made flags, it removes no control from the sheet. Afterwards act
    // skips every item until the Create functions have run again. The values in g_values stay.
    g_items = Items{};
    g_shown = 0;
}

int XEinw_Panel_Item(int code, int index)
{
    const Items& it = g_items;
    // The index counts only for codes that stand for a row of controls; one outside the row gives
    // -1. Before the controls are made a valid index gives 0, so callers should take any result of
    // 0 or less as no item.
    auto at = [&](const int* items, int count) { return index >= 0 && index < count ? items[index] : -1; };
    switch (code) {
    case 19: return it.ew_number;
    case 20: return it.ew_name;
    case 21: return at(it.ew_cat, 7);
    case 22: return at(it.ew_type, 11);
    case 23: return it.ew_fatigue;
    case 37: return it.ew_kled;
    case 42: return it.ew_auto;
    case 24: return it.lo_name;
    case 25: return it.lo_action;
    case 26: return it.lo_kind;
    case 27: return it.lo_parent;
    case 28: return it.lo_bridge;
    case 29: return it.lf_number;
    case 30: return it.lf_name;
    case 31: return it.lf_action;
    case 32: return it.lf_none;
    case 34: return it.lf_type;
    case 35: return at(it.lf_group, 10);
    case 36: return it.lf_folder;
    case 39: return it.im_number;
    case 40: return it.im_name;
    case 41: return at(it.im_kind, 2);
    case 44: return it.im_eigen;
    case 45: return it.im_ecc;
    case 46: return it.im_creep;
    case 47: return at(it.im_case, XEINW_MEMBER_ROWS);
    default: return -1;
    }
}

// ---- labels and lists ---------------------------------------------------------------

void Set_Einwirkung_Category_Labels(int attach)
{
    const int code = M().display_code;
    // A display code outside 0 to 5 keeps the labels that were set before.
    if (code < 0 || code > 5) return;
    const char* b = " ";
    // The first two categories have a label under every code. Places without a meaning under the
    // current code get a blank, which also overwrites the wording of the code used before.
    const char* cat[7] = {"st\x84ndige Lasten", "ver\x84nderliche Lasten", b, b, b, b, b};
    const char* type[11] = {b, b, b, b, b, b, b, b, b, b, b};
    if (code == 0) {
        cat[2] = "Fl\x81ssigkeitsdruck/Maschinenlasten";
        cat[3] = "Zwang";
        cat[4] = "Vorspannung";
        cat[5] = "Sonderlast";
        cat[6] = "Erdbeben";
        const char* t0[11] = {"Nutzlast: Wohn-, B\x81ror\x84ume",
                              "Nutzlast: Versammlungs-, Verkaufsr\x84ume",
                              "Nutzlast: Lagerr\x84ume",
                              "Verkehrslast: Fahrzeug bis 30 kN",
                              "Verkehrslast: Fahrzeug bis 160 kN",
                              "Verkehrslast: Dachlasten",
                              "Schneelast",
                              "Windlast",
                              "Temperatur",
                              "Baugrundsetzung",
                              "sonstige Einwirkungen"};
        for (int k = 0; k < 11; ++k) type[k] = t0[k];
    } else if (code == 1) {
        cat[5] = "Sonderlast";
        type[0] = "- Wohn-, B\x81ror\x84ume";
        type[1] = "- Versammlungs-, Verkaufsr\x84ume";
        type[2] = "- Lagerr\x84ume";
        type[6] = "Schneelasten";
        type[7] = "Windlasten";
        type[10] = "sonstige Einwirkungen";
    } else {
        // The categories named here are the ones that Show_Einwirkung_Panel makes usable for codes
        // 2, 3 and 5, so both places have to be changed together. Code 4 keeps just the two common
        // categories.
        if (code == 3) cat[3] = "Zwang";
        if (code == 5) cat[4] = "Vorspannung";
        if (code == 2 || code == 5) cat[5] = "Sonderlast";
    }
    for (int k = 0; k < 7; ++k) std::snprintf(g_labels[k], sizeof g_labels[k], "%s", cat[k]);
    for (int k = 0; k < 11; ++k) std::snprintf(g_labels[7 + k], sizeof g_labels[7 + k], "%s", type[k]);
    (void)attach;  // the labels are tied to their buttons when the items are made
    // The texts are stored even when the controls don't exist yet; only passing them on to the
    // buttons needs the items.
    if (!g_items.ew_made) return;
    for (int k = 0; k < 7; ++k) Set_Connected_Text_of_PS(g_items.ew_cat_label[k], g_labels[k]);
    for (int k = 0; k < 11; ++k) Set_Connected_Text_of_PS(g_items.ew_type_label[k], g_labels[7 + k]);
}

int Fill_Ordner_Stringlist(int list, XEinw_Lastfallordner* folder, XEinw_Einwirkung* action)
{
    // Index 0 is reserved for the entry without a folder, which keeps g_folder_list in step with
    // the visible list. The table is rebuilt even when list is not a valid control. There is one
    // table for both panels, so it matches the list filled last.
    g_folder_list.assign(1, nullptr);
    if (list > 0) {
        Truncate_Stringlist_of_PS(list, 0);
        Resize_Stringlist_of_PS(list, M().lo_count + 1);
        Fill_Stringlist_of_PS(list, "kein Lastfallordner", Nearest_Color_Index(0, 170, 0));
    }
    // Bytes already taken by the first entry: 19 characters and the terminator.
    int used = 20;
    for (auto* o = M().lo_first; o; o = o->next) {
        // Every folder is reset, also those skipped below, so that a folder that is not offered
        // reads as position 0 and no position from an earlier list remains.
        o->position = 0;
        // Only folders of the same action are offered, where a null action selects the folders
        // without one. The folder being edited can't be its own parent.
        if (o->action != action || o == folder) continue;
        bool below = false;
        int guard = 0;
        // Walks up the parents to find folders that lie inside the edited one. Offering these
        // would let the user close a ring of parents. The guard ends the walk after 10000 steps
        // should the chain already be a ring.
        for (auto* p = o->parent; p && guard < 10000; p = p->parent, ++guard)
            if (p == folder && folder) below = true;
        // This skips instead of leaving the loop, because the remaining folders still need their
        // position reset.
        if (below || used > 2950) continue;
        o->position = static_cast<int>(g_folder_list.size());
        g_folder_list.push_back(o);
        char t[40];
        Copy_Trimmed(o->name, t, sizeof t);
        used += static_cast<int>(std::strlen(t)) + 1;
        if (list > 0) Fill_Stringlist_of_PS(list, t);
    }
    return static_cast<int>(g_folder_list.size());
}

XEinw_Lastfallordner* Ordner_At_List_Index(int index)
{
    // Index 0 and anything out of range mean no folder. The pointers come from the last call of
    // Fill_Ordner_Stringlist, so the list must be filled again after folders were added or
    // removed.
    if (index <= 0 || index >= static_cast<int>(g_folder_list.size())) return nullptr;
    return g_folder_list[static_cast<size_t>(index)];
}

// ---- hiding -------------------------------------------------------------------------

void Hide_Einwirkung_Panel()
{
    const Items& it = g_items;
    hide_items({it.ew_number, it.ew_name, it.ew_fatigue, it.ew_fatigue_info, it.ew_auto, it.ew_kled, it.ew_kled_info});
    for (int k = 0; k < 7; ++k) act(it.ew_cat[k], 0);
    for (int k = 0; k < 11; ++k) act(it.ew_type[k], 0);
    // The area is wiped only if this panel's text is on it, otherwise hiding an inactive panel
    // would erase the text of the visible one. The test must come before g_shown is reset.
    if (g_shown == 1) clear_area();
    if (g_shown == 1) g_shown = 0;
    M().cur_ew = nullptr;
}

void Hide_Lastfall_Panel()
{
    const Items& it = g_items;
    hide_items({it.lf_number, it.lf_name, it.lf_action, it.lf_none, it.lf_folder, it.lf_type});
    for (int k = 0; k < 10; ++k) act(it.lf_group[k], 0);
    if (g_shown == 2) clear_area();
    if (g_shown == 2) g_shown = 0;
    // The current load case is dropped even when another panel was showing.
    M().cur_lf = nullptr;
}

void Hide_Ordner_Panel()
{
    const Items& it = g_items;
    hide_items({it.lo_name, it.lo_action, it.lo_parent, it.lo_kind, it.lo_bridge});
    if (g_shown == 3) clear_area();
    if (g_shown == 3) g_shown = 0;
    M().cur_lo = nullptr;
}

void Hide_Imperfektion_Panel()
{
    const Items& it = g_items;
    hide_items({it.im_number, it.im_name, it.im_kind[0], it.im_kind[1], it.im_eigen, it.im_ecc, it.im_creep});
    for (int r = 0; r < XEINW_MEMBER_ROWS; ++r) hide_items({it.im_case[r], it.im_factor[r]});
    if (g_shown == 4) clear_area();
    if (g_shown == 4) g_shown = 0;
    M().cur_im = nullptr;
}

void Empty_XEinw_Panel()
{
    Hide_Einwirkung_Panel();
    Hide_Lastfall_Panel();
    Hide_Ordner_Panel();
    Hide_Imperfektion_Panel();
    // After the four calls g_shown can only still be set for the two panels that consist of text
    // alone, 5 and 6, which have no Hide function of their own.
    if (g_shown) clear_area();
    g_shown = 0;
}

// ---- the panels ---------------------------------------------------------------------

int Show_Einwirkung_Panel(XEinw_Einwirkung* e)
{
    if (!e) return 0;
    // Only the other panels are hidden. This one may already be showing another action, and its
    // controls are then simply refilled.
    Hide_Lastfall_Panel();
    Hide_Imperfektion_Panel();
    Hide_Ordner_Panel();
    XEinw_Panel_Values& v = g_values;
    const Items& it = g_items;
    v.ew_number = e->number;
    copy_name(v.ew_name, e->name, XEINW_NAME_LEN);
    v.ew_category = e->category;
    v.ew_type = e->action_type;
    v.ew_fatigue = e->fatigue;
    v.ew_kled = e->kled;
    v.ew_auto = e->auto_kled;
    M().last_action_type = e->action_type;
    // Wipes whatever text is left, including this panel's own from the previous action, so it has
    // to come before any drawing below.
    clear_area();
    g_shown = 1;
    const int x = it.ew_x, y = it.ew_y;
    act(it.ew_number, 1);
    act(it.ew_name, 1);
    heading(x + 10, y + 22, "Einwirkung", "   (Nummer und Bezeichnung)");
    const int code = M().display_code;
    const int cat = e->category;
    int cat_act[7], type_act[11];
    // Greyed is the starting state; the branches for the display code then open or hide single
    // entries. Permanent and variable loads can be chosen under every code.
    for (int& a : cat_act) a = -1;
    for (int& a : type_act) a = -1;
    cat_act[0] = cat_act[1] = 1;
    bool options = true;
    if (code == 5) {
        // Under code 5 the unused categories and all types vanish and the explanation takes the
        // place of the types. The fatigue and KLED controls are hidden too, whatever the model
        // options say.
        for (int k = 2; k < 7; ++k) cat_act[k] = 0;
        cat_act[4] = cat_act[5] = 1;
        for (int& a : type_act) a = 0;
        options = false;
        lines(x + 300, y + 80,
              {"Bei den Nachweisen im Br\x81" "ckenbau", "nach EC2-2, FB101/102 und DIN 1072/4227",
               "werden die \x81" "berlagerungstechnischen", "Eigenschaften der Lastf\x84lle allein",
               "\x81" "ber die Lastfallordner und deren", "br\x81" "ckenbauspezifischen Typisierungen", "gesteuert."});
    } else if (code == 0) {
        for (int k = 0; k < 7; ++k) cat_act[k] = 1;
        // The first eight types, from live loads to wind, need category 2. The last three are open
        // to category 4 as well: with category 4, temperature, settlement and other actions are
        // usable and the other eight are greyed.
        for (int k = 0; k < 8; ++k) type_act[k] = cat == 2 ? 1 : -1;
        for (int k = 8; k < 11; ++k) type_act[k] = cat == 2 || cat == 4 ? 1 : -1;
        text(x + 300, y + 62, "Nutzlast:", cat == 2 ? -1 : grey());
        text(x + 390, y + 62, "Verkehrslast:", cat == 2 ? -1 : grey());
    } else if (code == 1) {
        cat_act[5] = 1;
        // Categories 1 and 6 take no type. An action with no category marked still counts as
        // classed, in line with the hint below that such entries behave like variable loads.
        const bool classed = cat != 1 && cat != 6;
        for (int k : {0, 1, 2, 6, 7, 10}) type_act[k] = classed ? 1 : -1;
        text(x + 300, y + 62, "Nutzlast", classed ? -1 : grey());
        lines(x + 300, y + 310, {"nicht gekennzeichnete", "Eintr\x84ge verhalten sich", "wie ver\x84nderliche Lasten!"},
              XEinw_Hint_Colour());
    } else {
        if (code == 2) cat_act[5] = 1;
        if (code == 3) cat_act[3] = 1;
        if (code == 2) lines(x + 300, y + 80, {"Einstellungen zur", "Festlegung der", "Teilsicherheitsbeiwerte"});
        else text(x + 300, y + 80, code == 3 ? "DIN 1045 ('88)" : "DIN 1052 ('88)");
        lines(x + 300, y + 140, {"nicht gekennzeichnete", "Eintr\x84ge verhalten sich", "wie ver\x84nderliche Lasten!"},
              XEinw_Hint_Colour());
        const char* first = code == 2 ? "nach DIN 18800 ist" : code == 3 ? "nach DIN 1045 ('88) ist"
                                                                          : "nach DIN 1052 ('88) ist";
        lines(x + 300, y + 200, {first, "eine Klassifizierung ", "ver\x84nderlicher Lasten", "nicht erforderlich."});
    }
    for (int k = 0; k < 7; ++k) act(it.ew_cat[k], cat_act[k]);
    for (int k = 0; k < 11; ++k) act(it.ew_type[k], code == 1 || code == 0 ? type_act[k] : (code == 5 ? 0 : -1));
    const bool fatigue = options && M().fatigue_option;
    const bool kled = options && M().kled_option;
    act(it.ew_fatigue, fatigue ? 1 : 0);
    act(it.ew_fatigue_info, fatigue ? 1 : 0);
    act(it.ew_auto, kled ? 1 : 0);
    act(it.ew_kled_info, kled ? 1 : 0);
    // With the automatic choice on, the list stays visible but greyed, so the class can be read
    // but not changed.
    act(it.ew_kled, kled ? (e->auto_kled ? -1 : 1) : 0);
    if (kled) text(x + 10, y + 345, "KLED:");
    M().cur_ew = e;
    set_remembered(e->id, -1, -1);
    XEinw_Editor& ed = E();
    // Deleting is locked by an editor flag or for the one protected action. The test for >= 0
    // keeps a negative protected id, meaning none, from matching an action by chance.
    ed.delete_lock = (ed.flags & 0x0002) || (e->id == ed.protected_ew && ed.protected_ew >= 0) ? 1 : 0;
    return ed.delete_lock;
}

void Show_Lastfall_Panel(XEinw_Lastfall* l)
{
    if (!l) return;
    Hide_Einwirkung_Panel();
    Hide_Imperfektion_Panel();
    Hide_Ordner_Panel();
    XEinw_Panel_Values& v = g_values;
    const Items& it = g_items;
    XEinw_Editor& ed = E();
    const int code = M().display_code;
    v.lf_number = l->number;
    copy_name(v.lf_name, l->name, XEINW_NAME_LEN);
    v.lf_action = action_position(l->action);
    v.lf_none = l->action ? 0 : 1;
    // A type the editor does not allow is shown as the first allowed one, or as 1 if none is
    // allowed. With types 1 and 2 allowed, a stored 999 appears as 1 at position 0. The load case
    // itself keeps its 999.
    const int shown_type = XEinw_List_Position(ed.lf_types, ed.lf_type_count, l->type) >= 0 ? l->type
                           : ed.lf_type_count > 0                                          ? ed.lf_types[0]
                                                                                           : 1;
    v.lf_type = allowed_position(ed.lf_types, ed.lf_type_count, shown_type);
    v.lf_group = l->group;
    clear_area();
    g_shown = 2;
    fill_action_list(it.lf_action);
    Fill_Ordner_Stringlist(it.lf_folder, nullptr, l->action);
    // The position is valid only after the list above was filled, since that call assigns it. A
    // folder that was not listed reads as 0, the entry without a folder.
    v.lf_folder = l->folder ? l->folder->position : 0;
    if (it.lf_type > 0) {
        Truncate_Stringlist_of_PS(it.lf_type, 0);
        for (int k = 0; k < ed.lf_type_count; ++k) Fill_Stringlist_of_PS(it.lf_type, lf_type_text(ed.lf_types[k]));
    }
    // Group names can change after the buttons were made, so only labels that differ are sent
    // again.
    for (int k = 0; k < 10; ++k)
        if (std::strcmp(g_group_labels[k], M().group_names[k]) != 0) {
            std::snprintf(g_group_labels[k], sizeof g_group_labels[k], "%s", M().group_names[k]);
            Set_Connected_Text_of_PS(it.lf_group_label[k], g_group_labels[k]);
        }
    const bool has_action = l->action != nullptr;
    const bool in_folder = l->folder != nullptr;
    act(it.lf_number, 1);
    act(it.lf_name, 1);
    // With flag 0x0080 the box can't be used once an action is assigned, so the assignment can't
    // be taken away here. Without the flag it is always usable.
    act(it.lf_none, (ed.flags & 0x0080) ? (has_action ? -1 : 1) : 1);
    act(it.lf_action, has_action ? 1 : -1);
    act(it.lf_folder, (ed.flags & 0x0400) || !has_action ? -1 : 1);
    // Inside a folder the folder decides how its load cases combine, so the load case's own type
    // is hidden. Without an action it is greyed.
    act(it.lf_type, code == 5 || (has_action && in_folder) ? 0 : has_action ? 1 : -1);
    // Groups matter only for type 2, "alternativ", and only with an action. The test uses the type
    // shown, not the stored one, so the buttons agree with the list above them.
    const int group_act = code == 5 || in_folder ? 0 : (shown_type == 2 && has_action) ? 1 : -1;
    for (int k = 0; k < 10; ++k) act(it.lf_group[k], group_act);
    const int x = it.lf_x, y = it.lf_y;
    heading(x + 10, y + 22, "Lastfall", "   (Nummer und Bezeichnung)");
    text(x + 10, y + 80, "geh\x94rt zur Einwirkung");
    text(x + 10, y + 190, "in Lastfallordner");
    if (!has_action || !in_folder) {
        if (code == 5) {
            lines(x + 10, y + 300,
                  {"Ein Lastfall, der keinem br\x81" "ckenbau-", "spezifischen Lastfallordner zugeordnet",
                   "ist, kann bei den Nachweisen nicht", "ber\x81" "cksichtigt werden!"});
        } else {
            text(x + 10, y + 300, "Lastfalltyp:");
            text(x + 130, y + 300, "Gruppenzuordnung");
        }
    } else {
        text(x + 10, y + 300, "Lastfalltyp siehe Ordner");
        char name[40];
        Copy_Trimmed(l->folder->name, name, sizeof name);
        text(x + 30, y + 320, name);
    }
    M().cur_lf = l;
    // The owning action is remembered together with the load case, so the selection can be
    // restored at both levels.
    set_remembered(l->action ? l->action->id : -1, l->id, -1);
    ed.delete_lock = (ed.flags & 0x0004) || (l->id == ed.protected_lf && ed.protected_lf >= 0) ? 1 : 0;
}

void Show_Ordner_Panel(XEinw_Lastfallordner* o)
{
    if (!o) return;
    Hide_Einwirkung_Panel();
    Hide_Imperfektion_Panel();
    Hide_Lastfall_Panel();
    XEinw_Panel_Values& v = g_values;
    const Items& it = g_items;
    XEinw_Editor& ed = E();
    const int code = M().display_code;
    copy_name(v.lo_name, o->name, XEINW_FOLDER_LEN);
    v.lo_action = action_position(o->action);
    int shown_kind = XEinw_List_Position(ed.folder_kinds, ed.folder_kind_count, o->kind) >= 0 ? o->kind
                     : ed.folder_kind_count > 0 ? ed.folder_kinds[0]
                                                : 0;
    // Display code 5 knows only the bridge-specific kind, so it is forced here whatever the folder
    // holds. The list is greyed further down and the kind is written out as text.
    if (code == 5) shown_kind = 2;
    v.lo_kind = allowed_position(ed.folder_kinds, ed.folder_kind_count, shown_kind);
    v.lo_bridge = o->bridge_type;
    clear_area();
    g_shown = 3;
    fill_action_list(it.lo_action);
    // The folder is passed along so that it and everything below it are left out of its own parent
    // list.
    Fill_Ordner_Stringlist(it.lo_parent, o, o->action);
    v.lo_parent = o->parent ? o->parent->position : 0;
    if (it.lo_kind > 0) {
        Truncate_Stringlist_of_PS(it.lo_kind, 0);
        for (int k = 0; k < ed.folder_kind_count; ++k)
            Fill_Stringlist_of_PS(it.lo_kind, folder_kind_text(ed.folder_kinds[k]));
    }
    act(it.lo_name, 1);
    act(it.lo_action, 1);
    act(it.lo_parent, 1);
    act(it.lo_kind, code == 5 ? -1 : 1);
    act(it.lo_bridge, shown_kind == 2 ? 1 : 0);
    const int x = it.lo_x, y = it.lo_y;
    text(x + 10, y + 22, "Lastfallordnerbezeichnung");
    text(x + 10, y + 80, "geh\x94rt zur Einwirkung");
    text(x + 10, y + 190, "in Lastfallordner");
    lines(x + 10, y + 300, {"alle Elemente der n\x84" "chsten Ebene in diesem", "Ordner verhalten sich \x81"
                                                                                  "berlagerungstechnisch"});
    if (code == 5) text(x + 10, y + 440, folder_kind_text(2));
    if (shown_kind == 2) text(x + 220, y + 330, "und sind vom Typ");
    // Under code 5 the kind takes one line at y + 440, so the following text moves down by one
    // step. The closing line then stands at y + 488 instead of y + 472.
    lines(x + 10, y + 440 + (code == 5 ? kLineStep : 0),
          {"Dieser Ordner entspricht einer Extremierung", "seiner Elemente und ist vom Typ"});
    const int ty = y + 440 + (code == 5 ? 3 : 2) * kLineStep;
    if (o->parent) {
        char name[40];
        Copy_Trimmed(o->parent->name, name, sizeof name);
        text(x + 10, ty, "siehe");
        text(x + 60, ty, name);
    } else {
        text(x + 10, ty, "additiv", -1, true);
    }
    M().cur_lo = o;
    // Only the action is remembered; a folder has no slot of its own among the remembered ids.
    set_remembered(o->action ? o->action->id : -1, -1, -1);
    ed.delete_lock = (ed.flags & 0x0400) ? 1 : 0;
}

void Show_Imperfektion_Panel(XEinw_Imperfektion* m)
{
    if (!m) return;
    Hide_Einwirkung_Panel();
    Hide_Lastfall_Panel();
    Hide_Ordner_Panel();
    XEinw_Panel_Values& v = g_values;
    const Items& it = g_items;
    XEinw_Editor& ed = E();
    v.im_number = m->number;
    copy_name(v.im_name, m->name, XEINW_NAME_LEN);
    v.im_kind = m->kind;
    v.im_eigenmode = m->eigenmode;
    v.im_eccentricity = m->eccentricity;
    v.im_creep = m->creep;
    for (int r = 0; r < XEINW_MEMBER_ROWS; ++r) {
        // Rows beyond the stored members get load case 0 and factor 1. Get_XEinw_Panel_Members
        // treats a load case of 0 as an empty row, so they are not read back as members. Members
        // beyond the visible rows are not shown.
        const bool has = m->members && r < m->member_count;
        v.im_case[r] = has ? m->members[r].lastfall : 0.0;
        v.im_factor[r] = has ? m->members[r].factor : 1.0;
    }
    clear_area();
    g_shown = 4;
    const bool eigen = m->kind == 2;
    act(it.im_number, 1);
    act(it.im_name, 1);
    // Bit 0 of the view flags opens the manual kind and bit 1 the eigenvalue kind; a closed kind
    // stays visible but greyed.
    act(it.im_kind[0], (M().view_flags & 1) ? 1 : -1);
    act(it.im_kind[1], (M().view_flags & 2) ? 1 : -1);
    // Everything from the eigenmode to the member rows applies to kind 2 only. For other kinds the
    // fields and their captions are greyed together.
    for (int f : {it.im_eigen, it.im_ecc, it.im_creep}) act(f, eigen ? 1 : -1);
    for (int r = 0; r < XEINW_MEMBER_ROWS; ++r) {
        act(it.im_case[r], eigen ? 1 : -1);
        act(it.im_factor[r], eigen ? 1 : -1);
    }
    const int x = it.im_x, y = it.im_y;
    const int c = eigen ? -1 : grey();
    heading(x + 10, y + 22, "Imperfektion", "   (Nummer und Bezeichnung)");
    text(x + 10, y + 80, "Imperfektionstyp");
    lines(x + 10, y + 130, {"Knickform zur Ber\x81" "cksichtigung", "des Kriechens im Stahlbetonbau"}, c);
    text(x + 10, y + 176, "ausgew\x84hlte Eigenform  . . . . . . .", c);
    lines(x + 10, y + 200, {"zus\x84tzliche Ausmitte f\x81r", "Knickfigur in m  . . . . . . . . . . . . . ."}, c);
    text(x + 10, y + 246, "Kriechzahl f\x81r Dauerlast . . . . . . .", c);
    text(x + 10, y + 282, "Lastfall", c);
    text(x + 70, y + 282, "Faktor", c);
    lines(x + 200, y + 300, {"Lastkollektiv, das", "die kriecherzeugende", "Dauerlast repr\x84sentiert"}, c);
    M().cur_im = m;
    set_remembered(-1, -1, m->id);
    ed.delete_lock = (ed.flags & 0x0008) || (m->id == ed.protected_im && ed.protected_im >= 0) ? 1 : 0;
}

void Show_Ordner_Without_Einwirkung_Panel()
{
    Hide_Einwirkung_Panel();
    Hide_Lastfall_Panel();
    Hide_Ordner_Panel();
    Hide_Imperfektion_Panel();
    clear_area();
    g_shown = 5;
    // This panel has no controls and hence no stored origin, so the text is placed from the corner
    // of the panel area.
    const int x = E().panel_x0, y = E().panel_y0;
    lines(x + 40, y + 30,
          {"Dieser Ordner enth\x84lt Lastf\x84lle", "ohne Einwirkungszuordnung. Diese",
           "werden von den Nachweisen ignoriert."});
    lines(x + 40, y + 100,
          {"Klicken Sie auf das M\x81lleimersymbol,", "um den Ordner mit all seinen Last-",
           "f\x84llen zu l\x94schen. Bedenken Sie, dass", "dabei gegebenenfalls auch die den",
           "Lastf\x84llen zugeordneten Lastbilder", "verloren gehen."});
    set_remembered(-1, -1, -1);
    // Deleting is left open, because the text above tells the user to remove this folder with the
    // bin symbol.
    E().delete_lock = 0;
}

void Show_Hint_Panel()
{
    Hide_Einwirkung_Panel();
    Hide_Lastfall_Panel();
    Hide_Ordner_Panel();
    Hide_Imperfektion_Panel();
    clear_area();
    g_shown = 6;
    const int x = E().panel_x0, y = E().panel_y0;
    lines(x + 60, y + 30, {"Klicken Sie auf den nebenstehend", "dargestellten Button, um eine",
                           "neue Einwirkung zu erzeugen."});
    // Text drawing restores the colour it found, so black set here still holds for the second
    // arrow, after the lines in between.
    const int fg = pxFgc(black());
    pxLine(x + 50, y + 26, x + 20, y + 8);
    pxLine(x + 20, y + 8, x + 26, y + 8);
    pxLine(x + 20, y + 8, x + 20, y + 14);
    // The advice to pick an action in the tree, with its arrow to the left, makes sense only if
    // there is one.
    if (M().ew_count > 0) {
        lines(x + 60, y + 110, {"Klicken Sie im Baumfenster auf", "eine der bereits eingerichteten",
                                "Einwirkungen, um ihre Eigenschaften", "zu bearbeiten."});
        pxLine(x + 50, y + 120, x + 10, y + 120);
        pxLine(x + 10, y + 120, x + 16, y + 116);
        pxLine(x + 10, y + 120, x + 16, y + 124);
    }
    pxFgc(fg);
    set_remembered(-1, -1, -1);
    // Nothing is selected here, so there is nothing to delete.
    E().delete_lock = 1;
}

int Get_XEinw_Panel_Members(XEinw_Member* rows, int capacity)
{
    int n = 0;
    // Empty rows are closed up while the order is kept: load cases 0, 5, 0, 7 give two members, 5
    // and 7. At most capacity members are written, so rows must have room for that many.
    for (int r = 0; r < XEINW_MEMBER_ROWS && n < capacity; ++r) {
        const double c = g_values.im_case[r];
        if (c < 0.5) continue;
        // The field holds a floating point number; adding one half before the cut rounds it to the
        // nearest load case number. Values below 0.5 were already passed over, so the result is at
        // least 1.
        rows[n].lastfall = static_cast<int>(c + 0.5);
        rows[n].factor = g_values.im_factor[r];
        ++n;
    }
    return n;
}
