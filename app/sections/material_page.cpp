// material_page.cpp - the material and cross-section page of the section
// editor: the page state of one open page, its items in the page's view
// area, and the storing of that state into the section's QTyp record.
#include "app/sections/material_page.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "app/options/design_code.h"
#include "app/sections/section_dims.h"
#include "brelcalc/sectdata.h"
#include "brellib/system/usersteel.h"
#include "brellib/system/usersteel_dlg.h"
#include "kalkextr/profil/profdata.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/profil/profmanager.h"
#include "kalkextr/profil/qimport.h"
#include "kalkextr/profil/qimport_xchg.h"
#include "kalkextr/profil/profseries.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kalkextr/grades/stguete.h"
#include "platform/ui_runtime/kwxui.h"
#include "ui/viewarea.h"
#include "kwxlib/kwxtext.h"

namespace {

// The section-type list: type code, family letter, default profile, the
// value rows (label, page slot).
struct TypeRow {
    int type;
    char family;
    const char* default_name;
    const char* labels[8];
    int slots[8];
};
const TypeRow kTypes[13] = {
    {0, 'D', "IPE300", {"h", "b", "s", "t"}, {0, 1, 2, 3, -1}},
    {1, 'R', "RR 260 x 180 x 12.5(w)", {"h", "b", "s", "t"}, {0, 1, 2, 3, -1}},
    {2, 'U', "U260", {"h", "b", "s", "t"}, {0, 1, 2, 3, -1}},
    {3, 'T', "\xAB HE400B", {"h", "b", "s", "t"}, {0, 1, 2, 3, -1}},
    {4, 'L', "L 150 X 75 X 15", {"h", "b", "s", "t"}, {0, 1, 2, 3, -1}},
    {5, 'Z', "Z160", {"h", "b", "s", "t"}, {0, 1, 2, 3, -1}},
    {6, 'K', "R 406.4 x 14.2(w)", {"d", "t"}, {0, 3, -1}},
    {7, 0, nullptr, {"h", "b", "s", "t", "b\x81"}, {0, 1, 2, 3, 6, -1}},
    {8, 0, nullptr, {"h", "b", "bu", "s", "to", "tu", "bo\x81", "bu\x81"}, {0, 4, 5, 2, 8, 9, 6, 7}},
    {9, 0, nullptr, {"h", "b", "s", "to", "tu", "bo\x81", "tu\x81"}, {0, 1, 2, 8, 9, 6, 7, -1}},
    {12, 0, nullptr, {"h", "bo", "bu", "to", "tu", "s"}, {0, 4, 5, 8, 9, 2, -1}},
    {10, 'F', "FL50X10", {"h", "b"}, {0, 2, -1}},
    {999, 0, nullptr, {}, {-1}},
};

// The built-in grades of the grade list (table indices).
const int kGradeIndices[12] = {5, 6, 7, 32, 8, 9, 10, 11, 33, 34, 12, 13};

// Profile series of a family letter (see profseries.h).
std::vector<int> Series_Of(char family) {
    switch (family) {
        case 'D': return {3, 4, 5, 7, 9, 12};
        case 'U': return {2, 11};
        case 'T': return {1, 10};
        case 'L': return {6};
        case 'Z': return {13};
        case 'R': return {8};
        default: return {};
    }
}

struct Page {
    int grade_index = 0;
    int type_index = 0;
    int mode = 1;             // 1 standard profile, 2 parametric
    int haunched = 0;
    int turned = 0;
    int name_index = 0;
    int material = 0;
    std::string name;
    double standard[4] = {};  // h, b, s, t of the named profile
    double start[10] = {};
    double end[10] = {};
    double gamma = 1.1;
    int eurocode = 0;
    // list storage the view-area items point into
    std::vector<int> grade_codes;
    std::vector<std::string> grade_names, names;
    std::vector<View_Area_Choice> grade_choices, name_choices;
    int values_on = 0, end_on = 0, name_on = 0;
    int action = 0;                    // pressed picture button, done at the next drawing
    int button_on[7] = {};             // activity of the picture buttons
    QImportSection* import = nullptr;  // working copy of the imported section
};
Page g_page;

int Type_Index_Of(int type) {
    for (int i = 0; i < 13; ++i)
        if (kTypes[i].type == type) return i;
    return 0;
}


bool Has_Family(const Page& p) { return kTypes[p.type_index].family != 0; }
bool Always_Parametric(int type) { return type == 7 || type == 8 || type == 9 || type == 12; }

void Fill_Grades(Page& p) {
    p.grade_codes.clear();
    p.grade_names.clear();
    for (int idx : kGradeIndices) p.grade_codes.push_back(Make_Steel_Grade_Key(idx));
    for (int k = 0; k < Get_User_Stahlguete_Count() && p.grade_codes.size() < 22; ++k)
        if (const StahlGuete* g = Get_User_Stahlguete(k)) p.grade_codes.push_back(g->id | (p.eurocode << 16));
    p.grade_choices.clear();
    for (size_t k = 0; k < p.grade_codes.size(); ++k) {
        const char* n = Get_Stahlguete_Name(p.grade_codes[k]);
        p.grade_names.push_back(n ? n : "?");
    }
    for (size_t k = 0; k < p.grade_names.size(); ++k)
        p.grade_choices.push_back({(p.grade_codes[k] & 0x8000) ? RED_CI : BLACK_CI, p.grade_names[k].c_str()});
}

// The name list of the current type; the current name joins it when the
// profile table knows it but no series lists it.
void Fill_Names(Page& p) {
    const int type = kTypes[p.type_index].type;
    p.names.clear();
    for (int k = 0, n = Material_Page_Name_Count(type); k < n; ++k) p.names.push_back(Material_Page_Name_At(type, k));
    if (!p.name.empty()) {
        bool found = false;
        for (const std::string& n : p.names) found = found || KWXUI_Same_Label(n.c_str(), p.name.c_str());
        if (!found) {
            float v[35] = {};
            char family[8] = {};
            if (Get_Profil_Values(p.name.c_str(), v, family) != 0) p.names.insert(p.names.begin(), p.name);
        }
    }
    p.name_choices.clear();
    p.name_index = 0;
    for (size_t k = 0; k < p.names.size(); ++k) {
        p.name_choices.push_back({BLACK_CI, p.names[k].c_str()});
        if (KWXUI_Same_Label(p.names[k].c_str(), p.name.c_str())) p.name_index = int(k);
    }
    if (p.names.empty()) {
        p.name_choices.push_back({RED_CI, "  ???"});
    } else if (!KWXUI_Same_Label(p.names[p.name_index].c_str(), p.name.c_str())) {
        p.name = p.names[0];
    }
}

QTyp* Q(SectionData* d) { return d ? static_cast<QTyp*>(d->cross_section) : nullptr; }

void Text(int a, int x, int y, const char* t, int colour = -1) {
    Add_Text_to_View_Area(a, x, y, t, 4096, colour < 0 ? BLACK_CI : colour, 0);
}

// Typed values that the section cannot have (a height, width or thickness
// of 0 or less, plates thicker than the height) are refused with a message:
// the page takes the record's values back, so the section stays as it was.
void Refuse_Wrong_Dimensions(Page& p, const QTyp* q, int type) {
    if (!q || q->type != type || !(Always_Parametric(type) || p.mode == 2)) return;
    QTyp trial = *q;
    trial.import = nullptr;
    trial.parametric = 1;
    trial.haunch = p.haunched;
    Profilabmessungen s{}, e{};
    for (int k = 0; k < 10; ++k) s.d[k] = p.start[k], e.d[k] = p.haunched ? p.end[k] : p.start[k];
    QTyp_Set_Profile_Dimensions(&trial, &s, &e);
    const int fault = Section_Dimension_Fault(&trial);
    if (fault == SECTION_DIMS_OK) return;
    Show_Section_Dimension_Fault(fault);
    QTyp_Get_Profile_Dimensions(q, &s, &e);
    for (int k = 0; k < 10; ++k) p.start[k] = s.d[k], p.end[k] = e.d[k];
    p.haunched = q->haunch != 0 && q->parametric;
}

// The profile manager for the current type: its choice becomes the
// current name, selected in the type's name list (the first entry when the
// list does not hold it).
void Choose_Profile(Page& p) {
    const char family = kTypes[p.type_index].family;
    if (!family) return;
    Enable_Profil_Database();
    Set_Profilmanager_Default(p.name.empty() ? nullptr : p.name.c_str());
    const char filter[2] = {family, 0};
    Set_Profilmanager_Filter(filter);
    if (const char* chosen = Run_Profilmanager(1)) {
        const std::string name = Trimmed(chosen);
        if (!name.empty()) p.name = name;
    }
    Fill_Names(p);
    Set_Profile_Dimensions();
}

void Execute_Action(Page& p, const MaterialPageContext* context) {
    const int action = p.action;
    p.action = 0;
    const bool flat = kTypes[p.type_index].family == 'F';
    switch (action) {
        case 1:
            Choose_Profile(p);
            break;
        case 2:
            if (QImportSection* r = Run_QImport(1, p.import)) p.import = r;
            break;
        case 3:
            p.start[0] = p.end[0] = p.standard[0];
            for (int k = flat ? 2 : 1; k < (flat ? 3 : 4); ++k) p.start[k] = p.end[k] = p.standard[k];
            p.mode = 2;
            break;
        case 4:
            for (int k = 0; k < 10; ++k) p.end[k] = p.start[k];
            break;
        case 5:
            for (int k = 0; k < 10; ++k) p.start[k] = p.end[k];
            break;
        case 6:
            for (int k = 0; k < 10; ++k) std::swap(p.start[k], p.end[k]);
            break;
        case 9: {
            const int code = p.grade_codes.empty() ? 0 : p.grade_codes[p.grade_index];
            Edit_User_Steel_Grades();
            Load_Steel_Grade_Table(context ? context->eurocode : 0);
            Fill_Grades(p);
            p.grade_index = 0;
            for (size_t k = 0; k < p.grade_codes.size(); ++k)
                if (p.grade_codes[k] == code) p.grade_index = int(k);
            break;
        }
        default:
            break;
    }
}

// A picture button of "MaterButs.bmp": its row in the strip, its code.
void Button(Page& p, int area, int x, int y, int row, int code, const char* hint, bool on) {
    p.button_on[row] = on ? 1 : 0;
    Add_Picture_Button_to_View_Area(area, x, y, 32, 32, "MaterButs.bmp", row * 32, Nearest_RGB_Color(212, 208, 200),
                                    0, hint, code, &p.action, &p.button_on[row]);
}

}  // namespace

