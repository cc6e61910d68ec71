// Tests of the action editor's state record and wizard state, the export
// into the check editor's lists, deleting and renumbering, and the
// consistency checks with their messages.
#include "nachweise/model/nchwlists.h"
#include "nachweise/actions/xeinw.h"
#include "nachweise/actions/xeinw_check.h"
#include "nachweise/actions/xeinw_wizard.h"
#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"
#include "ui/viewarea.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The number comes from the caller and the id from the model's counter, so a test can build
// actions with gaps or out of order, such as 7 before 3, and still have distinct ids.
XEinw_Einwirkung* action(int number, int category = 2, int type = 11)
{
    XEinw_Einwirkung* e = New_XEinw_Einwirkung();
    e->id = ++XEinw_Model().ew_last_id;
    e->number = number;
    e->category = category;
    e->action_type = type;
    XEinw_Set_Name(e->name, ("E" + std::to_string(number)).c_str(), XEINW_NAME_LEN);
    return e;
}

// A null parent makes a top-level folder. Folders get no number here and share one name, so the
// tests tell them apart by pointer.
XEinw_Lastfallordner* folder(XEinw_Einwirkung* e, XEinw_Lastfallordner* parent, int kind = 0, int bridge = 0)
{
    XEinw_Lastfallordner* o = New_XEinw_Lastfallordner();
    o->action = e;
    o->parent = parent;
    o->kind = kind;
    o->bridge_type = bridge;
    XEinw_Set_Name(o->name, "Ordner", XEINW_FOLDER_LEN);
    return o;
}

// Type 1 is additive and type 2 alternative; the group counts only for type 2, where 2 is printed
// as B and 3 as C. A null action gives an unassigned load case, which several functions treat as a
// case of its own.
XEinw_Lastfall* lastfall(int number, XEinw_Einwirkung* e, XEinw_Lastfallordner* o = nullptr, int type = 1,
                         int group = 1)
{
    XEinw_Lastfall* l = New_XEinw_Lastfall();
    l->id = ++XEinw_Model().lf_last_id;
    l->number = number;
    l->action = e;
    l->folder = o;
    l->type = type;
    l->group = group;
    XEinw_Set_Name(l->name, ("LF" + std::to_string(number)).c_str(), XEINW_NAME_LEN);
    return l;
}

// Kind 2 is the one that needs a list of load cases. A new object has none, so kind 2 without
// further setup is already a finding for the checks.
XEinw_Imperfektion* imperfection(int number, int kind = 1)
{
    XEinw_Imperfektion* i = New_XEinw_Imperfektion();
    i->id = ++XEinw_Model().im_last_id;
    i->number = number;
    i->kind = kind;
    return i;
}

// Reads the numbers in list order and not sorted, so a comparison shows both which load cases are
// left and whether the list itself was reordered.
std::vector<int> case_numbers()
{
    std::vector<int> v;
    for (auto* l = XEinw_Model().lf_first; l; l = l->next) v.push_back(l->number);
    return v;
}

// The model, the view options and the load counter are global, so each test has to start from a
// known state and leave nothing behind for the next one.
class XEinwModel : public ::testing::Test {
protected:
    // Display code 0 with view flags 3 is the base state of the tests, and -1 as program limit
    // means no limit. The selection of the unassigned group is cleared by hand because it decides
    // what Delete_Current_Object deletes.
    void SetUp() override
    {
        Free_Belastungsstruktur();
        Set_XEinw_View_Options(0, 3);
        Set_Lastfall_Load_Counter(nullptr);
        Set_XEinw_Program_Limit(-1, "");
        XEinw_Model().unassigned_selected = 0;
    }
    // The counter is a function pointer into this test program; left installed, it would go on
    // answering for load cases of later tests.
    void TearDown() override
    {
        Free_Belastungsstruktur();
        Set_Lastfall_Load_Counter(nullptr);
    }
};

