// The check input file "NWIN.TMP": writers of its action and check blocks,
// and the parked action set and check group (this module's state).
#include "kalkextr/store/nwin.h"

#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/nchwdata.h"
#include "kwxlib/fixedfmt.h"
#include "kwxlib/kwxui.h"
#include "kwxlib/msglist.h"
#include "kwxlib/workfile.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

namespace {

Einwirkungsgruppe* g_parked_set = nullptr;
Nachweisgruppe* g_parked_group = nullptr;
bool g_parked = false;

// The reader takes record lines through a buffer of 200 characters.
constexpr int kLineLimit = 200;
constexpr int kNameLimit = 99;

// A name as the file carries it: apostrophes (which would end it) become
// blanks, at most 99 characters, an empty name one blank.
std::string file_name(const char* name)
{
    char buf[kNameLimit + 1];
    size_t n = 0;
    for (const char* p = name; p && *p && n < kNameLimit; ++p)
        buf[n++] = (*p == '\'' || *p == '\n' || *p == '\r') ? ' ' : *p;
    if (n == 0) buf[n++] = ' ';
    return std::string(buf, n);
}

// Prints one record line; false when it fails or would not fit the reader's buffer.
__attribute__((format(printf, 2, 3))) bool line(FILE* f, const char* format, ...)
{
    char buf[4 * kLineLimit];
    va_list ap;
    va_start(ap, format);
    const int n = std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    if (n < 0 || n >= kLineLimit) return false;
    return std::fputs(buf, f) >= 0;
}

// A term line "%d %.4lf ... /\n" of a number and up to four factors, put
// together without printf (the same characters); a factor the formatter
// does not take goes through line().
bool term_line(FILE* f, int number, const double* factors, int count)
{
    char buf[kLineLimit];
    int n = Format_Int(number, buf);
    for (int k = 0; k < count; ++k) {
        buf[n++] = ' ';
        const int len = Format_Fixed(factors[k], 4, buf + n);
        if (len < 0) {
            if (count == 2) return line(f, "%d %.4lf %.4lf /\n", number, factors[0], factors[1]);
            return line(f, "%d %.4lf %.4lf %.4lf %.4lf /\n", number, factors[0], factors[1], factors[2], factors[3]);
        }
        n += len;
    }
    std::memcpy(buf + n, " /\n", 4);
    return std::fputs(buf, f) >= 0;
}

int type_flag(const Einwirkung* e) { return e && e->header.type == 0 ? 0 : 1; }

int group_code(int kind) { return kind == 30 ? 1 : kind == 1000 ? 2 : 0; }

// 1-based position of a group in the LOADBOXES block, 0 when it is not there.
int box_position(const Einwirkungsgruppe* set, const Lastfallgruppe* g)
{
    if (!g) return 0;
    int pos = 0;
    for (int a = 0; a < Count_Einwirkungen(set); ++a) {
        const Einwirkung* e = Get_Einwirkung(set, a);
        for (int k = 0; k < Count_Lastfallgruppen(e); ++k) {
            ++pos;
            if (Get_Lastfallgruppe(e, k) == g) return pos;
        }
    }
    return 0;
}

bool write_case_line(FILE* f, const Einwirkungsgruppe* set, const Lastfall* lf)
{
    const Einwirkung* e = lf->einwirkung;
    const int kind = lf->header.type;
    const int letter = (kind >= 30 && kind <= 55) ? kind - 29 : 0;
    const std::string name = file_name(lf->header.name);
    return line(f, "%d %d %d %d %c%s%c %d /\n", lf->header.number, letter, e->header.number, type_flag(e), 39,
                name.c_str(), 39, box_position(set, lf->gruppe));
}

bool term_written(const Nwin_Loadcase_Source* source, int kind, const void* object)
{
    if (!source || kind != TERM_LASTFALL) return true;
    return source->index(object) >= 0;
}

int object_number(const void* object) { return object ? static_cast<const KWXParamHeader*>(object)->number : 0; }

bool write_collective(FILE* f, const Lastkollektiv* lk, const Nwin_Loadcase_Source* source)
{
    int code = (lk->header.type & 0xFFFF) != 2 ? 1 : 0;
    if (lk->header.type & SITUATION_AUSSERGEWOEHNLICH) code |= 0x100;
    if (lk->header.type & SITUATION_ERDBEBEN) code |= 0x200;
    // Whether each term is written, asked once.
    const int n_terms = Count_LastkollektivTerms(lk);
    std::vector<unsigned char> takes(size_t(n_terms > 0 ? n_terms : 0));
    int written = 0;
    for (int t = 0; t < n_terms; ++t) {
        const LastkollektivTerm* term = Get_LastkollektivTerm(lk, t);
        if (!term) return false;
        takes[size_t(t)] = term_written(source, term->kind, term->object) ? 1 : 0;
        written += takes[size_t(t)];
    }
    const std::string name = file_name(lk->header.name);
    if (!line(f, "%d %d %d %c%s%c /\n", lk->header.number, code, written, 39, name.c_str(), 39)) return false;
    for (int t = 0; t < n_terms; ++t) {
        const LastkollektivTerm* term = Get_LastkollektivTerm(lk, t);
        if (!takes[size_t(t)]) continue;
        const double factors[2] = {term->f2, term->f1};
        if (!term_line(f, object_number(term->object), factors, 2)) return false;
    }
    return true;
}

bool write_extremisation(FILE* f, const Extremierung* ex, const Nwin_Loadcase_Source* source)
{
    const int type = ex->header.type;
    int code = (type & 0xFFFF) != 2 ? 1 : 0;
    if (type & EXTREMIERUNG_LEADING_RESTRICT) code |= 0x10;
    if (type & SITUATION_AUSSERGEWOEHNLICH) code |= 0x100;
    if (type & SITUATION_ERDBEBEN) code |= 0x200;
    int written = 0;
    for (int t = 0; t < Count_ExtremierungTerms(ex); ++t) {
        const ExtremierungTerm* term = Get_ExtremierungTerm(ex, t);
        if (!term) return false;
        written += term_written(source, term->kind, term->object);
    }
    const std::string name = file_name(ex->header.name);
    if (!line(f, "%d %d %d %c%s%c /\n", ex->header.number, code, written, 39, name.c_str(), 39)) return false;
    for (int t = 0; t < Count_ExtremierungTerms(ex); ++t) {
        const ExtremierungTerm* term = Get_ExtremierungTerm(ex, t);
        if (!term_written(source, term->kind, term->object)) continue;
        const double factors[4] = {term->f4, term->f3, term->f2, term->f1};
        if (!term_line(f, object_number(term->object), factors, 4)) return false;
    }
    return std::ferror(f) == 0;
}

bool write_check(FILE* f, const Nachweis* n, const Nachweisdaten* d, const Nwin_Loadcase_Source* source)
{
    const std::string name = file_name(n->header.name);
    if (!line(f, "%d %d %d %d %d %c%s%c %d /\n", n->header.number, d->typ, Count_Extremierungen(n),
              Count_Lastkollektive(n), 0, 39, name.c_str(), 39, Count_Lastkollektivgruppen(n)))
        return false;
    std::string reals;
    char buf[64];
    for (int i = 0; i < d->n_real; ++i) {
        std::snprintf(buf, sizeof buf, "%.4f ", d->reals[i]);
        reals += buf;
    }
    std::string ints;
    for (int i = 0; i < d->n_int; ++i) {
        std::snprintf(buf, sizeof buf, "%d ", d->ints[i]);
        ints += buf;
    }
    if (!line(f, "%s /\n", reals.c_str()) || !line(f, "%s /\n", ints.c_str())) return false;
    for (int i = 0; i < Count_Extremierungen(n); ++i) {
        const Extremierung* ex = Get_Extremierung(n, i);
        if (!ex || !write_extremisation(f, ex, source)) return false;
    }
    for (int i = 0; i < Count_Lastkollektive(n); ++i) {
        const Lastkollektiv* lk = Get_Lastkollektiv(n, i);
        if (!lk || !write_collective(f, lk, source)) return false;
    }
    for (int i = 0; i < Count_Lastkollektivgruppen(n); ++i) {
        Lastkollektivgruppe* g = Get_Lastkollektivgruppe(n, i);
        if (!g) return false;
        const std::string gname = file_name(g->header.name);
        const int count = Count_Lastkollektivgruppe_Lastkollektive(g);
        if (!line(f, "%d %d %d %c%s%c /\n", g->header.number, 1, 0, 39, gname.c_str(), 39) ||
            !line(f, "%d /\n", count < 0 ? 0 : count))
            return false;
        for (int k = 0; k < count; ++k) {
            const Lastkollektiv* lk = Get_Lastkollektivgruppe_Lastkollektiv(g, k);
            if (!lk || !write_collective(f, lk, source)) return false;
        }
    }
    return true;
}

void free_models(Einwirkungsgruppe* set, Nachweisgruppe* group)
{
    Free_Einwirkungsgruppe(set);
    Free_Check_Data_Records(group);
    Free_Nachweisgruppe(group);
}

}  // namespace

