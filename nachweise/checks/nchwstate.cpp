// nchwstate.cpp - the findings of the state check and their lines.
#include "nachweise/checks/nchwstate.h"

#include "kwxlib/kwxtext.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwlists.h"
#include "nachweise/model/nchwmodel.h"
#include "nachweise/model/nchwobj.h"
#include "nachweise/checks/nchwsetup.h"
#include "nachweise/rules/nchwstd.h"
#include "nachweise/rules/nchwudef.h"
#include "platform/ui_runtime/screen.h"
#include "ui/viewarea.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

// Examines the check model for gaps and contradictions and shows the result as coloured lines.
// Each Collect function walks the linked checks, appends styled lines to the caller's vector and
// returns the number of findings, which can be smaller than the number of lines. The matching
// Check function collects first and then draws, moving the caller's y position on so that sections
// can follow one another. The model is only read.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...)
{
    // Longer text is cut to 511 characters, which matters for long kind names.
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

void add(std::vector<NchwStateLine>& lines, int style, const std::string& text) { lines.push_back({style, text}); }

std::string kind_name(const NchwTyp* t, int i) { return Trim_Blanks(t->sub_text[i]); }

// Adds the status line only when nothing was found, so the vector gains at least one line from
// every section.
int finish(std::vector<NchwStateLine>& lines, int findings, const char* status)
{
    if (findings == 0) add(lines, NCHW_STATE_STATUS, format("%s %c", status, 6));
    return findings;
}

// The line pitch depends on whether there are findings: three lines with findings move *y by 3 *
// 15 + 5 = 50, a lone status line by 20. Messages use the plain font and black.
int write_lines(int area, int* y, const std::vector<NchwStateLine>& lines, int findings)
{
    const int black = Nearest_Color_Index(0, 0, 0);
    const int status = Nearest_Color_Index(0, 120, 0);
    const int hint = Nearest_Color_Index(30, 160, 180);
    for (const NchwStateLine& l : lines) {
        int font = 0x1000, colour = black;
        if (l.style == NCHW_STATE_WARNING) font = 0x11000;
        else if (l.style == NCHW_STATE_STATUS) colour = status;
        else if (l.style == NCHW_STATE_HINT) { font = 0x1002; colour = hint; }
        Add_Text_to_View_Area(area, 10, *y, l.text.c_str(), font, colour, 0);
        *y += findings > 0 ? 15 : 20;
    }
    if (findings > 0) *y += 5;
    return findings;
}

}  // namespace

int Collect_State_Nachweise(std::vector<NchwStateLine>& lines)
{
    int findings = 0;
    for (const NchwNachweis* n = First_NchwNachweis(); n; n = n->next) {
        // A deactivated check counts as one finding and is not examined further here. The other
        // three sections do examine such checks.
        if (n->flags == 0) {
            add(lines, NCHW_STATE_MESSAGE, format("Der Nachweis %d ist deaktiviert.", n->number));
            ++findings;
            continue;
        }
        if (n->n_extr <= 0 && n->n_lkom <= 0 && n->n_rules <= 0) {
            add(lines, NCHW_STATE_WARNING,
                format("Dem Nachweis %d sind weder Extremierungsvorschriften noch Lastkollektive zugeordnet.", n->number));
            ++findings;
        } else if (n->n_extr > 0 && n->n_lkom <= 0 && n->n_rules <= 0 && !Get_Nachweis_Extremierungen()) {
            add(lines, NCHW_STATE_WARNING, format("Dem Nachweis %d sind keine Lastkollektive zugeordnet.", n->number));
            // The hint belongs to the warning above it, so these two lines count as one finding.
            add(lines, NCHW_STATE_HINT, "Das Rechenprogramm zeigt aktuell die Notwendigkeit einer nichtlinearen Berechnung an");
            ++findings;
        }
        const NchwTyp* t = n->typ;
        if (!t) continue;
        // The type may name more kinds than the check has slots for, so the smaller number limits
        // the access to sel_mode and objects.
        const int kinds = t->sub_count < NCHW_MAX_SUBENTRIES ? t->sub_count : NCHW_MAX_SUBENTRIES;
        int excluded = 0;
        for (int i = 0; i < kinds; ++i) {
            // Mode 2 relies on the check's own object list, so an empty list means no objects of
            // this kind. Mode 1 also leaves the kind out, but without a finding of its own.
            if (n->sel_mode[i] == 2 && (!n->objects[i] || n->objects[i][0] <= 0)) {
                add(lines, NCHW_STATE_WARNING,
                    format("Dem Nachweis %d sind keine %s zugeordnet.", n->number, kind_name(t, i).c_str()));
                ++findings;
                ++excluded;
            } else if (n->sel_mode[i] == 1) {
                ++excluded;
            }
        }
        // With two kinds, one in mode 1 and one in mode 2 with an empty list, excluded is 2. The
        // check then gets this warning besides the one for the empty list.
        if (kinds > 0 && excluded == kinds) {
            add(lines, NCHW_STATE_WARNING, format("Der Nachweis %d wird mit 0 Objekten gef\x81hrt.", n->number));
            ++findings;
        }
    }
    return finish(lines, findings, "Nachweise");
}