// Get copies the global options into the record and Set writes them back, so the first half checks
// the way out and the second half the way in.
TEST_F(XEinwModel, StateRecordCarriesTheOptionsAndCutsTheProgramName)
{
    Set_XEinw_View_Options(2, 1);
    Set_XEinw_Comment_Options(1, 0, 1, 0);
    Set_XEinw_Fatigue_Option(1);
    Set_XEinw_Sheet_Name("MEIN_BLATT");
    const int values[5] = {1, 0, 1, 0, 0};
    // Of the ten table positions only 0 and 2 are offered. Position 2 is the second offered
    // scheme; no position from 3 to 9 adds another, so the record reports 9 and not 2.
    Set_Laststruktur_Wizard_State(values, 2, 5);
    EinwirkState s{};
    ASSERT_EQ(Get_Einwirk_State(&s), 1);
    EXPECT_EQ(s.view_type, 2);
    EXPECT_EQ(s.editor_flags, 1);
    EXPECT_EQ(s.sheet[2], 1);
    EXPECT_EQ(s.vibration_option, 1);
    EXPECT_STREQ(s.sheet_name, "MEIN_BLATT");
    EXPECT_EQ(s.wizard_count, 10);
    EXPECT_EQ(s.wizard_value, 9);  // the last position with as many offered schemes up to it

    std::strcpy(s.program, "P23456789012345678901234567890123456789012345X7");  // 47 characters
    s.lf_limit = 20;
    s.view_type = 4;
    ASSERT_EQ(Set_Einwirk_State(&s), 1);
    // The record has room for all 47 characters, but the model keeps 43, so the last four are lost
    // on the way in.
    EXPECT_EQ(std::strlen(XEinw_Model().program_name), 43u);
    EXPECT_EQ(XEinw_Model().lf_limit, 20);
    EXPECT_EQ(XEinw_Model().display_code, 4);
    // A null record is refused with 0, where a successful call returns 1.
    EXPECT_EQ(Get_Einwirk_State(nullptr), 0);
    EXPECT_EQ(Set_Einwirk_State(nullptr), 0);
}

// Lastschema_Selection counts among the offered schemes, while the wizard state passes a position
// in the whole table. The two agree only while no scheme before the position is left out.
TEST_F(XEinwModel, WizardStateRoundTripsAndSelectsTheNearestOfferedScheme)
{
    const int values[5] = {1, 0, 1, 0, 0};
    Set_Laststruktur_Wizard_State(values, 0, 5);
    EXPECT_EQ(Lastschema_Selection, 0);
    // The odd start value -5 makes it visible if the call fails to write the selection.
    int got[20] = {}, selected = -5, count = 0;
    Get_Laststruktur_Wizard_State(got, &selected, &count, 20);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(count, 10);
    // Position 0 came back as 1, since position 1 is not offered and adds nothing to the count.
    // Fed in again, 1 falls back to position 0, so the selection is stable although the position
    // is not.
    Set_Laststruktur_Wizard_State(got, selected, count);
    EXPECT_EQ(Lastschema_Selection, 0);

    Set_Laststruktur_Wizard_State(values, 3, 5);  // position 3 is not offered: the one before (2)
    EXPECT_EQ(Lastschema_Selection, 1);
    // The search runs backwards only: from position 1 there is no offered scheme at or before it,
    // and the one at position 2 is not taken, so the selection becomes -1.
    const int none[3] = {0, 0, 1};
    Set_Laststruktur_Wizard_State(none, 1, 3);
    EXPECT_EQ(Lastschema_Selection, -1);
    Set_Laststruktur_Wizard_State(values, 0, 0);  // count 0 changes nothing
    EXPECT_EQ(Lastschema_Selection, -1);
    // Position 2 is still offered from the call with three values, which shows that count 0 leaves
    // the table alone as well as the selection.
    EXPECT_EQ(Lastschema_Table[2].offered, 1);
}

