// The readers of the action and check blocks of the check input file.
// Every error is shown with PrintMessage and ends the reading with 0;
// nothing read so far survives except a group the caller asked to extend.
#include "kalkextr/run/nwinread.h"

#include "kalkextr/extr/appcalc.h"
#include "kalkextr/extr/appextr.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/model/loadcase_index.h"
#include "kalkextr/store/nwin.h"
#include "kwxlib/kwxtext.h"
#include "kwxlib/kwxui.h"
#include "kwxlib/scan.h"
#include "kwxlib/workfile.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

bool ints(FILE* f, int* v, int n) { return Scan_Ints(f, v, n) == 1; }

// A term line's object number and n factors.
bool term(FILE* f, int* id, double* r, int n)
{
    if (!Scan_Int(f, id)) return false;
    for (int k = 0; k < n; ++k)
        if (!Scan_Double(f, &r[k])) return false;
    return true;
}

// A name between apostrophes, trailing blanks trimmed.
bool name(FILE* f, char* out)
{
    // 101 is the size given for out, so each caller's buffer must hold at least that much; the
    // buffers in use have 104. A result of 0 or less makes the whole record unreadable.
    if (Read_Delimited_String(f, out, 101, '\'', '\'') <= 0) return false;
    Trim_String(out, 2);
    return true;
}

// The rest of a record line as up to n integers (missing ones 0); the line
// end is taken with it.
void rest(FILE* f, int* v, int n)
{
    // The zeros are set first because the result of the line read is dropped: a record without
    // trailing values is no error, and option bits then read as not set. Since the line end is
    // taken here, a caller must not call Skip_Line after it, or it would lose the next record.
    for (int k = 0; k < n; ++k) v[k] = 0;
    Read_Int_Line(f, v, n);
}

}  // namespace

