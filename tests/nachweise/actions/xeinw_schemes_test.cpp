// Tests of the load-scheme generators: what the building and bridge
// schemes create from their inputs, numbering and ids, groups, and counts.
#include "kwxlib/kwxtext.h"
#include "nachweise/actions/xeinw.h"
#include "nachweise/actions/xeinw_schemes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the load-scheme generators on the one global model and compares the actions, folders and
// load cases they leave there by name, order, number and links. The inputs sit in global
// structures (Lastschema_DIN1055, Lastschema_DIN18800, Lastschema_Bridge) and the results in
// XEinw_Model(), so the fixture clears both around each test. A test changes a few inputs, calls a
// generator and then walks the linked lists, mostly through the name helpers, which keep list
// order and drop the padding of the stored names.
std::vector<std::string> case_names()
{
    std::vector<std::string> v;
    for (auto* l = XEinw_Model().lf_first; l; l = l->next) v.push_back(Trim_Blanks(l->name));
    return v;
}

std::vector<std::string> action_names()
{
    std::vector<std::string> v;
    for (auto* e = XEinw_Model().ew_first; e; e = e->next) v.push_back(Trim_Blanks(e->name));
    return v;
}

std::vector<std::string> folder_names()
{
    std::vector<std::string> v;
    for (auto* o = XEinw_Model().lo_first; o; o = o->next) v.push_back(Trim_Blanks(o->name));
    return v;
}

// Takes the first match in list order, comparing without padding; nullptr if no load case has the
// name.
XEinw_Lastfall* case_named(const std::string& name)
{
    for (auto* l = XEinw_Model().lf_first; l; l = l->next)
        if (Trim_Blanks(l->name) == name) return l;
    return nullptr;
}

class XEinwSchemes : public ::testing::Test {
protected:
    void SetUp() override
    {
        Free_Belastungsstruktur();
        // Free_Belastungsstruktur keeps the group names, so they are emptied one by one. Groups
        // count from 1 in this call, whereas the array group_names counts from 0.
        for (int g = 1; g <= XEINW_GROUPS; ++g) Set_XEinw_Group_Name(g, "");
        Reset_Lastschema_Inputs();
    }
    void TearDown() override
    {
        Free_Belastungsstruktur();
        Reset_Lastschema_Inputs();
    }
    // The reset does not leave a bridge empty: its defaults alone make 103 load cases for the EC
    // road bridge. Tests that want just their own inputs therefore start from a value-initialised
    // struct and switch on what they need.
    void all_off(int pos)
    {
        Lastschema_Inputs_Bridge& in = Lastschema_Bridge[pos];
        in = Lastschema_Inputs_Bridge{};
    }
};

TEST_F(XEinwSchemes, BuildingExampleWithGroups)
{
    Lastschema_Inputs_DIN1055& in = Lastschema_DIN1055;
    in.permanent = 2;
    in.roof = 2;
    in.snow = 1;
    in.wind = 1;
    in.wind_alt = 0;
    in.accidental = 1;
    // With the counters at 40, ids that merely went on counting would begin at 41, so the expected
    // 1 to 7 below prove the restart. It applies to an empty model; see the test with an existing
    // load case.
    XEinw_Model().ew_last_id = 40;  // generated ids restart at 1 all the same
    XEinw_Model().lf_last_id = 40;
    Generate_Lastschema_DIN1055();
    EXPECT_EQ(action_names(), (std::vector<std::string>{"st\x84ndige Lasten", "Dachlasten", "Schneelasten",
                                                        "Windlasten", "Sonderlasten"}));
    EXPECT_EQ(case_names(), (std::vector<std::string>{"Eigengewicht (1)", "Eigengewicht (2)", "Dachlast (1)",
                                                      "Dachlast (2)", "Schneelast (1)", "Windlast (1)",
                                                      "Sonderlast (1)"}));
    // The type 2 load cases share a group within one kind of load, and each further kind takes the
    // next group: roof 1, snow 2, accidental 3. Wind has wind_alt 0, so it stays at type 1 in
    // group 1 like the permanent loads and uses up no group.
    struct Expect {
        int type, group;
    } const expect[] = {{1, 1}, {1, 1}, {2, 1}, {2, 1}, {2, 2}, {1, 1}, {2, 3}};
    int k = 0;
    for (auto* l = XEinw_Model().lf_first; l; l = l->next, ++k) {
        EXPECT_EQ(l->number, k + 1);
        EXPECT_EQ(l->id, k + 1);
        EXPECT_EQ(l->type, expect[k].type) << k;
        EXPECT_EQ(l->group, expect[k].group) << k;
    }
    EXPECT_EQ(XEinw_Model().ew_last->id, 5);
    EXPECT_EQ(XEinw_Model().ew_first->kled, 0);
    // The stored name carries the letter prefix and is padded; Get_XEinw_Group_Name returns the
    // text without the prefix, so only the padding has to be trimmed there.
    EXPECT_EQ(std::string(XEinw_Model().group_names[0]), std::string("A: ") + Pad_Text("Dachlast-Stellungen", 41));
    EXPECT_EQ(Trim_Blanks(Get_XEinw_Group_Name(3)), std::string("unterschiedliche Sonderlasten"));
    EXPECT_EQ(XEinw_Model().display_code, 0);
}