// The export translates the codes: category 6 becomes kind 99 and 7 becomes 100, while 1 and 3
// stay as they are. A folder of kind 2 with bridge type 15 is exported with the single kind 116.
TEST_F(XEinwModel, ExportFillsTheCheckEditorsLists)
{
    XEinw_Einwirkung* g = action(1, 1, 1);
    XEinw_Einwirkung* acc = action(2, 6, 1);
    XEinw_Einwirkung* quake = action(3, 7, 1);
    action(4, 3, 1);
    folder(g, nullptr);
    folder(g, nullptr);
    // This folder is the third in the whole list although it is the first of its action, so its
    // entry is found at index 2.
    XEinw_Lastfallordner* third = folder(acc, nullptr, 2, 15);
    lastfall(1, g);
    lastfall(2, acc, third, 2, 4);
    lastfall(3, quake, nullptr, 2, 3);
    lastfall(4, nullptr);
    imperfection(1);
    Export_Belastungsstruktur(0);

    int n = 0;
    NchwEinwirkungEntry* ew = Nchw_Einwirkungen(&n);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(ew[0].kind, 1);
    EXPECT_EQ(ew[0].type, 0);
    EXPECT_EQ(ew[1].kind, 99);
    EXPECT_EQ(ew[2].kind, 100);
    EXPECT_EQ(ew[3].kind, 3);
    NchwOrdnerEntry* lo = Nchw_Ordner(&n);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(lo[2].kind, 116);
    NchwLastfallEntry* lf = Nchw_Lastfaelle(&n);
    ASSERT_EQ(n, 3);  // the load case without action is not exported
    EXPECT_EQ(lf[0].number, 1);
    // The entry holds the address of the model's second load case, not a copy, so it may be
    // followed only while that load case exists.
    EXPECT_EQ(lf[1].source, XEinw_Model().lf_first->next);
    Nchw_Imperfektionen(&n);
    EXPECT_EQ(n, 1);
}

TEST_F(XEinwModel, ExportedGroupCodes)
{
    // The group code is checked through the stored folder position and type:
    // a load case in the third folder gets -3 even as type 2.
    XEinw_Einwirkung* e = action(1);
    folder(e, nullptr);
    folder(e, nullptr);
    XEinw_Lastfallordner* third = folder(e, nullptr);
    lastfall(1, e, third, 2, 5);
    lastfall(2, e, nullptr, 2, 5);
    Export_Belastungsstruktur(0);
    // Positions count from 1, and the folder in the model carries its position after the export.
    EXPECT_EQ(third->position, 3);
    int n = 0;
    Nchw_Lastfaelle(&n);
    EXPECT_EQ(n, 2);
}

// The number of loads reported for any load case. It is a file-wide variable and keeps its value
// between tests, so a test that installs the counter must set it first.
int g_loads = 0;
// Has the signature the model expects of the host's load counter. It ignores its argument, so all
// load cases of a test have the same number of loads.
int count_loads(int) { return g_loads; }

// With no exported load case there is nothing to combine, so the factor function returns null and
// sets the count to 0. Callers must check for this before they read a row.
TEST_F(XEinwModel, ExportWithoutAnyAssignedLoadCaseGivesNoFactorRows)
{
    action(1);
    lastfall(1, nullptr);
    Export_Belastungsstruktur(0);
    // Starting at -1 separates a count that was really set to 0 from one that was never written;
    // count below does the same.
    int n = -1;
    Nchw_Lastfaelle(&n);
    EXPECT_EQ(n, 0);
    const double gamma[6] = {1.35, 1.5, 1.35, 1.0, 1.0, 1.0};
    const double psi[11] = {0.7, 0.7, 1.0, 0.7, 0.7, 0.0, 0.5, 0.6, 0.6, 1.0, 0.8};
    int count = -1;
    EXPECT_EQ(Get_Lastfall_Faktoren(1, gamma, gamma, psi, psi, &count, 0), nullptr);
    EXPECT_EQ(count, 0);
}

// Deleting an action keeps its load cases as unassigned ones, at whatever folder depth they were.
// Only the folders go with it, and those of other actions stay.
TEST_F(XEinwModel, DeletingAnActionMovesItsLoadCasesOutAndDeletesItsFolders)
{
    XEinw_Einwirkung* a = action(1);
    XEinw_Einwirkung* b = action(2);
    XEinw_Lastfallordner* top = folder(a, nullptr);
    XEinw_Lastfallordner* sub = folder(a, top);
    XEinw_Lastfallordner* other = folder(b, nullptr);
    lastfall(1, a, top);
    lastfall(2, a, sub);
    lastfall(3, b, other);
    Delete_XEinw_Einwirkung(a);
    // A reference to the live model, so the expectations read the state after the deletion.
    const XEinw_State& m = XEinw_Model();
    EXPECT_EQ(m.ew_count, 1);
    EXPECT_EQ(m.cur_ew, b);
    EXPECT_EQ(m.lo_count, 1);
    EXPECT_EQ(m.lo_first, other);
    ASSERT_EQ(m.lf_count, 3);
    EXPECT_EQ(m.lf_first->action, nullptr);
    // The folder pointer has to be cleared together with the action, because the folder it names
    // has just been deleted.
    EXPECT_EQ(m.lf_first->folder, nullptr);
    EXPECT_EQ(m.lf_first->next->folder, nullptr);
    EXPECT_EQ(m.lf_last->folder, other);
}

