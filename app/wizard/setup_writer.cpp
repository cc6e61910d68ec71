// setup_writer.cpp - the wizard's answers written as the component input
// file: the templates of the program directory joined with the annex entry,
// the sections with their supports, the actions with the standard loads and
// the standard checks; and the templates themselves, written by the input
// file's own writers from the program's defaults.
#include "app/sections/steel_profile_dialog.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <stdlib.h>

#include "app/calc/calc_driver.h"
#include "app/checkrun/check_run.h"
#include "app/input/check_module_glue.h"
#include "app/options/design_code.h"
#include "app/options/global_lines.h"
#include "app/options/global_options.h"
#include "app/input/input_file.h"
#include "app/options/material_factors.h"
#include "app/sections/section_hooks.h"
#include "app/wizard/setup_wizard.h"
#include "app/window/shell_state.h"
#include "brelcalc/sectdata.h"
#include "brellib/supports/bondutil.h"
#include "brellib/loads/lload.h"
#include "brellib/loads/loadutil.h"
#include "brellib/system/usersteel.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/kalknchw_xchg.h"
#include "kalkextr/model/lkgruppe.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadcase_text.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/model/nchwdata.h"
#include "kalkextr/qtyp/qtyp.h"
#include "kalkextr/qtyp/qtyp_calc.h"
#include "kwxlib/workfile.h"
#include "nad/nad_active.h"
#include "platform/own_file.h"

namespace {

NachweisTyp* no_descriptor(int) { return nullptr; }

// One row of the standard checks: kind word, type, name, generation values.
struct StandardCheck {
    int kind;
    int type;
    const char* name;
    int p1, p2, p3;
};
constexpr int kSecondOrder = 0x10000000;
const StandardCheck kEurocodeChecks[4] = {
    {0x7, 211, "EC3 Tragf\x84higkeit (Th. I. Ord.)", 1, 2, 0},
    {0x7 | kSecondOrder, 212, "EC3 Tragf\x84higkeit (Th. II. Ord.)", 1, 2, 0},
    {0x7, 999, "Schnittgr\x94\xE1" "enermittlung (Th. I. Ord.)", 1, 8, 0},
    {0x7 | kSecondOrder, 998, "Schnittgr\x94\xE1" "enermittlung (Th. II. Ord.)", 1, 8, 0},
};
const StandardCheck kDinChecks[4] = {
    {0x7, 11, "DIN 18800 Tragf\x84higkeit (Th. I. Ord.)", 1, 4, 0},
    {0x7 | kSecondOrder, 12, "DIN 18800 Tragf\x84higkeit (Th. II. Ord.)", 1, 4, 0},
    {0x7, 999, "Schnittgr\x94\xE1" "enermittlung (Th. I. Ord.)", 1, 8, 0},
    {0x7 | kSecondOrder, 998, "Schnittgr\x94\xE1" "enermittlung (Th. II. Ord.)", 1, 8, 0},
};

// Copies a template of the program directory line by line in pieces of
// up to 99 characters.
bool copy_template(FILE* out, const char* dir, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "BRELS%3.3d.INP", number);
    const std::string path = std::string(dir ? dir : ".") + "/" + name;
    FILE* in = std::fopen(path.c_str(), "r");
    if (!in) return false;
    char piece[100];
    bool ok = true;
    while (ok && std::fgets(piece, sizeof piece, in)) ok = std::fputs(piece, out) >= 0;
    ok = ok && !std::ferror(in);
    std::fclose(in);
    return ok;
}

// The cross-section slots of page 5: the QTyp type and the default name.
struct Slot {
    int type;
    const char* name;
};
const Slot kSlots[12] = {{0, "IPE300"},
                         {1, "QR 250 x 250 x 6.3(w)"},
                         {2, "U300"},
                         {3, "\xAB I500"},
                         {4, "L 200 X 100 X 15"},
                         {5, "Z200"},
                         {6, "R 244.5 x 8.0(w)"},
                         {7, nullptr},
                         {8, nullptr},
                         {9, nullptr},
                         {12, nullptr},
                         {999, nullptr}};

