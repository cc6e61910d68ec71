// EN 1990 parameter set: recommended values, labels, section text form,
// comparison and copy (see nad_ec0.h).
#include "nad/nad_ec0.h"

#include <cmath>
#include <cstring>

#include "nad/nad_keyword.h"

// ---------------------------------------------------------------------------
// Labels (code page 850; 0xCE starts an output-list escape)

const char* const NAD_EC0_Building_Row_Label[NAD_EC0_BUILDING_ROWS] = {
    "st\x84ndige Lasten",
    "ver\x84nderliche Lasten",
    "Fl\x81ssigkeitsdruck/Maschinenlasten",
    "Zwang",
    "Vorspannung",
    ("au\xE1" "ergew\x94hnliche Einwirkungen"),   // one text, split where a hex escape ends
    "Erdbeben",
};

const char* const NAD_EC0_Category_Label[NAD_EC0_BUILDING_CATEGORIES] = {
    "Wohn-, B\x81ror\x84ume",
    "Versammlungs-, Verkaufsr\x84ume",
    "Lagerr\x84ume",
    "Fahrzeuge bis 30 kN",
    "Fahrzeuge bis 160 kN",
    "D\x84" "cher",
    "Schnee/Eis bis 1000 m \x81.NN",
    "Schnee/Eis \x81" "ber 1000 m \x81.NN",
    "Wind",
    "Temperatur",
    "Baugrundsetzungen",
    "sonstige Einwirkungen",
};

const char* const NAD_EC0_Category_Letters[NAD_EC0_BUILDING_CATEGORIES] = {
    "A, B", "C, D", "  E ", "  F ", "  G ", "  H ", "", "", "", "", "", "",
};

const char* const NAD_EC0_Bridge_Row_Label[NAD_EC0_BRIDGE_ROWS] = {
    "st\x84ndige Lasten",
    "Vorspannung linear",
    "Vorspannung nichtlinear",
    "Vorspannung lokal",
    "Setzung linear",
    "Setzung nichtlinear",
    "Stra\xE1" "enverkehr",
    "Fu\xE1g\x84ngerverkehr",
    "Schienenverkehr Lastgruppe 11 bis 31",
    "Schienenverkehr Lastgr. 16, 17, SW/2",
    "ver\x84nderliche Lasten",
    "Bauausf\x81hrung",
    "Temperatur",
    "au\xE1" "ergw\x94hnliche Einwirkungen",
    "Erdbeben",
};

const char* const NAD_EC0_Road_Row_Label[NAD_EC0_ROAD_ROWS] = {
    "gr1a Doppelachse",
    "gr1a Gleichm\x84\xE1ig verteilte Last",
    "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)",
    ("gr2 (Horizontalkr\x84" "fte"),   // one text, split where a hex escape ends
    "gr3 (Gehwegbelastung)",
    "gr4 (LM4 - Menschengedr\x84nge)",
    "gr5 (LM5 - Spezialfahrzeuge)",
    "Wind st\x84ndige Bemessungssituation",
    "Temperatur",
    "Baugrundsetzungen",
    "Temperaturlasten",
    "Schneelasten (Bauzeit)",
    "Lasten aus Bauausf\x81hrung",
};

const char* const NAD_EC0_Foot_Row_Label[NAD_EC0_FOOT_ROWS] = {
    "gr1\xCE\\ \xCEr",
    "Q\xCE\\" "fwk\xCEr",
    "gr2\xCE\\ \xCEr",
    "F\xCE\\wk\xCEr",
    "T\xCE\\k\xCEr",
    "Q\xCE\\Sn,k\xCEr",
    "Q\xCE\\" "c\xCEr",
};

const char* const NAD_EC0_Rail_Row_Label[NAD_EC0_RAIL_ROWS] = {
    "LM 71",
    "SW/0",
    "SW/2",
    "Unbeladener Zug",
    "HSLM",
    "Seitensto\xE1",
    "Lasten auf Dienstwege",
    "Betriebslastenzug",
    "Horizontaler Erddruck infolge",
    "Aerodynamische Einwirkungen",
    "gr11 (LM 71 + SW/0)",
    "gr12 (LM 71 + SW/0)",
    "gr13 (Bremsen/Anfahren)",
    "gr14 (Zentrifugalkraft/Seitensto\xE1)",
    "gr15 (unbeladener Zug)",
    "gr16 (SW/2)",
    "gr17 (SW/2)",
    "gr21 (LM 71 +SW/0)",
    "gr22 (LM 71 +SW/0)",
    "gr23 (Bremsen/Anfahren)",
    "gr24 (Zentrifugalkraft/Seitensto\xE1)",
    "gr26 (SW/2)",
    "gr27 (SW/2)",
    "gr31 (LM 71 +SW/0)",
    "Aerodynamische Einwirkungen",
    "Allgemeine Lasten aus",
    "F\xCE\\wk\xCEr   ",
    "F\xCE\\W\xCE/**   \xCEr",
    "T\xCE\\k\xCEr   ",
    "Q\xCE\\Sn,k\xCEr (Bauausf\x81hrung)   ",
    ("Q\xCE\\" "c\xCEr   "),   // one text, split where a hex escape ends
};

