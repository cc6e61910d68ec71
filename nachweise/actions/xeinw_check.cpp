// xeinw_check.cpp - the consistency checks of the action editor's model
// (numbering, actions without load cases, load cases without action or
// loads, alternative groups, imperfection load collectives), written as
// styled lines into a view area; the classification texts of actions; the
// warning about the calling program's load-case limit.
#include "nachweise/actions/xeinw_check.h"

#include "kwxlib/kwxtext.h"
#include "nachweise/actions/xeinw.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/screen.h"
#include "ui/viewarea.h"

#include <cstdio>
#include <cstring>

namespace {

// Examines the action editor's model and writes the findings as lines of text into a view area.
// The checks share one pattern: walk the model's linked lists, write a line per finding, add
// explanatory hints, and return the number of findings, while *y moves down with each line.
// Check_Belastungsstruktur refreshes the load counts and then runs all checks one below the other
// on the same *y. The rest translates category and type into a text chosen by the model's display
// code, and reports the load-case limit in a message box.
XEinw_State& M() { return XEinw_Model(); }

// Distance between two lines: three lines begun at y = 0 stand at 0, 17 and 34 and leave *y at 51
// for the next check.
constexpr int kStep = 17;
constexpr int kX = 10;
constexpr char kStatusMark = 6;

// Every line goes through here, so *y always points at the next free position. y must not be null;
// only Check_Belastungsstruktur replaces a null pointer.
void line(int area, int* y, const char* text, int font, int colour)
{
    Add_Text_to_View_Area(area, kX, *y, text, font, colour, 0);
    *y += kStep;
}

int black() { return Nearest_Color_Index(0, 0, 0); }

void warning(int area, int* y, const char* text) { line(area, y, text, XEINW_FONT_WARNING, black()); }
void message(int area, int* y, const char* text) { line(area, y, text, XEINW_FONT_MESSAGE, black()); }
void hint(int area, int* y, const char* text) { line(area, y, text, XEINW_FONT_HINT, XEinw_Hint_Colour()); }

// Written by a check that found nothing, so a clean result is visible as well.
void status(int area, int* y, const char* what)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, "%s  %c", what, kStatusMark);
    line(area, y, buf, XEINW_FONT_MESSAGE, XEinw_Status_Colour());
}

// Stands for a category or type that the current display code has no text for; an unknown display
// code yields a null pointer instead.
const char kUnknown[] = "????????";

// Indexed by action type - 1, so the order must follow the type numbers the generators pass: 6 is
// roof, 7 snow, 8 wind. Display code 1 picks from the same table.
const char* const kCode0Variable[11] = {
    "ver\x84nderliche Nutzlasten in Wohn-, B\x81ror\x84umen",
    "ver\x84nderliche Nutzlasten in Versammlungs-, Verkaufsr\x84umen",
    "ver\x84nderliche Nutzlasten in Lagerr\x84umen",
    "ver\x84nderliche Verkehrslasten - Fahrzeuge bis 30 kN",
    "ver\x84nderliche Verkehrslasten - Fahrzeuge bis 160 kN",
    "ver\x84nderliche Dachlasten",
    "ver\x84nderliche Schneelasten",
    "ver\x84nderliche Windlasten",
    "ver\x84nderliche Temperaturlasten",
    "ver\x84nderliche Baugrundsetzungen",
    "sonstige ver\x84nderliche Einwirkungen",
};

const char kPermanent[] = "st\x84ndige Lasten";
const char kVariable[] = "ver\x84nderliche Lasten";
// The literal is split because a hex escape takes in every hex digit that follows; without the
// split the "e" of the next word would become part of \xE1. Other texts below are split for the
// same reason.
const char kAccidental[] = "Sonderlast f\x81r au\xE1" "ergew\x94hnliche Bemessungssituation";

