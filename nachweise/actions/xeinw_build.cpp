// xeinw_build.cpp - the two building schemes of the load-structure wizard:
// "DIN 1055-100 / Eurocode" and "Stahlbau nach DIN 18800", their inputs with
// the built-in defaults and their generators.
#include "nachweise/actions/xeinw_gen.h"
#include "nachweise/actions/xeinw_schemes.h"

#include <cstdio>

namespace {

// Turns two sets of counts and switches into load-structure models of actions, folders, load cases
// and imperfections. The inputs live in two global structs, filled with defaults at program start
// and again by the reset. A generator opens a generation on a local XEinw_Generator, passes it
// through a fixed sequence of block helpers, and finally sets the model's display code, which
// selects the wording of the classification texts. A block whose count comes out as 0 adds
// nothing, and a block that fails to get its action is left out while the later blocks still run.
Lastschema_Inputs_DIN1055 din1055_defaults()
{
    // Value initialisation clears the counts, so only the switches set below differ from zero.
    Lastschema_Inputs_DIN1055 in{};
    for (int k = 0; k < LASTSCHEMA_LANES; ++k) in.alt30[k] = in.alt160[k] = 1;
    in.roof_alt = in.snow_alt = in.wind_alt = 1;
    return in;
}

// Here the positions per runway start at 10, but they take effect only for runways up to the
// entered runway count, which itself starts at zero.
Lastschema_Inputs_DIN18800 din18800_defaults()
{
    Lastschema_Inputs_DIN18800 in{};
    for (double& p : in.positions) p = 10;
    in.roof_alt = in.snow_alt = in.wind_alt = 1;
    return in;
}

// Caps the converted count at LASTSCHEMA_LANES, because callers use k - 1 as an index into the
// per-lane input arrays.
int lanes_of(double c)
{
    const int n = Lastschema_Count(c);
    return n > LASTSCHEMA_LANES ? LASTSCHEMA_LANES : n;
}

// A block of n load cases under one new action, outside folders; with a
// group text the block is alternative and takes the next group.
void simple_block(XEinw_Generator& g, double count, const char* action, int category, int type,
                  const char* format, const char* group_text = nullptr)
{
    const int n = Lastschema_Count(count);
    // Leaving before the action is created avoids an action without load cases, which
    // Check_Einwirkungen_Without_Lastfaelle would report.
    if (n == 0) return;
    XEinw_Einwirkung* e = Gen_Einwirkung(g, action, category, type);
    if (!e) return;
    // Type 1 with group 1 is the plain case; type 2 is the one Check_Alternative_Groups evaluates
    // by group.
    int lf_type = 1, lf_group = 1;
    if (group_text) {
        // The group is requested only once the action exists, so a failed action uses up no group.
        // If the answer is 0, the load cases are still created, but as plain type 1.
        const int grp = Gen_Alternative_Group(g, group_text);
        if (grp) {
            lf_type = 2;
            lf_group = grp;
        }
    }
    char name[64];
    for (int j = 1; j <= n; ++j) {
        // The format must contain exactly one int conversion. With "Dachlast (%d)" and a count of
        // 3 the names run from Dachlast (1) to Dachlast (3).
        std::snprintf(name, sizeof name, format, j);
        Gen_Lastfall(g, name, e, nullptr, lf_type, lf_group);
    }
}

// All lanes share one action and each lane gets its own folder below it. The format takes two
// ints, lane and case: 2 lanes with 3 and 1 cases give (1/1), (1/2), (1/3) in Spur 1 and (2/1) in
// Spur 2. A lane with no cases still gets its folder.
void lane_block(XEinw_Generator& g, double lanes, const double* cases, const int* alt, const char* action,
                int type, const char* format)
{
    const int nl = lanes_of(lanes);
    if (nl == 0) return;
    XEinw_Einwirkung* e = Gen_Einwirkung(g, action, 2, type);
    if (!e) return;
    char name[64];
    for (int k = 1; k <= nl; ++k) {
        std::snprintf(name, sizeof name, "Spur %d", k);
        // Only the exact value 1 makes the lane's folder get a 1 here; every other switch value
        // passes 0.
        XEinw_Lastfallordner* o = Gen_Ordner(g, name, alt[k - 1] == 1 ? 1 : 0, 0, nullptr, e);
        if (!o) return;
        const int n = Lastschema_Count(cases[k - 1]);
        for (int j = 1; j <= n; ++j) {
            std::snprintf(name, sizeof name, format, k, j);
            Gen_Lastfall(g, name, e, o);
        }
    }
}

// Imperfections are created without an action, so this needs nothing but the generator and a
// count.
void imperfection_block(XEinw_Generator& g, double count)
{
    const int n = Lastschema_Count(count);
    char name[64];
    for (int j = 1; j <= n; ++j) {
        std::snprintf(name, sizeof name, "Imperfektion (%d)", j);
        Gen_Imperfektion(g, name);
    }
}

}  // namespace

