// nchwmodel.cpp - creation, release and queries of the check editor's model
// and the module state that holds it (one check list, the current objects).
#include "nachweise/model/nchwmodel.h"

#include "nachweise/model/nchwdef.h"
#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/screen.h"
#include "kwxlib/kwxtext.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Checks live in one doubly linked list, and each check owns three further lists built the same
// way. Creators allocate a zeroed record, blank its name and link it in; release functions unlink
// it through its owner, clear the matching current-object pointer and free it. Creators leave the
// owner's counters unchanged while the release functions lower them, so raising a counter is up to
// the caller. The remaining functions walk these lists for counts and highest numbers, keep editor
// settings and cache icon colours.
NchwNachweis* Cur_NchwNachweis = nullptr;
NchwExtremierung* Cur_NchwExtremierung = nullptr;
NchwLastkollektiv* Cur_NchwLastkollektiv = nullptr;
NchwLkomRule* Cur_NchwLkomRule = nullptr;
int Nchw_Path_Nachweis = -1, Nchw_Path_Extremierung = -1, Nchw_Path_Lastkollektiv = -1,
    Nchw_Path_Rule = -1;

namespace {

NchwNachweis* g_head = nullptr;
NchwNachweis* g_tail = nullptr;
int g_user_comments = 1;
char g_help_key[50] = "XNCHW_GLOBAL";

template <class T>
T* alloc_zero()
{
    // Zeroed memory gives null links, null rows and zero counts, which the creators and release
    // functions rely on. No constructor runs, so the records must stay plain data.
    return static_cast<T*>(std::calloc(1, sizeof(T)));
}

}  // namespace

// The field needs width + 1 bytes. "ABC" with width 5 becomes "ABC" and two blanks; a null name
// gives blanks only. A new record's name is therefore a run of blanks, not an empty string.
void Nchw_Set_Name(char* field, const char* name, int width)
{
    int n = 0;
    if (name)
        while (n < width && name[n]) { field[n] = name[n]; ++n; }
    while (n < width) field[n++] = ' ';
    field[width] = '\0';
}

// Unlike Nchw_Set_Name this does not pad: the text ends at its own length, and the bytes behind
// the terminator keep their old content. Null text gives an empty string.
void Nchw_Copy_Cut(char* field, const char* text, int width)
{
    int n = 0;
    if (text)
        while (n < width && text[n]) { field[n] = text[n]; ++n; }
    field[n] = '\0';
}

void Nchw_Alloc_Error(const char* line)
{
    Init_Message();
    Set_Message_Title("Speicherallokierungsfehler");
    Fill_Message(line);
    Draw_Message();
}

NchwNachweis* First_NchwNachweis() { return g_head; }
NchwNachweis* Last_NchwNachweis() { return g_tail; }
// Returns a reference, so a caller can replace the list's end directly. Head, tail and the prev
// and next links must agree again before any other function here walks the list.
NchwNachweis*& Nchw_List_Head() { return g_head; }
NchwNachweis*& Nchw_List_Tail() { return g_tail; }

// ---- creation --------------------------------------------------------------

NchwNachweis* New_NchwNachweis()
{
    auto* n = alloc_zero<NchwNachweis>();
    if (!n) {
        Nchw_Alloc_Error("Nachweis kann nicht erzeugt werden!");
        return nullptr;
    }
    Nchw_Set_Name(n->name, "", NCHW_NAME_LEN);
    n->tree_state = 2;
    // Appends at the tail; in an empty list the record becomes head and tail at once.
    // Cur_NchwNachweis is not moved to the new check.
    n->prev = g_tail;
    if (g_tail) g_tail->next = n; else g_head = n;
    g_tail = n;
    return n;
}

// Sets the owner but does not link the record; the append and prepend functions below do that.
static NchwExtremierung* new_extr(NchwNachweis* check)
{
    auto* e = alloc_zero<NchwExtremierung>();
    if (!e) {
        Nchw_Alloc_Error("Extremierung kann nicht erzeugt werden!");
        return nullptr;
    }
    Nchw_Set_Name(e->name, "", NCHW_SUBNAME_LEN);
    e->factor_mode = 1;
    e->check = check;
    return e;
}