// The group that *out names on entry is freed at once, and *out stays null until everything is
// read, so a failed read never hands out a half-filled set. The blocks are read in the order
// actions, load case groups, load cases, because each refers to the ones before it. A block whose
// keyword is not found is passed over; with none of them the result is an empty set and 1.
int Read_Einwirkungen(FILE* file, Einwirkungsgruppe** out)
{
    if (!out) return 0;
    Free_Einwirkungsgruppe(*out);
    *out = nullptr;
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    if (!set) {
        KWX_Print_Message("Fehler beim Erzeugen der Einwirkungsgruppe");
        return 0;
    }
    // Frees the set built so far together with all that was added to it. An object not yet added
    // must be freed by its creator before this is called.
    auto fail = [&]() {
        Free_Einwirkungsgruppe(set);
        return 0;
    };
    if (!file) return fail();
    char nm[104];
    if (Seek_Keyword_Line(file, "EINWIRK", 1)) {
        int n;
        if (!ints(file, &n, 1)) {
            KWX_Print_Message("Lesefehler: Anzahl Einwirkungen.");
            return fail();
        }
        Skip_Line(file);
        for (int i = 1; i <= n; ++i) {
            // All four integers must be read to reach the name, but only the first two are used:
            // the number and the switch between the two sorts of action.
            int v[4];
            if (!ints(file, v, 4) || !name(file, nm)) {
                KWX_Print_Message("Lesefehler: %d. Einwirkung.", i);
                return fail();
            }
            Einwirkung* e = Create_Einwirkung(v[1] ? 1 : 0, v[1] ? 2 : 1, 1, v[0], i, nm, 0, nullptr);
            if (!e || !Add_Einwirkung(set, e)) {
                if (e) Free_Einwirkung(e);
                KWX_Print_Message("Interner Fehler: %d. Einwirkung.", i);
                return fail();
            }
            // The rest of the line holds four more values only when it starts with 1; otherwise
            // the fields keep what Create_Einwirkung gave them. No Skip_Line follows, as the line
            // end is already taken.
            int p[5];
            rest(file, p, 5);
            if (p[0] == 1) {
                e->category = p[1];
                e->subtype = p[2];
                e->duration = p[3];
                e->flags = p[4];
            }
        }
    }
    // Holds the groups by their place in the block, so the i-th line is groups[i - 1]. Parent
    // references and the load cases name a group by this place, not by its number. Whether the
    // list is empty also decides how a load case line is read further down.
    std::vector<Lastfallgruppe*> groups;
    std::vector<int> parents;
    if (Seek_Keyword_Line(file, "LOADBOXES", 1)) {
        int n;
        if (!ints(file, &n, 1)) {
            KWX_Print_Message("Lesefehler: Anzahl Lastfallgruppen.");
            return fail();
        }
        Skip_Line(file);
        // A negative count would become a huge size_t in the reserve below.
        if (n < 0) n = 0;
        groups.reserve(size_t(n < 256 ? n : 256));   // a stored count is not trusted before its lines are read
        for (int i = 1; i <= n; ++i) {
            int v[4];
            if (!ints(file, v, 4) || !name(file, nm)) {
                KWX_Print_Message("Lesefehler: %d. Lastfallgruppe.", i);
                return fail();
            }
            Skip_Line(file);
            Einwirkung* e = Find_Einwirkung(set, v[2]);
            if (!e) {
                KWX_Print_Message("Fehler: %d. Lastfallgruppe: Einwirkung %d existiert nicht.", i, v[2]);
                return fail();
            }
            // 1 gives kind 30 and 2 gives kind 1000; every other value falls back to kind 1.
            const int kind = v[0] == 1 ? 30 : v[0] == 2 ? 1000 : 1;
            Lastfallgruppe* g = Create_Lastfallgruppe(kind, v[1], i, i, nm, 0, nullptr, e, nullptr);
            if (!g || !Add_Lastfallgruppe(e, g)) {
                KWX_Print_Message("Interner Fehler: %d. Lastfallgruppe.", i);
                return fail();
            }
            groups.push_back(g);
            parents.push_back(v[3]);
        }
        // Parents are linked in a second pass because a line may name a group that comes after it.
        // With parents 0 and 1 the first group gets none and the second gets groups[0]. A place
        // outside the list, or a parent under another action, is passed over without a message.
        for (size_t k = 0; k < groups.size(); ++k) {
            const int p = parents[k];
            if (p > 0 && p <= int(groups.size()) && groups[size_t(p - 1)]->einwirkung == groups[k]->einwirkung)
                groups[k]->parent = groups[size_t(p - 1)];
        }
    }
    // Counts the load cases really added, through both blocks. If LOADCASES has three lines and
    // the second is left out, the first and third get 1 and 2, and the first one kept from
    // ADDLOADS gets 3. The messages use i instead, the line's place in its own block.
    int running = 0;
    for (const char* key : {"LOADCASES", "ADDLOADS"}) {
        if (!Seek_Keyword_Line(file, key, 1)) continue;
        const bool add = key[0] == 'A';
        int n;
        if (!ints(file, &n, 1)) {
            // The hex escape in the text below ends at the l, which is no hex digit; a digit or a
            // letter from a to f in that place would be taken into it.
            if (add) KWX_Print_Message("Lesefehler: %d. Lastfall: %s.", 0, key);
            else KWX_Print_Message("Lesefehler: Anzahl Lastf\x84lle.");
            return fail();
        }
        Skip_Line(file);
        for (int i = 1; i <= n; ++i) {
            int v[4];
            if (!ints(file, v, 4) || !name(file, nm)) {
                KWX_Print_Message("Lesefehler: %d. Lastfall.", i);
                return fail();
            }
            // A load case line has the group column only when groups were read. Without them box
            // stays 0, meaning no group, and whatever else is on the line is skipped.
            int box = 0;
            if (!groups.empty() && !Scan_Int(file, &box)) {
                KWX_Print_Message("Lesefehler: %d. Lastfall: Lastfallgruppe.", i);
                return fail();
            }
            Skip_Line(file);
            // A load case without an action is left out and is no error. The line has to be
            // finished before this test so that the next one starts in the right place.
            if (v[2] < 1) continue;
            Einwirkung* e = Find_Einwirkung(set, v[2]);
            if (!e) {
                KWX_Print_Message("Fehler: %d. Lastfall: Einwirkung %d existiert nicht.", i, v[2]);
                return fail();
            }
            Lastfallgruppe* g = nullptr;
            // box is a place counted from 1: with two groups, 3 finds none. Unlike a bad parent
            // above, a missing group or one under another action ends the reading.
            if (box > 0) {
                g = box <= int(groups.size()) ? groups[size_t(box - 1)] : nullptr;
                if (!g || g->einwirkung != e) {
                    KWX_Print_Message("Fehler: %d. Lastfall: %d. Lastfallgruppe in Einwirkung %d existiert nicht.",
                                      i, box, v[2]);
                    return fail();
                }
            }
            // Type 0 gives kind 1, the others are moved up by 29: 1 gives 30, 2 gives 31.
            Lastfall* lf = Create_Lastfall(v[1] ? v[1] + 29 : 1, v[0], ++running, nm, 0, nullptr, e, g);
            if (!lf || !Add_Lastfall(e, lf)) {
                KWX_Print_Message("Interner Fehler: %d. Lastfall.", i);
                return fail();
            }
        }
    }
    *out = set;
    return 1;
}