int Material_Page_Type_Count() { return 13; }
int Material_Page_Type_At(int index) { return index >= 0 && index < 13 ? kTypes[index].type : 0; }

int Material_Page_Name_Count(int type) {
    int n = 0;
    for (int s : Series_Of(kTypes[Type_Index_Of(type)].family)) n += Get_Profil_Series_Count(s);
    return n;
}

const char* Material_Page_Name_At(int type, int index) {
    if (index < 0) return nullptr;
    for (int s : Series_Of(kTypes[Type_Index_Of(type)].family)) {
        const int n = Get_Profil_Series_Count(s);
        if (index < n) return Get_Profil_Series_Name(s, index);
        index -= n;
    }
    return nullptr;
}

void Set_Profile_Dimensions() {
    Page& p = g_page;
    if (p.name.empty()) return;
    QTyp tmp{};
    QTyp_Init(&tmp);
    if (!QTyp_Init_Named(&tmp, 5, 110, p.name.c_str()) || tmp.parametric) return;
    QTyp_Change_Type(kTypes[p.type_index].type, &tmp);
    std::strncpy(tmp.name, p.name.c_str(), QTYP_NAME_SIZE - 1);
    tmp.parametric = 0;
    const bool flat = kTypes[p.type_index].family == 'F';
    tmp.turned = flat && p.turned;
    QTyp_Update_From_Profile_Table(&tmp);
    Profilabmessungen s{}, e{};
    QTyp_Get_Profile_Dimensions(&tmp, &s, &e);
    for (int k = 0; k < 10; ++k) p.start[k] = s.d[k], p.end[k] = e.d[k];
    p.standard[0] = s.d[0];
    p.standard[1] = flat ? s.d[2] : s.d[1];
    p.standard[2] = flat ? s.d[1] : s.d[2];
    p.standard[3] = s.d[3];
    QTyp_Release_Import(&tmp);
}

