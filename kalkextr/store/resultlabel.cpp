// Labels of result objects: the canonical result kind of a block, and the
// long and short names of the model object behind a case of a block.
#include "kalkextr/store/appresult.h"

#include "kalkextr/model/loadnchw.h"
#include "kwxlib/kwxtext.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {


// Turns a result kind and the model object behind it into a label written to the caller's buffer.
// The long and the short formatter both reduce the kind to its last two digits, map it through
// Canonical_Result_Kind and cast the untyped object pointer by the outcome, so kind and object
// must belong together. Each builds the object's own text first and then puts the check it belongs
// to, if there is one, in front. The finished string leaves through copy_out, whose result becomes
// the return value.
std::string num(const char* fmt, int v)
{
    char b[64];
    std::snprintf(b, sizeof b, fmt, v);
    return b;
}

// Appends ": name" (or the name alone to an empty text); nothing for a blank name.
void append_name(std::string& s, const char* name)
{
    const std::string n = Trimmed_End(name, " \t\n\r");
    if (n.empty()) return;
    if (!s.empty() && s.back() != ' ') s += ": ";
    s += n;
}

// Cuts the text to length - 1 bytes and terminates it; a cut text still returns 1, and only an
// empty one returns 0. With length 8, "Lastfall 12" becomes "Lastfal". The length test has to come
// first, because length - 1 is converted to an unsigned size.
int copy_out(char* buffer, int length, const std::string& s)
{
    if (!buffer || length <= 0) return 0;
    const size_t n = s.size() < size_t(length - 1) ? s.size() : size_t(length - 1);
    std::memcpy(buffer, s.data(), n);
    buffer[n] = '\0';
    return s.empty() ? 0 : 1;
}

const Nachweis* root_check(const Extremierung* ex)
{
    // The check is taken from the topmost ancestor, not from the object itself. The guard ends the
    // walk after 1000 steps, so a parent chain that loops back on itself cannot hang the
    // formatter.
    int guard = 0;
    while (ex && ex->parent && guard++ < 1000) ex = ex->parent;
    return ex ? ex->nachweis : nullptr;
}

std::string ex_path(const Extremierung* ex)
{
    char b[160];
    Format_Extremierung_Name(b, sizeof b, ex);
    return b;
}

bool is_imperfection_action(const Einwirkung* e) { return e && (e->flags & EINWIRKUNG_IMPERFECTIONS); }

// Counts from IMPERFECTION_CASE_BASE, so an id of base + 3 gives 3. A null case, or an id at or
// below the base, gives -1.
int imperfection_number(const Lastfall* lf)
{
    return lf && lf->header.id > IMPERFECTION_CASE_BASE ? lf->header.id - IMPERFECTION_CASE_BASE : -1;
}

}  // namespace

int Canonical_Result_Kind(int kind)
{
    // Only the last two digits select the group, but a kind outside the groups comes back
    // unreduced: 108 gives 7, while 102 stays 102. The formatters therefore take kind % 100 before
    // they call.
    const int k = kind % 100;
    if (k >= 6 && k <= 9) return 7;
    if (k >= 10 && k <= 13) return 11;
    if (k >= 14 && k <= 17) return 15;
    if (k >= 20 && k <= 23) return 21;
    return kind;
}