const char* const NAD_EC0_Rail_Row_Label2[NAD_EC0_RAIL_ROWS] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "\x9A" "berschreitung der Verkehrslasten",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "Instandhaltung f\x81r Dienstgehwege",
    nullptr, nullptr, nullptr, nullptr, nullptr,
};

// ---------------------------------------------------------------------------
// Recommended values

namespace {

// gamma_sup, gamma_inf per situation (persistent, accidental, earthquake,
// serviceability) for the building rows.
const double kBuildingGamma[NAD_EC0_BUILDING_ROWS][8] = {
    {1.35, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00},
    {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00},
    {1.35, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00},
    {1.00, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00},
    {1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00},
    {0.00, 0.00, 1.00, 1.00, 0.00, 0.00, 0.00, 0.00},
    {0.00, 0.00, 0.00, 0.00, 1.00, 1.00, 0.00, 0.00},
};

// psi0, psi1, psi2, psi2E of the building categories.
const double kBuildingPsi[NAD_EC0_BUILDING_CATEGORIES][4] = {
    {0.70, 0.50, 0.30, 0.30}, {0.70, 0.70, 0.60, 0.60}, {1.00, 0.90, 0.80, 0.80},
    {0.70, 0.70, 0.60, 0.60}, {0.70, 0.50, 0.30, 0.30}, {0.00, 0.00, 0.00, 0.00},
    {0.50, 0.20, 0.00, 0.50}, {0.70, 0.50, 0.20, 0.50}, {0.60, 0.20, 0.00, 0.00},
    {0.60, 0.50, 0.00, 0.00}, {1.00, 1.00, 1.00, 1.00}, {0.80, 0.70, 0.50, 0.50},
};

const double kBridgeGamma[NAD_EC0_BRIDGE_ROWS][8] = {
    {1.35, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00},
    {1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00},
    {1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00},
    {1.20, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00, 1.00},
    {1.20, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00},
    {1.35, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00},
    {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00},
    {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00},
    {1.45, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00},
    {1.20, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00},
    {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00},
    {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00},
    {1.50, 0.00, 1.00, 0.00, 1.00, 0.00, 1.00, 0.00},
    {0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00},
    {0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00},
};

const double kRoadPsi[NAD_EC0_ROAD_ROWS][3] = {
    {0.75, 0.75, 0.00}, {0.40, 0.40, 0.00}, {0.40, 0.40, 0.00}, {0.00, 0.75, 0.00},
    {0.00, 0.00, 0.00}, {0.00, 0.40, 0.00}, {0.00, 0.00, 0.00}, {0.00, 0.00, 0.00},
    {0.60, 0.20, 0.00}, {0.80, 0.00, 0.00}, {1.00, 0.00, 0.00}, {0.60, 0.60, 0.50},
    {0.80, 0.00, 0.00}, {1.00, 0.00, 1.00},
};

const double kFootPsi[NAD_EC0_FOOT_ROWS][3] = {
    {0.40, 0.40, 0.00}, {0.00, 0.00, 0.00}, {0.00, 0.00, 0.00}, {0.30, 0.20, 0.00},
    {0.60, 0.60, 0.50}, {0.80, 0.00, 0.00}, {1.00, 0.00, 1.00},
};

// The psi1 of rows 0, 1 and 8 stands for the track factor a (negative marks).
const double kRailPsi[NAD_EC0_RAIL_ROWS][3] = {
    {0.80, -0.10, 0.00}, {0.80, -0.10, 0.00}, {0.00, 1.00, 0.00}, {1.00, 0.00, 0.00},
    {1.00, 1.00, 0.00},  {1.00, 0.80, 0.00},  {0.80, 0.50, 0.00}, {1.00, 1.00, 0.00},
    {0.80, -0.20, 0.00}, {0.80, 0.50, 0.00},  {0.80, 0.80, 0.00}, {0.80, 0.80, 0.00},
    {0.80, 0.80, 0.00},  {0.80, 0.80, 0.00},  {0.80, 0.80, 0.00}, {0.80, 0.80, 0.00},
    {0.80, 0.80, 0.00},  {0.80, 0.70, 0.00},  {0.80, 0.70, 0.00}, {0.80, 0.70, 0.00},
    {0.80, 0.70, 0.00},  {0.80, 0.70, 0.00},  {0.80, 0.70, 0.00}, {0.80, 0.60, 0.00},
    {0.80, 0.50, 0.00},  {0.80, 0.50, 0.00},  {0.75, 0.50, 0.00}, {1.00, 0.00, 0.00},
    {0.60, 0.60, 0.50},  {0.80, 0.00, 0.00},  {1.00, 0.00, 1.00},
};

const double kTrackFactor[3] = {0.80, 0.70, 0.60};

// Reads numbers one after the other; after the first failure nothing more is
// read, and the result of that failed read stays the last result.
struct NumberReader {
    FILE* file;
    int last = 1;
    bool failed = false;