int Init_Material_Page(int area, SectionData* data, MaterialPageContext* context) {
    Page& p = g_page;
    p = Page{};
    p.eurocode = context ? context->eurocode : 0;
    QTyp* q = Q(data);
    if (q) {
        p.haunched = q->haunch != 0;
        Profilabmessungen s{}, e{};
        QTyp_Get_Profile_Dimensions(q, &s, &e);
        for (int k = 0; k < 10; ++k) p.start[k] = s.d[k], p.end[k] = e.d[k];
        p.mode = q->parametric ? 2 : 1;
        p.name = Trimmed(q->name);
        p.type_index = Type_Index_Of(q->type);
        if (q->type == 10 && p.mode == 1) p.turned = q->turned != 0;
    }
    if (q && q->import) p.import = Copy_Imported_Section(q->import);
    SectionMaterial m{};
    if (SectionData_Material_Values(data, &m)) p.gamma = m.gamma_m;
    Fill_Grades(p);
    p.grade_index = 0;
    if (q)
        for (size_t k = 0; k < p.grade_codes.size(); ++k)
            if ((p.grade_codes[k] & 0xFFFF) == (q->grade & 0xFFFF)) p.grade_index = int(k);
    Fill_Names(p);
    if (p.mode == 1 && Has_Family(p)) Set_Profile_Dimensions();
    return Store_Material_Page(area, data, context);
}