NchwExtremierung* Append_NchwExtremierung(NchwNachweis* check)
{
    if (!check) return nullptr;
    NchwExtremierung* e = new_extr(check);
    if (!e) return nullptr;
    e->prev = check->extr_tail;
    if (check->extr_tail) check->extr_tail->next = e; else check->extr_head = e;
    check->extr_tail = e;
    return e;
}

NchwExtremierung* Prepend_NchwExtremierung(NchwNachweis* check)
{
    if (!check) return nullptr;
    NchwExtremierung* e = new_extr(check);
    if (!e) return nullptr;
    // Mirror image of appending: the old head gets the new record as its predecessor, and in an
    // empty list the tail must be set as well.
    e->next = check->extr_head;
    if (check->extr_head) check->extr_head->prev = e; else check->extr_tail = e;
    check->extr_head = e;
    return e;
}

NchwLastkollektiv* New_NchwLastkollektiv(NchwNachweis* holder)
{
    if (!holder) return nullptr;
    auto* l = alloc_zero<NchwLastkollektiv>();
    if (!l) {
        Nchw_Alloc_Error("Lastkollektiv kann nicht erzeugt werden!");
        return nullptr;
    }
    Nchw_Set_Name(l->name, "", NCHW_SUBNAME_LEN);
    // Links the record into the holder's list but leaves its check pointer null.
    // Free_NchwLastkollektiv unlinks only through that pointer, so it has to be set before a
    // single collective is released.
    l->prev = holder->lkom_tail;
    if (holder->lkom_tail) holder->lkom_tail->next = l; else holder->lkom_head = l;
    holder->lkom_tail = l;
    return l;
}

NchwLkomRule* New_NchwLkomRule(NchwNachweis* check)
{
    if (!check) return nullptr;
    auto* r = alloc_zero<NchwLkomRule>();
    if (!r) {
        Nchw_Alloc_Error("Lastkollektiv-Generierungsvorschrift kann nicht erzeugt werden!");
        return nullptr;
    }
    Nchw_Set_Name(r->name, "", NCHW_SUBNAME_LEN);
    r->option[0] = 1;
    r->option[1] = 1;
    // As with load collectives, the rule is linked here while its check pointer stays null for the
    // caller to set.
    r->prev = check->rule_tail;
    if (check->rule_tail) check->rule_tail->next = r; else check->rule_head = r;
    check->rule_tail = r;
    return r;
}

// ---- release ---------------------------------------------------------------

void Free_Extr(NchwExtremierung* e)
{
    if (!e) return;
    std::free(e->rows);
    NchwNachweis* c = e->check;
    // Without an owner the record is still freed, but its neighbours are not relinked, so it must
    // not be part of a list at that point.
    if (!c) {
        std::fputs("Free_Extr: keine Nachweiszuordnung\n", stdout);
    } else {
        // Freeing the head A of the list A, B moves the head to B and sets B's prev to null. The
        // comparison with the head leaves the list ends alone when a record without neighbours is
        // not in the list.
        if (e->prev) e->prev->next = e->next; else if (c->extr_head == e) c->extr_head = e->next;
        if (e->next) e->next->prev = e->prev; else if (c->extr_tail == e) c->extr_tail = e->prev;
        c->n_extr--;
    }
    if (Cur_NchwExtremierung == e) Cur_NchwExtremierung = nullptr;
    std::free(e);
}

void Free_NchwLastkollektiv(NchwLastkollektiv* l)
{
    if (!l) return;
    std::free(l->rows);
    if (NchwNachweis* c = l->check) {
        if (l->prev) l->prev->next = l->next; else if (c->lkom_head == l) c->lkom_head = l->next;
        if (l->next) l->next->prev = l->prev; else if (c->lkom_tail == l) c->lkom_tail = l->prev;
        c->n_lkom--;
    }
    if (Cur_NchwLastkollektiv == l) Cur_NchwLastkollektiv = nullptr;
    std::free(l);
}

