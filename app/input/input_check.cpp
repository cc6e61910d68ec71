// input_check.cpp - the checks of the component input file's content while
// it is read: finite numbers within the bound of every number, the span
// count and lengths, the loads on the beam.
#include "app/input/input_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "brellib/loads/lload.h"
#include "brellib/loads/loadutil.h"
#include "brellib/loads/sload.h"
#include "brellib/system/beam_limits.h"
#include "brellib/system/system0.h"
#include "kalkextr/model/loadcase.h"
#include "kwxlib/input_bounds.h"
#include "platform/ui_runtime/message.h"

namespace {

constexpr int kGuillemetOpen = 0xAE, kGuillemetClose = 0xAF;

// True when the token reads as a number that is not finite: "nan", "inf",
// "-infinity", "1e999", "0x1p9999"; a word that only begins like one
// ("Info") is not a number.
bool Is_Nonfinite_Number(const std::string& token) {
    const char* s = token.c_str();
    char* end = nullptr;
    const double v = std::strtod(s, &end);
    if (end == s || std::isfinite(v)) return false;
    if (*end == '\0') return true;
    // "1e999x": a number the reader takes up to the x
    const unsigned char c = static_cast<unsigned char>(s[0]);
    return std::isdigit(c) || ((c == '-' || c == '+' || c == '.') && std::isdigit(static_cast<unsigned char>(s[1])));
}

// True when the whole token reads as a finite number beyond the bound of
// every number of the file ("1e13", "-2000000000000.0", "0x1p60").
bool Is_Number_Beyond_Bound(const std::string& token) {
    const char* s = token.c_str();
    char* end = nullptr;
    const double v = std::strtod(s, &end);
    return end != s && *end == '\0' && std::isfinite(v) && std::fabs(v) > INPUT_MAX_VALUE;
}

std::string Shown(const std::string& token) { return token.size() > 24 ? token.substr(0, 24) + "..." : token; }

}  // namespace

int Check_Input_Numbers(FILE* f) {
    if (!f) return 0;
    const long at = std::ftell(f);
    if (at < 0) return 0;
    int line = 1, bad_line = 0;
    bool too_large = false;
    std::string token, bad;
    auto end_token = [&]() {
        if (!token.empty() && bad.empty()) {
            if (Is_Nonfinite_Number(token)) bad = token, bad_line = line;
            else if (Is_Number_Beyond_Bound(token)) bad = token, bad_line = line, too_large = true;
        }
        token.clear();
    };
    bool in_name = false;
    for (int c; bad.empty() && (c = std::getc(f)) != EOF;) {
        if (in_name) {
            if (c == kGuillemetClose) in_name = false;
            if (c == '\n') ++line;
            continue;
        }
        if (c == kGuillemetOpen || std::isspace(c)) {
            end_token();
            if (c == kGuillemetOpen) in_name = true;
            if (c == '\n') ++line;
            continue;
        }
        // No number is that long; a run of text is not read as one.
        if (token.size() < 4096) token += static_cast<char>(c);
    }
    end_token();
    std::clearerr(f);
    std::fseek(f, at, SEEK_SET);
    if (bad.empty()) return 0;
    if (too_large) {
        char limit[32];
        PrintMessage("Zeile %d der Eingabedatei enth\x84lt\nden Wert %s;\nzul\x84ssig sind Betr\x84ge bis %s !!!", bad_line,
                     Shown(bad).c_str(), Bound_Text(INPUT_MAX_VALUE, limit, int(sizeof limit)));
        return 1;
    }
    PrintMessage("Zeile %d der Eingabedatei enth\x84lt\nden Wert %s,\nder keine endliche Zahl ist !!!", bad_line,
                 Shown(bad).c_str());
    return 1;
}

int Check_Section_Count(int nodes) {
    if (nodes >= 2 && nodes <= BEAM_MAX_SPANS + 1) return 0;
    PrintMessage("Der Tr\x84ger der Eingabedatei hat %d Abschnitte;\nzul\x84ssig sind 1 bis %d Abschnitte !!!",
                 nodes > 0 ? nodes - 1 : 0, BEAM_MAX_SPANS);
    return 1;
}

int Check_Section_Length(int index, int nodes, double length) {
    // The end node carries the support at the end; it has no span, and a
    // length there would lengthen the beam the analysis core divides by a
    // stretch no section covers.
    const bool end_node = index == nodes - 1;
    if (end_node ? length == 0.0 : Span_Length_Allowed(length)) return 0;
    if (end_node)
        PrintMessage("Der Endpunkt des Tr\x84gers hat die L\x84nge %g m;\nzul\x84ssig ist nur die L\x84nge 0 m !!!",
                     length);
    else
        PrintMessage("Abschnitt %d hat die L\x84nge %g m;\nzul\x84ssig sind L\x84ngen von %g bis %g m !!!", index + 1,
                     length, BEAM_MIN_SPAN_LENGTH, BEAM_MAX_SPAN_LENGTH);
    return 1;
}

