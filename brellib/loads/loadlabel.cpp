// loadlabel.cpp - labels and titles of the objects whose results are shown.
#include "brellib/loads/loadlabel.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "brellib/loads/loadutil.h"

namespace {

// Stands in for a missing object, and for an object that yields no text. The answer tells them
// apart: 0 for the missing object, 1 for the empty text.
const char *const kPlaceholder = "?????";

// The attribute lets the compiler check the arguments against the format string.
std::string fmt(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char *format, ...) {
    char b[512];
    va_list ap;
    va_start(ap, format);
    // Longer results are cut to 511 characters plus the closing zero.
    std::vsnprintf(b, sizeof b, format, ap);
    va_end(ap);
    return b;
}

// Copies at most length - 1 characters and ends the buffer with a zero.
int put(char *buffer, int length, const std::string &text, int result) {
    if (!buffer || length < 1) return 0;
    std::strncpy(buffer, text.c_str(), static_cast<size_t>(length));
    // strncpy writes no zero when the text fills the buffer. With length 5, "E12/L3" is copied as
    // "E12/L", and this line turns it into "E12/".
    buffer[length - 1] = '\0';
    return result;
}

// A null name and an empty one both count as unnamed.
bool has_name(const KWXParamHeader &h) { return h.name && h.name[0]; }

bool is_imperfection_action(const Einwirkung *a) {
    return a && (a->flags & EINWIRKUNG_IMPERFECTIONS);
}

// Title parts joined by ": ".
struct Title {
    std::string text;
    void add(const std::string &part) {
        // Skipping empty parts keeps stray separators out, so callers can add a part without
        // testing it first.
        if (part.empty()) return;
        if (!text.empty()) text += ": ";
        text += part;
    }
};

// Bit 1 of `flags` asks for the number and bit 2 for the name, so 3 gives "Einwirkung 3: Wind". An
// imperfection action has one fixed title whatever the flags say.
std::string action_title(const Einwirkung *a, int flags) {
    if (is_imperfection_action(a)) return "Imperfektionen";
    Title t;
    if (flags & 1) t.add(fmt("Einwirkung %d", a->header.number));
    if ((flags & 2) && has_name(a->header)) t.add(a->header.name);
    return t.text;
}

std::string check_title(const Nachweis *n, int flags) {
    Title t;
    if (flags & 1) t.add(fmt("Nachweis %d", n->header.number));
    if ((flags & 2) && has_name(n->header)) t.add(n->header.name);
    return t.text;
}

// The parent's part of a title, when one is asked for and there is one.
void add_check_parent(Title &t, const Nachweis *n, int flags) {
    // Bits 4 and 8 are the parent's number and name. Shifted down by two they become the 1 and 2
    // that check_title expects: flags 7 gives (7 >> 2) & 3 = 1, the parent's number without its
    // name.
    if (n && (flags & 12)) t.add(check_title(n, (flags >> 2) & 3));
}

int title_result(char *buffer, int length, const Title &t) {
    return put(buffer, length, t.text.empty() ? kPlaceholder : t.text, 1);
}

}  // namespace

// ---- short labels -------------------------------------------------------

int Format_LoadCase_Label(char *buffer, int length, const Lastfall *lf) {
    // Builds the label by header type: 98 shows the name in place of a number, 99 the number
    // followed by the name, and other types the number alone.
    if (!buffer || length < 1) return 0;
    if (!lf) return put(buffer, length, kPlaceholder, 0);
    const int kind = lf->header.type;
    const bool named = has_name(lf->header);
    std::string text;
    if (Is_Imperfection_Case(lf)) {
        if (kind == 98) text = named ? fmt("Imp/%s", lf->header.name) : kPlaceholder;
        else {
            // Indexing the word takes its first letter, so imperfection case 3 becomes "I3".
            text = fmt("%c%d", "Imperfektion"[0], Imperfection_Case_Number(lf));
            if (kind == 99 && named) text += fmt("/%s", lf->header.name);
        }
    } else {
        // A case without an action is labelled with action number 0.
        const int action = lf->einwirkung ? lf->einwirkung->header.number : 0;
        if (kind == 98) text = named ? fmt("E%d/%s", action, lf->header.name) : kPlaceholder;
        else {
            // Case 5 of action 2 gives "E2/L5"; with type 99 and the name "Wind" it becomes
            // "E2/L5/Wind", while type 98 gives "E2/Wind".
            text = fmt("E%d/%c%d", action, "Lastfall"[0], lf->header.number);
            if (kind == 99 && named) text += fmt("/%s", lf->header.name);
        }
    }
    return put(buffer, length, text, 1);
}

int Format_Einwirkung_Label(char *buffer, int length, const Einwirkung *a) {
    if (!a) return put(buffer, length, kPlaceholder, 0);
    return put(buffer, length,
               is_imperfection_action(a) ? std::string("Imperfektionen")
                                         : fmt("Einw. %d", a->header.number),
               1);
}

// Strings the numbers together from the outside in, as in "NW1/LG2/LK3". A missing check or group
// drops out together with its slash, down to "LK3".
int Format_Check_Path_Label(char *buffer, int length, const Lastkollektiv *k) {
    if (!k) return put(buffer, length, kPlaceholder, 0);
    std::string text;
    if (k->nachweis) text += fmt("NW%d/", k->nachweis->header.number);
    if (k->gruppe) text += fmt("LG%d/", k->gruppe->header.number);
    text += fmt("LK%d", k->header.number);
    return put(buffer, length, text, 1);
}

