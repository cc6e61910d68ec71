// Tests of the action editor's property panels: which items a panel shows
// active, inactive or hidden under the display codes, the folder lists, the
// shown load-case type, the delete lock and the remembered selection.
#include "nachweise/actions/xeinw.h"
#include "nachweise/actions/xeinw_editor.h"
#include "nachweise/actions/xeinw_panels.h"

#include "platform/ui_runtime/events.h"
#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/propsheet.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

XEinw_State& M() { return XEinw_Model(); }

// Returns 1 for an item that can be used, and 0 or -1 for the two states of one that cannot. The
// tests keep these two apart, so a change from -1 to 0 counts as a failure.
int activity(int code, int index = 0) { return Inquire_Activity_PS(XEinw_Panel_Item(code, index)); }

// Index 0 is the first button of a group, so a 1 at index 5 means that button 6 can be used.
std::vector<int> activities(int code, int count)
{
    std::vector<int> out;
    for (int k = 0; k < count; ++k) out.push_back(activity(code, k));
    return out;
}

// Shows panels on a real sheet and then asks the items for their state. The panel functions also
// write the current object and the remembered selection into the global model, which the tests
// read back.
class Panels : public ::testing::Test {
protected:
    void SetUp() override
    {
        Free_Belastungsstruktur();
        Transcript_Set_Path("/dev/null");
        KWXUI_Use_Script_Text("");
        Exit_Prop_Sheets();
        Init_Grafik_Mode();
        Init_RFont();
        Init_Prop_Sheets();
        // The sheet must exist before the panel items are created on it.
        Define_Prop_Sheet(0, 0, 1023, 767, 1, 1, "Test", 300, 1);
        XEinw_Take_Args(nullptr);
        Create_Einwirkung_Panel_Items(300, 60);
        Create_Ordner_Panel_Items(300, 60);
        Create_Lastfall_Panel_Items(300, 60);
        Create_Imperfektion_Panel_Items(300, 60);
        // The tests write the display code and the view flags straight into the model, so both are
        // saved here and put back in TearDown.
        saved_code_ = M().display_code;
        saved_flags_ = M().view_flags;
    }
    void TearDown() override
    {
        // The stored item handles point to items of the sheet, so they are forgotten before the
        // sheet goes.
        Forget_XEinw_Panel_Items();
        Exit_Prop_Sheets();
        Transcript_Set_Path(nullptr);
        Free_Belastungsstruktur();
        M().display_code = saved_code_;
        M().view_flags = saved_flags_;
        XEinw_Take_Args(nullptr);
    }
    XEinw_Einwirkung* action(int category, int type = 11)
    {
        XEinw_Einwirkung* e = New_XEinw_Einwirkung();
        e->id = ++M().ew_last_id;
        // The argument picks the kind of object to number: 0 for actions here, 1 for load cases
        // below.
        e->number = XEinw_Next_Number(0);
        e->category = category;
        e->action_type = type;
        XEinw_Set_Name(e->name, "E", XEINW_NAME_LEN);
        return e;
    }
    XEinw_Lastfallordner* folder(XEinw_Einwirkung* a, XEinw_Lastfallordner* parent, const char* name)
    {
        XEinw_Lastfallordner* o = New_XEinw_Lastfallordner();
        o->action = a;
        o->parent = parent;
        XEinw_Set_Name(o->name, name, XEINW_FOLDER_LEN);
        return o;
    }
    XEinw_Lastfall* lastfall(XEinw_Einwirkung* a, XEinw_Lastfallordner* f, int type = 1, int group = 1)
    {
        XEinw_Lastfall* l = New_XEinw_Lastfall();
        l->id = ++M().lf_last_id;
        l->number = XEinw_Next_Number(1);
        l->action = a;
        l->folder = f;
        l->type = type;
        l->group = group;
        return l;
    }
    int saved_code_ = 0, saved_flags_ = 3;
};

