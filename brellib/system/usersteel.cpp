// usersteel.cpp - the slots of user-defined steel grades: initial values,
// their text lines in the input file, the output-list table and the
// registration in the steel-grade table.  The slot table is module state.
#include "brellib/system/usersteel.h"

#include <cstring>
#include <initializer_list>

#include "kalkextr/grades/stguete.h"
#include "kwxlib/input_bounds.h"
#include "kwxlib/kwxtext.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"

namespace {

// Keeps ten steel grades that the user defines, moves them between memory and the input file,
// prints them and registers the active ones as grades of a design code. All functions reach the
// table through slots(), which fills it with initial values on first use, so no start-up call is
// needed. Reading goes through a scratch table that replaces the slots only when all ten lines
// were good. The output functions, the registration and the name lookup skip or mask inactive
// slots, while the input-file lines hold all ten.
UserSteelGrade g_slots[USER_STEEL_GRADE_SLOTS];
bool g_ready = false;

// The name becomes twelve blanks followed by zero bytes, so it can be used directly as a C string
// of fixed width. The numbers are set even though the slot is inactive, so a slot that is switched
// on later starts with usable values.
void init_slot(UserSteelGrade &s) {
    s.active = 0;
    std::memset(s.name, 0, sizeof s.name);
    std::memset(s.name, ' ', USER_STEEL_GRADE_NAME_LEN);
    s.e_modulus = 210000.0;
    s.g_modulus = 81000.0;
    s.alpha_t = 1.2;
    s.fyk0 = 235.0;
    s.fyk1 = 215.0;
    s.t0 = 40.0;
}

// Every access goes through here, because before the first call g_slots holds only zeros instead
// of blank names and default values.
UserSteelGrade *slots() {
    if (!g_ready) {
        for (auto &s : g_slots) init_slot(s);
        g_ready = true;
    }
    return g_slots;
}

// The name of a slot without its trailing blanks, in a buffer of the caller.
void trimmed_name(const UserSteelGrade &s, char *out) {
    // The buffer must hold as many bytes as the name field of the slot, since the whole field is
    // copied before it is cut. "S235" followed by eight blanks comes out as "S235", and an
    // all-blank name as an empty string.
    std::memcpy(out, s.name, sizeof s.name);
    out[sizeof s.name - 1] = '\0';
    int n = static_cast<int>(std::strlen(out));
    while (n > 0 && out[n - 1] == ' ') out[--n] = '\0';
}

// A name as the slot keeps it: at most twelve characters, padded with blanks.
void store_name(UserSteelGrade &s, const char *text) {
    // Clearing the whole field first leaves a zero byte behind the twelve name characters, so the
    // copy below needs no terminator of its own. A shorter text keeps its blanks up to position
    // twelve.
    std::memset(s.name, 0, sizeof s.name);
    std::memset(s.name, ' ', USER_STEEL_GRADE_NAME_LEN);
    size_t n = std::strlen(text);
    if (n > USER_STEEL_GRADE_NAME_LEN) n = USER_STEEL_GRADE_NAME_LEN;
    std::memcpy(s.name, text, n);
}

// A name that starts with a zero byte counts as blank too, because the loop ends there without
// having met another character.
bool name_is_blank(const UserSteelGrade &s) {
    for (int i = 0; i < USER_STEEL_GRADE_NAME_LEN && s.name[i]; ++i)
        if (s.name[i] != ' ') return false;
    return true;
}

// A quoted name; false when the next non-blank byte does not open one.
bool read_name(FILE *file, char *buffer) {
    int c;
    do c = std::getc(file);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    // getc answers 0 to 255 or EOF, so the quote sign is compared as an unsigned char; where char
    // is signed, a code above 127 would otherwise never match. EOF ends the skipping loop and
    // fails here as well.
    if (c != static_cast<unsigned char>(KWX_QUOTE_OPEN)) return false;
    // The opening quote goes back into the stream because Read_Quoted_String is to start at it.
    std::ungetc(c, file);
    Read_Quoted_String(file, buffer);
    return true;
}

// Inactive slots are written as well, since the reader expects exactly USER_STEEL_GRADE_SLOTS
// entries. A failed write is remembered in rc, but the remaining lines are still attempted.
int write_lines(FILE *file) {
    int rc = 0;
    for (int i = 0; i < USER_STEEL_GRADE_SLOTS; ++i) {
        const UserSteelGrade &s = slots()[i];
        char name[sizeof s.name];
        std::memcpy(name, s.name, sizeof name);
        name[sizeof name - 1] = '\0';
        if (std::fprintf(file, "  %d \xAE%s\xAF %f %f %f %f %f %f\n", s.active, name, s.e_modulus,
                         s.g_modulus, s.alpha_t, s.fyk0, s.fyk1, s.t0) < 0)
            rc = -1;
    }
    if (std::fprintf(file, "\n") < 0) rc = -1;
    return rc;
}

}  // namespace

UserSteelGrade *Get_User_Steel_Grade(int slot) {
    if (slot < 0 || slot >= USER_STEEL_GRADE_SLOTS) return nullptr;
    return &slots()[slot];
}