int Collect_State_Extremierungen(std::vector<NchwStateLine>& lines)
{
    int findings = 0;
    for (NchwNachweis* n = First_NchwNachweis(); n; n = n->next)
        for (const NchwExtremierung* e = n->extr_head; e; e = e->next) {
            if (e->row_count <= 0 || !e->rows) {
                add(lines, NCHW_STATE_WARNING,
                    format("Nachweis %d - Extremierung %d: Die Tabelle ist leer.", n->number, e->number));
                ++findings;
                continue;
            }
            // Only rules with factor mode 2 have their rows checked and compared with the
            // standard; for the others a table that is not empty is enough.
            if (e->factor_mode != 2) continue;
            for (int r = 0; r < e->row_count; ++r) {
                const int id = e->rows[r].id;
                // Parameter param[2] decides what the row ids mean: actions when it is 0, load
                // cases otherwise.
                if (e->param[2] == 0 && !Find_NchwEinwirkung(id)) {
                    add(lines, NCHW_STATE_WARNING, format("Nachweis %d - Extremierung %d: Die Einwirkung %d existiert nicht.",
                                                          n->number, e->number, id));
                    ++findings;
                } else if (e->param[2] != 0 && !Find_NchwLastfall(id)) {
                    add(lines, NCHW_STATE_WARNING, format("Nachweis %d - Extremierung %d: Der Lastfall %d existiert nicht.",
                                                          n->number, e->number, id));
                    ++findings;
                }
            }
            int count = 0, rule = 0, basis = 0, ls = 0, comb = 0;
            // The returned rows belong to this function and are freed below. A null result is
            // compared as a table of 0 rows. Of the values passed back only count is used.
            NchwExtrRow* std_rows = Get_Standard_Extremierung(n, &count, &rule, &basis, &ls, &comb);
            if (Compare_Extremierung_Rows(e->rows, e->row_count, std_rows, std_rows ? count : 0)) {
                add(lines, NCHW_STATE_MESSAGE,
                    format("Nachweis %d - Extremierung %d: Der Tabelleninhalt entspricht nicht dem Standard.", n->number,
                           e->number));
                ++findings;
            }
            std::free(std_rows);
        }
    return finish(lines, findings, "Extremierungen");
}