// Which buttons can be used depends on the display code, and for the action types also on the
// category of the action shown.
TEST_F(Panels, ActionButtonsFollowTheDisplayCode)
{
    XEinw_Einwirkung* e = action(1);
    XEinw_Einwirkung* v = action(2);
    XEinw_Einwirkung* r = action(4, 10);
    M().display_code = 2;
    Set_Einwirkung_Category_Labels(0);
    Show_Einwirkung_Panel(v);
    EXPECT_EQ(activities(21, 7), (std::vector<int>{1, 1, -1, -1, -1, 1, -1})) << "DIN 18800: 1, 2 and 6";
    EXPECT_EQ(activities(22, 11), std::vector<int>(11, -1)) << "no classification of variable loads";
    M().display_code = 0;
    // The action has category 4, for which only the types 9 to 11 make sense, while category 2
    // below gets all eleven.
    Show_Einwirkung_Panel(r);
    EXPECT_EQ(activities(21, 7), std::vector<int>(7, 1));
    EXPECT_EQ(activities(22, 11), (std::vector<int>{-1, -1, -1, -1, -1, -1, -1, -1, 1, 1, 1})) << "restraint: 9 to 11";
    Show_Einwirkung_Panel(v);
    EXPECT_EQ(activities(22, 11), std::vector<int>(11, 1));
    M().display_code = 1;
    Show_Einwirkung_Panel(e);
    EXPECT_EQ(activities(21, 7), (std::vector<int>{1, 1, -1, -1, -1, 1, -1}));
    EXPECT_EQ(activities(22, 11), std::vector<int>(11, -1)) << "a permanent action has no action type";
    Show_Einwirkung_Panel(v);
    // Under code 1 a variable action can have the types 1, 2, 3, 7, 8 and 11.
    EXPECT_EQ(activities(22, 11), (std::vector<int>{1, 1, 1, -1, -1, -1, 1, 1, -1, -1, 1}));
    M().display_code = 5;
    Show_Einwirkung_Panel(v);
    EXPECT_EQ(activities(21, 7), (std::vector<int>{1, 1, 0, 0, 1, 1, 0})) << "bridges: 1, 2, 5 and 6";
    // Under bridges the unused buttons report 0, where the other codes give -1.
    EXPECT_EQ(activities(22, 11), std::vector<int>(11, 0));
    EXPECT_EQ(M().cur_ew, v);
    // Showing an action makes it current and remembers its id, while the remembered load case goes
    // back to -1.
    EXPECT_EQ(M().sel_ew, v->id);
    EXPECT_EQ(M().sel_lf, -1);
}

// The group buttons can be used only if the load case is alternative, has an action and lies in no
// folder. Each step of the test takes away one of these conditions.
TEST_F(Panels, LoadCaseGroupsTypeAndListsByActionAndFolder)
{
    M().display_code = 0;
    XEinw_Einwirkung* a = action(2);
    XEinw_Lastfallordner* o = folder(a, nullptr, "Spur");
    XEinw_Lastfall* alt = lastfall(a, nullptr, 2, 3);
    Show_Lastfall_Panel(alt);
    EXPECT_EQ(activities(35, 10), std::vector<int>(10, 1)) << "alternative, with action, in no folder";
    EXPECT_EQ(activity(34), 1);
    EXPECT_EQ(XEinw_Panel().lf_type, 1) << "the position of type 2 in the allowed types";
    // The panel does not follow the model by itself, so it is shown again after each change.
    alt->folder = o;
    Show_Lastfall_Panel(alt);
    EXPECT_EQ(activities(35, 10), std::vector<int>(10, 0)) << "in a folder the folder decides";
    EXPECT_EQ(activity(34), 0);
    // Entry 0 of the folder list stands for no folder, so the first folder has index 1.
    EXPECT_EQ(XEinw_Panel().lf_folder, 1);
    XEinw_Lastfall* loose = lastfall(nullptr, nullptr, 1, 1);
    Show_Lastfall_Panel(loose);
    EXPECT_EQ(activity(31), -1);
    EXPECT_EQ(activity(36), -1);
    EXPECT_EQ(activity(34), -1);
    EXPECT_EQ(activities(35, 10), std::vector<int>(10, -1));
    // A load case without action is marked by a flag of its own, and no action is remembered for
    // it.
    EXPECT_EQ(XEinw_Panel().lf_none, 1);
    EXPECT_EQ(M().sel_ew, -1);
    EXPECT_EQ(M().sel_lf, loose->id);
    // A type the host does not offer shows the first allowed one.
    XEinw_Lastfall* split = lastfall(a, nullptr, 999, 1);
    Show_Lastfall_Panel(split);
    EXPECT_EQ(XEinw_Panel().lf_type, 0);
    EXPECT_EQ(activities(35, 10), std::vector<int>(10, -1)) << "shown as additive";
}