// slots() may run init_slot itself on the first call; the second pass over the same values then
// changes nothing.
void Reset_User_Steel_Grades(void) {
    for (int i = 0; i < USER_STEEL_GRADE_SLOTS; ++i) init_slot(slots()[i]);
}

void Load_Steel_Grade_Table(int selector) {
    const StahlGuete *base = Get_Default_Stahlguete(selector);
    // The earlier user grades go before the base grade is checked, so a selector without a default
    // grade leaves none registered.
    Clear_User_Stahlguete();
    if (!base) return;
    for (int i = 0; i < USER_STEEL_GRADE_SLOTS; ++i) {
        const UserSteelGrade &s = slots()[i];
        if (!s.active) continue;
        char name[sizeof s.name];
        trimmed_name(s, name);
        // Starting from a copy of the default grade gives every property that a slot does not hold
        // the value of that grade.
        StahlGuete g = *base;
        // The slot's position goes into the code, not its rank among the active ones, so a grade
        // keeps its code when another slot is switched off. For selector 1 and the first slot this
        // is 65536 + 32768 + 1 = 98305.
        g.id = (selector << 16) | 0x8000 | (i + 1);
        g.name = name;
        g.E = s.e_modulus;
        g.G = s.g_modulus;
        // The slot holds 1.2 for 1.2e-5 per kelvin; the grade table gets the value in 1/K.
        g.alpha_T = s.alpha_t * 0.00001;
        g.fy_1 = s.fyk0;
        g.fy_2 = s.fyk1;
        g.t_limit = s.t0;
        Set_User_Stahlguete(&g);
    }
}

void Write_User_Steel_Grades(FILE *file) {
    if (file) write_lines(file);
}

// Failures answer 0 at the end of the file or without a quoted name, the short count otherwise,
// and -1 for a refused value. If the fourth of the six numbers cannot be read, the answer is 3.
int Read_User_Steel_Grades(FILE *file) {
    if (!file) return 0;
    // Read into a scratch table so that a damaged block leaves the slots
    // as they were.
    UserSteelGrade scratch[USER_STEEL_GRADE_SLOTS];
    int last = 0;
    for (auto &s : scratch) {
        init_slot(s);
        last = std::fscanf(file, "%d\n", &s.active);
        if (last != 1) return last == EOF ? 0 : last;
        char name[100];
        if (!read_name(file, name)) return 0;
        store_name(s, name);
        last = std::fscanf(file, "%lf%lf%lf%lf%lf%lf", &s.e_modulus, &s.g_modulus, &s.alpha_t,
                           &s.fyk0, &s.fyk1, &s.t0);
        if (last != 6) return last == EOF ? 0 : last;
        // Moduli, expansion, strengths and thickness within the bound of
        // the input file; the line named is the line of the six values.
        for (double v : {s.e_modulus, s.g_modulus, s.alpha_t, s.fyk0, s.fyk1, s.t0})
            if (Refuse_Input_Value(file, v, INPUT_MAX_MATERIAL, "Wert einer Stahlsorte", "")) return -1;
    }
    // Reached only after all ten entries passed, so the table changes as a whole or not at all.
    std::memcpy(slots(), scratch, sizeof scratch);
    return last;
}

int Write_User_Steel_Grades_Block(FILE *file) {
    if (!file) return 0;
    if (std::fprintf(file, "\nUDEF_STGUETEN 1\n") < 0) return 0;
    // Both checks are needed: write_lines sees a failed fprintf, ferror also an error that the
    // stream recorded earlier.
    return write_lines(file) == 0 && !std::ferror(file);
}

int Read_User_Steel_Grades_Block(FILE *file) {
    if (!file) return 0;
    int version = 0;
    if (!Find_Section_Keyword("UDEF_STGUETEN", file, &version)) return 0;
    return Read_User_Steel_Grades(file);
}