namespace {

// The line picture of a section type (none for imported sections).
const char* Section_Type_Picture(int type) {
    static const char* const kRolled[7] = {"FR3DQS00.RPC", "FR3DQS01.RPC", "FR3DQS02.RPC", "FR3DQS03.RPC",
                                           "FR3DQS04.RPC", "FR3DQS05.RPC", "FR3DQS06.RPC"};
    if (type >= 0 && type <= 6) return kRolled[type];
    switch (type) {
        case 7: return "QTSTHL07.RPC";
        case 8: return "QTSTHL08.RPC";
        case 9: return "QTSTHL09.RPC";
        case 10: return "QTSTHL11.RPC";
        case 11: return "QTSTHL12.RPC";
        case 12: return "QTSTHL13.RPC";
        default: return nullptr;
    }
}

void Draw_Section_Type_Picture(const char* picture, int x0, int y0, int x1, int y1) {
    Set_RPC_Color(-1, BUTTON_CI, -1, DGREY_CI, BLACK_CI, RED_CI, -1);
    Draw_RPC_File(picture, x0, y0, x1, y1);
}

// One row of the value table: the label, the start value (editable in
// black; otherwise the profile's standard dimension in the standard
// colour, or the start value, inactive) and the end value.
void Add_Value_Row(Page& p, int area, int y, const TypeRow& row, int k, int standard_colour) {
    const int slot = row.slots[k];
    Text(area, 30, y, row.labels[k]);
    if (p.values_on) {
        Add_Number_Field_to_View_Area(area, 100, y, &p.start[slot], "%6.2f", 4096, BLACK_CI, nullptr);
    } else {
        static int inactive = 0;
        const bool standard = slot < 4;
        double* shown = standard ? &p.standard[slot] : &p.start[slot];
        Add_Number_Field_to_View_Area(area, 100, y, shown, "%6.2f", 4096, standard ? standard_colour : BLACK_CI,
                                      &inactive);
    }
    Add_Number_Field_to_View_Area(area, 200, y, &p.end[slot], "%6.2f", 4096, BLACK_CI, &p.end_on);
}

}  // namespace