namespace {

// Kind of an extremisation or collective from the flag bits of its record:
// `plain`/`alt` the kinds without and with the 0x100 bit after the first
// modifier, then +2 when nothing else remains (terms name load cases), +1
// otherwise (terms name actions).
int extremisation_kind(int f)
{
    // The modifiers simply add up: 0x10 gives 0x10000, 0x100 gives 0x100000 and 0x200 gives
    // 0x200000. So 0x310 becomes 0x310002, terms naming load cases, and 0x201 becomes 0x200001,
    // terms naming actions. The readers test the low 16 bits for 1 to tell the two apart.
    int kind = 0, alt = 0x100000;
    if (f & 0x10) {
        kind = 0x10000;
        alt = 0x110000;
    }
    if (f & 0x100) kind = alt;
    if (f & 0x200) kind += 0x200000;
    f &= ~(0x10 | 0x100 | 0x200);
    return kind + (f == 0 ? 2 : 1);
}

int collective_kind(int f)
{
    // Here 0x10 is no modifier: it stays in f and makes the terms name actions. 0x300 becomes
    // 0x300002, while 0x10 alone becomes 1.
    int kind = 0, alt = 0x200000;
    if (f & 0x100) {
        kind = 0x100000;
        alt = 0x300000;
    }
    if (f & 0x200) kind = alt;
    f &= ~(0x100 | 0x200);
    return kind + (f == 0 ? 2 : 1);
}

// Reads the parts of one check after another and keeps what must last over all checks of a call. A
// method that fails returns false and leaves in the check what it has already added; the caller
// then frees the check as a whole. The order of the first members matters, since Read_Nachweise
// fills them by position.
struct CheckReader {
    FILE* f;
    Einwirkungsgruppe* set;
    int nr;  // number of the check being read
    // Goes on from check to check and counts sub-extremisations too, so each one that is kept has
    // its own running number.
    int ex_running = 0;
    // Shared by all name reads: a name must be passed on before the next record is read.
    char nm[104];
    std::optional<Lastfall_Number_Index> cases;  // the set does not change while checks are read

    void* term_object(int kind, int number)
    {
        // The same test on the low word picks the TERM_ tag in ex_terms and collective. The two
        // must agree, because the void pointer does not tell what it points to. The load case
        // index is built only when the first load case is looked up.
        if ((kind & 0xFFFF) == 1) return Find_Einwirkung(set, number);
        if (!cases) cases.emplace(set);
        return cases->find(number);
    }