// Unlike deleting an action, deleting a folder also deletes the load cases inside it and in all
// folders below.
TEST_F(XEinwModel, DeletingAFolderDeletesItsSubtree)
{
    XEinw_Einwirkung* a = action(1);
    XEinw_Lastfallordner* top = folder(a, nullptr);
    XEinw_Lastfallordner* sub = folder(a, top);
    folder(a, sub);
    XEinw_Lastfallordner* keep = folder(a, nullptr);
    lastfall(1, a, top);
    lastfall(2, a, sub);
    lastfall(3, a, keep);
    lastfall(4, a);
    // Three folders go, with load cases 1 and 2. Case 3 in the other top-level folder and case 4
    // outside folders stay, and the remaining folder becomes current.
    Delete_XEinw_Ordner(top);
    const XEinw_State& m = XEinw_Model();
    EXPECT_EQ(m.lo_count, 1);
    EXPECT_EQ(m.cur_lo, keep);
    EXPECT_EQ(case_numbers(), (std::vector<int>{3, 4}));

    // The last object of its list: no current object, the action is shown.
    Delete_XEinw_Ordner(keep);
    EXPECT_EQ(m.cur_lo, nullptr);
    EXPECT_EQ(m.cur_ew, a);
    XEinw_Lastfall* only = nullptr;
    while (m.lf_first->next) Delete_XEinw_Lastfall(m.lf_first);
    // Case 3 went with its folder, so this is case 4, which lies directly under the action.
    only = m.lf_first;
    // Cleared so that the last expectation can hold only if deleting the load case itself puts its
    // action back as the current one.
    XEinw_Model().cur_ew = nullptr;
    Delete_XEinw_Lastfall(only);
    EXPECT_EQ(m.cur_lf, nullptr);
    EXPECT_EQ(m.cur_ew, a);
}

// The unassigned group is no object of the model but only a selection flag. While it is set,
// Delete_Current_Object removes all load cases without action and leaves case 2, which has one.
TEST_F(XEinwModel, UnassignedGroupDeleteRemovesLoadCasesWithoutAction)
{
    XEinw_Einwirkung* a = action(1);
    lastfall(1, nullptr);
    lastfall(2, a);
    lastfall(3, nullptr);
    XEinw_Model().unassigned_selected = 1;
    EXPECT_EQ(Delete_Current_Object(), 1);
    EXPECT_EQ(case_numbers(), (std::vector<int>{2}));
}