// Callers edit these globals and the generators read them at the time of the call, so entered
// values stay in force until the reset overwrites them.
Lastschema_Inputs_DIN1055 Lastschema_DIN1055 = din1055_defaults();
Lastschema_Inputs_DIN18800 Lastschema_DIN18800 = din18800_defaults();

void Reset_Building_Lastschema_Inputs()
{
    Lastschema_DIN1055 = din1055_defaults();
    Lastschema_DIN18800 = din18800_defaults();
}

void Generate_Lastschema_DIN1055()
{
    const Lastschema_Inputs_DIN1055& in = Lastschema_DIN1055;
    XEinw_Generator g;
    // The generation has to be opened before the first block, since every later Gen_ call works on
    // this g.
    Begin_XEinw_Generation(g);
    simple_block(g, in.permanent, "st\x84ndige Lasten", 1, 1, "Eigengewicht (%d)");
    // The index i is also the action type, matching the first three entries of kCode0Variable.
    // Counts of 2, 0 and 1 give Nutzlasten (1) with two cases and Nutzlasten (3) with one; the gap
    // in the numbering stays, so the name keeps agreeing with the type.
    for (int i = 1; i <= 3; ++i) {
        const int n = Lastschema_Count(in.imposed[i - 1]);
        if (n == 0) continue;
        char name[64];
        std::snprintf(name, sizeof name, "Nutzlasten (%d) ", i);
        XEinw_Einwirkung* e = Gen_Einwirkung(g, name, 2, i);
        // Ends only the imposed loads; the blocks after the loop are still attempted.
        if (!e) break;
        for (int j = 1; j <= n; ++j) {
            std::snprintf(name, sizeof name, "Nutzlasten (%d/%d)", i, j);
            Gen_Lastfall(g, name, e, nullptr);
        }
    }
    lane_block(g, in.lanes30, in.cases30, in.alt30, "Verkehr 30 kN Fahrzeuge", 4, "30 kN Fahrzeug (%d/%d)");
    lane_block(g, in.lanes160, in.cases160, in.alt160, "Verkehr 160 kN Fahrzeuge", 5, "160 kN Fahrzeug (%d/%d)");
    // A null group text makes the block plain, so the switch decides between alternative and
    // additive load cases.
    simple_block(g, in.roof, "Dachlasten", 2, 6, "Dachlast (%d)", in.roof_alt == 1 ? "Dachlast-Stellungen" : nullptr);
    simple_block(g, in.snow, "Schneelasten", 2, 7, "Schneelast (%d)",
                 in.snow_alt == 1 ? "unterschiedliche Schneefelder" : nullptr);
    simple_block(g, in.wind, "Windlasten", 2, 8, "Windlast (%d)",
                 in.wind_alt == 1 ? "unterschiedliche Windrichtungen" : nullptr);
    simple_block(g, in.temperature, "Temperaturlasten", 2, 9, "Temperatur (%d)");
    simple_block(g, in.settlement, "Baugrundsetzungen", 2, 10, "Setzung (%d)");
    simple_block(g, in.other, "Sonst. ver\x84nderl. Lasten", 2, 11, "Sonstige (%d)");
    simple_block(g, in.liquid, "Fl\x81ssigkeit, Maschinen", 3, 1, "Fl\x81ssigkeit (%d)");
    // Category 4 uses types 9 to 11, the only ones classification() accepts for it under display
    // code 0. The asterisk keeps these load case names apart from the category 2 ones of the same
    // kind.
    simple_block(g, in.restraint[0], "Temperatur (Zwang)", 4, 9, "Temperatur* (%d)");
    simple_block(g, in.restraint[1], "Setzungen (Zwang)", 4, 10, "Setzung* (%d)");
    simple_block(g, in.restraint[2], "Sonstige Zwangslasten", 4, 11, "Sonstige* (%d)");
    simple_block(g, in.prestress, "Vorspannung", 5, 1, "Vorspannung (%d)");
    // Accidental and earthquake loads have no switch: they request an alternative group whenever
    // their count is not 0.
    simple_block(g, in.accidental, "Sonderlasten", 6, 1, "Sonderlast (%d)", "unterschiedliche Sonderlasten");
    simple_block(g, in.earthquake, "Erdbeben", 7, 1, "Erdbebenlast (%d)", "unterschiedliche Erdbebenlasten");
    imperfection_block(g, in.imperfections);
    // Code 0 is the classification that tells all eleven variable types apart and the only one
    // that knows category 7, used above for earthquake.
    XEinw_Model().display_code = 0;
}