bool write_sections(FILE* f, const WizardState& w, double* total) {
    SectionData sd{};
    if (!SectionData_Init(&sd, Get_Default_SectionDataOps(), nullptr)) return false;
    bool ok = true;
    if (auto* q = static_cast<QTyp*>(sd.cross_section)) {
        Apply_Wizard_Slot(q, w.slot);
        q->gamma = w.norm == 1 ? 100 : 110;
        q->grade = (Design_Code_Number(Design_Code_Of_Number(w.norm)) << 16) | (q->grade & 0xFFFF);
        SectionData_Refresh(&sd);
    }
    const int spans = int(w.spans);
    ok = std::fprintf(f, "%d\n", spans + 1) >= 0;
    *total = 0.0;
    for (int node = 0; ok && node <= spans; ++node) {
        if (node < spans) {
            ok = std::fprintf(f, "%lf\n", w.lengths[node]) >= 0;
            *total += w.lengths[node];
        } else {
            ok = std::fprintf(f, "0.0\n") >= 0;
        }
        Support_Init(&sd.support, nullptr, 3);
        for (int k = 0; k < 7; ++k) sd.support.restraint[k] = w.restraint[node][k] ? -1.0 : 0.0;
        ok = ok && SectionData_Write(f, &sd) && Support_Write(f, &sd.support);
    }
    SectionData_Destroy(&sd);
    return ok;
}

// The standard loads in their load cases, then the standard checks.
bool build_actions_and_checks(const WizardState& w, double total) {
    Free_Nachweisgruppe(Current_Nachweisgruppe);
    Current_Nachweisgruppe = nullptr;
    if (!Current_Einwirkungsgruppe) {
        Current_Einwirkungsgruppe = Create_Einwirkungsgruppe();
        Current_Nachweisgruppe = Create_Nachweisgruppe_Empty();
        return Current_Einwirkungsgruppe && Current_Nachweisgruppe;
    }
    const std::vector<Lastfall*> cases = Wizard_Load_Cases();
    const int spans = int(w.spans);
    for (int k = 0; k < 3; ++k) {
        if (!w.load_on[k] || w.load_value[k] == 0.0) continue;
        if (w.load_case[k] < 0 || w.load_case[k] >= int(cases.size())) continue;
        LineLoad* g = Create_Line_Load_In_Case(cases[size_t(w.load_case[k])]);
        if (!g) return false;
        g->values->kind = k == 0 ? 42 : 23;
        g->values->start[0] = g->values->end[0] = w.load_value[k];
        g->start_value = g->end_value = w.load_value[k];
        g->first = 0;
        g->end = spans;
        g->a = g->b = 0.0;
        g->x = 0.0;
        g->length = total;
        g->extent = 5;
    }
    Nachweisgruppe* group = Create_Nachweisgruppe_Empty();
    if (!group) return false;
    Current_Nachweisgruppe = group;
    const StandardCheck* table = w.norm == 1 ? kEurocodeChecks : kDinChecks;
    int number = 0;
    for (int k = 0; k < 4; ++k) {
        if (!w.analysis[k]) continue;
        const StandardCheck& row = table[k];
        ++number;
        Nachweisdaten* data = Create_Analysis_Data(row.type);
        if (!data) return false;
        Nachweis* check = Create_Nachweis(row.kind, number, number, row.name, row.type, data);
        if (!check) {
            Free_Nachweisparameter_Daten(data, nullptr);
            return false;
        }
        if (!Add_Nachweis(group, check)) return false;
        // A second-order check combines the generated load collectives of
        // its design code; a first-order one extremises with the standard
        // factors, whose rows the check editor's factor update gives it.
        if (Is_Second_Order_Check(check)) {
            Lkom_Regel_Vorlage v = Lkom_Regel_Standard_Vorlage;
            v.option_word = 10;
            v.word2 = row.p2;
            v.word3 = row.p1;
            v.word4 = row.p3;
            v.option[0] = v.option[1] = 1;
            Lastkollektivgruppe* rule =
                Create_Lkom_Regel_Gruppe(1, 1, number, "Standardlastkollektive", 100, &v);
            if (!rule || !Add_Lastkollektivgruppe(check, rule)) return false;
        } else {
            Extremierung* ex = Create_Extremierung(0x30001, 1, number, "Standardextremierung");
            if (!ex) return false;
            if (!Add_Extremierung(check, ex)) {
                Free_Extremierung(ex);
                return false;
            }
        }
    }
    return true;
}

}  // namespace