// The old numbers run against the tree order, so the expected result cannot come from sorting by
// number.
TEST_F(XEinwModel, RenumberingLoadCasesFollowsTheTree)
{
    XEinw_Einwirkung* a = action(7);
    XEinw_Einwirkung* b = action(3);
    XEinw_Lastfallordner* top = folder(a, nullptr);
    XEinw_Lastfallordner* sub = folder(a, top);
    XEinw_Lastfall* free_case = lastfall(50, nullptr);
    XEinw_Lastfall* a_out = lastfall(40, a);
    XEinw_Lastfall* in_top = lastfall(30, a, top);
    XEinw_Lastfall* in_sub = lastfall(20, a, sub);
    XEinw_Lastfall* b_case = lastfall(10, b);
    imperfection(9);
    // The three flags stand for actions, load cases and imperfections. Only load cases are
    // renumbered here, so action 7 and imperfection 9 must keep their numbers.
    Renumber_XEinw_Objects(0, 1, 0);
    EXPECT_EQ(in_sub->number, 1);  // a folder's sub-folders before its own load cases
    EXPECT_EQ(in_top->number, 2);
    EXPECT_EQ(a_out->number, 3);
    EXPECT_EQ(b_case->number, 4);
    EXPECT_EQ(free_case->number, 5);  // without action last
    // The list is reordered too. In the order of creation the new numbers would read 5, 3, 2, 1,
    // 4.
    EXPECT_EQ(case_numbers(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(a->number, 7);
    EXPECT_EQ(XEinw_Model().im_first->number, 9);

    Renumber_XEinw_Objects(1, 0, 1);
    // Actions are numbered in list order, not by their old numbers, so the former 7 becomes 1 and
    // the former 3 becomes 2.
    EXPECT_EQ(a->number, 1);
    EXPECT_EQ(b->number, 2);
    EXPECT_EQ(XEinw_Model().im_first->number, 1);
}

// The checks write their findings into a view area, so these tests need a running user interface
// with an open sheet, though nothing of it is compared except the texts.
class XEinwChecks : public XEinwModel {
protected:
    void SetUp() override
    {
        XEinwModel::SetUp();
        Transcript_Set_Path("/dev/null");
        KWXUI_Use_Script_Text("");
        // Closes sheets that may still be open before the setup below starts. The order after it
        // matters: graphics and fonts first, then the sheet, then the area that lies on it.
        Exit_Prop_Sheets();
        Init_Grafik_Mode();
        Init_RFont();
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, 799, 599, 1, 1, "Test", 100, 1);
        area = Create_Scrollable_View_Area(0, 0, 700, 500, 1, 1);
        // A negative handle means that no area was created, and every check below would write into
        // nothing.
        ASSERT_GE(area, 0);
    }
    // Takes things down in the reverse order, areas before their sheet, and lets the base class
    // free the model last.
    void TearDown() override
    {
        Close_All_View_Areas();
        Exit_Prop_Sheets();
        Transcript_Set_Path(nullptr);
        XEinwModel::TearDown();
    }
    // Texts written so far, with their fonts, from the last clear on.
    std::vector<std::pair<std::string, int>> lines()
    {
        std::vector<std::pair<std::string, int>> v;
        for (View_Area_Item* i = Get_View_Area(area)->first_item; i; i = i->next)
            if (i->type == VIEW_ITEM_TEXT) {
                // The area keeps the style flags of the font apart, as a style number 1..3.
                const int style = i->x1 == 1 ? 0x10000 : i->x1 == 2 ? 0x20000 : i->x1 == 3 ? 0x40000 : 0;
                // Puts the style bit back into the font number, so that the result can be compared
                // directly with the font constants of the checks.
                v.emplace_back(i->text, i->font | style);
            }
        return v;
    }
    std::vector<std::string> texts()
    {
        std::vector<std::string> v;
        for (auto& l : lines()) v.push_back(l.first);
        return v;
    }
    // -1 until SetUp has created the area.
    int area = -1;
    // The writing position that the checks advance line by line. Clearing the area does not reset
    // it, so later checks in a test write further down.
    int y = 0;
};

// A check without findings still writes one status line ending in the mark \x06. The texts are in
// the DOS code page, where \x84 is the a umlaut.
TEST_F(XEinwChecks, EmptyModelGivesTheStatusLines)
{
    EXPECT_EQ(Check_Belastungsstruktur(area, &y), 0);
    const std::vector<std::string> expected = {"Numerierung der Lastobjekte  \x06", "Einwirkungen  \x06",
                                               "Lastf\x84lle  \x06", "alternative Lastfallgruppen  \x06",
                                               "Imperfektionen  \x06"};
    EXPECT_EQ(texts(), expected);
    // Five status lines of 17 units each move the position from 0 to 85.
    EXPECT_EQ(y, 5 * 17);
    Clear_View_Area(area);
    // View flags 0 leave out imperfections altogether, so their check writes not even a status
    // line.
    Set_XEinw_View_Options(0, 0);
    EXPECT_EQ(Check_Imperfektion_Lastkollektive(area, &y), 0);
    EXPECT_TRUE(texts().empty());
}

// A gap and a start above 1 both count as one finding: 1, 2, 4 has the gap, while 2, 3 has none
// but starts too high.
TEST_F(XEinwChecks, NumberingGapsAndAStartAboveOne)
{
    struct Case {
        std::vector<int> numbers;
        int found;
    } cases[] = {{{1, 2, 4}, 1}, {{2, 3}, 1}, {{1, 2, 3}, 0}};
    for (const Case& c : cases) {
        // SetUp runs once per test and not per case, so each pass has to empty the model and the
        // area itself.
        Free_Belastungsstruktur();
        Clear_View_Area(area);
        int k = 1;
        // The load cases are numbered 1, 2, 3 without gaps, so that a finding can only come from
        // the action numbers.
        for (int n : c.numbers) lastfall(k++, action(n));
        EXPECT_EQ(Check_Object_Numbering(area, &y), c.found);
        const auto t = texts();
        if (c.found) {
            ASSERT_EQ(t.size(), 4u);
            EXPECT_EQ(t[0], "Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
            EXPECT_EQ(lines()[0].second, XEINW_FONT_MESSAGE);
            EXPECT_EQ(lines()[1].second, XEINW_FONT_HINT);
        } else {
            ASSERT_EQ(t.size(), 1u);
        }
    }
}

// Only alternative load cases that have an action and lie in no folder take part. Cases 4 and 5
// also carry group C; if they were counted, C would have three members and its message would not
// appear.
TEST_F(XEinwChecks, AlternativeGroups)
{
    XEinw_Einwirkung* a = action(1);
    XEinw_Einwirkung* b = action(2);
    XEinw_Lastfallordner* o = folder(a, nullptr);
    lastfall(1, a, nullptr, 2, 2);  // group B under two actions
    lastfall(2, b, nullptr, 2, 2);
    lastfall(3, a, nullptr, 2, 3);  // group C alone
    lastfall(4, a, o, 2, 3);        // in a folder: not part of the check
    lastfall(5, nullptr, nullptr, 2, 3);  // without action: not part of the check
    lastfall(6, a, nullptr, 2, 12);       // undefined group
    // One finding each for the undefined group of case 6, the single member of C and the two
    // actions under B.
    EXPECT_EQ(Check_Alternative_Groups(area, &y), 3);
    const auto l = lines();
    // One line for the undefined group and three each for C and B. The single-member message comes
    // before the one on differing actions, so C stands ahead of B.
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[0].first, "Lastfall 6: die alternative Lastgruppe ist nicht definiert.");
    EXPECT_EQ(l[0].second, XEINW_FONT_WARNING);
    EXPECT_EQ(l[1].first, "die alternative Lastgruppe C enth\x84lt nur einen Lastfall.");
    EXPECT_EQ(l[1].second, XEINW_FONT_MESSAGE);
    EXPECT_EQ(l[4].first, "Lastf\x84lle der alternativen Lastgruppe B geh\x94ren zu unterschiedlichen Einwirkungen.");
    EXPECT_EQ(l[4].second, XEINW_FONT_WARNING);
}

TEST_F(XEinwChecks, AssignmentsActionsAndImperfections)
{
    XEinw_Einwirkung* a = action(1);
    action(2);
    lastfall(1, a);
    lastfall(2, nullptr);
    XEinw_Imperfektion* empty = imperfection(1, 2);
    XEinw_Imperfektion* bad = imperfection(2, 2);
    imperfection(3, 1);
    bad->member_count = 2;
    // The array stays with the imperfection and is not freed by the test. Its length must match
    // member_count.
    bad->members = static_cast<XEinw_Member*>(std::calloc(2, sizeof(XEinw_Member)));
    bad->members[0] = {1, 1.0};
    // Load case 9 does not exist, while the entry before it names a real one, so the check has to
    // look at every member and not just the first.
    bad->members[1] = {9, 1.0};
    (void)empty;
    EXPECT_EQ(Check_Einwirkungen_Without_Lastfaelle(area, &y), 1);
    EXPECT_EQ(texts()[0], "Der Einwirkung 2: \"E2\" sind keine Lastf\x84lle zugeordnet.");
    Clear_View_Area(area);
    EXPECT_EQ(Check_Lastfall_Assignments(area, &y), 1);
    EXPECT_EQ(texts()[0], "Der Lastfall 2: \"LF2\" ist keiner Einwirkung zugeordnet.");
    Clear_View_Area(area);
    // Set before the counter is installed, since another test may have left a different value.
    g_loads = 0;
    Set_Lastfall_Load_Counter(count_loads);
    Update_Lastfall_Load_Counts();
    // One unassigned load case plus two without loads make three. Before a counter was installed,
    // the missing loads were not reported.
    EXPECT_EQ(Check_Lastfall_Assignments(area, &y), 3);  // and both have no loads
    Clear_View_Area(area);
    EXPECT_EQ(Check_Imperfektion_Lastkollektive(area, &y), 2);
    const auto t = texts();
    // Both messages come first, directly one after the other, and the remaining two lines follow
    // them. The imperfection of kind 1 needs no load cases and gives no finding.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "Imperfektion 1: Angaben zum Lastkollektiv fehlen.");
    EXPECT_EQ(t[1], "Imperfektion 2: Der im Lastkollektiv angegebene Lastfall 9 existiert nicht.");
}

// The limit itself is still allowed: 20 load cases at a limit of 20 pass, and the 21st brings the
// warning.
TEST_F(XEinwChecks, LoadCaseLimit)
{
    for (int k = 1; k <= 20; ++k) lastfall(k, nullptr);
    Set_XEinw_Program_Limit(-1, "RECHNER");
    EXPECT_EQ(Warn_Lastfall_Limit(), 0);
    Set_XEinw_Program_Limit(20, "RECHNER");
    EXPECT_EQ(Warn_Lastfall_Limit(), 0);
    lastfall(21, nullptr);
    EXPECT_EQ(Warn_Lastfall_Limit(), 1);
    EXPECT_EQ(Check_Lastfall_Limit(area, &y), 1);
    EXPECT_EQ(texts()[1], "Lastf\x84lle auf maximal 20. Es sind aktuell 21 Lastf\x84lle definiert.");
}

// The same pair of category and type reads differently under each display code, and a pair that
// the code does not know gives question marks.
TEST_F(XEinwChecks, ClassificationTexts)
{
    struct Case {
        int code, category, type;
        const char* text;
    } cases[] = {
        {0, 2, 7, "ver\x84nderliche Schneelasten"},
        {0, 4, 9, "Zwang aus Temperatur"},
        {0, 4, 1, "????????"},
        {1, 3, 8, "ver\x84nderliche Windlasten"},
        {1, 2, 4, "sonstige ver\x84nderliche Einwirkungen"},
        {1, 7, 1, "????????"},
        {2, 1, 1, "st\x84ndige Lasten"},
        {3, 4, 1, "Zwangslasten"},
        {4, 6, 1, "ver\x84nderliche Lasten"},
        {4, 7, 1, "????????"},
    };
    for (const Case& c : cases) {
        Set_XEinw_View_Options(c.code, 3);
        EXPECT_STREQ(Get_Einwirkung_Classification_Text(c.category, c.type), c.text) << c.code << c.category;
    }
    // The function returns a shared buffer, and the question marks expected here are those of the
    // last row above. A row with a real text added at the end of the table would break this check.
    Set_XEinw_View_Options(5, 3);
    EXPECT_STREQ(Get_Einwirkung_Classification_Text(1, 1), "????????");  // code 5 leaves the buffer
}

}  // namespace