    bool real(double* target) {
        if (failed) return false;
        double value;
        last = std::fscanf(file, "%lf", &value);
        if (last != 1) {
            failed = true;
            return false;
        }
        *target = value;
        return true;
    }
    bool pairs(NAD_EC0_Parameter* set, int first, int count) {
        for (int i = 0; i < 2 * count; ++i)
            if (!real(&set->Wert[first + i])) return false;
        return true;
    }
};

}  // namespace

void Init_NAD_EC0_Parameter(NAD_EC0_Parameter* set) {
    if (!set) return;
    set->Version = 0;
    for (double& w : set->Wert) w = 0.0;
    for (int s = 0; s < 4; ++s) {
        for (int k = 0; k < NAD_EC0_BUILDING_ROWS; ++k) {
            set->Wert[NAD_EC0_Building_Gamma(s, k, 1)] = kBuildingGamma[k][2 * s];
            set->Wert[NAD_EC0_Building_Gamma(s, k, 0)] = kBuildingGamma[k][2 * s + 1];
        }
        for (int k = 0; k < NAD_EC0_BRIDGE_ROWS; ++k) {
            set->Wert[NAD_EC0_Bridge_Gamma(s, k, 1)] = kBridgeGamma[k][2 * s];
            set->Wert[NAD_EC0_Bridge_Gamma(s, k, 0)] = kBridgeGamma[k][2 * s + 1];
        }
    }
    for (int c = 0; c < NAD_EC0_BUILDING_CATEGORIES; ++c) {
        set->Wert[NAD_EC0_Building_Psi0(c)] = kBuildingPsi[c][0];
        set->Wert[NAD_EC0_Building_Psi1(c)] = kBuildingPsi[c][1];
        set->Wert[NAD_EC0_Building_Psi2(c)] = kBuildingPsi[c][2];
        set->Wert[NAD_EC0_Building_Psi2E(c)] = kBuildingPsi[c][3];
    }
    for (int j = 0; j < 3; ++j) {
        for (int r = 0; r < NAD_EC0_ROAD_ROWS; ++r) set->Wert[NAD_EC0_Road_Psi(r, j)] = kRoadPsi[r][j];
        for (int r = 0; r < NAD_EC0_FOOT_ROWS; ++r) set->Wert[NAD_EC0_Foot_Psi(r, j)] = kFootPsi[r][j];
        for (int r = 0; r < NAD_EC0_RAIL_ROWS; ++r) set->Wert[NAD_EC0_Rail_Psi(r, j)] = kRailPsi[r][j];
        set->Wert[NAD_EC0_Rail_Track_Factor(j)] = kTrackFactor[j];
    }
}

