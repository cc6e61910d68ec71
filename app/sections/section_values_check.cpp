// section_values_check.cpp - every section's values through the values slot
// of its record, at the places the element reads them, before the analysis
// core is set up.
#include "app/sections/section_values_check.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/options/global_options.h"
#include "brelcalc/sectdata.h"
#include "brellib/system/system0.h"
#include "kalkextr/qtyp/qtyp_calc.h"
#include "kwxlib/msglist.h"
#include "platform/ui_runtime/message.h"

namespace {

// The sections named one by one in the box; the rest are counted.
constexpr size_t kNamedInBox = 8;
// The refusal last shown: with automatic calculation every repaint asks for
// the calculation again, and the same box after each would never let the
// user go on.
std::vector<std::string> g_told;

// The first relative place (0 start, 1 end, a point between along a haunch)
// where the slot gives no values; -1 when it gives them everywhere.
double First_Place_Without_Values(const SectionData* d) {
    SectionValuesAtX v{};
    if (!SectionData_Value_At(d, 0.0, nullptr, &v)) return 0.0;
    if (!SectionData_Is_Variable(d)) return -1.0;
    if (!SectionData_Value_At(d, 1.0, nullptr, &v)) return 1.0;
    // Along a haunch the element reads the values between its ends: the
    // ends and middles of the parts the options divide a haunch into.
    const int steps = 2 * std::clamp(Global_Options().haunchDivisions, 1, 50);
    for (int i = 1; i < steps; ++i) {
        const double t = double(i) / steps;
        if (!SectionData_Value_At(d, t, nullptr, &v)) return t;
    }
    return -1.0;
}

std::string Section_Line(int number, const BeamSection* node, double t) {
    const QTyp* q = node->data ? static_cast<const QTyp*>(node->data->cross_section) : nullptr;
    std::string reason = q ? QTyp_Section_Values_Fault(q, t) : "kein Querschnitt festgelegt";
    if (reason.empty()) {
        // The slot failed where the record's own test finds nothing wrong.
        char text[120];
        if (q->parametric == 0 && q->type != SECTION_TYPE_QIMPORT)
            std::snprintf(text, sizeof text, "Profil %.*s: die Querschnittswerte k\x94nnen nicht ermittelt werden",
                          QTYP_NAME_SIZE, q->name);
        else
            std::snprintf(text, sizeof text, "die Querschnittswerte k\x94nnen nicht ermittelt werden");
        reason = text;
    }
    char head[80];
    if (t > 0.0 && t < 1.0)
        std::snprintf(head, sizeof head, "Abschnitt %d (bei x = %.2f m): ", number, node->x + t * node->length);
    else if (t >= 1.0)
        std::snprintf(head, sizeof head, "Abschnitt %d (Ende): ", number);
    else
        std::snprintf(head, sizeof head, "Abschnitt %d: ", number);
    return head + reason;
}

}  // namespace

std::vector<std::string> Sections_Without_Values() {
    std::vector<std::string> lines;
    int number = 0;
    // Every span; the end node has none.
    for (BeamSection* n = Get_First_Section(); n && n->next; n = n->next) {
        ++number;
        const double t = n->data ? First_Place_Without_Values(n->data) : 0.0;
        if (t >= 0.0) lines.push_back(Section_Line(number, n, t));
    }
    return lines;
}

int Section_Values_Available_For_Calculation() {
    std::vector<std::string> lines = Sections_Without_Values();
    if (lines.empty()) {
        g_told.clear();
        return 1;
    }
    Note_Calculation_Failure();
    if (lines == g_told) return 0;
    Init_Message();
    Fill_Message("Die Berechnung wird nicht durchgef\x81hrt:");
    for (size_t i = 0; i < lines.size() && i < kNamedInBox; ++i) Fill_Message(lines[i].c_str());
    if (lines.size() > kNamedInBox) {
        char more[80];
        std::snprintf(more, sizeof more, "und %zu weitere Abschnitte", lines.size() - kNamedInBox);
        Fill_Message(more);
    }
    Fill_Message("Ohne die Querschnittswerte gibt es keine Ergebnisse und keinen Nachweis !!!");
    Draw_Message();
    g_told = std::move(lines);
    return 0;
}

void Tell_Next_Section_Values_Refusal() { g_told.clear(); }