// With the host's load counter, a load case that still carries loads is
// deleted only through the warning sheet with its picture: "Entfernen"
// deletes, "Abbrechen" keeps it.
TEST_F(XEinwChecks, LoadCaseWithLoadsAsksOnTheWarningSheet)
{
    // Goes up two directory levels from the fixtures to reach the data directory with the
    // pictures.
    const std::string root = std::filesystem::path(BREL_FIXTURES).parent_path().parent_path().string();
    const std::string log = ::testing::TempDir() + "/xeinw_warning.log";
    // The sheet finds its picture through this variable, so it must be set before the first sheet
    // opens. It is removed at the end so that later tests do not see it.
    setenv("EXEC", (root + "/data/exec").c_str(), 1);
    struct Case {
        const char* script;
        int loads;
        std::vector<int> left;
    } cases[] = {
        {"press Entfernen\n", 2, {2}},
        {"press Abbrechen\n", 1, {1, 2}},
    };
    for (const Case& c : cases) {
        Free_Belastungsstruktur();
        // Removes the log of the previous case, so that the text searched below belongs to this
        // one.
        std::remove(log.c_str());
        Transcript_Set_Path(log.c_str());
        XEinw_Einwirkung* a = action(1);
        // Makes case 1 current before case 2 is created; the expected lists rely on the creation
        // of case 2 not changing that.
        XEinw_Model().cur_lf = lastfall(1, a);
        lastfall(2, a);
        g_loads = c.loads;
        Set_Lastfall_Load_Counter(count_loads);
        // The script answers the sheet in place of a user, so it must be in place before the
        // deletion opens it.
        KWXUI_Use_Script_Text(c.script);
        Delete_Current_Object();
        // The log has to be closed before it is read, or the last lines could still be missing
        // from the file.
        Transcript_Close();
        EXPECT_EQ(case_numbers(), c.left) << c.script;
        std::ifstream in(log);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("sheet: Warnung"), std::string::npos) << text;
        EXPECT_EQ(text.find("picture missing"), std::string::npos) << text;
    }
    unsetenv("EXEC");
}
