// Selection lists of actions and load cases, their filtered getters and
// indices, and the question about an invalid load case.
#include "kalkextr/model/kalknchw_lists.h"

#include "platform/ui_runtime/message.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kEntryLength = 29;

bool imperfection_action(const Einwirkung* e) { return e && (e->flags & EINWIRKUNG_IMPERFECTIONS); }
bool imperfection_case(const Lastfall* lf) { return lf && lf->header.number > IMPERFECTION_CASE_BASE; }

// Whether a (non-null) object of the imperfection kind passes the filter.
bool passes(bool imperfection, int flags)
{
    const bool no_imp = flags & LIST_NO_IMPERFECTIONS, only_imp = flags & LIST_ONLY_IMPERFECTIONS;
    if (no_imp && only_imp) return false;
    if (no_imp) return !imperfection;
    if (only_imp) return imperfection;
    return true;
}

void entry_text(char* out, int number, const char* name, int flags)
{
    char text[200];
    if (!name) name = "";
    if ((flags & LIST_NUMBERS) && (flags & LIST_NAMES)) std::snprintf(text, sizeof text, "%d: %s", number, name);
    else if (flags & LIST_NUMBERS) std::snprintf(text, sizeof text, "%d", number);
    else if (flags & LIST_NAMES) std::snprintf(text, sizeof text, "%s", name);
    else std::snprintf(text, sizeof text, "?????");
    // Entry texts are cut to 29 characters.
    text[kEntryLength] = '\0';
    std::memcpy(out, text, kEntryLength + 1);
}

}  // namespace

int Fill_Einwirkung_Stringlist(int list, const Einwirkungsgruppe* set, const Einwirkung* selected, int flags)
{
    Truncate_Stringlist_of_PS(list, 0);
    int found = 0;
    char text[kEntryLength + 1];
    for (int i = 0; i < Count_Einwirkungen(set); ++i) {
        const Einwirkung* e = Get_Einwirkung(set, i);
        if (!e) {
            Fill_Stringlist_of_PS(list, "?????", RED_CI);
            continue;
        }
        if (!passes(imperfection_action(e), flags)) continue;
        entry_text(text, e->header.number, e->header.name, flags);
        const int at = Fill_Stringlist_of_PS(list, text, Count_Einwirkung_Lastfaelle(e) > 0 ? BLACK_CI : RED_CI);
        // the position in the list, which skips the filtered objects
        if (e == selected) found = at < 0 ? 0 : at;
    }
    return found;
}

int Fill_Lastfall_Stringlist(int list, const Einwirkung* einwirkung, const Lastfall* selected, int flags)
{
    Truncate_Stringlist_of_PS(list, 0);
    int found = 0;
    char text[kEntryLength + 1];
    for (int i = 0; i < Count_Einwirkung_Lastfaelle(einwirkung); ++i) {
        const Lastfall* lf = Get_Einwirkung_Lastfall(einwirkung, i);
        if (!lf) {
            Fill_Stringlist_of_PS(list, "?????", BLACK_CI);
            continue;
        }
        if (!passes(imperfection_case(lf), flags)) continue;
        const int number = imperfection_case(lf) ? lf->header.number - IMPERFECTION_CASE_BASE : lf->header.number;
        entry_text(text, number, lf->header.name, flags);
        const int at = Fill_Stringlist_of_PS(list, text, BLACK_CI);
        if (lf == selected) found = at < 0 ? 0 : at;
    }
    return found;
}

Einwirkung* Get_Einwirkung_Filtered(int n, const Einwirkungsgruppe* set, int flags)
{
    for (int i = 0; i < Count_Einwirkungen(set); ++i) {
        Einwirkung* e = Get_Einwirkung(set, i);
        if (e && !passes(imperfection_action(e), flags)) continue;
        if (n-- == 0) return e;
    }
    return nullptr;
}

Lastfall* Get_Lastfall_Filtered(int n, const Einwirkung* einwirkung, int flags)
{
    for (int i = 0; i < Count_Einwirkung_Lastfaelle(einwirkung); ++i) {
        Lastfall* lf = Get_Einwirkung_Lastfall(einwirkung, i);
        if (lf && !passes(imperfection_case(lf), flags)) continue;
        if (n-- == 0) return lf;
    }
    return nullptr;
}

int Index_of_Einwirkung_Filtered(const Einwirkungsgruppe* set, const Einwirkung* einwirkung, int flags)
{
    const int i = Index_of_Einwirkung(set, einwirkung);
    return i >= 0 && einwirkung && passes(imperfection_action(einwirkung), flags) ? i : 0;
}

int Index_of_Lastfall_Filtered(const Einwirkung* einwirkung, const Lastfall* lastfall, int flags)
{
    const int i = Index_of_Lastfall(einwirkung, lastfall);
    return i >= 0 && lastfall && passes(imperfection_case(lastfall), flags) ? i : 0;
}

int Ask_Invalid_Lastfall(const Einwirkung* einwirkung, const Lastfall* lastfall)
{
    if (einwirkung && lastfall) return 1;
    Init_Message();
    Set_Message_Symbol(2, 1, 5, 2);
    Fill_Message("      Unzul\x84ssiger Lastfall!");
    Fill_Message("      Eingabe fortsetzen?");
    return Answer_is_Yes(1) ? -1 : 0;
}
