// xeinw_bridge.cpp - the six bridge schemes of the load-structure wizard
// (road, railway and footbridges after EC1 and DIN 1072): their inputs with
// the built-in defaults and the generators.  Every load case goes into a
// bridge-specific folder whose bridge type controls its combination.
#include "nachweise/actions/xeinw_gen.h"
#include "nachweise/actions/xeinw_schemes.h"

#include <cstdio>
#include <initializer_list>

namespace {

enum Position { STR_EC = 1, BAHN_EC = 3, STR_DIN = 4, GEH_DIN = 5, GEH_EC = 6, BAHN_DIN = 7 };

bool has_extras(int pos) { return pos == STR_EC || pos == BAHN_EC || pos == GEH_EC; }  // earth, unbonded, external, quake
bool has_footway(int pos) { return pos == STR_EC || pos == BAHN_EC || pos == GEH_DIN || pos == GEH_EC; }

Lastschema_Inputs_Bridge defaults(int pos)
{
    Lastschema_Inputs_Bridge in{};
    in.girders = 1;
    in.axes = 3;
    in.spans = 2;
    if (pos == STR_EC || pos == STR_DIN) in.lanes = 2;
    if (pos == BAHN_EC || pos == BAHN_DIN) in.tracks = 2;
    for (int k = 0; k < LASTSCHEMA_LANES; ++k) {
        if (pos == STR_EC) in.tandem[k] = in.lm3[k] = 20;
        if (pos == STR_DIN) in.slw[k] = 20;
        if (pos == BAHN_EC || pos == BAHN_DIN) in.uic71[k] = in.sw0[k] = in.sw2[k] = 20;
    }
    in.g1 = in.g2 = 1;
    in.pre_subsequent = 1;
    in.settle_probable = 1;
    in.temperature = 1;
    in.footway = has_footway(pos) ? 1 : 0;
    in.prestress_cases = 1;
    return in;
}

int limited(double c)
{
    const int n = Lastschema_Count(c);
    return n > LASTSCHEMA_LANES ? LASTSCHEMA_LANES : n;
}

struct Run {
    XEinw_Generator g;
    XEinw_Einwirkung* action = nullptr;
    char name[80];