    // The terms of an extremisation; `sub` > 0 names a sub-extremisation.
    bool ex_terms(Extremierung* ex, int n, int exnr, int sub)
    {
        for (int t = 1; t <= n; ++t) {
            int id;
            double r[4];
            if (!term(f, &id, r, 4)) {
                if (sub) KWX_Print_Message("Lesefehler: Nachweis %d: Extremierung %d, Unterextremierung %d.", nr, exnr, sub);
                else KWX_Print_Message("Lesefehler: Nachweis %d: Extremierung %d.", nr, exnr);
                return false;
            }
            Skip_Line(f);
            const bool actions = (ex->header.type & 0xFFFF) == 1;
            void* obj = term_object(ex->header.type, id);
            if (!obj) {
                const char* what = actions ? "Einwirkung" : "Lastfall";
                if (sub)
                    KWX_Print_Message("Fehler: Nachweis %d: Extremierung %d, Unterextremierung %d: %s %d existiert nicht.",
                                      nr, exnr, sub, what, id);
                else
                    KWX_Print_Message("Fehler: Nachweis %d: Extremierung %d: %s %d existiert nicht.", nr, exnr, what, id);
                return false;
            }
            // The factors are passed in the reverse of their file order: a line "7 a b c d"
            // arrives as d, c, b, a.
            if (!Add_ExtremierungTerm(ex, actions ? TERM_EINWIRKUNG : TERM_LASTFALL, obj, r[3], r[2], r[1], r[0])) {
                if (sub)
                    KWX_Print_Message("Interner Fehler: Nachweis %d: Extremierung %d, Unterextremierung %d: %d. Zeile",
                                      nr, exnr, sub, t);
                else
                    KWX_Print_Message("Interner Fehler: Nachweis %d: Extremierung %d: %d. Zeile", nr, exnr, t);
                return false;
            }
        }
        return true;
    }

    // One extremisation record line; null on failure (message shown).
    Extremierung* ex_record(int* n_terms, int* option, int index, int exnr, int sub)
    {
        // The integers are the number, the flag bits for the kind and the count of terms. The
        // count goes back to the caller because other blocks can stand between this line and the
        // terms. For a top-level record exnr and sub are 0, and the messages name it by index.
        int v[3];
        if (!ints(f, v, 3) || !name(f, nm)) {
            if (sub) KWX_Print_Message("Lesefehler: Nachweis %d: Extremierung %d, %d. Unterextremierung.", nr, exnr, sub);
            else KWX_Print_Message("Lesefehler: Nachweis %d: %d. Extremierung.", nr, index);
            return nullptr;
        }
        // Bit 1 announces a parameter list, bit 2 a block of sub-extremisations; a line without
        // the value has neither.
        rest(f, option, 1);
        *n_terms = v[2];
        Extremierung* ex = Create_Extremierung(extremisation_kind(v[1]), v[0], ++ex_running, nm);
        if (!ex) {
            if (sub)
                KWX_Print_Message("Interner Fehler: Nachweis %d: Extremierung %d, Unterextremierung %d.", nr, exnr, sub);
            else
                KWX_Print_Message("Interner Fehler: Nachweis %d: %d. Extremierung.", nr, index);
        }
        return ex;
    }

    bool params(KWXParamList* list)
    {
        return Read_KWXParamList(f, 10, 10, 0, list, 0) >= 0;
    }

    // Order in the file: the record line, its parameter list, the sub-extremisations each with
    // their own list and terms, and last the terms of the extremisation itself. Reading in any
    // other order would take one block's lines for another's.
    bool extremisation(Nachweis* check, int index)
    {
        int n_terms, option;
        Extremierung* ex = ex_record(&n_terms, &option, index, 0, 0);
        if (!ex) return false;
        const int exnr = ex->header.number;
        // Until it is added the extremisation belongs to this method and must be freed here. From
        // then on the check owns it, so the later failures only return false.
        if (!Add_Extremierung(check, ex)) {
            Free_Extremierung(ex);
            KWX_Print_Message("Interner Fehler: Nachweis %d: %d. Extremierung.", nr, index);
            return false;
        }
        ex->nachweis = check;
        if ((option & 1) && !params(&ex->params)) return false;
        if (option & 2) {
            int n_sub;
            if (!ints(f, &n_sub, 1)) {
                KWX_Print_Message("Lesefehler: Nachweis %d: Extremierung %d.", nr, exnr);
                return false;
            }
            Skip_Line(f);
            // Only bit 1 of a sub-extremisation's option is looked at, so the nesting ends at one
            // level.
            for (int s = 1; s <= n_sub; ++s) {
                int sub_terms, sub_option;
                Extremierung* sx = ex_record(&sub_terms, &sub_option, s, exnr, s);
                if (!sx) return false;
                if (!Add_Unterextremierung(ex, sx)) {
                    Free_Extremierung(sx);
                    KWX_Print_Message("Interner Fehler: Nachweis %d: Extremierung %d, Unterextremierung %d.", nr, exnr, s);
                    return false;
                }
                sx->nachweis = check;
                if ((sub_option & 1) && !params(&sx->params)) return false;
                if (!ex_terms(sx, sub_terms, exnr, s)) return false;
            }
        }
        return ex_terms(ex, n_terms, exnr, 0);
    }