int Draw_Material_Page(int area, SectionData* data, MaterialPageContext* context) {
    Page& p = g_page;
    if (p.action) Execute_Action(p, context);
    // A new type or a newly chosen name takes its list and dimensions.
    static int last_type = -1;
    const int type = kTypes[p.type_index].type;
    if (type != last_type) {
        last_type = type;
        if (Has_Family(p) && p.mode == 1) {
            Fill_Names(p);
            if (p.names.empty() && kTypes[p.type_index].default_name) p.name = kTypes[p.type_index].default_name;
        }
    }
    if (Has_Family(p) && p.mode == 1 && p.name_index >= 0 && p.name_index < int(p.names.size()) &&
        p.names[p.name_index] != p.name) {
        p.name = p.names[p.name_index];
    }
    if (Has_Family(p) && p.mode == 1) Set_Profile_Dimensions();
    if ((type == 6 || type == 11) && p.mode == 2) p.haunched = 0;
    if (p.mode == 1 && Has_Family(p)) p.haunched = 0;
    Refuse_Wrong_Dimensions(p, Q(data), type);

    Clear_View_Area(area);
    static View_Area_Choice kMaterial[1] = {{0, "Stahl"}};
    kMaterial[0].colour = BLACK_CI;
    // the fields on their labels' base lines (the first field's frame at 9)
    Text(area, 12, 22, "Baustoff");
    Add_Choice_Field_to_View_Area(area, 110, 22, kMaterial, 4096, 12, 1, &p.material, nullptr);
    Text(area, 12, 48, "Stahlg\x81te");
    Add_Choice_Field_to_View_Area(area, 110, 48, p.grade_choices.data(), 4096, 12, int(p.grade_choices.size()),
                                  &p.grade_index, nullptr);
    Text(area, 240, 48, "benutzerdefiniert");
    Button(p, area, 385, 30, 6, 9, "benutzerdefinierte\nStahlg\x81ten bearbeiten", true);
    Text(area, 440, 48, "\xC0");
    Add_Text_to_View_Area(area, 450, 52, "M,EMod", 4096, BLACK_CI, 0);
    Add_Number_Field_to_View_Area(area, 510, 48, &p.gamma, "%4.2f", 4096, BLACK_CI, nullptr);
    Text(area, 12, 90, "Querschnitt");
    Add_Picture_Choice_Field_to_View_Area(area, 110, 66, "StahlQList.bmp", 52, 49, 13, 0, &p.type_index, nullptr);

    int y = 140;
    if (type == 999) {
        Text(area, 12, y, "beliebig geformter, aus 9T-MOLT");
        Text(area, 12, y + 14, "importierter, d\x81nnwandiger");
        Text(area, 12, y + 28, "Querschnitt");
        Button(p, area, 300, y - 12, 1, 2, "9T-MOLT\naufrufen", true);
        Text(area, 12, y + 56, "aktuell gew\x84hlt:");
        if (p.import)
            Text(area, 150, y + 56, Trimmed(Get_Imported_Section_Name(p.import)).c_str());
        else
            Text(area, 150, y + 56, "-kein Querschnitt gew\x84hlt-", RED_CI);
        Show_View_Area(area);
        return Store_Material_Page(area, data, context);
    }
    if (Has_Family(p)) {
        Add_Radio_Button_to_View_Area(area, 24, y, "genormtes Standardprofil", 4096, BLACK_CI, 1, &p.mode, nullptr);
        Add_Radio_Button_to_View_Area(area, 24, y + 20, "parametrisch beschrieben", 4096, BLACK_CI, 2, &p.mode,
                                      nullptr);
        static int off = 0;
        p.name_on = p.mode == 1 && !p.names.empty();
        if (p.mode == 1)
            Add_Choice_Field_to_View_Area(area, 250, y - 4, p.name_choices.data(), 4096, 18,
                                          int(p.name_choices.size()), &p.name_index, &p.name_on);
        else
            Add_Choice_Field_to_View_Area(area, 250, y - 4, p.name_choices.data(), 4096, 18, 0, &p.name_index, &off);
    } else {
        Text(area, 12, y, "parametrisch beschriebener,");
        Text(area, 12, y + 14, "aus Einzelblechen zusammen-");
        Text(area, 12, y + 28, "gesetzter, geschwei\xE1ter");
        Text(area, 12, y + 42, "Querschnitt");
    }
    if (Has_Family(p)) Button(p, area, 250, y + 22, 0, 1, "Profilmanager\naufrufen", p.mode == 1);
    Button(p, area, 290, y + 22, 2, 3, "Werte f\x81r\nparametrische\nBeschreibung\nsichern", p.mode == 1);
    p.values_on = Always_Parametric(type) || p.mode == 2;
    p.end_on = p.values_on && p.haunched;
    static int never = 0;
    Add_Checkbox_to_View_Area(area, 450, y, "gevoutet", 4096, BLACK_CI, &p.haunched, p.values_on ? nullptr : &never);
    if (type == 10 && p.mode == 1) {
        Add_Checkbox_to_View_Area(area, 450, y + 20, "Profil um 90\xF8 drehen", 4096, BLACK_CI, &p.turned, nullptr);
        Text(area, 470, y + 48, "(=h und b vertauschen)");
    }
    const bool columns = p.values_on && p.haunched;
    Button(p, area, 300, 205, 3, 4, "Spalte (A) nach\n(E) kopieren", columns);
    Button(p, area, 336, 205, 4, 5, "Spalte (E) nach\n(A) kopieren", columns);
    Button(p, area, 372, 205, 5, 6, "Spalten (A) und\n(E) vertauschen", columns);
    // The value table in its frame, the type's picture at its right.
    const int top = 198;
    // the headings clear of the first row's fields, each label on its row's line
    y = 211;
    Text(area, 100, y, "Stabanfang");
    Text(area, 200, y, "Stabende");
    y += 20;
    const TypeRow& row = kTypes[p.type_index];
    static const int standard_colour = Nearest_Color_Index(70, 150, 150);
    for (int k = 0; k < 8 && row.slots[k] >= 0 && row.labels[k]; ++k) {
        Add_Value_Row(p, area, y, row, k, standard_colour);
        y += 20;
    }
    Text(area, 100, y + 16, "(alle Zahlenangaben in cm)");
    int bottom = y + 26;
    const char* picture = Section_Type_Picture(type);
    int pw = 0, ph = 0;
    if (picture && KWXPictureSize(picture, &pw, &ph)) {
        static const char* drawn;
        drawn = picture;
        Add_Drawing_to_View_Area(area, 330, 245, 330 + pw - 1, 245 + ph - 1, &drawn,
                                 [](int x0, int y0, int x1, int y1, void* user) {
                                     Draw_Section_Type_Picture(*static_cast<const char**>(user), x0, y0, x1, y1);
                                 });
        if (245 + ph + 6 > bottom) bottom = 245 + ph + 6;
    }
    const int right = 470;
    Add_Line_to_View_Area(area, 18, top, right, top, BLACK_CI);
    Add_Line_to_View_Area(area, 18, bottom, right, bottom, BLACK_CI);
    Add_Line_to_View_Area(area, 18, top, 18, bottom, BLACK_CI);
    Add_Line_to_View_Area(area, right, top, right, bottom, BLACK_CI);
    Show_View_Area(area);
    return Store_Material_Page(area, data, context);
}