// Lane inputs are indexed from 0 but named from 1: cases30[1] = 2 gives "30 kN Fahrzeug (2/1)" and
// "(2/2)". Lane 1 has no load cases and still gets its folder "Spur 1". Setting alt30[1] to 0
// turns the folder of lane 2 into kind 0, while lane 1 keeps its reset value and becomes kind 1.
TEST_F(XEinwSchemes, BuildingLanesCountsAndImperfections)
{
    Lastschema_Inputs_DIN1055& in = Lastschema_DIN1055;
    in.lanes30 = 2;
    in.cases30[1] = 2;
    in.alt30[1] = 0;
    in.imposed[1] = 1;
    in.roof = 0;  // switch on but no load case: takes no group
    // Counts may be fractions: 2.5 makes three snow load cases and 0.5 makes one wind load case.
    // The negative temperature count makes neither a load case nor an action.
    in.snow = 2.5;
    in.wind = 0.5;
    in.temperature = -1;
    in.imperfections = 2;
    // Imperfection ids go on from the counter, so the first new one gets 8, unlike the ids of
    // actions and load cases, which restart in an empty model. The number still begins at 1.
    XEinw_Model().im_last_id = 7;
    Generate_Lastschema_DIN1055();
    EXPECT_EQ(action_names(), (std::vector<std::string>{"Nutzlasten (2)", "Verkehr 30 kN Fahrzeuge", "Schneelasten",
                                                        "Windlasten"}));
    EXPECT_EQ(XEinw_Model().ew_first->action_type, 2);
    EXPECT_EQ(folder_names(), (std::vector<std::string>{"Spur 1", "Spur 2"}));
    EXPECT_EQ(XEinw_Model().lo_first->kind, 1);
    EXPECT_EQ(XEinw_Model().lo_last->kind, 0);
    EXPECT_EQ(case_names(), (std::vector<std::string>{"Nutzlasten (2/1)", "30 kN Fahrzeug (2/1)",
                                                      "30 kN Fahrzeug (2/2)", "Schneelast (1)", "Schneelast (2)",
                                                      "Schneelast (3)", "Windlast (1)"}));
    EXPECT_EQ(case_named("30 kN Fahrzeug (2/2)")->folder, XEinw_Model().lo_last);
    EXPECT_EQ(case_named("30 kN Fahrzeug (2/2)")->number, 3);
    EXPECT_EQ(case_named("Schneelast (1)")->group, 1);  // group A: the roof took none
    ASSERT_EQ(XEinw_Model().im_count, 2);
    EXPECT_EQ(XEinw_Model().im_first->number, 1);
    EXPECT_EQ(XEinw_Model().im_first->id, 8);
}

TEST_F(XEinwSchemes, AllZeroStillSetsTheDisplayCode)
{
    // The start value differs from the 2 expected at the end, so a generator that returned early
    // on empty inputs would be noticed.
    XEinw_Model().display_code = 3;
    Generate_Lastschema_DIN18800();
    EXPECT_EQ(XEinw_Model().ew_count, 0);
    EXPECT_EQ(XEinw_Model().lf_count, 0);
    EXPECT_EQ(XEinw_Model().display_code, 2);
}

// Runway 1 has zero positions and gets no action, folder or load case. The others keep their own
// runway number in the names, but actions are numbered without a gap, so "Kranbahn 2" is action
// number 1.
TEST_F(XEinwSchemes, CraneRunwaysWithoutPositionsGetNothing)
{
    Lastschema_DIN18800.runways = 3;
    Lastschema_DIN18800.positions[0] = 0;
    Lastschema_DIN18800.positions[1] = 2;
    Lastschema_DIN18800.positions[2] = 1;
    Generate_Lastschema_DIN18800();
    EXPECT_EQ(action_names(), (std::vector<std::string>{"Kranbahn 2", "Kranbahn 3"}));
    EXPECT_EQ(XEinw_Model().ew_first->number, 1);
    EXPECT_EQ(folder_names(), (std::vector<std::string>{"alt. Stellungen Kranbahn 2", "alt. Stellungen Kranbahn 3"}));
    EXPECT_EQ(case_names(), (std::vector<std::string>{"Kranbahn (2/1)", "Kranbahn (2/2)", "Kranbahn (3/1)"}));
}