int Write_NAD_EC0_Section(FILE* file, const NAD_EC0_Parameter* set) {
    if (!file || !set) return 0;
    const double* w = set->Wert;
    int r = 0;
    for (int i = 1; i <= 56; i += 2) r = std::fprintf(file, " %.2f %.2f\n", w[i], w[i + 1]);
    for (int c = 0; c < NAD_EC0_BUILDING_CATEGORIES; ++c)
        r = std::fprintf(file, " %.2f %.2f %.2f\n", w[NAD_EC0_Building_Psi0(c)],
                         w[NAD_EC0_Building_Psi1(c)], w[NAD_EC0_Building_Psi2(c)]);
    r = std::fprintf(file, " %d\n", NAD_EC0_VERSION);
    for (int i = 105; i <= 224; i += 2) r = std::fprintf(file, " %.2f %.2f\n", w[i], w[i + 1]);
    for (int i = 225; i <= 380; i += 3) r = std::fprintf(file, " %.2f %.2f %.2f\n", w[i], w[i + 1], w[i + 2]);
    r = std::fprintf(file, " %.2f %.2f %.2f\n", w[381], w[382], w[383]);
    for (int c = 0; c < NAD_EC0_BUILDING_CATEGORIES; ++c)
        r = std::fprintf(file, " %.2f", w[NAD_EC0_Building_Psi2E(c)]);
    return r;
}

int Read_NAD_EC0_Section_Checked(FILE* file, NAD_EC0_Parameter* set, int mode, bool* damaged) {
    if (damaged) *damaged = false;
    if (!file || !set) return 0;
    int version = 1;
    if (mode == NAD_READ_KEYWORD_MODE &&
        Find_Keyword_Line(file, " Lastfaktoren", "#NAD", &version) != 1)
        return 0;

    NumberReader in{file};
    auto result = [&]() {
        if (damaged) *damaged = in.failed;
        return in.last;
    };

    // Buildings: the persistent situation, then (not in the oldest blocks)
    // the accidental, earthquake and serviceability situations.
    if (!in.pairs(set, 1, 7)) return result();
    if (version > 0 && !in.pairs(set, 15, 21)) return result();
    for (int c = 0; c < NAD_EC0_BUILDING_CATEGORIES; ++c) {
        if (!in.real(&set->Wert[NAD_EC0_Building_Psi0(c)]) ||
            !in.real(&set->Wert[NAD_EC0_Building_Psi1(c)]) ||
            !in.real(&set->Wert[NAD_EC0_Building_Psi2(c)]))
            return result();
    }

    // The bridge part carries its own version; blocks without it end here.
    set->Version = 2;
    int bridge_version;
    in.last = std::fscanf(file, "%d", &bridge_version);
    if (in.last != 1) {
        if (damaged) *damaged = false;
        return in.last;
    }
    set->Version = bridge_version;

    if (bridge_version > 3) {
        if (!in.pairs(set, 105, 60)) return result();
    } else {
        // Older layout: the bridge rows lack "Fussgaengerverkehr" (row 7),
        // which then takes the values of road traffic (row 6).
        for (int s = 0; s < 4; ++s) {
            if (!in.pairs(set, NAD_EC0_Bridge_Gamma(s, 0, 1), 7)) return result();
            if (!in.pairs(set, NAD_EC0_Bridge_Gamma(s, 8, 1), 7)) return result();
            set->Wert[NAD_EC0_Bridge_Gamma(s, 7, 1)] = set->Wert[NAD_EC0_Bridge_Gamma(s, 6, 1)];
            set->Wert[NAD_EC0_Bridge_Gamma(s, 7, 0)] = set->Wert[NAD_EC0_Bridge_Gamma(s, 6, 0)];
        }
    }
    for (int i = 225; i <= 383; ++i)
        if (!in.real(&set->Wert[i])) return result();
    if (bridge_version >= 5) {
        for (int c = 0; c < NAD_EC0_BUILDING_CATEGORIES; ++c)
            if (!in.real(&set->Wert[NAD_EC0_Building_Psi2E(c)])) return result();
    }
    return result();
}

int Read_NAD_EC0_Section(FILE* file, NAD_EC0_Parameter* set, int mode) {
    return Read_NAD_EC0_Section_Checked(file, set, mode, nullptr);
}

int Compare_NAD_EC0(const NAD_EC0_Parameter* a, const NAD_EC0_Parameter* b) {
    if (a == b) return 0;
    if (!a || !b) return 1;
    for (int i = 1; i <= NAD_EC0_VALUE_COUNT; ++i)
        if (std::fabs(a->Wert[i] - b->Wert[i]) > 0.0001 + 1e-12) return 1;
    return 0;
}

void Copy_NAD_EC0(NAD_EC0_Parameter* target, const NAD_EC0_Parameter* source) {
    if (!target || !source || target == source) return;
    for (int i = 1; i <= NAD_EC0_VALUE_COUNT; ++i) target->Wert[i] = source->Wert[i];
}