    bool collective(Nachweis* check, int index, int* counter)
    {
        int v[3];
        if (!ints(f, v, 3) || !name(f, nm)) {
            KWX_Print_Message("Lesefehler: Nachweis %d: %d. Lastkollektiv.", nr, index);
            return false;
        }
        int option;
        rest(f, &option, 1);
        // The number stored in the file, v[0], is not used: the counter gives both the number and
        // the running number, so collectives of several checks are numbered on without a gap.
        const int number = ++*counter;
        Lastkollektiv* lk = Create_Lastkollektiv(collective_kind(v[1]), number, number, nm);
        if (!lk || !Add_Lastkollektiv(check, lk)) {
            if (lk) Free_Lastkollektiv(lk);
            KWX_Print_Message("Interner Fehler: Nachweis %d: Lastkollektiv %d.", nr, number);
            return false;
        }
        lk->nachweis = check;
        if ((option & 1) && !params(&lk->params)) return false;
        const bool actions = (lk->header.type & 0xFFFF) == 1;
        for (int t = 1; t <= v[2]; ++t) {
            int id;
            double r[2];
            if (!term(f, &id, r, 2)) {
                KWX_Print_Message("Lesefehler: Nachweis %d: Lastkollektiv %d.", nr, number);
                return false;
            }
            Skip_Line(f);
            // In a collective of load cases a term with a negative number is dropped without a
            // message; in one of actions it is looked up like any other.
            if (!actions && id < 0) continue;
            void* obj = term_object(lk->header.type, id);
            if (!obj) {
                KWX_Print_Message("Fehler: Nachweis %d: Lastkollektiv %d: %s %d existiert nicht.", nr, number,
                                  actions ? "Einwirkung" : "Lastfall", id);
                return false;
            }
            if (!Add_LastkollektivTerm(lk, actions ? TERM_EINWIRKUNG : TERM_LASTFALL, obj, r[1], r[0])) {
                KWX_Print_Message("Interner Fehler: Nachweis %d: Lastkollektiv %d: %d. Zeile", nr, number, t);
                return false;
            }
        }
        return true;
    }

    bool group(Nachweis* check, int index, int* counter)
    {
        int v[3];
        if (!ints(f, v, 3) || !name(f, nm)) {
            KWX_Print_Message("Lesefehler: Nachweis %d: %d. Lastkollektivgruppe.", nr, index);
            return false;
        }
        Skip_Line(f);
        Lastkollektivgruppe* g = Create_Lastkollektivgruppe(0, v[0], *counter + 1, nm, v[2], nullptr);
        // Adding comes last in the condition, so in every failing case the group is not yet in the
        // check and is freed here. A group type without a read operation cannot be filled and is
        // refused.
        if (!g || !g->ops || !g->ops->read || !Add_Lastkollektivgruppe(check, g)) {
            if (g) Free_Lastkollektivgruppe(g);
            KWX_Print_Message("Interner Fehler: Nachweis %d: Lastkollektivgruppe %d.", nr, v[0]);
            return false;
        }
        g->nachweis = check;
        if (g->extremierung) g->extremierung->nachweis = check;
        // Data already made with the group would be lost when the pointer is overwritten, so it is
        // freed first. If the read gives null, the group stays in the check without data and is
        // freed along with it.
        if (g->data && g->ops->free) g->ops->free(g->data, g->ops);
        g->data = g->ops->read(f, g, set);
        if (!g->data) return false;
        // The group takes the counter's next number and as many numbers as it has collectives.
        // With the counter at 4 and three collectives, the group was made with 5, the counter
        // moves to 7 and the next collective gets 8. A negative count moves nothing.
        const int n = Count_Lastkollektivgruppe_Lastkollektive(g);
        *counter += n > 0 ? n : 0;
        return true;
    }
};

// Frees a check that is not in a group, with its data record.
void free_check(Nachweis* check)
{
    // The data goes first because the choice of how to free it needs the check's descriptor. The
    // pointer is cleared so that Free_Nachweis does not meet a freed record.
    if (check->data) {
        if (check->descriptor && check->descriptor->free) check->descriptor->free(check->data, check->descriptor);
        else Free_Nachweisdaten(static_cast<Nachweisdaten*>(check->data));
        check->data = nullptr;
    }
    Free_Nachweis(check);
}

}  // namespace