int Check_Spans_Resolved(const BeamSection* first) {
    double beam = 0.0;
    for (const BeamSection* n = first; n; n = n->next) beam += n->length;
    const double shortest = BEAM_MIN_SPAN_FRACTION * beam;
    int number = 1;
    for (const BeamSection* n = first; n && n->next; n = n->next, ++number) {
        if (Span_Resolved(n->length, beam)) continue;
        PrintMessage("Abschnitt %d hat die L\x84nge %g m;\nauf einem Tr\x84ger von %g m sind Abschnitte\n"
                     "von mindestens %g m zul\x84ssig !!!",
                     number, n->length, beam, shortest);
        return 1;
    }
    return 0;
}

int Check_Division_Lengths(double element_length, double point_distance) {
    if (!Division_Length_Allowed(element_length)) {
        PrintMessage("Die maximale Elementl\x84nge von %g m\nist kleiner als %g m !!!", element_length,
                     BEAM_MIN_DIVISION_LENGTH);
        return 1;
    }
    if (!Division_Length_Allowed(point_distance)) {
        PrintMessage("Der maximale Abstand der Ergebnispunkte\nvon %g m ist kleiner als %g m !!!", point_distance,
                     BEAM_MIN_DIVISION_LENGTH);
        return 1;
    }
    return 0;
}

namespace {

struct LoadCheck {
    int nodes;
    double length;     // of the beam, m
    int refused_kind;             // load type of the first load off the beam
    const Lastfall* refused_case;  // its load case
    bool refused;
};

bool Within_Beam(const LoadCheck& c, double x) { return Position_On_Beam(x, c.length); }

bool Index_On_Beam(const LoadCheck& c, int index) { return index >= 0 && index < c.nodes; }

bool Line_Load_On_Beam(const LoadCheck& c, const LineLoad& g) {
    if (!Index_On_Beam(c, g.first) || !Index_On_Beam(c, g.end) || g.first > g.end) return false;
    // Offsets are lengths along the sections the load covers.
    if (!Offset_On_Beam(g.a, c.length) || !Offset_On_Beam(g.b, c.length)) return false;
    return Within_Beam(c, g.x) && Within_Beam(c, g.length) && Within_Beam(c, g.x + g.length);
}

bool Point_Load_On_Beam(const LoadCheck& c, const PointLoad& p) {
    if (!Index_On_Beam(c, p.section)) return false;
    return Within_Beam(c, p.x) && Within_Beam(c, Section_Abs_X(p.section, 0.0) + p.offset);
}

// A load on the beam within the tolerance is placed on it: the analysis
// core takes the positions the calculation hands it only within its own,
// finer tolerance, and would leave the load out.
void Place_Line_Load_On_Beam(const LoadCheck& c, LineLoad& g) {
    double x0 = g.x, x1 = g.x + g.length;
    x0 = std::clamp(x0, 0.0, c.length);
    x1 = std::clamp(x1, x0, c.length);
    g.x = x0;
    g.length = x1 - x0;
}

void Place_Point_Load_On_Beam(const LoadCheck& c, PointLoad& p) { p.x = std::clamp(p.x, 0.0, c.length); }

int Check_One_Load(LastfallLast* link, int*, void* user) {
    auto* c = static_cast<LoadCheck*>(user);
    if (!link || !link->data || !link->ops) return 1;
    bool on = true;
    if (link->ops->kind == 1) {
        auto* p = static_cast<PointLoad*>(link->data);
        on = Point_Load_On_Beam(*c, *p);
        if (on) Place_Point_Load_On_Beam(*c, *p);
    } else if (link->ops->kind == 2) {
        auto* g = static_cast<LineLoad*>(link->data);
        on = Line_Load_On_Beam(*c, *g);
        if (on) Place_Line_Load_On_Beam(*c, *g);
    }
    if (on) return 1;
    c->refused = true;
    c->refused_kind = link->ops->kind;
    c->refused_case = link->lastfall;
    return 0;
}

}  // namespace

int Check_Loads_On_Beam(Einwirkungsgruppe* set) {
    LoadCheck c{Count_Sections(), Get_Beam_Length(), 0, nullptr, false};
    // every load: the special action's, those of every action, expanded or not
    Walk_Lastfaelle_Ex(set, Check_One_Load, &c, 8 | 4 | 2 | 1);
    if (!c.refused) return 0;
    const char* kind = c.refused_kind == 1 ? "Einzellast" : "Linienlast";
    const int imperfection = Imperfection_Case_Number(c.refused_case);
    const int number = c.refused_case ? c.refused_case->header.number : 0;
    PrintMessage("Eine %s %s %d liegt\nnicht auf dem Tr\x84ger (%g m, %d Abschnitte) !!!", kind,
                 imperfection > 0 ? "der Imperfektion" : "des Lastfalls", imperfection > 0 ? imperfection : number,
                 c.length, c.nodes - 1);
    return 1;
}