void Free_Check_Data_Records(Nachweisgruppe* group)
{
    for (int i = 0; i < Count_Nachweise(group); ++i) {
        Nachweis* n = Get_Nachweis(group, i);
        if (!n || !n->data) continue;
        if (n->descriptor && n->descriptor->free) n->descriptor->free(n->data, n->descriptor);
        else Free_Nachweisdaten(static_cast<Nachweisdaten*>(n->data));  // a record made by its reader
        n->data = nullptr;
    }
}

int Write_Nwin_Einwirkungen(FILE* f, const Einwirkungsgruppe* set, const Nwin_Loadcase_Source* source)
{
    if (!f) return 0;
    // Without a current action set the blocks are those of an empty set.
    const int na = set ? Count_Einwirkungen(set) : 0;
    if (!line(f, "\nEINWIRK\n%d /\n", na)) return 0;
    int ngroups = 0;
    for (int a = 0; a < na; ++a) {
        const Einwirkung* e = Get_Einwirkung(set, a);
        if (!e) return 0;
        ngroups += Count_Lastfallgruppen(e);
        const std::string name = file_name(e->header.name);
        if (!line(f, "%d %d 0 %d %c%s%c 1 %d %d %d %d /\n", e->header.number, type_flag(e), a + 1, 39, name.c_str(),
                  39, e->category, e->subtype, e->duration, e->flags))
            return 0;
    }
    if (!line(f, "\nLOADBOXES\n%d /\n", ngroups)) return 0;
    for (int a = 0; a < na; ++a) {
        const Einwirkung* e = Get_Einwirkung(set, a);
        for (int k = 0; k < Count_Lastfallgruppen(e); ++k) {
            const Lastfallgruppe* g = Get_Lastfallgruppe(e, k);
            if (!g) return 0;
            const int parent = (g->parent && Index_of_Lastfallgruppe(e, g->parent) >= 0) ? box_position(set, g->parent) : 0;
            const std::string name = file_name(g->header.name);
            if (!line(f, "%d %d %d %d %c%s%c /\n", group_code(g->header.type), g->value, e->header.number, parent, 39,
                      name.c_str(), 39))
                return 0;
        }
    }
    if (source) {
        if (!source->get || !source->index || source->count < 0) return 0;
        if (!line(f, "\nLOADCASES\n%d /\n", source->count)) return 0;
        for (int i = 0; i < source->count; ++i) {
            const auto* lf = static_cast<const Lastfall*>(source->get(i));
            if (!lf || !lf->einwirkung || !set || Index_of_Einwirkung(set, lf->einwirkung) < 0) return 0;
            if (!write_case_line(f, set, lf)) return 0;
        }
    } else {
        const int nl = set ? Count_Lastfaelle(set) : 0;
        if (!line(f, "\nLOADCASES\n%d /\n", nl < 0 ? 0 : nl)) return 0;
        for (int a = 0; a < na; ++a) {
            const Einwirkung* e = Get_Einwirkung(set, a);
            for (int l = 0; l < Count_Einwirkung_Lastfaelle(e); ++l) {
                const Lastfall* lf = Get_Einwirkung_Lastfall(e, l);
                if (!lf || !write_case_line(f, set, lf)) return 0;
            }
        }
    }
    return std::ferror(f) ? 0 : 1;
}