// Offering a folder or one of its descendants as its own parent would close a loop in the tree, so
// both are left out.
TEST_F(Panels, TheParentListOffersNeitherTheFolderNorItsSubtreeNorOtherActions)
{
    M().display_code = 0;
    XEinw_Einwirkung* a = action(2);
    XEinw_Einwirkung* b = action(2);
    XEinw_Lastfallordner* top = folder(a, nullptr, "oben");
    XEinw_Lastfallordner* mid = folder(a, top, "mitte");
    XEinw_Lastfallordner* low = folder(a, mid, "unten");
    XEinw_Lastfallordner* side = folder(a, nullptr, "daneben");
    folder(b, nullptr, "fremd");
    // The three entries are the empty choice, the parent of the folder and its neighbour at the
    // top level.
    EXPECT_EQ(Fill_Ordner_Stringlist(XEinw_Panel_Item(27), mid, a), 3);
    EXPECT_EQ(Ordner_At_List_Index(0), nullptr);
    EXPECT_EQ(Ordner_At_List_Index(1), top);
    EXPECT_EQ(Ordner_At_List_Index(2), side);
    EXPECT_EQ(Ordner_At_List_Index(3), nullptr);
    // A folder that was left out gets position 0, which no listed folder has, as real positions
    // start at 1.
    EXPECT_EQ(low->position, 0);
    EXPECT_EQ(Stringlist_Count_of_PS(XEinw_Panel_Item(27)), 3);
    // The load-case panel offers every folder of the action.
    EXPECT_EQ(Fill_Ordner_Stringlist(XEinw_Panel_Item(36), nullptr, a), 5);
    Show_Ordner_Panel(low);
    EXPECT_EQ(XEinw_Panel().lo_parent, mid->position);
    // Makes sure that the comparison before it did not succeed merely because both sides were 0.
    EXPECT_GT(mid->position, 0);
    EXPECT_EQ(activity(28), 0) << "an additive folder has no bridge type";
    M().display_code = 5;
    Show_Ordner_Panel(low);
    EXPECT_EQ(activity(26), -1) << "under bridges the kind is always bridge-specific";
    EXPECT_EQ(activity(28), 1);
    EXPECT_EQ(M().sel_ew, a->id);
}

// The flags decide which kinds can be chosen, not what is shown: an existing imperfection of kind
// 2 keeps its fields although its button cannot be used.
TEST_F(Panels, ImperfectionKindsFollowTheViewFlags)
{
    M().view_flags = 1;
    XEinw_Imperfektion* i = New_XEinw_Imperfektion();
    i->id = 7;
    i->kind = 2;
    Show_Imperfektion_Panel(i);
    EXPECT_EQ(activity(41, 0), 1);
    EXPECT_EQ(activity(41, 1), -1) << "no eigenvalue imperfections in this program";
    EXPECT_EQ(activity(44), 1) << "a kind-2 imperfection still shows its fields";
    EXPECT_EQ(activity(47, 0), 1);
    // Kind 1 has no load-case collective, so the field that was active for kind 2 goes to -1.
    i->kind = 1;
    Show_Imperfektion_Panel(i);
    EXPECT_EQ(activity(44), -1);
    EXPECT_EQ(M().sel_im, 7);
    EXPECT_EQ(M().sel_ew, -1);
}

// The panel functions return the delete lock. It can come from the protection of a single action
// or from an option that holds for all of them.
TEST_F(Panels, DeleteLockOfProtectedAndForbiddenObjects)
{
    XEinw_Einwirkung* a = action(1);
    XEinw_Einwirkung* b = action(2);
    int lists[3] = {0, 1, 2};
    // With option 0x200 the id in the fourth place names the one protected action; the other
    // places stay at -1.
    EinwirkArgs args{0x200, {-1, -1, -1, a->id, -1, -1}, {0, 0, 0}, {lists, lists, lists}};
    XEinw_Take_Args(&args);
    EXPECT_EQ(Show_Einwirkung_Panel(a), 1) << "the protected action";
    EXPECT_EQ(Show_Einwirkung_Panel(b), 0);
    // The changed record is handed over again, so the new option takes effect for the next panel.
    args.option = 0x2;
    XEinw_Take_Args(&args);
    EXPECT_EQ(Show_Einwirkung_Panel(b), 1) << "no new actions: none deleted either";
    Show_Hint_Panel();
    // The hint panel shows no object, so it sets the lock and clears the current action. The panel
    // for folders without action lifts the lock again.
    EXPECT_EQ(XEinw_Editor_State().delete_lock, 1);
    EXPECT_EQ(M().cur_ew, nullptr);
    Show_Ordner_Without_Einwirkung_Panel();
    EXPECT_EQ(XEinw_Editor_State().delete_lock, 0);
}

}  // namespace
