// Editing on the screen through the popups and the dialog "Objekte
// bearbeiten" in script runs of the two-span example: the creation chooser
// adds a point load that the dialog's tree shows and deletes again, the
// dialog joins two sections when their common support is deleted and keeps
// the only section, an item activated in the tree panel opens its editor,
// and the selection popup offers only what is selected.
#include <gtest/gtest.h>

#include <string>

#include "e2e/brel_run.h"

namespace {

using namespace e2e;

const char* const kSaveAndQuit = "press #16\npress #9\nset #3 no\npress OK\n";
// The dialog "Objekte bearbeiten" from the popup "SONSTIGES" (command 2).
const char* const kOpenDialog = "press #2\npress Objekte\\nbearbeiten\n";
// Deletes what is marked in the dialog's tree (question answered yes) and
// ends the dialog.
const char* const kDeleteMarked = "press #3\nanswer yes\npress #6\n";

std::string Input(const BrelRun& run) { return testsupport::readFile(run.componentFile("-.INP")); }

TEST(ObjectEditing, TheCreationChooserAddsAPointLoadThatTheTreeDeletesAgain)
{
    BrelRun run;
    run.useExample("two-span");
    const std::string before = Input(run);
    // "ERZEUGEN" (command 4): a force 3 m from support A in the first load case (G1).
    ASSERT_EQ(run.run("press #4\npress Einzellast\\nerzeugen\nset @2 3\npress #11\n" + std::string(kSaveAndQuit)), 0)
        << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Punktlast neu erzeugen")) << run.transcript();
    const std::string with = Input(run);
    EXPECT_NE(with.find("\n0 3.000000 5.000000 0.000000 3.000000 0 0 7 1\n"), std::string::npos) << with;
    // Its row in the dialog's tree, marked and deleted: the file is the one before.
    const std::string script = std::string(kOpenDialog) +
                               "press Einzellast:  FZ = 5.000 kN  bei  x = 3.000 m (links)\n" + kDeleteMarked +
                               kSaveAndQuit;
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Objekte bearbeiten")) << run.transcript();
    EXPECT_TRUE(run.logged("line:        Objekte sollen")) << run.transcript();
    EXPECT_EQ(run.transcript().find("script:"), std::string::npos) << run.transcript();
    EXPECT_EQ(Input(run), before);
}

// The only load of load case Q1 (the imposed load on span 1) marked: the
// load case shows as marked because all it holds is, but deleting takes
// only the load.
TEST(ObjectEditing, DeletingTheOnlyLoadOfALoadCaseKeepsTheLoadCase)
{
    BrelRun run;
    run.useExample("two-span");
    const std::string q1_load = "\n0 1 0.000000 0.000000 5.000000 5.000000 0.000000 6.000000 ";
    const std::string q2_load = "\n1 2 0.000000 0.000000 5.000000 5.000000 6.000000 6.000000 ";
    ASSERT_NE(Input(run).find(q1_load), std::string::npos);
    const std::string script = std::string(kOpenDialog) +
                               "press Gleichlast:  qZ = 5.000 kN/m  von  xa = 0.000 m  bis  xe = 6.000 m\n" +
                               kDeleteMarked + kSaveAndQuit;
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    EXPECT_EQ(run.transcript().find("script:"), std::string::npos) << run.transcript();
    const std::string after = Input(run);
    EXPECT_NE(after.find("\xAEQ\xAF"), std::string::npos);
    const size_t q1 = after.find("\xAEQ1\xAF");
    ASSERT_NE(q1, std::string::npos);
    // Q1 stays with no load: its group, kind and a load count of 0.
    EXPECT_EQ(after.compare(q1, std::string("\xAEQ1\xAF 2 0\n-1\n0\n0\n").size(), "\xAEQ1\xAF 2 0\n-1\n0\n0\n"), 0)
        << after.substr(q1, 80);
    EXPECT_EQ(after.find(q1_load), std::string::npos) << "the load is gone";
    EXPECT_NE(after.find(q2_load), std::string::npos) << "Q2's load on span 2 stays";
    EXPECT_NE(after.find(" 10.000000 10.000000 0.000000 12.000000"), std::string::npos) << "G's load stays";
}

TEST(ObjectEditing, DeletingTheMiddleSupportJoinsTheSectionsAndTheOnlySectionStays)
{
    BrelRun run;
    run.useExample("two-span");
    const std::string before = Input(run);
    const std::string two_sections = "\n3\n6.000000\n0.000000 1.000000\n";
    ASSERT_NE(before.find(two_sections), std::string::npos);
    // "no" to the question deletes nothing
    ASSERT_EQ(run.run(std::string(kOpenDialog) + "press B: bei x = 6.00 m\npress #3\nanswer no\npress #6\n" +
                      kSaveAndQuit),
              0)
        << run.transcript();
    EXPECT_EQ(Input(run), before);
    ASSERT_EQ(run.run(std::string(kOpenDialog) + "press B: bei x = 6.00 m\n" + kDeleteMarked + kSaveAndQuit), 0)
        << run.transcript();
    const std::string one_section = "\n2\n12.000000\n0.000000 1.000000\n";
    const std::string joined = Input(run);
    EXPECT_NE(joined.find(one_section), std::string::npos) << joined.substr(0, 800);
    // the only section of the beam is not deleted
    ASSERT_EQ(run.run(std::string(kOpenDialog) + "press 1: von xa = 0.00 m bis xe = 12.00 m\n" + kDeleteMarked +
                      kSaveAndQuit),
              0)
        << run.transcript();
    EXPECT_EQ(Input(run), joined);
}

// The tree panel 200 pixels wide: its rows are 16 pixels high from y 45;
// support A is the sixth row (Objekte, Abschnitte, 1, 2, Auflager, A).
TEST(ObjectEditing, ADoubleClickOnATreeRowOpensTheEditorOfItsObject)
{
    BrelRun run;
    const std::string comp = run.useExample("two-span");
    std::string inp = testsupport::readFile(comp + "-.INP");
    const std::string stored = "\n0 0 0 0 0 0\n5 0\n";
    const size_t at = inp.find(stored);
    ASSERT_NE(at, std::string::npos);
    inp.replace(at, stored.size(), "\n560 0 200 0 0 0\n5 0\n");
    run.dir().write(comp.substr(comp.rfind('/') + 1) + "-.INP", inp);
    const std::string before = Input(run);
    ASSERT_EQ(run.run("dclick 60 " + std::to_string(45 + 5 * 16 + 8) + "\npress Abbrechen\n" + kSaveAndQuit), 0)
        << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Auflager A")) << run.transcript();
    // the fourth row: section 2 in the section editor, titled with its number
    ASSERT_EQ(run.run("dclick 60 " + std::to_string(45 + 3 * 16 + 8) + "\npress Abbrechen\n" + kSaveAndQuit), 0)
        << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Abschnitt 2")) << run.transcript();
    EXPECT_EQ(Input(run), before) << "both edits cancelled";
}

// The checks of the example in the dialog's tree: each check of a type in
// the catalogue with its generation rule.  Marking the first check marks
// its parts; deleting the marked objects removes its generation rule, and
// the check stays.
TEST(ObjectEditing, TheChecksAppearInTheTreeAndOnlyTheirPartsAreDeleted)
{
    BrelRun run;
    run.useExample("two-span");
    const std::string before = Input(run);
    const std::string rule = "\xAEStandardlastkollektive\xAF";
    ASSERT_NE(before.find(rule), std::string::npos);
    const std::string script = std::string(kOpenDialog) +
                               "press Nachweis 1: EC3 Tragf\xC3\xA4higkeit (Th. I. Ord.)\n" +
                               kDeleteMarked + kSaveAndQuit;
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    EXPECT_EQ(run.transcript().find("script:"), std::string::npos) << run.transcript();
    const std::string after = Input(run);
    EXPECT_NE(after.find("\xAE" "EC3 Tragf\x84higkeit (Th. I. Ord.)\xAF"), std::string::npos);
    EXPECT_NE(after.find("\xAE" "Auflagerkr\x84" "fte EN 1990 (Th. I. Ord.)\xAF"), std::string::npos);
    // the first check's rule went, the second check's stays
    const size_t first = after.find(rule);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(after.find(rule, first + 1), std::string::npos);
}

TEST(ObjectEditing, WithNothingSelectedTheSelectionPopupOnlyDeselectsAndDeletes)
{
    BrelRun run;
    run.useExample("two-span");
    const std::string before = Input(run);
    // command 3: "AUSGEWÄHLTE OBJEKTE BEARBEITEN"; the section editor's button
    // is inactive, deleting deletes nothing
    ASSERT_EQ(run.run("press #3\noptional press Abschnitte\\nbearbeiten\npress Objekte\\nl\xC3\xB6schen\nanswer yes\n" +
                      std::string(kSaveAndQuit)),
              0)
        << run.transcript();
    const std::string log = run.transcript();
    EXPECT_NE(log.find("item \"Abschnitte\\nbearbeiten\" on sheet \"\" is inactive"), std::string::npos) << log;
    EXPECT_TRUE(run.logged("line:        gel\xC3\xB6scht werden?")) << log;
    EXPECT_EQ(Input(run), before);
}

}  // namespace