int Write_Nwin_Nachweise(FILE* f, const Nachweisgruppe* group, const Nwin_Loadcase_Source* source)
{
    if (!f) return 0;
    if (!line(f, "\n#NACHWEISE\n")) return 0;
    for (int i = 0; i < Count_Nachweise(group); ++i) {
        const Nachweis* n = Get_Nachweis(group, i);
        if (!n) return 0;
        const Nachweisdaten* d = Get_Nachweisdaten(n);
        if (!d) return 0;  // every check needs its data record, active or not
        if (!Is_Nachweis_Active(n)) continue;
        if (!write_check(f, n, d, source)) return 0;
    }
    if (!line(f, "0 /\n")) return 0;
    return std::ferror(f) ? 0 : 1;
}

int Is_Nachweis_Modell_Parked() { return g_parked ? 1 : 0; }

int Restore_Nachweis_Modell(const char* name)
{
    if (!g_parked) return 0;
    free_models(Current_Einwirkungsgruppe, Current_Nachweisgruppe);
    Current_Einwirkungsgruppe = g_parked_set;
    Current_Nachweisgruppe = g_parked_group;
    g_parked_set = nullptr;
    g_parked_group = nullptr;
    if (name) Remove_Workfile(name);
    g_parked = false;
    return 1;
}