int Collect_State_Lastkollektive(std::vector<NchwStateLine>& lines)
{
    int findings = 0;
    int nl = 0;
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&nl);
    // Runs parallel to lf: occurs[i] counts the rows that name load case lf[i].
    std::vector<int> occurs(static_cast<size_t>(nl));
    for (const NchwNachweis* n = First_NchwNachweis(); n; n = n->next)
        for (const NchwLastkollektiv* l = n->lkom_head; l; l = l->next) {
            // Adds the line and raises the count together, so in this section both stay equal. The
            // texts begin with a blank because they follow the colon of the prefix.
            auto emit = [&](int style, const std::string& text) {
                add(lines, style, format("Nachweis %d - Lastkollektiv %d:", n->number, l->number) + text);
                ++findings;
            };
            // An empty table does not end the examination: the permanent load cases are still
            // reported as missing below.
            if (l->row_count <= 0 || !l->rows) emit(NCHW_STATE_MESSAGE, " Die Tabelle ist leer.");
            // The counts apply to one collective and must be cleared before the next.
            std::fill(occurs.begin(), occurs.end(), 0);
            int imperfections = 0;
            for (int r = 0; r < l->row_count && l->rows; ++r) {
                // The sign tells the kind of entry: 7 is load case 7, -7 is imperfection 7, and 0
                // is neither.
                const int number = l->rows[r].lastfall;
                if (number == 0) {
                    emit(NCHW_STATE_WARNING, " Nulleintrag in Nummernspalte.");
                } else if (number < 0) {
                    if (!Find_NchwImperfektion(-number)) emit(NCHW_STATE_WARNING, format(" Die Imperfektion %d existiert nicht.", number));
                    else ++imperfections;
                } else {
                    int at = -1;
                    for (int i = 0; i < nl; ++i)
                        if (lf[i].number == number) { at = i; break; }
                    if (at < 0) emit(NCHW_STATE_WARNING, format(" Der Lastfall %d existiert nicht.", number));
                    else ++occurs[at];
                }
            }
            // Indexed directly by group number 1 to 100, so slot 0 stays unused.
            int groups[101] = {0};
            for (int i = 0; i < nl; ++i) {
                // A load case whose action has kind 1 is expected in every collective, except for
                // checks of type 989 or without a type.
                if (occurs[i] == 0 && lf[i].action && lf[i].action->kind == 1 && n->typ && n->typ->id != 989)
                    emit(NCHW_STATE_MESSAGE, format("  LF:%d (st\x84ndige Last) ist nicht aufgef\x81hrt.", lf[i].number));
                else if (occurs[i] > 1)
                    emit(NCHW_STATE_MESSAGE, format("  LF:%d ist mehrfach aufgef\x81hrt.", lf[i].number));
                // Raised once per load case, however often it is listed. A load case named twice
                // is thus reported as a duplicate but does not make its group look used by
                // several.
                if (occurs[i] > 0 && lf[i].group >= 1 && lf[i].group <= 100) ++groups[lf[i].group];
            }
            // Groups are shown as letters, so group 3 appears as C.
            for (int g = 1; g <= 100; ++g)
                if (groups[g] > 1)
                    emit(NCHW_STATE_MESSAGE,
                         format("  Es sind mehrere Lastf\x84lle der alt. Gruppe %c aufgef\x81hrt.", 'A' + g - 1));
            // Counts rows with an existing imperfection, so the same one listed twice also leads
            // here.
            if (imperfections > 1) emit(NCHW_STATE_MESSAGE, "  Es sind mehrere Imperfektionen aufgef\x81hrt.");
        }
    return finish(lines, findings, "Lastkollektive");
}

int Collect_State_Nachweisobjekte(std::vector<NchwStateLine>& lines)
{
    int findings = 0;
    for (const NchwNachweis* n = First_NchwNachweis(); n; n = n->next) {
        const NchwTyp* t = n->typ;
        if (!t) continue;
        for (int i = 0; i < t->sub_count && i < NCHW_MAX_SUBENTRIES; ++i) {
            // Only mode 2 uses the object list. A missing list is passed over, as
            // Collect_State_Nachweise already reports it.
            if (n->sel_mode[i] != 2 || !n->objects[i]) continue;
            for (int k = 1; k <= n->objects[i][0]; ++k)
                if (!Nchw_Object_Exists(n->objects[i][k], t->sub_kind[i])) {
                    add(lines, NCHW_STATE_WARNING, format("Nachweis %d: Objektnr. %d (Typ:%s) existiert nicht.", n->number,
                                                          n->objects[i][k], kind_name(t, i).c_str()));
                    ++findings;
                }
        }
    }
    return finish(lines, findings, "Nachweisobjekte");
}

int Check_State_Nachweise(int area, int* y)
{
    // Collecting comes before any drawing because the line pitch depends on the final number of
    // findings.
    std::vector<NchwStateLine> lines;
    const int n = Collect_State_Nachweise(lines);
    return write_lines(area, y, lines, n);
}

int Check_State_Extremierungen(int area, int* y)
{
    std::vector<NchwStateLine> lines;
    const int n = Collect_State_Extremierungen(lines);
    return write_lines(area, y, lines, n);
}

int Check_State_Lastkollektive(int area, int* y)
{
    std::vector<NchwStateLine> lines;
    const int n = Collect_State_Lastkollektive(lines);
    return write_lines(area, y, lines, n);
}

// Each missing object gives one line and one finding, so four of them move *y by 4 * 15 + 5 = 65.
int Check_State_Nachweisobjekte(int area, int* y)
{
    std::vector<NchwStateLine> lines;
    const int n = Collect_State_Nachweisobjekte(lines);
    return write_lines(area, y, lines, n);
}