// Reads checks until one with number 0; a file that ends without it is a read error. In flags, 1
// selects all objects of each check and 2 adds to the group in *io_group instead of replacing it.
// A null file or a missing keyword is no error: the result is 1 and no check is added. The unnamed
// int has no effect.
int Read_Nachweise(FILE* file, Einwirkungsgruppe* set, Nachweisgruppe** io_group, NachweisTyp_Lookup lookup,
                   const char* keyword, const int* kinds, int n_kinds, int, int flags,
                   Nachweis_Typ_Check_Filter filter, void* user)
{
    if (!set) {
        KWX_Print_Message("Unzul\x84ssige Einwirkungsgruppe");
        return 0;
    }
    if (!io_group) return 0;
    const bool keep = (flags & 2) && *io_group;
    if (!keep) {
        // The data records are reached through the group, so they must be freed before it.
        Free_Check_Data_Records(*io_group);
        Free_Nachweisgruppe(*io_group);
        *io_group = Create_Nachweisgruppe_Empty();
        if (!*io_group) {
            KWX_Print_Message("Fehler beim Erzeugen der Nachweisgruppe");
            return 0;
        }
    }
    Nachweisgruppe* group = *io_group;
    // A group being extended stays with the caller, including the checks this call added before
    // the error; a new one is freed and *io_group set to null.
    auto fail = [&]() {
        if (!keep) {
            Free_Check_Data_Records(group);
            Free_Nachweisgruppe(group);
            *io_group = nullptr;
        }
        return 0;
    };
    if (!file || !Seek_Keyword_Line(file, keyword ? keyword : "#NACHWEISE", 1)) return 1;
    CheckReader r{file, set, 0, 0, {}, {}};
    // Added checks go on from those already there: after four the next gets 5. It moves only once
    // a check is in the group, so a filtered one leaves no gap.
    int running = Count_Nachweise(group);
    // Collectives are numbered in two separate series, one for check types whose results come with
    // a lastkollektiv function and one for the rest.
    int lk_getter = 0, lk_other = 0;
    for (;;) {
        int nr;
        if (!ints(file, &nr, 1)) {
            KWX_Print_Message("Lesefehler: Nachweis %d.", 0);
            return fail();
        }
        if (nr == 0) return 1;
        r.nr = nr;
        int v[4], n_groups;
        // After the type come the counts of extremisations, collectives and objects, and after the
        // name that of the collective groups. The flags below record which sorts are present: two
        // extremisations, no collectives and one group give 1 | 4 = 5.
        if (!ints(file, v, 4) || !name(file, r.nm) || !ints(file, &n_groups, 1)) {
            KWX_Print_Message("Lesefehler: Nachweis %d.", nr);
            return fail();
        }
        Skip_Line(file);
        const int typ = v[0];
        const int check_flags = (v[1] > 0 ? 1 : 0) | (v[2] > 0 ? 2 : 0) | (n_groups > 0 ? 4 : 0);
        Nachweisdaten* data = Create_Nachweisdaten(typ, 10, 10, lookup);
        Nachweis* check = data ? Create_Nachweis(check_flags, nr, running + 1, r.nm, typ, data) : nullptr;
        if (!check) {
            Free_Nachweisdaten(data);
            KWX_Print_Message("Interner Fehler: Nachweis %d.", nr);
            return fail();
        }
        // For errors while the check is not yet in the group: fail() would not reach it, so it is
        // freed first.
        auto drop = [&]() {
            free_check(check);
            return fail();
        };
        if (!Read_Double_Line(file, data->reals, 10) || !Read_Int_Line(file, data->ints, 10)) {
            KWX_Print_Message("Lesefehler: Nachweis %d: Nachweisparameter.", nr);
            return drop();
        }
        const NachweisTyp* nt = data->param;
        const bool from_getter = nt && nt->get_result && nt->get_result->lastkollektiv;
        int& counter = from_getter ? lk_getter : lk_other;
        // Kept so that a check the filter refuses can give its numbers back.
        const int saved_counter = counter, saved_ex = r.ex_running;
        for (int i = 1; i <= v[1]; ++i)
            if (!r.extremisation(check, i)) return drop();
        for (int i = 1; i <= v[2]; ++i)
            if (!r.collective(check, i, &counter)) return drop();
        for (int i = 1; i <= n_groups; ++i)
            if (!r.group(check, i, &counter)) return drop();
        for (int i = 1; i <= v[3]; ++i) {
            int o[2];
            if (!ints(file, o, 2)) {
                KWX_Print_Message("Lesefehler: Nachweis %d: %d. Nachweisobjekt.", nr, i);
                return drop();
            }
            Skip_Line(file);
            // Without kinds no object line counts, and all are read only to get past them.
            // Read_Einwirkungen_und_Nachweise works this way and has every object selected through
            // flag 1 instead.
            bool allowed = false;
            for (int k = 0; k < n_kinds && kinds; ++k) allowed = allowed || kinds[k] == o[1];
            if (!allowed) continue;
            const int idx = nt ? Find_Sorted_Id(o[0], nt->ids, nt->n_int) : -1;
            if (idx < 0 || !data->desc_ints) {
                KWX_Print_Message("Lesefehler: Nachweis %d: Nachweisobjekt %d existiert nicht.", nr, o[0]);
                return drop();
            }
            // Only the selection bit is set; the other bits stay, and an object named twice does
            // no harm.
            data->desc_ints[idx] |= 1;
        }
        if (flags & 1) Select_All_Objects(data);
        // The filter is asked only now because the next check can be found only by reading this
        // one to its end; a bad line in an unwanted check therefore still ends the reading.
        // Numbering goes on as if the check had not been there: a counter raised from 4 to 7
        // returns to 4.
        if (filter && !filter(typ, user)) {
            free_check(check);
            counter = saved_counter;
            r.ex_running = saved_ex;
            continue;
        }
        if (!Add_Nachweis(group, check)) {
            KWX_Print_Message("Interner Fehler: Nachweis %d.", nr);
            return drop();
        }
        ++running;
    }
}