int Write_Nachweis_Eingabe(const char* name, const Nwin_Loadcase_Source* source, int (*extra_writer)(FILE* file))
{
    const bool was_parked = g_parked;
    if (was_parked) {
        // An earlier check run was not restored: its read-back models go, the user's come back first.
        free_models(Current_Einwirkungsgruppe, Current_Nachweisgruppe);
        Current_Einwirkungsgruppe = g_parked_set;
        Current_Nachweisgruppe = g_parked_group;
    }
    g_parked_set = Current_Einwirkungsgruppe;
    g_parked_group = Current_Nachweisgruppe;
    Current_Einwirkungsgruppe = nullptr;
    Current_Nachweisgruppe = nullptr;
    g_parked = true;
    if (!name) return 1;
    if (was_parked) Remove_Workfile(name);

    // Written beside the target and renamed over it once complete.
    const std::string temp = std::string(name) + ".~tmp";
    FILE* f = Open_Workfile_Temporary(temp.c_str(), "w");
    bool ok = f != nullptr;
    if (ok) {
        ok = Write_Nwin_Einwirkungen(f, g_parked_set, source) &&
             Write_Nwin_Nachweise(f, g_parked_group, source) && (!extra_writer || extra_writer(f));
        if (std::fclose(f) != 0) ok = false;
        ok = ok && Rename_Workfile(temp.c_str(), name);
        if (!ok) Remove_Workfile(temp.c_str());
    }
    if (!ok) {
        // Also in a box: on a full disk the message list cannot take the row.
        const int error = errno;
        Note_Workfile_Write_Failure();
        KWX_Print_Message("Fehler beim Schreiben der Nachweis-Eingabedatei !!!\n%s", error > 0 ? std::strerror(error) : "");
        Add_Message_to_List(0, MSG_SEVERITY_FATAL, "Fehler beim Schreiben der Nachweis-Eingabedatei !!!");
        return 0;
    }
    return 1;
}