void Apply_Wizard_Slot(QTyp* q, int slot) {
    if (!q || slot < 0 || slot > 11) return;
    Slot s = kSlots[slot];
    // The chooser's last confirmed designation of the type replaces the slot's.
    if (s.name && Default_Profile_Designation(s.type)) s.name = Default_Profile_Designation(s.type);
    QTyp_Release_Import(q);
    if (s.name) {
        q->series_index = 0x10000;
        std::memset(q->name, 0, sizeof q->name);
        std::strncpy(q->name, s.name, QTYP_NAME_SIZE - 1);
    }
    if (QTyp_Change_Type(s.type, q) && s.name) {
        // The slot's own profile, looked up by its name.
        std::memset(q->name, 0, sizeof q->name);
        std::strncpy(q->name, s.name, QTYP_NAME_SIZE - 1);
        q->parametric = 0;
        QTyp_Update_From_Profile_Table(q);
    }
}

void Run_Wizard_Section_Chooser(int slot) {
    if (slot < 0 || slot > 11) return;
    SectionData sd{};
    if (!SectionData_Init(&sd, Get_Default_SectionDataOps(), nullptr)) return;
    if (auto* q = static_cast<QTyp*>(sd.cross_section)) Apply_Wizard_Slot(q, slot);
    Edit_Assistents_Stahl_QTyp(kSlots[slot].type, &sd);
    SectionData_Destroy(&sd);
}

Nachweisdaten* Create_Analysis_Data(int type) {
    Nachweisdaten* data = Create_Nachweisdaten(type, 10, 10, no_descriptor);
    if (!data) return nullptr;
    // The check's parameter block, as the check descriptor makes it.
    data->block = Create_Nachweisparameter();
    if (!data->block) {
        Free_Nachweisdaten(data);
        return nullptr;
    }
    return Set_Analysis_GammaM(data);
}

LineLoad* Create_Line_Load_In_Case(Lastfall* lastfall) {
    if (!lastfall) return nullptr;
    LineLoad* g = LLoad_New(nullptr);
    if (!g) return nullptr;
    if (!LineLoadValues_New(g)) {
        LLoad_Free(g);
        return nullptr;
    }
    g->lastfall = lastfall;
    g->einwirkung = lastfall->einwirkung;
    LastfallLast* ll = Create_LastfallLast(2, g, lastfall);
    if (!ll || ll->data != g) {
        if (ll) Free_LastfallLast(ll);
        LLoad_Type_Destroy(g, &LineLoadTypeOps);
        return nullptr;
    }
    if (!Add_LastfallLast(lastfall, ll)) {
        Free_LastfallLast(ll);
        return nullptr;
    }
    g->model_load = ll;
    return g;
}

