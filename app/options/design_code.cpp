// design_code.cpp - selection and change of the design code.
#include "app/options/design_code.h"

#include "app/options/global_options.h"
#include "brellib/system/system0.h"
#include "brellib/system/usersteel.h"
#include "kalkextr/qtyp/qtyp.h"
#include "nachweise/model/nchwdef.h"
#include "kalkextr/tsv/tsv_ex.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadnchw.h"
#include "kalkextr/model/nchwdata.h"
#include "platform/ui_runtime/message.h"

namespace {

int g_check_flags = CHECK_FLAGS_INITIAL;
DesignCodeSettings g_settings = {"NACH0134.INI", "NACH0134.DEF", nullptr, 5};

void Select(DesignCode code) {
    const bool ec = code == DesignCode::Eurocode;
    const int number = Design_Code_Number(code);
    g_settings.check_defaults_file = ec ? "NACH0134.INI" : "NACH0034.INI";
    g_settings.catalogue_file = ec ? "NACH0134.DEF" : "NACH0034.DEF";
    g_settings.default_options = &Default_Check_Options(number);
    g_settings.editor_code = 5;
    g_check_flags |= 0x20;
    Free_NachweisTypen();
    Set_NachweisDef_Name(g_settings.catalogue_file);
    Load_Steel_Grade_Table(static_cast<short>(number));
}

int Walk_Keep(Nachweis* check, int*, void* user) {
    return Keep_Checks_Of_Design_Code(check, static_cast<int*>(user));
}

}  // namespace

DesignCode Active_Design_Code() { return Design_Code_Of_Number(Global_Options().normId); }

int& Check_Flags() { return g_check_flags; }

const DesignCodeSettings& Design_Code_Settings() {
    if (!g_settings.default_options) g_settings.default_options = &Default_Check_Options(1);
    return g_settings;
}


int Apply_Design_Code_Settings() {
    Select(Active_Design_Code());
    return 0;
}

int Keep_Checks_Of_Design_Code(Nachweis* check, int* new_code) {
    const int t = Get_Nachweis_Typ(check);
    const DesignCode code = new_code ? Design_Code_Of_Number(*new_code) : DesignCode::DIN18800;
    return Is_Steel_Member_Check_Type(t) && Check_Type_Family(t) != Steel_Check_Family(code) ? -1 : 1;
}

int Set_Design_Code(int old_code, int new_code, int ask) {
    GlobalOptions& o = Global_Options();
    if (old_code == new_code) {
        o.normId = old_code;
        Select(Active_Design_Code());
        return 1;
    }
    if (ask) {
        Init_Message();
        Fill_Message("       Beim Wechsel der Norm m\x81ssen folgende Anpassungen durchgef\x81hrt werden:");
        Fill_Message("       Nicht zur Norm geh\x94rige Nachweise werden gel\x94scht.");
        Fill_Message("       Die Nachweisoptionen werden angepasst.");
        Fill_Message("       ");
        Fill_Message("       Soll die Norm ge\x84ndert werden ?");
        Set_Message_Symbol(2, 1, 2, 3);
        if (!Answer_is_Yes(1)) {
            o.normId = old_code;
            Select(Active_Design_Code());
            return 1;
        }
    }
    const int m = o.check.checkMethod;
    o.normId = new_code;
    int code = new_code;
    if (Current_Nachweisgruppe) Walk_Nachweise(Current_Nachweisgruppe, Walk_Keep, &code);

    CheckOptions& c = o.check;
    const bool ec = Design_Code_Of_Number(new_code) == DesignCode::Eurocode;
    c.checkMethod = m > 0 ? (ec ? 3 : 1) : 0;
    c.dinNormalStress = ec ? 0 : 1;
    c.dinShearStress = ec ? 0 : 1;
    c.dinEquivalentStress = 1;
    c.dinLocalPlasticity = 0;
    c.dinEl747 = ec ? 0 : 1;
    c.dinEl749 = ec ? 0 : 1;
    c.dinEl750 = 0;
    c.noMomentLimit = ec ? 1 : 0;
    c.limitCt = 1;
    if (ec && m > 0) c.tsvThreePlate = 1;
    c.noShearIteration = 0;
    c.iterationAccuracy = 0.001;
    c.plasticMethodWord = 3;
    c.exAccuracy = 0;

    // The cross-section record of every span (not the end node) takes the
    // partial-factor number and the design-code half of its grade number.
    for (BeamSection* n = Get_First_Section(); n && n->next; n = n->next) {
        QTyp* q = n->data ? static_cast<QTyp*>(n->data->cross_section) : nullptr;
        if (!q) continue;
        q->gamma = ec ? 100 : 110;
        q->grade = (q->grade & 0xFFFF) | (ec ? 0x10000 : 0);
    }
    Select(Active_Design_Code());
    return 1;
}

int Make_Steel_Grade_Key(int grade) {
    int g = grade & 0xFFFF;
    if (!(g & 0x8000) && g > 43) g = 5;
    return Active_Design_Code_Number() * 65536 + g;
}

void Apply_Plastic_Method_Options() {
    const CheckOptions& c = Global_Options().check;
    int kind = 2 * ((c.plasticMethodWord >> 16) & 1) + ((c.plasticMethodWord >> 17) & 1);
    Select_TSV_Ex_Method(kind, c.exAccuracy);
}