TEST_F(XEinwSchemes, ExistingLoadCasesStayAndKeepUniqueIds)
{
    XEinw_Lastfall* old = New_XEinw_Lastfall();
    // Raising the counter together with the id keeps lf_last_id at the highest id in use, which
    // the generator needs to avoid giving out id 1 again. The number is not protected in this way:
    // both load cases end up with number 1.
    old->id = ++XEinw_Model().lf_last_id;
    old->number = 1;
    Lastschema_DIN1055.permanent = 1;
    Generate_Lastschema_DIN1055();
    ASSERT_EQ(XEinw_Model().lf_count, 2);
    EXPECT_EQ(XEinw_Model().lf_first, old);
    EXPECT_EQ(XEinw_Model().lf_last->number, 1);  // doubled number, reported by the checks
    EXPECT_NE(XEinw_Model().lf_last->id, old->id);
}

// Runs on the untouched defaults from the reset. Of the 103 load cases, 19 come before the lanes;
// each of the two lanes then adds 2 overload, 20 tandem and 20 LM3 cases, so 19 + 2 * 42 = 103.
// Lane HS1 fills the indexes 19 to 60 and HS2 61 to 102.
TEST_F(XEinwSchemes, RoadBridgeEcDefaults)
{
    Generate_Lastschema_Strassenbruecke_EC();
    const XEinw_State& m = XEinw_Model();
    EXPECT_EQ(action_names(), (std::vector<std::string>{"st\x84ndige Lasten", "Vorspannung", "St\x81tzensenkung",
                                                        "Temperaturlasten", "Verkehrslasten"}));
    EXPECT_EQ(m.lo_count, 17);
    ASSERT_EQ(m.lf_count, 103);
    const auto names = case_names();
    // Literals are split after \x9A because a hex escape swallows each hex digit that follows, and
    // the b of "berlast" is one.
    const std::vector<std::string> head = {"Eg Haupttr\x84ger",
                                           "Eg Kappen",
                                           "Eg Belag",
                                           "Vorsp.m.ntr.Verbund 1",
                                           "wahrsch. \xA3s (Achse 1)",
                                           "wahrsch. \xA3s (Achse 2)",
                                           "wahrsch. \xA3s (Achse 3)",
                                           "Temperatur T+",
                                           "Temperatur T-",
                                           "Temperatur \xA3T+",
                                           "Temperatur \xA3T-",
                                           "p=2.5 HT1, Feld1, links",
                                           "p=2.5 HT1, Feld1, rechts",
                                           "p=2.5 HT1, Feld2, links",
                                           "p=2.5 HT1, Feld2, rechts",
                                           "Gehweg (Feld 1, links)",
                                           "Gehweg (Feld 1, rechts)",
                                           "Gehweg (Feld 2, links)",
                                           "Gehweg (Feld 2, rechts)",
                                           "\x9A" "berlast HS1 (Feld 1)",
                                           "\x9A" "berlast HS1 (Feld 2)",
                                           "HS1 (Tandem 1)"};
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 22), head);
    EXPECT_EQ(names[40], "HS1 (Tandem 20)");
    EXPECT_EQ(names[41], "HS1 (LM3 1)");
    EXPECT_EQ(names[60], "HS1 (LM3 20)");
    EXPECT_EQ(names[61], "\x9A" "berlast HS2 (Feld 1)");
    EXPECT_EQ(names[102], "HS2 (LM3 20)");
    // A load case holds its action directly and also through its folder; both ways must lead to
    // the same action.
    for (auto* l = m.lf_first; l; l = l->next) {
        ASSERT_NE(l->folder, nullptr);
        EXPECT_EQ(l->folder->kind, 2);
        EXPECT_EQ(l->folder->action, l->action);
    }
    XEinw_Lastfall* t = case_named("Temperatur \xA3T-");
    EXPECT_EQ(t->type, 2);
    EXPECT_EQ(t->folder->bridge_type, 10);
    // The lane folders are nested three deep: the tandem folder (bridge type 17) lies in the
    // lane's folder (15), and that one in "alternative Spuren".
    XEinw_Lastfall* tandem = case_named("HS2 (Tandem 3)");
    EXPECT_EQ(tandem->folder->bridge_type, 17);
    EXPECT_EQ(tandem->folder->parent->bridge_type, 15);
    EXPECT_EQ(Trim_Blanks(tandem->folder->parent->parent->name), std::string("alternative Spuren"));
    EXPECT_EQ(case_named("Vorsp.m.ntr.Verbund 1")->action->category, 5);
    EXPECT_EQ(m.display_code, 5);
}