int Print_User_Steel_Grades(FILE *file) {
    // Checked before the first output, so an empty table leaves no heading behind.
    if (!file || First_Active_User_Grade() < 0) return 0;
    std::fputs("#SHOWTABLE\n", file);
    std::fputs(" 1 0 2\n", file);
    std::fputs(" Benutzerdefinierte Stahlg\x81ten\n", file);
    std::fputs(" \n", file);
    std::fputs(" F\x81r Blechdicken \xF3 t\xCE\\0\xCEr gilt: f\xCE\\yk\xCEr = f\xCE\\yk0\xCEr, "
               "f\x81r gr\x94\xE1" "ere Blechdicken gilt: f\xCE\\yk\xCEr = f\xCE\\yk1\xCEr\n",
               file);
    std::fputs(" 1 1 -1 -1 3\n", file);
    std::fputs(" 12.5 41.5 55.0\n", file);
    std::fputs(" Name           E-Modul  G-Modul     \xBA\xCE\\T\xCEr      f\xCE\\yk0\xCEr  "
               "t\xCE\\0\xCEr      f\xCE\\yk1\xCEr\n",
               file);
    std::fputs("   -              N/mm\xCE/2\xCEr    N/mm\xCE/2\xCEr   10\xCE/-5\xCEr/K   "
               "N/mm\xCE/2\xCEr  mm     N/mm\xCE/2\xCEr\n",
               file);
    // The limit t0 is printed between the two strengths, matching the column heads above, whereas
    // the input-file lines put it last. The name keeps its blanks here so that the number columns
    // line up.
    for (int i = 0; i < USER_STEEL_GRADE_SLOTS; ++i) {
        const UserSteelGrade &s = slots()[i];
        if (!s.active) continue;
        char name[sizeof s.name];
        std::memcpy(name, s.name, sizeof name);
        name[sizeof name - 1] = '\0';
        std::fprintf(file, " %s  %8.0f %8.0f%8.2f%8.0f  %3.0f %8.0f\n", name, s.e_modulus,
                     s.g_modulus, s.alpha_t, s.fyk0, s.t0, s.fyk1);
    }
    std::fputs("#END_OF_TEXT\n", file);
    return std::ferror(file) ? 0 : 1;
}

int Print_User_Steel_Grade_Records(FILE *file) {
    if (!file) return 0;
    int active = 0;
    // The active slots are counted first because their number stands in front of the records.
    for (int i = 0; i < USER_STEEL_GRADE_SLOTS; ++i) active += slots()[i].active ? 1 : 0;
    if (active == 0) return 0;
    std::fprintf(file, "\n#USERDEF_STGUETE\n %d\n", active);
    for (int i = 0; i < USER_STEEL_GRADE_SLOTS; ++i) {
        const UserSteelGrade &s = slots()[i];
        if (!s.active) continue;
        char name[sizeof s.name];
        std::memcpy(name, s.name, sizeof name);
        name[sizeof name - 1] = '\0';
        // The record carries the slot number i + 1, so gaps between active slots stay visible. The
        // order is fyk0, t0, fyk1, unlike in write_lines.
        std::fprintf(file, " 1 6 1 %d %f %f %f %f %f %f \xAE%s\xAF\n", i + 1, s.e_modulus,
                     s.g_modulus, s.alpha_t, s.fyk0, s.t0, s.fyk1, name);
    }
    return std::ferror(file) ? 0 : 1;
}

// An active slot answers a pointer into the table itself, with the padding blanks; the text
// changes when the slot is edited, reset or read again.
const char *Get_User_Grade_Name(int slot) {
    if (slot < 0 || slot >= USER_STEEL_GRADE_SLOTS || !slots()[slot].active) return "unbekannt";
    return slots()[slot].name;
}

int First_Active_User_Grade(void) {
    for (int i = 0; i < USER_STEEL_GRADE_SLOTS; ++i)
        if (slots()[i].active) return i;
    return -1;
}

int Get_User_Grade_Elastic(int slot, double *e, double *nu, double *alpha_t) {
    if (slot < 0 || slot >= USER_STEEL_GRADE_SLOTS) return 0;
    const UserSteelGrade &s = slots()[slot];
    if (e) *e = s.e_modulus;
    // For the initial values this is 210000 / (2 * 81000) - 1, about 0.296. A shear modulus of
    // zero answers 0 instead of dividing by it.
    if (nu) *nu = s.g_modulus != 0.0 ? s.e_modulus / (2.0 * s.g_modulus) - 1.0 : 0.0;
    if (alpha_t) *alpha_t = s.alpha_t * 1e-5;
    return 1;
}

void Fill_User_Grade_List(int list, int *selected) {
    Truncate_Stringlist_of_PS(list, 0);
    int first = First_Active_User_Grade();
    // With no active slot the list has just this one entry, and the caller's selection is left as
    // it was.
    if (first < 0) {
        Fill_Stringlist_of_PS(list, "<kein>", BLACK_CI);
        return;
    }
    // Inactive slots get an entry too, so that the position in the list equals the slot index.
    for (int i = 0; i < USER_STEEL_GRADE_SLOTS; ++i) {
        const UserSteelGrade &s = slots()[i];
        Fill_Stringlist_of_PS(list, s.active ? s.name : "<leer>", s.active ? BLACK_CI : RED_CI);
    }
    if (selected && (*selected < 0 || *selected >= USER_STEEL_GRADE_SLOTS ||
                     !slots()[*selected].active))
        *selected = first;
}

int Count_User_Grade_Faults(void) {
    int faults = 0;
    for (int i = 0; i < USER_STEEL_GRADE_SLOTS; ++i) {
        const UserSteelGrade &s = slots()[i];
        if (!s.active) continue;
        if (name_is_blank(s)) ++faults;
        // Each value counts on its own: an active slot with a blank name and a shear modulus of 0
        // adds two faults, and one slot can add up to seven.
        for (double v : {s.e_modulus, s.g_modulus, s.alpha_t, s.fyk0, s.fyk1, s.t0})
            if (v <= 0.0) ++faults;
    }
    return faults;
}