// Also zeroes the three row counts, so counts and tables stay consistent and the rule can be
// filled again or released later.
void Free_NchwLkomRule_Factors(NchwLkomRule* r)
{
    if (!r) return;
    for (int k = 0; k < 3; ++k) {
        std::free(r->factors[k]);
        r->factors[k] = nullptr;
        r->work[k] = 0;
    }
}

void Free_NchwLkomRule(NchwLkomRule* r)
{
    if (!r) return;
    std::free(r->rows);
    Free_NchwLkomRule_Factors(r);
    if (NchwNachweis* c = r->check) {
        if (r->prev) r->prev->next = r->next; else if (c->rule_head == r) c->rule_head = r->next;
        if (r->next) r->next->prev = r->prev; else if (c->rule_tail == r) c->rule_tail = r->prev;
        c->n_rules--;
    }
    if (Cur_NchwLkomRule == r) Cur_NchwLkomRule = nullptr;
    std::free(r);
}

void Free_NchwNachweis(NchwNachweis* n)
{
    if (!n) return;
    // The three lists go first because each release writes to the owner, which must still exist.
    while (n->extr_head) {
        n->extr_head->check = n;  // every rule of the list is unlinked through its owner
        Free_Extr(n->extr_head);
    }
    while (n->lkom_head) {
        // The creator leaves this pointer null. Without setting it the release would not advance
        // the head, and the loop would go on with freed memory.
        n->lkom_head->check = n;
        Free_NchwLastkollektiv(n->lkom_head);
    }
    while (n->rule_head) {
        n->rule_head->check = n;
        Free_NchwLkomRule(n->rule_head);
    }
    for (int i = 0; i < NCHW_MAX_SUBENTRIES; ++i) std::free(n->objects[i]);
    Free_Text(n->comment);
    // Unlink from the global list when it is a member of it.
    bool member = false;
    // A check outside the list has null links. Without this test the else branches below would set
    // head and tail to null and lose the whole list.
    for (NchwNachweis* p = g_head; p; p = p->next)
        if (p == n) { member = true; break; }
    if (member) {
        if (n->prev) n->prev->next = n->next; else g_head = n->next;
        if (n->next) n->next->prev = n->prev; else g_tail = n->prev;
    }
    if (Cur_NchwNachweis == n) Cur_NchwNachweis = nullptr;
    std::free(n);
}

void Free_NchwNachweise()
{
    while (g_head) Free_NchwNachweis(g_head);
    g_head = g_tail = nullptr;
    // Release clears a current pointer only if it matches the freed record; resetting all four
    // also drops pointers to records that were not in the list.
    Cur_NchwNachweis = nullptr;
    Cur_NchwExtremierung = nullptr;
    Cur_NchwLastkollektiv = nullptr;
    Cur_NchwLkomRule = nullptr;
}

// ---- queries ---------------------------------------------------------------

int Count_NchwNachweise()
{
    int n = 0;
    for (NchwNachweis* p = g_head; p; p = p->next) ++n;
    return n;
}

int Count_Active_NchwNachweise()
{
    int n = 0;
    for (NchwNachweis* p = g_head; p; p = p->next)
        if (p->flags & 1) ++n;
    return n;
}

// Mode 3 counts on both sides, so the sum can exceed the number of checks: modes 1, 2 and 3 give 2
// and 2. A check without a type counts on neither side. Either result pointer may be null.
void Count_NchwNachweise_by_Mode(int* linear, int* nonlinear)
{
    int l = 0, nl = 0;
    for (NchwNachweis* p = g_head; p; p = p->next) {
        const int m = p->typ ? p->typ->calc_mode : 0;
        if (m == 1 || m == 3) ++l;
        if (m == 2 || m == 3) ++nl;
    }
    if (linear) *linear = l;
    if (nonlinear) *nonlinear = nl;
}

// An unknown check also gives 0, the same as the first one, so the result does not prove
// membership.
int Index_of_NchwNachweis(const NchwNachweis* check)
{
    int i = 0;
    for (NchwNachweis* p = g_head; p; p = p->next, ++i)
        if (p == check) return i;
    return 0;
}

// Null, an empty list or only numbers below 1 give 0. The two functions below behave alike for
// their lists.
int Max_NchwLkomRule_Number(const NchwNachweis* check)
{
    int m = 0;
    if (check)
        for (NchwLkomRule* r = check->rule_head; r; r = r->next)
            if (r->number > m) m = r->number;
    return m;
}