// The display code selects the rule set, then the category and in some cases the type select the
// text. The result points to constant text and is null only for a code outside 0 to 4.
const char* classification(int code, int category, int type)
{
    // Guards the table index type - 1 against values outside 1 to 11.
    const bool type_ok = type >= 1 && type <= 11;
    switch (code) {
    case 0:
        switch (category) {
        case 1: return kPermanent;
        case 2: return type_ok ? kCode0Variable[type - 1] : kUnknown;
        case 3: return "Fl\x81ssigkeitsdruck/Maschinenlasten (\xC0=1.35)";
        case 4:
            if (type == 9) return "Zwang aus Temperatur";
            if (type == 10) return "Zwang aus Baugrundsetzungen";
            if (type == 11) return "Zwang aus sonstigen Einwirkungen";
            return kUnknown;
        case 5: return "Vorspannung";
        case 6: return kAccidental;
        case 7: return "Erdbebenlast";
        default: return kUnknown;
        }
    case 1:
        if (category == 1) return kPermanent;
        if (category >= 2 && category <= 5) {
            // Types 1, 2, 3, 7 and 8 keep their own text; the other valid types share the last
            // entry. Type 6 (roof) therefore reads as other variable actions, while type 12 gives
            // the question marks.
            if (type == 1 || type == 2 || type == 3 || type == 7 || type == 8) return kCode0Variable[type - 1];
            return type_ok ? kCode0Variable[10] : kUnknown;
        }
        return category == 6 ? kAccidental : kUnknown;
    case 2:
        if (category == 1) return kPermanent;
        if (category >= 2 && category <= 5) return kVariable;
        return category == 6 ? kAccidental : kUnknown;
    case 3:
        if (category == 1) return kPermanent;
        // Category 4 is left out of the variable loads because it has its own text in the next
        // line.
        if (category == 2 || category == 3 || category == 5 || category == 6) return kVariable;
        return category == 4 ? "Zwangslasten" : kUnknown;
    case 4:
        if (category == 1) return kPermanent;
        return category >= 2 && category <= 6 ? kVariable : kUnknown;
    default: return nullptr;
    }
}

// One buffer for all callers: a second call changes the text an earlier returned pointer shows, so
// copy it if it has to last.
char g_class_text[80];

}  // namespace

int XEinw_Status_Colour() { return Nearest_Color_Index(0, 120, 0); }
int XEinw_Hint_Colour() { return Nearest_Color_Index(30, 160, 180); }

const char* Get_Einwirkung_Classification_Text(int category, int action_type)
{
    const char* text = classification(M().display_code, category, action_type);
    if (text) {
        std::strncpy(g_class_text, text, sizeof g_class_text - 1);
        // strncpy writes no terminator when the text fills all 79 characters, so the end is set
        // explicitly.
        g_class_text[sizeof g_class_text - 1] = '\0';
    }
    return g_class_text;
}

// Every output pointer may be null and is then skipped. An unknown id answers 0 and leaves all
// outputs untouched. The texts are copied without a length check, so the caller's buffers must be
// large enough; 80 characters suffice for the classification.
int Get_XEinw_Lastfall_Info(int id, int* number, char* name, int* type, int* group, int* action_number,
                            char* action_name, char* classification_text)
{
    auto* l = static_cast<XEinw_Lastfall*>(Find_XEinw_Object(1, id));
    if (!l) return 0;
    if (number) *number = l->number;
    if (name) std::strcpy(name, l->name);
    // Inside a folder the folder decides: kind 0 is reported as type 1 and kind 1 as type 2. The
    // load case's own type and group are ignored, and the group is always given as 99.
    if (l->folder) {
        if (type) *type = l->folder->kind + 1;
        if (group) *group = 99;
    } else {
        if (type) *type = l->type;
        if (group) *group = l->group;
    }
    if (l->action) {
        if (action_number) *action_number = l->action->number;
        if (action_name) std::strcpy(action_name, l->action->name);
        if (classification_text)
            std::strcpy(classification_text,
                        Get_Einwirkung_Classification_Text(l->action->category, l->action->action_type));
    } else {
        // Without an action the outputs are still filled, with number 0 and substitute texts, so a
        // caller can display them without a special case.
        if (action_number) *action_number = 0;
        if (action_name) std::strcpy(action_name, "keine Zuordnung");
        if (classification_text)
            std::strcpy(classification_text, "wird bei den Nachweisen nicht ber\x81" "cksichtigt");
    }
    return 1;
}

