// xeinw_state.cpp - the wizard's scheme table with its offered flags and
// selection, and the editor's global state as the record of the state block
// that a separate editor process receives and gives back.
#include "nachweise/actions/xeinw_wizard.h"

#include "nachweise/actions/xeinw.h"

#include <cstring>

// Holds the scheme table and the selection as globals, and converts them and the model's options
// to and from one flat EinwirkState. Get_Einwirk_State reads the model directly, while
// Set_Einwirk_State goes through the model's setters. Both use the wizard pair, which translates
// between a table index in the record and a position among the offered schemes in
// Lastschema_Selection.
Lastschema Lastschema_Table[LASTSCHEMA_COUNT] = {
    {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr},
    {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr},
    {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr}, {0, " ", nullptr, nullptr},
    {0, " ", nullptr, nullptr}};
int Lastschema_Selection = -1;

void Set_Laststruktur_Wizard_State(const int* values, int selected, int count)
{
    if (!values || count <= 0) return;
    const int n = count < LASTSCHEMA_COUNT ? count : LASTSCHEMA_COUNT;
    int offered = 0;
    for (int i = 0; i < n; ++i) {
        Lastschema_Table[i].offered = values[i];
        if (values[i]) ++offered;
        // The selection counts offered rows only: flags 1, 0, 1 with selected 2 give position 1.
        if (selected == i) Lastschema_Selection = offered - 1;
    }
}

void Get_Laststruktur_Wizard_State(int* values, int* selected, int* count, int capacity)
{
    if (selected) *selected = 0;
    const int n = capacity < LASTSCHEMA_COUNT ? capacity : LASTSCHEMA_COUNT;
    int offered = 0;
    for (int i = 0; i < n; ++i) {
        if (values) values[i] = Lastschema_Table[i].offered;
        if (Lastschema_Table[i].offered) ++offered;
        // A row that is not offered leaves the count as it was, so the last match wins: flags 1,
        // 0, 1 with selection 0 give index 1, which the setter turns back into 0.
        if (offered - 1 == Lastschema_Selection && selected) *selected = i;
    }
    if (count) *count = LASTSCHEMA_COUNT;
}

// Writes up to max characters plus the terminator, so dst needs max + 1 bytes; a null src gives an
// empty text.
static void copy_cut(char* dst, const char* src, int max)
{
    int n = 0;
    if (src)
        for (; n < max && src[n]; ++n) dst[n] = src[n];
    dst[n] = '\0';
}

int Get_Einwirk_State(EinwirkState* s)
{
    if (!s) return 0;
    const XEinw_State& m = XEinw_Model();
    std::memset(s, 0, sizeof(*s));
    s->view_type = m.display_code;
    s->editor_flags = m.view_flags;
    Get_Laststruktur_Wizard_State(s->wizard, &s->wizard_value, &s->wizard_count, 20);
    // The count comes back as the full table size whatever the capacity was, so it is limited to
    // the record's 20 slots here.
    if (s->wizard_count > 20) s->wizard_count = 20;
    for (int k = 0; k < 4; ++k) s->sheet[k] = m.comment_options[k];
    s->vibration_option = m.fatigue_option;
    s->duration_option = m.kled_option;
    copy_cut(s->sheet_name, m.sheet_name, 49);
    s->lf_limit = m.lf_limit;
    copy_cut(s->program, m.program_name, 49);
    return 1;
}

int Set_Einwirk_State(const EinwirkState* s)
{
    if (!s) return 0;
    Set_XEinw_View_Options(s->view_type, s->editor_flags);
    const int count = s->wizard_count < 20 ? s->wizard_count : 20;
    Set_Laststruktur_Wizard_State(s->wizard, s->wizard_value, count);
    Set_XEinw_Comment_Options(s->sheet[0], s->sheet[1], s->sheet[2], s->sheet[3]);
    Set_XEinw_Fatigue_Option(s->vibration_option);
    Set_XEinw_KLED_Option(s->duration_option);
    char name[50];
    // The copy reads at most 49 characters, so a record text without a terminator is still cut to
    // fit.
    copy_cut(name, s->sheet_name, 49);
    Set_XEinw_Sheet_Name(name);
    copy_cut(name, s->program, 49);
    Set_XEinw_Program_Limit(s->lf_limit, name);
    return 1;
}
