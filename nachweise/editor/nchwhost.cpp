// nchwhost.cpp - what the hosts of the check editor set and read besides
// the sheet: host buttons, the collective limit and its warning, the
// editor state record, the timber material factors, the concrete factor
// file and the renumbering of selected objects.
#include <cstdio>
#include <cstring>

#include "kalkextr/model/nchwsect.h"
#include "kwxlib/workfile.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/editor/nchwedit.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/rules/nchwrule.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/checks/nchwsetup.h"
#include "nachweise/model/nchwval.h"
#include "platform/ui_runtime/message.h"

namespace {

// One button slot. The text fields are filled through copy_cut, so they hold at most 50 and 87
// characters plus the ending zero, and the caller's strings need not outlive the call that adds
// the button.
struct HostButton {
    char bitmap[51];
    char text[88];
    int (*callback)();
};
HostButton g_buttons[4];
int g_button_count = 0;
// Negative means no limit is set and Warn_Lkom_Limit stays silent; 0 is a real limit.
int g_lkom_limit = -1;
char g_program[44] = "";

// Copies text into the field of `size` bytes, cut to fit, always ended.
void copy_cut(char* field, int size, const char* text)
{
    // Must come first: for size 0 the bound below would wrap round to a huge size_t.
    if (size <= 0) return;
    const char* from = text ? text : "";
    // Reads at most size - 1 characters, so the ending zero fits. With size 44, a text of 60
    // characters is cut to 43.
    const size_t n = strnlen(from, static_cast<size_t>(size) - 1);
    std::memcpy(field, from, n);
    field[n] = '\0';
}

}  // namespace

void Add_Nachweis_Host_Button(const char* bitmap, const char* text, int (*callback)())
{
    // A fifth button is dropped without notice, and the slots already filled stay as they are.
    if (g_button_count >= 4) return;
    HostButton& b = g_buttons[g_button_count++];
    copy_cut(b.bitmap, sizeof b.bitmap, bitmap);
    copy_cut(b.text, sizeof b.text, text);
    b.callback = callback;
}

int Nchw_Host_Button_Count() { return g_button_count; }
// An index outside the filled slots gives an empty string, never null.
const char* Nchw_Host_Button_Bitmap(int i) { return i >= 0 && i < g_button_count ? g_buttons[i].bitmap : ""; }
const char* Nchw_Host_Button_Text(int i) { return i >= 0 && i < g_button_count ? g_buttons[i].text : ""; }

void Run_Nchw_Host_Button(int i)
{
    // A button may have a null callback; running it then does nothing. The callback's result is
    // dropped.
    if (i >= 0 && i < g_button_count && g_buttons[i].callback) g_buttons[i].callback();
}

void Set_Lkom_Limit_Warning(int limit, const char* program)
{
    g_lkom_limit = limit;
    copy_cut(g_program, sizeof g_program, program);
}

// Shows the message only when the total exceeds the limit; a total equal to the limit passes.
void Warn_Lkom_Limit()
{
    if (g_lkom_limit < 0) return;
    int count = 0;
    for (NchwNachweis* n = First_NchwNachweis(); n; n = n->next) {
        // Every check counts as one on top of its own n_lkom, and the generated counts of its
        // rules are added. One check with n_lkom 4 and a rule with 6 generated gives 1 + 4 + 6 =
        // 11, which warns at limit 10 but not at 11.
        count += 1 + n->n_lkom;
        for (NchwLkomRule* r = n->rule_head; r; r = r->next) count += r->generated;
    }
    if (g_lkom_limit >= count) return;
    char l1[160], l2[160];
    // The umlauts are written as single code page 437/850 bytes. A hex escape takes in every hex
    // digit after it, so the letter following one must not be 0-9 or a-f.
    std::snprintf(l1, sizeof l1, "Das Programm %s beschr\x84nkt die m\x94gliche Anzahl der Lastkollektive", g_program);
    std::snprintf(l2, sizeof l2, "auf insgesamt %d. Es sind aktuell %d Lastkollektive definiert.", g_lkom_limit, count);
    Init_Message();
    Set_Message_Title("Warnung");
    Set_Message_Symbol(1, 0, 0, 0);
    Fill_Message(l1);
    Fill_Message(l2);
    Fill_Message("Bitte reduzieren Sie die Anzahl der Lastkollektive, um einen");
    Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gew\x84hrleisten.");
    Draw_Message();
}