TEST_F(XEinwSchemes, BridgesWithEverythingOff)
{
    // Even with all inputs off, each generator creates the traffic action. The road and railway
    // schemes also add their fixed folders, with 2.5 kN/m2 in the name for the EC road bridge and
    // 3.0 for the others; the footbridges add none.
    struct Case {
        int pos;
        void (*gen)();
        std::vector<std::string> folders;
    } cases[] = {
        {1, Generate_Lastschema_Strassenbruecke_EC, {"Restfl\x84" "chenlasten (2.5 kN/m2)", "alternative Spuren"}},
        {3, Generate_Lastschema_Eisenbahnbruecke_EC, {"Restfl\x84" "chenlasten (3.0 kN/m2)"}},
        {4, Generate_Lastschema_Strassenbruecke_DIN1072,
         {"Restfl\x84" "chenlasten (3.0 kN/m2)", "alternative Spuren"}},
        {5, Generate_Lastschema_Gehwegbruecke_DIN1072, {}},
        {6, Generate_Lastschema_Gehwegbruecke_EC, {}},
        {7, Generate_Lastschema_Eisenbahnbruecke_DIN1072, {"Restfl\x84" "chenlasten (3.0 kN/m2)"}},
    };
    for (const Case& c : cases) {
        // Generators add to what the model already holds, and the fixture clears only between
        // tests, so each round has to empty it.
        Free_Belastungsstruktur();
        all_off(c.pos);
        c.gen();
        EXPECT_EQ(action_names(), (std::vector<std::string>{"Verkehrslasten"})) << c.pos;
        EXPECT_EQ(folder_names(), c.folders) << c.pos;
        EXPECT_EQ(XEinw_Model().lf_count, 0) << c.pos;
    }
}

TEST_F(XEinwSchemes, RailwayTracksSkipKindsWithoutPositions)
{
    Lastschema_Inputs_Bridge& in = Lastschema_Bridge[3];
    all_off(3);
    in.tracks = 1;
    // Zero and a negative count behave differently: 0 leaves out the UIC 71 folder altogether,
    // while -1 for SW/2 still creates the folder, only without load cases.
    in.uic71[0] = 0;
    in.sw0[0] = 2;
    in.sw2[0] = -1;
    in.pre_unbonded = 1;
    in.prestress_cases = 1;
    Generate_Lastschema_Eisenbahnbruecke_EC();
    EXPECT_EQ(action_names(), (std::vector<std::string>{"Vorspannung", "Verkehrslasten"}));
    EXPECT_EQ(folder_names(), (std::vector<std::string>{"ohne Verbund", "Restfl\x84" "chenlasten (3.0 kN/m2)",
                                                        "Gleis 1", "SW/0-Laststellungen Gleis 1",
                                                        "SW/2-Laststellungen Gleis 1"}));
    EXPECT_EQ(case_names(), (std::vector<std::string>{"Vorsp. ohne Verbund 1", "Gleis 1: SW/0 (1)",
                                                      "Gleis 1: SW/0 (2)"}));
    EXPECT_EQ(XEinw_Model().lf_first->number, 1);
    EXPECT_EQ(XEinw_Model().ew_first->number, 1);
}

TEST_F(XEinwSchemes, LaneCountAboveNineMakesNineLanes)
{
    Lastschema_Inputs_Bridge& in = Lastschema_Bridge[1];
    all_off(1);
    in.lanes = 12;
    Generate_Lastschema_Strassenbruecke_EC();
    // Two folders exist without any lane, and each lane brings four. The 12 requested lanes are
    // cut to 9, so 2 + 36 = 38 folders are expected instead of 50.
    EXPECT_EQ(XEinw_Model().lo_count, 2 + 9 * 4);
}

TEST_F(XEinwSchemes, GirdersOnTheDinRailwayAreUnused)
{
    Lastschema_Bridge[7].girders = 5;
    Generate_Lastschema_Eisenbahnbruecke_DIN1072();
    // The names are copied as strings, so they outlive the freeing of the model. Between the two
    // runs just the girder count differs, 5 against 1.
    const auto five = case_names();
    Free_Belastungsstruktur();
    Lastschema_Bridge[7].girders = 1;
    Generate_Lastschema_Eisenbahnbruecke_DIN1072();
    EXPECT_EQ(case_names(), five);
    EXPECT_EQ(five[0], "Eg (HT)");
}

}  // namespace