// Gives "NW1/EX4", or "EX4" when there is no check.
int Format_Extremierung_Path_Label(char *buffer, int length, const Extremierung *x) {
    if (!x) return put(buffer, length, kPlaceholder, 0);
    std::string text;
    if (x->nachweis) text += fmt("NW%d/", x->nachweis->header.number);
    text += fmt("EX%d", x->header.number);
    return put(buffer, length, text, 1);
}

int Format_LKGruppe_Path_Label(char *buffer, int length, const Lastkollektivgruppe *g) {
    if (!g) return put(buffer, length, kPlaceholder, 0);
    std::string text;
    if (g->nachweis) text += fmt("NW%d/", g->nachweis->header.number);
    text += fmt("LG%d", g->header.number);
    return put(buffer, length, text, 1);
}

int Format_Nachweis_Label(char *buffer, int length, const Nachweis *n) {
    if (!n) return put(buffer, length, kPlaceholder, 0);
    return put(buffer, length, fmt("Nachw. %d", n->header.number), 1);
}

// ---- titles -------------------------------------------------------------

int Format_Einwirkung_Title(char *buffer, int length, const Einwirkung *a, int flags) {
    // Only a null action answers 0. One whose flags select nothing gets the placeholder from
    // title_result, with the answer 1.
    if (!a) return put(buffer, length, kPlaceholder, 0);
    Title t;
    t.add(action_title(a, flags));
    return title_result(buffer, length, t);
}

int Format_Nachweis_Title(char *buffer, int length, const Nachweis *n, int flags) {
    if (!n) return put(buffer, length, kPlaceholder, 0);
    Title t;
    t.add(check_title(n, flags));
    return title_result(buffer, length, t);
}

// Flags 1 and 2 choose the case's own number and name, 4 and 8 those of its action. Types 98 and
// 99 have fixed forms that ignore the flags.
int Format_Lastfall_Title(char *buffer, int length, const Lastfall *lf, int flags) {
    if (!lf) return put(buffer, length, kPlaceholder, 0);
    const int kind = lf->header.type;
    const bool named = has_name(lf->header);
    // Keeps the %s formats below from receiving a null pointer.
    const char *name = named ? lf->header.name : "";
    Title t;
    if (Is_Imperfection_Case(lf)) {
        const int n = Imperfection_Case_Number(lf);
        if (kind == 98) {
            // Without a name nothing is added, and title_result puts the placeholder in.
            if (named) t.add(fmt("%s [%s]", "Imperfektion", name));
        } else if (kind == 99) {
            t.add(fmt("%s %d [%s]", "Imperfektion", n, name));
        } else {
            if (flags & 1) t.add(fmt("%s %d", "Imperfektion", n));
            if ((flags & 2) && named) t.add(name);
        }
    } else if (kind == 98) {
        if (named)
            t.add(fmt("Einwirkung %d [%s]", lf->einwirkung ? lf->einwirkung->header.number : 0,
                      name));
    } else if (kind == 99) {
        t.add(fmt("%s %d [%s]", "Lastfall", lf->header.number, name));
    } else {
        // The action's part comes first. Flags 15 give "Einwirkung 2: Wind: Lastfall 5: West",
        // while flags 3 leave just "Lastfall 5: West".
        if (lf->einwirkung && (flags & 12)) t.add(action_title(lf->einwirkung, (flags >> 2) & 3));
        if (flags & 1) t.add(fmt("%s %d", "Lastfall", lf->header.number));
        if ((flags & 2) && named) t.add(name);
    }
    return title_result(buffer, length, t);
}

int Format_Extremierung_Title(char *buffer, int length, const Extremierung *x, int flags) {
    if (!x) return put(buffer, length, kPlaceholder, 0);
    Title t;
    // The check's part must be added before the object's own, because Title joins the parts in the
    // order they arrive.
    add_check_parent(t, x->nachweis, flags);
    if (flags & 1) t.add(fmt("Extremierung %d", x->header.number));
    if ((flags & 2) && has_name(x->header)) t.add(x->header.name);
    return title_result(buffer, length, t);
}

int Format_LKGruppe_Title(char *buffer, int length, const Lastkollektivgruppe *g, int flags) {
    if (!g) return put(buffer, length, kPlaceholder, 0);
    Title t;
    add_check_parent(t, g->nachweis, flags);
    if (flags & 1) t.add(fmt("Generierungsvorschrift %d", g->header.number));
    if ((flags & 2) && has_name(g->header)) t.add(g->header.name);
    return title_result(buffer, length, t);
}

int Format_Lastkollektiv_Title(char *buffer, int length, const Lastkollektiv *k, int flags) {
    if (!k) return put(buffer, length, kPlaceholder, 0);
    Title t;
    add_check_parent(t, k->nachweis, flags);
    // Inside a group, the name bit shows the group's name and the collective adds only its number:
    // flags 3 give "Generierungsvorschrift 2: Wind: Lastkollektiv 7". Without a group the
    // collective shows its own name.
    if (k->gruppe) {
        if (flags & 1) t.add(fmt("Generierungsvorschrift %d", k->gruppe->header.number));
        if ((flags & 2) && has_name(k->gruppe->header)) t.add(k->gruppe->header.name);
        if (flags & 1) t.add(fmt("Lastkollektiv %d", k->header.number));
    } else {
        if (flags & 1) t.add(fmt("Lastkollektiv %d", k->header.number));
        if ((flags & 2) && has_name(k->header)) t.add(k->header.name);
    }
    return title_result(buffer, length, t);
}