void Generate_Lastschema_DIN18800()
{
    const Lastschema_Inputs_DIN18800& in = Lastschema_DIN18800;
    XEinw_Generator g;
    Begin_XEinw_Generation(g);
    simple_block(g, in.permanent, "st\x84ndige Lasten", 1, 1, "Eigengewicht (%d)");
    simple_block(g, in.traffic, "allg. Verkehrslasten", 2, 3, "Verkehr (%d)");
    const int runways = lanes_of(in.runways);
    char name[64];
    // Unlike the traffic lanes, each runway gets an action of its own, with one folder holding its
    // positions. A runway without positions is skipped entirely, yet the following ones keep their
    // number k.
    for (int k = 1; k <= runways; ++k) {
        const int n = Lastschema_Count(in.positions[k - 1]);
        if (n == 0) continue;
        std::snprintf(name, sizeof name, "Kranbahn %d", k);
        XEinw_Einwirkung* e = Gen_Einwirkung(g, name, 2, 11);
        std::snprintf(name, sizeof name, "alt. Stellungen Kranbahn %d", k);
        XEinw_Lastfallordner* o = Gen_Ordner(g, name, 1, 0, nullptr, e);
        if (!e || !o) break;
        for (int j = 1; j <= n; ++j) {
            std::snprintf(name, sizeof name, "Kranbahn (%d/%d)", k, j);
            Gen_Lastfall(g, name, e, o);
        }
    }
    simple_block(g, in.roof, "Dachlasten", 2, 6, "Dachlast (%d)",
                 in.roof_alt == 1 ? "unterschiedliche Dachlast-Stellungen" : nullptr);
    simple_block(g, in.snow, "Schneelasten", 2, 7, "Schneelast (%d)",
                 in.snow_alt == 1 ? "unterschiedliche Schneefelder" : nullptr);
    simple_block(g, in.wind, "Windlasten", 2, 8, "Windlast (%d)",
                 in.wind_alt == 1 ? "unterschiedliche Windrichtungen" : nullptr);
    simple_block(g, in.temperature, "Temperatur", 2, 9, "Temperatur (%d)");
    simple_block(g, in.settlement, "Baugrundsetzungen", 2, 10, "Baugrundsetzung (%d)");
    simple_block(g, in.accidental, "Sonderlasten", 6, 11, "Sonderlast (%d)", "unterschiedliche Sonderlasten");
    imperfection_block(g, in.imperfections);
    // Under code 2 the text depends on the category alone, so the action types passed above do not
    // show in it.
    XEinw_Model().display_code = 2;
}