int Max_NchwExtremierung_Number(const NchwNachweis* check)
{
    int m = 0;
    if (check)
        for (NchwExtremierung* e = check->extr_head; e; e = e->next)
            if (e->number > m) m = e->number;
    return m;
}

int Max_NchwLastkollektiv_Number(const NchwNachweis* check)
{
    int m = 0;
    if (check)
        for (NchwLastkollektiv* l = check->lkom_head; l; l = l->next)
            if (l->number > m) m = l->number;
    return m;
}

// ---- settings --------------------------------------------------------------

void Set_Nachweis_User_Comments(int flag) { g_user_comments = flag; }
int Get_Nachweis_User_Comments() { return g_user_comments; }

void Set_Nachweis_Editor_Help_Key(const char* key)
{
    if (!key) return;
    // 49 characters plus the terminator fill the 50-byte buffer; longer keys are cut. A null key
    // keeps the previous one.
    Nchw_Copy_Cut(g_help_key, key, 49);
}

const char* Get_Nachweis_Editor_Help_Key() { return g_help_key; }

// ---- icon palettes ---------------------------------------------------------

namespace {

struct Palette {
    bool filled;
    // Number of colours in use; it has to match the rows listed in rgb, because only the first n
    // are converted.
    int n;
    int rgb[8][3];  // -1 in the first value: transparent
    int index[8];
};

// Looks the colours up on the first call and returns the cached indices afterwards, so a later
// change of the screen palette has no effect on them. Transparent entries skip the lookup and stay
// -1.
const int* fill(Palette& p)
{
    if (!p.filled) {
        for (int i = 0; i < p.n; ++i)
            p.index[i] = p.rgb[i][0] < 0 ? -1 : Nearest_Color_Index(p.rgb[i][0], p.rgb[i][1], p.rgb[i][2]);
        p.filled = true;
    }
    return p.index;
}

#define BLACK {0, 0, 0}
#define WHITE {255, 255, 255}
#define GREY {128, 128, 128}
#define SILVER {192, 192, 192}
#define CLEAR {-1, -1, -1}
// The order of the colours fixes the positions in the returned array: here entry 3 is the
// transparent one, in the blue and red sets it is entry 4.
Palette g_green = {false, 5, {BLACK, GREY, {128, 224, 128}, CLEAR, WHITE}, {}};
Palette g_blue = {false, 6, {BLACK, SILVER, GREY, {0, 0, 192}, CLEAR, WHITE}, {}};
Palette g_red = {false, 6, {BLACK, SILVER, GREY, {255, 0, 0}, CLEAR, WHITE}, {}};
Palette g_yellow = {false, 7, {BLACK, {128, 128, 0}, GREY, {255, 0, 0}, CLEAR, {255, 255, 0}, WHITE}, {}};
Palette g_black_yellow = {false, 2, {BLACK, {255, 255, 0}}, {}};
Palette g_silver = {false, 1, {SILVER}, {}};
Palette g_black_blue = {false, 3, {BLACK, {0, 0, 255}, WHITE}, {}};
Palette g_red_white = {false, 2, {{255, 0, 0}, WHITE}, {}};
#undef BLACK
#undef WHITE
#undef GREY
#undef SILVER
#undef CLEAR

}  // namespace

// This and the following functions return static arrays, which the caller must not free.
const int* Init_NchwIcon_Colors_Green() { return fill(g_green); }
const int* Init_NchwIcon_Colors_Blue() { return fill(g_blue); }
const int* Init_NchwIcon_Colors_Red() { return fill(g_red); }
const int* Init_NchwIcon_Colors_Yellow() { return fill(g_yellow); }
const int* Init_NchwIcon_Colors_BlackYellow() { return fill(g_black_yellow); }
const int* Init_NchwIcon_Colors_Silver() { return fill(g_silver); }
const int* Init_NchwIcon_Colors_BlackBlue() { return fill(g_black_blue); }
const int* Init_NchwIcon_Colors_RedWhite() { return fill(g_red_white); }