int Read_Nachweise_Filtered(FILE* file, Einwirkungsgruppe* set, Nachweisgruppe** group,
                            NachweisTyp_Lookup lookup, const char* keyword, const int* kinds, int n_kinds,
                            int ignored, int flags)
{
    return Read_Nachweise(file, set, group, lookup, keyword, kinds, n_kinds, ignored, flags, nullptr, nullptr);
}

int Read_Nachweise_Of_Kind(const Nachweis_Read_Args* a)
{
    return Read_Nachweise_Of_Kind_Filtered(a, nullptr, nullptr);
}

int Read_Nachweise_Of_Kind_Filtered(const Nachweis_Read_Args* a, Nachweis_Typ_Check_Filter filter, void* user)
{
    if (!a) return 0;
    // A local copy serves as the one-element array of kinds, which is needed only during the call.
    const int kind = a->kind;
    return Read_Nachweise(a->file, a->set, a->group, a->lookup, a->keyword, &kind, 1, 0, a->flags, filter, user);
}

int Read_Einwirkungen_und_Nachweise(FILE* file, Einwirkungsgruppe** set, Nachweisgruppe** group,
                                    NachweisTyp_Lookup lookup)
{
    if (!set || !group) return 0;
    // The actions come first because the terms of the checks point into the set. If they fail, the
    // checks are not tried, and the caller's old check group is freed below.
    if (Read_Einwirkungen(file, set) &&
        Read_Nachweise(file, *set, group, lookup, "#NACHWEISE", nullptr, 0, 0, 1, nullptr, nullptr))
        return 1;
    // The checks go before the set, since their terms point to its actions and load cases. Both
    // pointers end as null, so after a 0 the caller has nothing to free.
    Free_Check_Data_Records(*group);
    Free_Nachweisgruppe(*group);
    *group = nullptr;
    Free_Einwirkungsgruppe(*set);
    *set = nullptr;
    return 0;
}