int Store_Material_Page(int, SectionData* data, MaterialPageContext* context) {
    Page& p = g_page;
    const int type = kTypes[p.type_index].type;
    if (context) {
        if (context->grade_code)
            *context->grade_code =
                Get_Stahlguete_Code_At(p.grade_index, p.grade_codes.data(), int(p.grade_codes.size()));
        if (context->type_code) *context->type_code = type;
        if (context->partial_factor) *context->partial_factor = p.gamma;
    }
    QTyp* q = Q(data);
    if (!q) return 0;
    if (p.mode == 1) {
        q->parametric = Always_Parametric(type) ? 1 : 0;
        q->turned = type == 10 && p.turned ? 1 : 0;
    } else {
        q->parametric = 1;
        q->turned = 0;
    }
    q->haunch = p.haunched;
    q->series = 0;
    q->series_index = 0x10000;
    std::memset(q->name, 0, sizeof q->name);
    std::strncpy(q->name, p.name.c_str(), QTYP_NAME_SIZE - 1);
    if (type == 999 && q->type == 999 && p.import) {
        // An identical stored section takes the place of the working copy;
        // a different one becomes the record's section.
        p.import = Merge_Imported_Section(p.import);
        if (p.import != q->import) {
            Add_Imported_Section_Uses(p.import, 1);
            if (q->import) Add_Imported_Section_Uses(q->import, -1);
            q->import = p.import;
            Write_Sonderquerschnitt_File();
        }
    }
    if (p.mode == 1 && Has_Family(p)) Set_Profile_Dimensions();
    if (type == q->type) {
        Profilabmessungen s{}, e{};
        for (int k = 0; k < 10; ++k) s.d[k] = p.start[k], e.d[k] = p.haunched ? p.end[k] : p.start[k];
        QTyp_Set_Profile_Dimensions(q, &s, &e);
    }
    return 1;
}