    XEinw_Lastfallordner* folder(const char* text, int bridge, XEinw_Lastfallordner* parent = nullptr)
    {
        return Gen_Ordner(g, text, 2, bridge, parent, action);
    }
    void lf(XEinw_Lastfallordner* o, const char* text, int type = 1) { Gen_Lastfall(g, text, action, o, type, 1); }
    // n load cases named by a format with one index.
    void cases(XEinw_Lastfallordner* o, const char* format, int n)
    {
        for (int j = 1; j <= n; ++j) {
            std::snprintf(name, sizeof name, format, j);
            lf(o, name);
        }
    }
    void cases2(XEinw_Lastfallordner* o, const char* format, int k, int n)
    {
        for (int j = 1; j <= n; ++j) {
            std::snprintf(name, sizeof name, format, k, j);
            lf(o, name);
        }
    }
    // Load cases per girder and span, each span's "links" before "rechts".
    void girder_span(XEinw_Lastfallordner* o, const char* left, const char* right, int girders, int spans)
    {
        for (int i = 1; i <= girders; ++i)
            for (int s = 1; s <= spans; ++s) {
                std::snprintf(name, sizeof name, left, i, s);
                lf(o, name);
                std::snprintf(name, sizeof name, right, i, s);
                lf(o, name);
            }
    }
    void span(XEinw_Lastfallordner* o, const char* left, const char* right, int spans)
    {
        for (int s = 1; s <= spans; ++s) {
            std::snprintf(name, sizeof name, left, s);
            lf(o, name);
            std::snprintf(name, sizeof name, right, s);
            lf(o, name);
        }
    }
    // The block's action, made once before its first folder.
    void need(const char* text, int category, int type)
    {
        if (!action) action = Gen_Einwirkung(g, text, category, type);
    }
};

const char kRest25[] = "Restfl\x84" "chenlasten (2.5 kN/m2)";
const char kRest30[] = "Restfl\x84" "chenlasten (3.0 kN/m2)";
const char kFootway[] = "Gehwegfl\x84" "chenlasten (5.0 kN/m2)";

void tracks(Run& r, const Lastschema_Inputs_Bridge& in)
{
    const int nt = limited(in.tracks);
    for (int k = 1; k <= nt; ++k) {
        std::snprintf(r.name, sizeof r.name, "Gleis %d", k);
        XEinw_Lastfallordner* track = r.folder(r.name, 21);
        struct Kind {
            double count;
            const char* folder;
            int bridge;
            const char* lf;
        } kinds[] = {{in.uic71[k - 1], "UIC71-Laststellungen Gleis %d", 22, "Gleis %d: UIC71 (%d)"},
                     {in.sw0[k - 1], "SW/0-Laststellungen Gleis %d", 23, "Gleis %d: SW/0 (%d)"},
                     {in.sw2[k - 1], "SW/2-Laststellungen Gleis %d", 24, "Gleis %d: SW/2 (%d)"}};
        for (const Kind& kind : kinds) {
            if (kind.count == 0) continue;  // a negative count still gives an empty folder
            std::snprintf(r.name, sizeof r.name, kind.folder, k);
            XEinw_Lastfallordner* o = r.folder(r.name, kind.bridge, track);
            r.cases2(o, kind.lf, k, Lastschema_Count(kind.count));
        }
    }
}

void traffic(Run& r, int pos, const Lastschema_Inputs_Bridge& in)
{
    const int girders = Lastschema_Count(in.girders);
    const int spans = Lastschema_Count(in.spans);
    r.action = nullptr;
    r.need("Verkehrslasten", 2, 5);
    switch (pos) {
    case STR_EC:
    case STR_DIN: {
        const bool ec = pos == STR_EC;
        XEinw_Lastfallordner* rest = r.folder(ec ? kRest25 : kRest30, 12);
        r.girder_span(rest, ec ? "p=2.5 HT%d, Feld%d, links" : "p=3.0 HT%d, Feld%d, links",
                      ec ? "p=2.5 HT%d, Feld%d, rechts" : "p=3.0 HT%d, Feld%d, rechts", girders, spans);
        if (ec && in.footway)
            r.span(r.folder(kFootway, 13), "Gehweg (Feld %d, links)", "Gehweg (Feld %d, rechts)", spans);
        XEinw_Lastfallordner* alt = r.folder("alternative Spuren", 14);
        const int lanes = limited(in.lanes);
        for (int k = 1; k <= lanes; ++k) {
            std::snprintf(r.name, sizeof r.name, "Hauptspur %d", k);
            XEinw_Lastfallordner* lane = r.folder(r.name, 15, alt);
            std::snprintf(r.name, sizeof r.name, "Fl\x84" "chen\x81" "berlasten HS%d", k);
            XEinw_Lastfallordner* over = r.folder(r.name, 16, lane);
            for (int s = 1; s <= spans; ++s) {
                std::snprintf(r.name, sizeof r.name, "\x9A" "berlast HS%d (Feld %d)", k, s);
                r.lf(over, r.name);
            }
            if (ec) {
                std::snprintf(r.name, sizeof r.name, "Tandem-Laststellungen HS%d", k);
                r.cases2(r.folder(r.name, 17, lane), "HS%d (Tandem %d)", k, Lastschema_Count(in.tandem[k - 1]));
                std::snprintf(r.name, sizeof r.name, "LM3-Laststellungen HS%d", k);
                r.cases2(r.folder(r.name, 20, lane), "HS%d (LM3 %d)", k, Lastschema_Count(in.lm3[k - 1]));
            } else {
                std::snprintf(r.name, sizeof r.name, "SLW-Laststellungen HS%d", k);
                r.cases2(r.folder(r.name, 17, lane), "HS%d (SLW %d)", k, Lastschema_Count(in.slw[k - 1]));
            }
        }
        break;
    }
    case BAHN_EC: {
        XEinw_Lastfallordner* rest = r.folder(kRest30, 12);
        r.girder_span(rest, "p=2.5 HT%d, Feld%d, links", "p=2.5 HT%d, Feld%d, rechts", girders, spans);
        if (in.footway)
            r.span(r.folder(kFootway, 13), "Gehweg (Feld %d, links)", "Gehweg (Feld %d, rechts)", spans);
        tracks(r, in);
        break;
    }
    case GEH_DIN:
    case GEH_EC:
        if (in.footway)
            r.girder_span(r.folder(kFootway, 13), "Gehweg HT%d Feld%d links", "Gehweg HT%d Feld%d rechts", girders,
                          spans);
        break;
    case BAHN_DIN: {
        XEinw_Lastfallordner* rest = r.folder(kRest30, 12);
        r.span(rest, "p=3.0 (Feld %d, links)", "p=3.0 (Feld %d, rechts)", spans);
        tracks(r, in);
        break;
    }
    default: break;
    }
}

void generate(int pos)
{
    const Lastschema_Inputs_Bridge& in = Lastschema_Bridge[pos];
    const bool extras = has_extras(pos);
    Run r;
    Begin_XEinw_Generation(r.g);

    // 1. permanent loads
    if (in.g1) {
        r.need("st\x84ndige Lasten", 1, 1);
        XEinw_Lastfallordner* o = r.folder("G1", 0);
        if (pos == STR_DIN || pos == GEH_DIN) r.cases(o, "Eg (HT %d)", Lastschema_Count(in.girders));
        else if (pos == BAHN_DIN) r.lf(o, "Eg (HT)");
        else r.lf(o, "Eg Haupttr\x84ger");
    }
    if (in.g2) {
        r.need("st\x84ndige Lasten", 1, 1);
        XEinw_Lastfallordner* o = r.folder("G2", 1);
        r.lf(o, "Eg Kappen");
        r.lf(o, "Eg Belag");
    }
    if (in.g3) {
        r.need("st\x84ndige Lasten", 1, 1);
        r.lf(r.folder("G3", 2), "Eg L\x84rmschutzwand");
    }
    if (extras && in.earth) {
        r.need("st\x84ndige Lasten", 1, 1);
        r.lf(r.folder("horizontaler Erddruck", 3), "aus EG Boden + Auflast");
    }

    // 2. prestress
    r.action = nullptr;
    const int np = Lastschema_Count(in.prestress_cases);
    struct Pre {
        bool on;
        const char* folder;
        int bridge;
        const char* lf;
    } pre[] = {{in.pre_immediate != 0, "mit sofortigem Verbund", 4, "Vorsp.m.sof.Verbund %d"},
               {in.pre_subsequent != 0, "mit nachtr\x84glichem Verbund", 5, "Vorsp.m.ntr.Verbund %d"},
               {extras && in.pre_unbonded, "ohne Verbund", 25, "Vorsp. ohne Verbund %d"},
               {extras && in.pre_external, "Extern", 26, "Vorspannung extern %d"}};
    for (const Pre& p : pre)
        if (p.on) {
            r.need("Vorspannung", 5, 10);
            r.cases(r.folder(p.folder, p.bridge), p.lf, np);
        }

    // 3. support settlement, one load case per bearing axis
    r.action = nullptr;
    const int axes = Lastschema_Count(in.axes);
    struct Settle {
        bool on;
        const char* folder;
        int bridge;
        const char* lf;
    } settle[] = {{in.settle_probable != 0, "wahrsch. St\x81tzensenkung", 6, "wahrsch. \xA3s (Achse %d)"},
                  {in.settle_possible != 0, "m\x94gliche St\x81tzensenkung", 7, "m\x94gliche \xA3s (Achse %d)"},
                  {in.bearing_exchange != 0, "Lagerwechsel", 8, "Lagerwechsel (Achse %d)"}};
    for (const Settle& s : settle)
        if (s.on) {
            r.need("St\x81tzensenkung", 2, 10);
            r.cases(r.folder(s.folder, s.bridge), s.lf, axes);
        }

    // 4. temperature, 5. wind
    r.action = nullptr;
    if (in.temperature) {
        r.need("Temperaturlasten", 2, 9);
        XEinw_Lastfallordner* even = r.folder("gleichm\x84\xE1ige Temperatur", 9);
        r.lf(even, "Temperatur T+", 2);
        r.lf(even, "Temperatur T-", 2);
        XEinw_Lastfallordner* uneven = r.folder("ungleichm\x84\xE1ige Temperatur", 10);
        r.lf(uneven, "Temperatur \xA3T+", 2);
        r.lf(uneven, "Temperatur \xA3T-", 2);
    }
    r.action = nullptr;
    if (in.wind) {
        r.need("Windlasten", 2, 8);
        XEinw_Lastfallordner* o = r.folder("alternative Windlasten", 11);
        r.lf(o, "Wind von links", 2);
        r.lf(o, "Wind von rechts", 2);
    }

    // 6. traffic
    traffic(r, pos, in);

    // 7. accidental
    r.action = nullptr;
    const int quakes = extras ? Lastschema_Count(in.earthquake_cases) : 0;
    if (quakes > 0) {
        r.need("au\xE1" "ergew\x94hnliche Lasten", 6, 11);
        r.cases(r.folder("Lasten aus Erdbeben", 18), "Erdbeben (%d)", quakes);
    }
    const int specials = Lastschema_Count(in.accidental_cases);
    if (specials > 0) {
        r.need("au\xE1" "ergew\x94hnliche Lasten", 6, 11);
        r.cases(r.folder("Sonderlasten", 19), "Sonderlast (%d)", specials);
    }
    XEinw_Model().display_code = 5;
}

}  // namespace

Lastschema_Inputs_Bridge Lastschema_Bridge[8] = {
    {}, defaults(1), {}, defaults(3), defaults(4), defaults(5), defaults(6), defaults(7)};

void Reset_Bridge_Lastschema_Inputs()
{
    for (int pos : {1, 3, 4, 5, 6, 7}) Lastschema_Bridge[pos] = defaults(pos);
}

int Lastschema_Bridge_Has_Extras(int pos) { return has_extras(pos); }
int Lastschema_Bridge_Has_Footway(int pos) { return has_footway(pos); }

void Generate_Lastschema_Strassenbruecke_EC() { generate(STR_EC); }
void Generate_Lastschema_Eisenbahnbruecke_EC() { generate(BAHN_EC); }
void Generate_Lastschema_Strassenbruecke_DIN1072() { generate(STR_DIN); }
void Generate_Lastschema_Gehwegbruecke_DIN1072() { generate(GEH_DIN); }
void Generate_Lastschema_Gehwegbruecke_EC() { generate(GEH_EC); }
void Generate_Lastschema_Eisenbahnbruecke_DIN1072() { generate(BAHN_DIN); }