// Flags 0x10 and 0x20 ask for the object's number and name, 1 and 2 for those of its check. With
// 0x33, a Lastkollektiv 3 named "Wind" under a Nachweis 2 named "Biegung" gives "Nachweis 2:
// Biegung: Lastkollektiv 3: Wind".
int Format_Result_Long_Name(char* buffer, int length, int flags, int kind, const void* object)
{
    if (buffer && length > 0) buffer[0] = '\0';
    if (!buffer || length <= 0 || !object) return 0;
    std::string own;
    const Nachweis* check = nullptr;
    switch (Canonical_Result_Kind(kind % 100)) {
    case 2: {
        const auto* lf = static_cast<const Lastfall*>(object);
        const Einwirkung* e = lf->einwirkung;
        if (!e) {
            if (flags & 0x10) own = num("Lastfall %d", lf->header.number);
            if (flags & 0x20) append_name(own, lf->header.name);
        } else if (is_imperfection_action(e)) {
            // The number takes precedence here: with both flags set the name is not added.
            if (flags & 0x10) own = num("Imperfektion %d", imperfection_number(lf));
            else if (flags & 0x20) own = Trimmed_End(lf->header.name, " \t\n\r");
            else return 0;
        } else {
            if (!(flags & 0x30)) return 0;
            // The closing blank matters: append_name sees it and adds no second colon when the
            // name follows directly.
            own = num("Einwirkung %d: ", e->header.number);
            if (flags & 0x10) own += num("Lastfall %d", lf->header.number);
            if (flags & 0x20) append_name(own, lf->header.name);
        }
        break;
    }
    case 5:
        if (!(flags & 0x20)) return 0;
        return copy_out(buffer, length, "Zusammenfassung aller Nachweise");
    case 7: {
        const auto* ex = static_cast<const Extremierung*>(object);
        if (flags & 0x10) own = ex->parent ? "Extremierung " + ex_path(ex) : num("Extremierung %d", ex->header.number);
        if (flags & 0x20) append_name(own, ex->header.name);
        check = root_check(ex);
        break;
    }
    case 11: {
        const auto* lk = static_cast<const Lastkollektiv*>(object);
        if (flags & 0x10) own = num("Lastkollektiv %d", lk->header.number);
        if (flags & 0x20) append_name(own, lk->header.name);
        check = lk->nachweis;
        break;
    }
    case 15:
        check = static_cast<const Nachweis*>(object);
        if (flags & 0x20) own = "Zusammenfassung";
        break;
    case 21: {
        const auto* g = static_cast<const Lastkollektivgruppe*>(object);
        if (flags & 0x10) own = num("Lastkollektiv-Generierung %d", g->header.number);
        if (flags & 0x20) append_name(own, g->header.name);
        check = g->nachweis;
        break;
    }
    case 60: {
        const auto* e = static_cast<const Einwirkung*>(object);
        if (is_imperfection_action(e)) {
            if (!(flags & 0x30)) return 0;
            own = "Imperfektionen";
        } else {
            if (flags & 0x10) own = num("Einwirkung %d", e->header.number);
            if (flags & 0x20) append_name(own, e->header.name);
        }
        break;
    }
    default:
        return 0;
    }
    // A trailing ": " left by a blank name goes.
    while (own.size() >= 2 && own.compare(own.size() - 2, 2, ": ") == 0) own.resize(own.size() - 2);
    if (!check) return copy_out(buffer, length, own);
    std::string part;
    if (flags & 1) part = num("Nachweis %d", check->header.number);
    if (flags & 2) append_name(part, check->header.name);
    // Without a requested or non-blank part for the check, the object's text stands alone, with no
    // leading separator.
    if (part.empty()) return copy_out(buffer, length, own);
    if (!own.empty()) part += ": ";
    return copy_out(buffer, length, part + own);
}

int Format_Result_Short_Name(char* buffer, int length, int kind, const void* object)
{
    if (buffer && length > 0) buffer[0] = '\0';
    if (!buffer || length <= 0 || !object) return 0;
    std::string own;
    const Nachweis* check = nullptr;
    switch (Canonical_Result_Kind(kind % 100)) {
    case 2: {
        const auto* lf = static_cast<const Lastfall*>(object);
        if (is_imperfection_action(lf->einwirkung)) {
            own = num("I%d", imperfection_number(lf));
        } else {
            if (lf->einwirkung) own = num("E%d/", lf->einwirkung->header.number);
            own += num("L%d", lf->header.number);
        }
        break;
    }
    case 5: own = "Zusammenfassung"; break;
    case 7: {
        const auto* ex = static_cast<const Extremierung*>(object);
        // A nested Extremierung shows just its own number here, whereas the long name spells out
        // the path.
        own = num("EX%d", ex->header.number);
        check = root_check(ex);
        break;
    }
    case 11: {
        const auto* lk = static_cast<const Lastkollektiv*>(object);
        own = lk->gruppe ? num("LG%d/", lk->gruppe->header.number) + num("LK%d", lk->header.number)
                         : num("LK%d", lk->header.number);
        check = lk->nachweis;
        break;
    }
    // The object is itself the check, so check stays null; otherwise its number would appear
    // twice.
    case 15: own = num("Nachw. %d", static_cast<const Nachweis*>(object)->header.number); break;
    case 21: {
        const auto* g = static_cast<const Lastkollektivgruppe*>(object);
        own = num("LG%d", g->header.number);
        check = g->nachweis;
        break;
    }
    case 60: {
        const auto* e = static_cast<const Einwirkung*>(object);
        own = is_imperfection_action(e) ? std::string("Imperf.") : num("Einw. %d", e->header.number);
        break;
    }
    default: return 0;
    }
    // Prefixes run from the outside in: Lastkollektiv 5 in group 2 under check 1 becomes
    // "NW1/LG2/LK5".
    if (check) own = num("NW%d/", check->header.number) + own;
    return copy_out(buffer, length, own);
}