// Counterpart of Set_Nachweis_Editor_State: a field added to one must be added to the other, or it
// is lost when the state is restored. Returns 0 only for a null record.
int Get_Nachweis_Editor_State(NchwEditorState* s)
{
    if (!s) return 0;
    // Clears the whole record first, so bytes behind the short strings are zero too.
    std::memset(s, 0, sizeof *s);
    s->features = Get_Nachweis_Editor_Flags();
    Get_Lkom_Generation_Limits(&s->limits[0], &s->limits[1], &s->limits[2], &s->limits[3]);
    s->value1 = Get_Nachweis_User_Comments();
    Get_Lkom_Generation_Defaults(&s->defaults[0], &s->defaults[1], &s->defaults[2], &s->defaults[3], &s->defaults[4]);
    s->automatic = Get_Auto_Lkom_Generation();
    copy_cut(s->catalogue, sizeof s->catalogue, Get_NachweisDef_Name());
    copy_cut(s->factors, sizeof s->factors, Get_NachweisVal_Name());
    s->value2 = Get_Nachweis_Extremierungen();
    copy_cut(s->help_key, sizeof s->help_key, Get_Nachweis_Editor_Help_Key());
    s->value3 = g_lkom_limit;
    copy_cut(s->host, sizeof s->host, g_program);
    return 1;
}

int Set_Nachweis_Editor_State(const NchwEditorState* s)
{
    if (!s) return 0;
    Set_Nachweis_Editor_Flags(s->features);
    Set_Lkom_Generation_Limits(s->limits[0], s->limits[1], s->limits[2], s->limits[3]);
    Set_Nachweis_User_Comments(s->value1);
    Set_Lkom_Generation_Defaults(s->defaults[0], s->defaults[1], s->defaults[2], s->defaults[3], s->defaults[4]);
    Set_Auto_Lkom_Generation(s->automatic);
    // Takes up to 32 characters of each name and ends them, whatever follows in the record's
    // field.
    char name[33];
    copy_cut(name, sizeof name, s->catalogue);
    Set_NachweisDef_Name(name);
    copy_cut(name, sizeof name, s->factors);
    Set_NachweisVal_Name(name);
    Set_Nachweis_Extremierungen(s->value2);
    char key[50];
    copy_cut(key, sizeof key, s->help_key);
    Set_Nachweis_Editor_Help_Key(key);
    // Limit and program name go straight into the statics, so a stored negative limit switches the
    // warning off again.
    g_lkom_limit = s->value3;
    copy_cut(g_program, sizeof g_program, s->host);
    return 1;
}

// Any pointer may be null if that factor is not wanted. The order here is persistent, seismic,
// accidental, unlike the concrete file below, where accidental comes before seismic.
void Get_Material_Factors_Timber(double* persistent, double* seismic, double* accidental)
{
    if (persistent) *persistent = Nchw_Settings.gamma_m[0];
    if (seismic) *seismic = Nchw_Settings.gamma_m[1];
    if (accidental) *accidental = Nchw_Settings.gamma_m[2];
}

void Write_Material_Factors_File(const char* name)
{
    if (!(Get_Nachweis_Editor_Flags() & 0x4) || !name) return;
    char file[32];
    // Uses at most the first four characters of name: "ABCDEF" gives "ABCD_BOP.EIN".
    std::snprintf(file, sizeof file, "%.4s_BOP.EIN", name);
    std::FILE* f = Open_Workfile(file, "w");
    if (!f) return;
    const double* g = Nchw_Settings.gamma_cs;
    // Stored as persistent, accidental, fatigue, seismic pairs (gamma_c, gamma_s).
    std::fprintf(f, "V%d\n", 2);
    // The eighth value is written apart because it ends the line.
    for (int i = 0; i < 7; ++i) std::fprintf(f, " %.2f ", g[i]);
    std::fprintf(f, " %.2f\n", g[7]);
    std::fclose(f);
}

// Renumbers in two passes: call phase 0 once for each old/new pair, then phase 1 once, which
// ignores both numbers. The minus sign marks entries already changed, so a later pair cannot hit
// them again. Swapping 3 and 5 in a list 3, 5 gives -5, 5, then -5, -3, and phase 1 makes it 5, 3.
void Renumber_Nachweis_Objects(int old_number, int new_number, int phase, int object_kind)
{
    for (NchwNachweis* n = First_NchwNachweis(); n; n = n->next) {
        const NchwTyp* t = n->typ;
        if (!t) continue;
        for (int i = 0; i < t->sub_count && i < NCHW_MAX_SUBENTRIES; ++i) {
            if (n->sel_mode[i] != 2 || !n->objects[i]) continue;
            // A negative object_kind takes in all kinds. Phase 1 needs a kind that covers those of
            // phase 0, or marked entries stay negative.
            if (object_kind >= 0 && t->sub_kind[i] != object_kind) continue;
            int* list = n->objects[i];
            // Element 0 holds the number of entries; the object numbers start at index 1.
            for (int k = 1; k <= list[0]; ++k) {
                if (phase == 0) {
                    if (list[k] == old_number) list[k] = -new_number;
                } else if (list[k] < 0) {
                    list[k] = -list[k];
                }
            }
        }
    }
}