int Write_Setup_Input_File(const char* path, const char* template_dir) {
    if (!path) return 0;
    const WizardState& w = Wizard_State();
    const std::string temp = std::string(path) + ".NEW";
    FILE* f = Open_Own_Temporary(temp.c_str(), "w");
    if (!f) return 0;
    bool ok;
    if (w.norm == 1)
        ok = copy_template(f, template_dir, 103) && Write_NAD_Block(f) && copy_template(f, template_dir, 101);
    else
        ok = copy_template(f, template_dir, 1);
    double total = 0.0;
    ok = ok && write_sections(f, w, &total);
    ok = ok && build_actions_and_checks(w, total);
    ok = ok && Write_Einwirkungsgruppe(f, Current_Einwirkungsgruppe);
    if (ok) {
        // The checks pass through the editors' model: the standard
        // extremisations get their rows for the actions just made.
        Install_Check_Module_Hooks();
        Update_Nachweise_via_Editor();
    }
    ok = ok && Write_Checks_Block(f) == 0;
    ok = ok && copy_template(f, template_dir, w.norm == 1 ? 102 : 2);
    ok = std::fflush(f) == 0 && ok && !std::ferror(f);
    ok = std::fclose(f) == 0 && ok;
    if (!ok || Put_Own_File_In_Place(temp.c_str(), path) != 0) {
        Remove_Own_Temporary(temp.c_str());
        return 0;
    }
    return 1;
}

namespace {

bool write_text(const std::string& dir, const char* name, const std::string& text) {
    const std::string path = dir + "/" + name;
    const std::string temp = path + ".NEW";
    FILE* f = Open_Own_Temporary(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok || Put_Own_File_In_Place(temp.c_str(), path.c_str()) != 0) {
        Remove_Own_Temporary(temp.c_str());
        return false;
    }
    return true;
}

// What a writer puts into a stream, as text.
template <typename Fn>
std::string captured(Fn fn) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&buffer, &size);
    if (!f) return std::string();
    fn(f);
    std::fclose(f);
    std::string text(buffer ? buffer : "", size);
    std::free(buffer);
    return text;
}

// The version line and the global data under the design code's defaults.
std::string head_of(int norm) {
    Reset_Global_Options();
    Global_Options().normId = norm;
    Global_Options().check = Default_Check_Options(norm);
    return captured([](FILE* f) {
        std::fprintf(f, "%d %d\n", 0, 1);
        Write_Global_Data(f);
    });
}

}  // namespace

int Write_Setup_Templates(const char* dir) {
    if (!dir) return 0;
    const std::string d = dir;
    // The work files that the writers touch on the way (output selections,
    // the component's output list) go to a scratch directory.
    char scratch[] = "/tmp/brel-templates-XXXXXX";
    if (!mkdtemp(scratch)) return 0;
    const std::string old_prefix = Get_Workfile_Prefix();
    Set_Workfile_Prefix((std::string(scratch) + "/").c_str());
    Set_NAD(nullptr);
    Reset_Shell_State(1280, 1024);
    // A new component opens as the examples do: the object tree shown and
    // the system view 400 pixels high.
    Shell_State().split_size = 400;
    Shell_State().tree_width = 240;
    Check_Flags() = CHECK_FLAGS_INITIAL;
    const std::string din = head_of(0);
    const std::string ec = head_of(1);
    const std::string tail = captured([](FILE* f) { Write_Settings_Block(f); });
    const size_t begin = ec.find("#NAD_BEGIN\n"), end = ec.find("#NAD_END\n");
    if (begin == std::string::npos || end == std::string::npos || end < begin) return 0;
    bool ok = write_text(d, "BRELS001.INP", din) && write_text(d, "BRELS002.INP", tail) &&
              write_text(d, "BRELS103.INP", ec.substr(0, begin + 11)) &&
              write_text(d, "BRELS101.INP", ec.substr(end)) && write_text(d, "BRELS102.INP", tail);
    // The default input: the wizard's defaults under the Eurocode, without actions.
    WizardState& w = Wizard_State();
    const WizardState kept = w;
    w = Default_Wizard_State();
    Reset_Wizard_Restraints();
    Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
    Current_Einwirkungsgruppe = nullptr;
    Reset_Global_Options();
    ok = ok && Write_Setup_Input_File((d + "/BRELS.INP").c_str(), dir);
    w = kept;
    Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
    Current_Einwirkungsgruppe = nullptr;
    Free_Nachweisgruppe(Current_Nachweisgruppe);
    Current_Nachweisgruppe = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    Set_Workfile_Prefix(old_prefix.c_str());
    return ok ? 1 : 0;
}