// Compares each object's number with its position in the list, which catches gaps, duplicates and
// wrong order alike: 1, 2, 2, 4 fails at the third object, where 2 meets k = 3. Each list stops at
// its first mismatch, so the result is at most 3.
int Check_Object_Numbering(int area, int* y)
{
    int found = 0;
    int k = 1;
    for (auto* e = M().ew_first; e; e = e->next, ++k)
        if (e->number != k) {
            message(area, y, "Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
            ++found;
            break;
        }
    // Each kind of object is numbered from 1 on its own, so the position starts over.
    k = 1;
    for (auto* l = M().lf_first; l; l = l->next, ++k)
        if (l->number != k) {
            message(area, y, "Die Lastfallnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
            ++found;
            break;
        }
    k = 1;
    for (auto* i = M().im_first; i; i = i->next, ++k)
        if (i->number != k) {
            message(area, y, "Die Imperfektionsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
            ++found;
            break;
        }
    if (found) {
        hint(area, y, "Die Objektnummern lassen sich sehr einfach mit Hilfe der Numerierungsfunktion");
        hint(area, y, "(siehe [1-2-3]-Button) in eine ordentliche Form bringen. Beachten Sie, da\xE1");
        hint(area, y, "insbesondere doppelte Objektnummern zu programminternen Irritationen f\x81hren.");
    } else {
        status(area, y, "Numerierung der Lastobjekte");
    }
    return found;
}

// Searches the load cases for every action and stops at the first one that points to it. A load
// case in a folder counts through its own action pointer; the folder is not consulted.
int Check_Einwirkungen_Without_Lastfaelle(int area, int* y)
{
    int found = 0;
    char buf[160];
    for (auto* e = M().ew_first; e; e = e->next) {
        bool used = false;
        for (auto* l = M().lf_first; l && !used; l = l->next) used = l->action == e;
        if (used) continue;
        std::snprintf(buf, sizeof buf, "Der Einwirkung %d: \"%s\" sind keine Lastf\x84lle zugeordnet.", e->number,
                      Trim_Blanks(e->name));
        message(area, y, buf);
        ++found;
    }
    if (found) {
        hint(area, y, "Einwirkungen, denen keine Lastf\x84lle zugeordnet sind, haben keinerlei");
        hint(area, y, "Bedeutung. Sie sind \x81" "berfl\x81ssig und dienen allein der Verwirrung.");
    } else {
        status(area, y, "Einwirkungen");
    }
    return found;
}

// Runs two separate passes, so a load case with neither an action nor loads is reported and
// counted twice.
int Check_Lastfall_Assignments(int area, int* y)
{
    int found = 0;
    char buf[160];
    for (auto* l = M().lf_first; l; l = l->next) {
        if (l->action) continue;
        std::snprintf(buf, sizeof buf, "Der Lastfall %d: \"%s\" ist keiner Einwirkung zugeordnet.", l->number,
                      Trim_Blanks(l->name));
        message(area, y, buf);
        ++found;
    }
    if (found) {
        hint(area, y, "Ein Lastfall, der keiner Einwirkung zugeordnet ist, bleibt beim");
        hint(area, y, "F\x81hren der Nachweise unber\x81" "cksichtigt.");
    }
    // Load counts are judged only when a counter is available. They are as current as the last
    // Update_Lastfall_Load_Counts, so a direct caller has to refresh them first.
    if (Has_Lastfall_Load_Counter())
        for (auto* l = M().lf_first; l; l = l->next) {
            if (l->load_count != 0) continue;
            std::snprintf(buf, sizeof buf, "Dem Lastfall %d: \"%s\" sind keine Lastbilder zugeordnet.", l->number,
                          Trim_Blanks(l->name));
            message(area, y, buf);
            ++found;
        }
    if (!found) status(area, y, "Lastf\x84lle");
    return found;
}

// First gathers, per group, the number of cases and whether they belong to different actions, then
// reports from these arrays. Messages therefore appear in group order, except for undefined
// groups, which are reported during the gathering.
int Check_Alternative_Groups(int area, int* y)
{
    int count[XEINW_GROUPS] = {};
    int first_action[XEINW_GROUPS] = {};
    bool mixed[XEINW_GROUPS] = {};
    int found = 0;
    char buf[160];
    for (auto* l = M().lf_first; l; l = l->next) {
        // Cases in folders are skipped because the folder governs how they alternate, and those
        // without an action because Check_Lastfall_Assignments already reports them.
        if (l->type != 2 || l->folder || !l->action) continue;
        // Must come before the arrays are used: only groups 1 to XEINW_GROUPS give a valid index.
        if (l->group < 1 || l->group > XEINW_GROUPS) {
            std::snprintf(buf, sizeof buf, "Lastfall %d: die alternative Lastgruppe ist nicht definiert.", l->number);
            warning(area, y, buf);
            ++found;
            continue;
        }
        const int g = l->group - 1;
        const int pos = Get_XEinw_Einwirkung_Index(l->action) + 1;
        // The first case of a group records its action's position and later ones are compared with
        // it. Positions 2, 2, 3 leave a count of 3, a first action of 2 and the group marked as
        // mixed.
        if (count[g]++ == 0) first_action[g] = pos;
        else if (pos != first_action[g]) mixed[g] = true;
    }
    int singles = 0;
    for (int g = 0; g < XEINW_GROUPS; ++g)
        if (count[g] == 1) {
            // Groups are shown as letters: index 0, which is group 1, appears as A.
            std::snprintf(buf, sizeof buf, "die alternative Lastgruppe %c enth\x84lt nur einen Lastfall.", 'A' + g);
            message(area, y, buf);
            ++singles;
        }
    if (singles) {
        hint(area, y, "Enth\x84lt eine alternative Lastfallgruppe nur einen Lastfall, so verh\x84lt");
        hint(area, y, "sich dieser (mangels Alternativen) wie ein additiver Lastfall.");
    }
    int mixes = 0;
    for (int g = 0; g < XEINW_GROUPS; ++g)
        if (mixed[g]) {
            std::snprintf(buf, sizeof buf,
                          "Lastf\x84lle der alternativen Lastgruppe %c geh\x94ren zu unterschiedlichen Einwirkungen.",
                          'A' + g);
            warning(area, y, buf);
            ++mixes;
        }
    if (mixes) {
        hint(area, y, "Lastf\x84lle derselben alternativen Lastgruppe m\x81ssen immer");
        hint(area, y, "auch derselben Einwirkung zugeordnet sein.");
    }
    // found already holds the undefined groups. No group is counted in both sums, since mixing
    // takes at least two cases.
    found += singles + mixes;
    if (!found) status(area, y, "alternative Lastfallgruppen");
    return found;
}

int Check_Imperfektion_Lastkollektive(int area, int* y)
{
    // With view_flags at 0 the check is skipped silently, without even a status line.
    if (M().view_flags == 0) return 0;
    int found = 0;
    bool missing_case = false;
    char buf[160];
    for (auto* i = M().im_first; i; i = i->next) {
        // Only kind 2 is checked for a load collective; other imperfections pass unexamined.
        if (i->kind != 2) continue;
        // An empty collective counts as one problem, and the continue keeps the loop below from
        // reading a null member list.
        if (i->member_count <= 0 || !i->members) {
            std::snprintf(buf, sizeof buf, "Imperfektion %d: Angaben zum Lastkollektiv fehlen.", i->number);
            warning(area, y, buf);
            ++found;
            continue;
        }
        for (int k = 0; k < i->member_count; ++k) {
            bool exists = false;
            // Members refer to load cases by number, not by pointer, so a load case that gets a
            // new number no longer matches a member still holding the old one.
            for (auto* l = M().lf_first; l && !exists; l = l->next) exists = l->number == i->members[k].lastfall;
            if (exists) continue;
            std::snprintf(buf, sizeof buf, "Imperfektion %d: Der im Lastkollektiv angegebene Lastfall %d existiert nicht.",
                          i->number, i->members[k].lastfall);
            warning(area, y, buf);
            ++found;
            // Recorded separately from found so that the hint about missing numbers does not
            // appear when the only problem is an empty collective.
            missing_case = true;
        }
    }
    if (missing_case) {
        hint(area, y, "Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert");
        hint(area, y, "m\x81ssen die dort angegebenen Lastfallnummern auch tats\x84" "chlich existieren.");
    }
    if (!found) status(area, y, "Imperfektionen");
    return found;
}

// Unlike the other checks it writes no status line when all is well, and it answers 1 at most,
// however far the limit is exceeded.
int Check_Lastfall_Limit(int area, int* y)
{
    const XEinw_State& m = M();
    // A negative limit means no limit, and reaching the limit exactly is allowed: with a limit of
    // 100, 100 load cases pass and 101 bring the warning.
    if (m.lf_limit < 0 || m.lf_count <= m.lf_limit) return 0;
    char buf[200];
    std::snprintf(buf, sizeof buf, "Das Programm %s beschr\x84nkt die m\x94gliche Anzahl der", m.program_name);
    warning(area, y, buf);
    std::snprintf(buf, sizeof buf, "Lastf\x84lle auf maximal %d. Es sind aktuell %d Lastf\x84lle definiert.", m.lf_limit,
                  m.lf_count);
    warning(area, y, buf);
    return 1;
}

// Answers the sum of all findings. A null y is accepted and starts the output at 0; otherwise the
// caller's *y ends below the last line written.
int Check_Belastungsstruktur(int area, int* y)
{
    int line_y = 0;
    if (!y) y = &line_y;
    // Has to run before the checks, because Check_Lastfall_Assignments reads the stored load_count
    // values.
    Update_Lastfall_Load_Counts();
    int found = Check_Object_Numbering(area, y);
    found += Check_Einwirkungen_Without_Lastfaelle(area, y);
    found += Check_Lastfall_Assignments(area, y);
    found += Check_Alternative_Groups(area, y);
    found += Check_Imperfektion_Lastkollektive(area, y);
    found += Check_Lastfall_Limit(area, y);
    return found;
}

// Applies the same condition as Check_Lastfall_Limit, but needs no view area, so it can be called
// outside the check display.
int Warn_Lastfall_Limit()
{
    const XEinw_State& m = M();
    if (m.lf_limit < 0 || m.lf_count <= m.lf_limit) return 0;
    char l1[200], l2[200];
    std::snprintf(l1, sizeof l1, "Das Programm %s beschr\x84nkt die m\x94gliche Anzahl der", m.program_name);
    std::snprintf(l2, sizeof l2, "Lastf\x84lle auf maximal %d. Es sind aktuell %d Lastf\x84lle definiert.", m.lf_limit,
                  m.lf_count);
    // The message is built up step by step: reset first, then title, symbol and lines in reading
    // order, and drawn last.
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(1, 0, 0, 0);
    Fill_Message(l1);
    Fill_Message(l2);
    Fill_Message("Bitte reduzieren Sie die Anzahl der Lastf\x84lle, um einen");
    Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gew\x84hrleisten.");
    Draw_Message();
    return 1;
}
