// Tests of the action editor's model and its side of the actions section:
// write and read back, a round trip through the calculation side's reader
// and writer, the older versions, and damaged sections.
#include "nachweise/actions/xeinw.h"

#include "kalkextr/model/einwsect.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadnchw.h"
#include "kwxlib/kwxtext.h"
#include "nachweise/model/nchwsettings.h"
#include "nachweise/support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Checks the editor's records and their stored form, the EINWIRK section. Helpers create actions,
// folders, load cases and imperfections in the global XEinw_Model(), and write_model and
// read_model carry the section to and from a string, so tests can compare it, cut it or damage it.
// In memory the records point to each other, but in the text they refer to list positions, which
// makes the order of creation matter. One test also sends the text through the calculation side,
// whose two global groups the fixture has to free as well.
std::string write_model()
{
    std::FILE* f = std::tmpfile();
    EXPECT_EQ(XEinw_Write_Einwirk_Section(f), 1);
    // The position after writing is the length in bytes, so it must be taken before the rewind.
    // tmpfile opens in binary mode, which keeps line breaks untranslated.
    const long n = std::ftell(f);
    std::rewind(f);
    std::string s(static_cast<size_t>(n), '\0');
    if (n > 0) {
        EXPECT_EQ(std::fread(s.data(), 1, s.size(), f), s.size());
    }
    std::fclose(f);
    return s;
}

// Returns the reader's own result, 1 for a complete section and 0 for a damaged or absent one. The
// model needs no freeing beforehand, as the reader empties it even when the text holds no section.
int read_model(const std::string& text)
{
    std::FILE* f = Text_Stream(text);
    const int r = XEinw_Read_Einwirk_Section(f);
    std::fclose(f);
    return r;
}

XEinw_Einwirkung* action(const char* name, int category, int type)
{
    XEinw_Einwirkung* e = New_XEinw_Einwirkung();
    e->id = ++XEinw_Model().ew_last_id;
    // Argument 0 asks for the next free action number; lastfall() passes 1 for load cases.
    e->number = XEinw_Next_Number(0);
    e->category = category;
    e->action_type = type;
    XEinw_Set_Name(e->name, name, XEINW_NAME_LEN);
    return e;
}

// Folders get no id or number: the section refers to them by position alone, so a parent is best
// created before its children.
XEinw_Lastfallordner* folder(const char* name, XEinw_Einwirkung* e, XEinw_Lastfallordner* parent, int kind,
                             int bridge = 0)
{
    XEinw_Lastfallordner* o = New_XEinw_Lastfallordner();
    o->action = e;
    o->parent = parent;
    o->kind = kind;
    o->bridge_type = bridge;
    XEinw_Set_Name(o->name, name, XEINW_FOLDER_LEN);
    return o;
}

// Both the action and the folder may be null, which gives a load case that stands outside the tree
// of actions.
XEinw_Lastfall* lastfall(const char* name, XEinw_Einwirkung* e, XEinw_Lastfallordner* o, int type = 1,
                         int group = 1)
{
    XEinw_Lastfall* l = New_XEinw_Lastfall();
    l->id = ++XEinw_Model().lf_last_id;
    l->number = XEinw_Next_Number(1);
    l->action = e;
    l->folder = o;
    l->type = type;
    l->group = group;
    XEinw_Set_Name(l->name, name, XEINW_NAME_LEN);
    return l;
}

class XEinwSection : public ::testing::Test {
protected:
    void SetUp() override
    {
        Free_Belastungsstruktur();
        for (int g = 1; g <= XEINW_GROUPS; ++g) Set_XEinw_Group_Name(g, "");
        // The display code survives Free_Belastungsstruktur, so a value left by an earlier test
        // has to be overwritten here.
        Set_XEinw_View_Options(0, 3);
        Nchw_Settings.snow = 0;
        // Cleared without freeing, because TearDown has already released what a previous test
        // read.
        Current_Einwirkungsgruppe = nullptr;
        Current_Nachweisgruppe = nullptr;
    }
    void TearDown() override
    {
        Free_Belastungsstruktur();
        Free_Nachweisgruppe(Current_Nachweisgruppe);
        Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
        Current_Einwirkungsgruppe = nullptr;
        Current_Nachweisgruppe = nullptr;
    }

    // Permanent action with a folder tree (additive folder holding an
    // alternative sub-folder), a variable snow action with a bridge folder,
    // a load case without action and one imperfection with two members.
    void build()
    {
        XEinw_Einwirkung* g = action("St\x84ndig", 1, 11);
        XEinw_Einwirkung* s = action("Schnee", 2, 7);
        // The length includes the line break: 12 + 1 + 10 = 23. A comment of two lines makes the
        // tests cover text that spans lines in the section.
        g->comment = Copy_Text_N("Eigengewicht\nund Ausbau", 23);
        XEinw_Lastfallordner* top = folder("Ordner G", g, nullptr, 0);
        XEinw_Lastfallordner* alt = folder("Alternativ", g, top, 1);
        XEinw_Lastfallordner* br = folder("Hauptspur", s, nullptr, 2, 15);
        alt->comment = Copy_Text_N("Ordnerhinweis", 13);
        lastfall("Eigengewicht", g, top);
        lastfall("Ausbau A", g, alt, 2, 1);
        lastfall("Ausbau B", g, alt, 2, 1);
        lastfall("Schnee voll", s, br);
        XEinw_Lastfall* free_case = lastfall("frei", nullptr, nullptr);
        free_case->comment = Copy_Text_N("ohne Einwirkung", 15);
        XEinw_Imperfektion* m = New_XEinw_Imperfektion();
        m->id = ++XEinw_Model().im_last_id;
        m->number = 1;
        m->kind = 2;
        m->eigenmode = 3;
        m->eccentricity = 0.012;
        m->creep = 2.0;
        XEinw_Set_Name(m->name, "Vorkr\x81mmung", XEINW_NAME_LEN);
        m->member_count = 2;
        m->members = static_cast<XEinw_Member*>(std::calloc(2, sizeof(XEinw_Member)));
        m->members[0] = {1, 1.35};
        m->members[1] = {2, 1.5};
        XEinw_Model().display_code = 1;
    }
};

// The duration class of a new action depends on whether the list was empty: the first one starts
// with 0, the second with 2. The order of creation is therefore part of the test.
TEST_F(XEinwSection, NewRecordsTakeTheCreationDefaults)
{
    XEinw_Einwirkung* first = New_XEinw_Einwirkung();
    XEinw_Einwirkung* second = New_XEinw_Einwirkung();
    EXPECT_EQ(first->kled, 0);
    EXPECT_EQ(second->kled, 2);
    EXPECT_EQ(first->fatigue, 1);
    EXPECT_EQ(first->auto_kled, 1);
    XEinw_Imperfektion* m = New_XEinw_Imperfektion();
    EXPECT_EQ(m->kind, 1);
    EXPECT_EQ(m->reserved, 1);
    EXPECT_EQ(m->eigenmode, 1);
    EXPECT_DOUBLE_EQ(m->creep, 2.5);
    EXPECT_EQ(XEinw_Model().ew_count, 2);
    EXPECT_EQ(XEinw_Model().im_count, 1);
}

TEST_F(XEinwSection, AutomaticDurationClassFollowsTheRuleAndTheSnowSetting)
{
    // In these rows the categories 1, 3 and 5 give class 0, and 6 and 7 give 4. Within 2 and 4 the
    // type decides, for example 2/3 gives 1 and 2/10 gives 0. The snow setting changes type 7 from
    // 3 to 2, and the categories 0 and 8 at the edges fall back to 2.
    struct Case {
        int category, type, snow, expected;
    } cases[] = {{1, 11, 0, 0}, {3, 2, 0, 0}, {5, 1, 0, 0}, {2, 3, 0, 1}, {2, 6, 0, 3}, {2, 8, 0, 3},
                 {2, 7, 0, 3},  {2, 7, 1, 2}, {2, 10, 0, 0}, {2, 1, 0, 2}, {4, 10, 0, 0}, {4, 9, 0, 2},
                 {6, 1, 0, 4},  {7, 1, 0, 4}, {0, 1, 0, 2},  {8, 1, 0, 2}};
    for (const Case& c : cases) {
        Nchw_Settings.snow = c.snow;
        EXPECT_EQ(Auto_KLED_Of(c.category, c.type), c.expected) << c.category << "/" << c.type;
    }
    XEinw_Einwirkung* e = action("Schnee", 2, 7);
    XEinw_Einwirkung* fixed = action("fest", 2, 7);
    // Without the automatic flag the class set by hand must survive both updates.
    fixed->auto_kled = 0;
    fixed->kled = 1;
    Nchw_Settings.snow = 0;
    Update_Auto_KLED();
    EXPECT_EQ(e->kled, 3);
    // The setting is a plain variable, so changing it recalculates nothing; the classes follow
    // only with the next Update_Auto_KLED.
    Nchw_Settings.snow = 1;
    Update_Auto_KLED();
    EXPECT_EQ(e->kled, 2);
    EXPECT_EQ(fixed->kled, 1);
}

// For kinds 0 and 1 the type code is the kind itself; for kind 2 it is 101 plus the bridge type,
// so 2 becomes 103 and 15 becomes 116.
TEST_F(XEinwSection, FolderTypeCodesAndCounts)
{
    build();
    folder("G3", XEinw_Model().ew_first, nullptr, 2, 2);
    // The bridge type left on a kind 0 folder is ignored: it counts under code 0 together with
    // "Ordner G", not under 103.
    folder("additiv mit Rest", XEinw_Model().ew_first, nullptr, 0, 2);
    EXPECT_EQ(Count_Lastfallordner_Of_Type(103), 1);
    EXPECT_EQ(Count_Lastfallordner_Of_Type(0), 2);
    EXPECT_EQ(Count_Lastfallordner_Of_Type(1), 1);
    EXPECT_EQ(Count_Lastfallordner_Of_Type(116), 1);
    EXPECT_EQ(Count_XEinw_Lastfaelle_In_Ordnertyp(1), 2);
    EXPECT_EQ(Count_XEinw_Lastfaelle_In_Ordnertyp(116), 1);
}

TEST_F(XEinwSection, FreeKeepsGroupNamesAndDisplayCode)
{
    Set_XEinw_Group_Name(2, "Wind");
    Set_XEinw_View_Options(4, 1);
    Free_Belastungsstruktur();
    EXPECT_STREQ(XEinw_Model().group_names[1], "B: Wind");
    EXPECT_EQ(XEinw_Model().display_code, 4);
    EXPECT_EQ(XEinw_Model().ew_last_id, 0);
}

TEST_F(XEinwSection, WrittenSectionHasTheExactLines)
{
    XEinw_Einwirkung* e = action("G", 1, 11);
    lastfall("LF", e, nullptr);
    Set_XEinw_Group_Name(3, "Wind");
    // The counts line comes first, with pairs for actions, load cases and imperfections, then the
    // folders and the display code. The lists follow as actions, folders, load cases,
    // imperfections, group names and comments, each closed by -1. The load case names its action
    // by a position from 0, and its folder from 1, where 0 means none. Group 3 is stored under
    // index 2, and unnamed groups are left out.
    const std::string expected = std::string("\nEINWIRK-2003 7\n") + " 1 1 1 1 0 0 0 0\n" +
                                 " 1 1 1 11 1 0 1 0 \xAEG                       \xAF\n -1\n -1\n" +
                                 " 1 1 1 1 0 0 \xAELF                      \xAF\n -1\n -1\n" +
                                 " 2 \xAEWind\xAF\n -1\n -1\n";
    // The tree state is stored as well, so it is fixed before writing.
    e->tree_state = 0;
    EXPECT_EQ(write_model(), expected);
}

TEST_F(XEinwSection, WriteAndReadBackKeepsEveryStoredField)
{
    build();
    Set_XEinw_Group_Name(1, "Verkehr");
    Set_XEinw_Group_Name(10, "Letzte");
    const std::string text = write_model();
    Free_Belastungsstruktur();
    // Freeing keeps the group names, so without emptying them here the checks below would pass
    // even if the reader ignored the names.
    Set_XEinw_Group_Name(1, "");
    Set_XEinw_Group_Name(10, "");
    ASSERT_EQ(read_model(text), 1);
    // Writing again must give the same bytes. A field lost by both writer and reader would not
    // show here, hence the single checks that follow.
    EXPECT_EQ(write_model(), text);

    const XEinw_State& m = XEinw_Model();
    ASSERT_EQ(m.lo_count, 3);
    EXPECT_EQ(m.lo_first->next->parent, m.lo_first);
    EXPECT_EQ(m.lo_first->parent, nullptr);
    EXPECT_EQ(m.lo_last->action, m.ew_last);
    EXPECT_EQ(m.display_code, 1);
    EXPECT_STREQ(m.group_names[0], "A: Verkehr");
    EXPECT_STREQ(m.group_names[9], "J: Letzte");
    EXPECT_STREQ(m.ew_first->comment, "Eigengewicht\nund Ausbau");
    EXPECT_STREQ(m.lo_first->next->comment, "Ordnerhinweis");
    EXPECT_STREQ(m.lf_last->comment, "ohne Einwirkung");
    EXPECT_EQ(m.lf_last->action, nullptr);
    ASSERT_EQ(m.im_first->member_count, 2);
    EXPECT_EQ(m.im_first->members[1].lastfall, 2);
    EXPECT_DOUBLE_EQ(m.im_first->members[1].factor, 1.5);
    EXPECT_DOUBLE_EQ(m.im_first->eccentricity, 0.012);
    // Folder names are padded to their full width of 31 characters, so "Ordner G" is not 8 long.
    EXPECT_EQ(std::strlen(m.lo_first->name), 31u);
}

TEST_F(XEinwSection, RoundTripThroughTheCalculationSide)
{
    build();
    const std::string editor_text = write_model();
    {
        std::FILE* f = Text_Stream(editor_text);
        ASSERT_EQ(Read_EINWIRK_2003(f), 1);
        std::fclose(f);
    }
    std::FILE* out = std::tmpfile();
    ASSERT_EQ(Write_EINWIRK_2003(out), 1);
    std::rewind(out);
    // The editor's own model is dropped before reading, so all that is found afterwards came out
    // of the calculation side's writer.
    Free_Belastungsstruktur();
    ASSERT_EQ(XEinw_Read_Einwirk_Section(out), 1);
    std::fclose(out);

    const XEinw_State& m = XEinw_Model();
    ASSERT_EQ(m.ew_count, 2);
    EXPECT_EQ(Trimmed(m.ew_first->name), "St\x84ndig");
    EXPECT_EQ(m.ew_first->category, 1);
    EXPECT_EQ(m.ew_last->category, 2);
    EXPECT_EQ(m.ew_last->action_type, 7);
    EXPECT_STREQ(m.ew_first->comment, "Eigengewicht\nund Ausbau");
    ASSERT_EQ(m.lo_count, 3);
    EXPECT_EQ(m.lo_first->kind, 0);
    EXPECT_EQ(m.lo_first->next->kind, 1);
    EXPECT_EQ(m.lo_first->next->parent, m.lo_first);
    EXPECT_EQ(m.lo_last->kind, 2);
    EXPECT_EQ(m.lo_last->bridge_type, 15);
    // The calculation side keeps load cases only under actions, so the
    // load case without action does not come back.
    ASSERT_EQ(m.lf_count, 4);
    int with_action = 0;
    for (auto* l = m.lf_first; l; l = l->next)
        if (l->action) {
            ++with_action;
            ASSERT_NE(l->folder, nullptr) << Trimmed(l->name);
            EXPECT_EQ(l->folder->action, l->action);
        }
    EXPECT_EQ(with_action, 4);
    // Looked up by name, as the order of load cases after the detour is not taken for granted.
    const XEinw_Lastfall* a = nullptr;
    for (auto* l = m.lf_first; l; l = l->next)
        if (Trimmed(l->name) == "Ausbau A") a = l;
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Trimmed(a->folder->name), "Alternativ");
    ASSERT_EQ(m.im_count, 1);
    EXPECT_EQ(m.im_first->kind, 2);
    ASSERT_EQ(m.im_first->member_count, 2);
    EXPECT_DOUBLE_EQ(m.im_first->members[0].factor, 1.35);
}

TEST_F(XEinwSection, OlderVersionsFillTheMissingFields)
{
    // The oldest form has no version number, no folder count, no folder list and no display code.
    // Both action lines carry the same 2 in last place, yet the classes become 0 and 2, the
    // creation defaults for a first and a later action. Fatigue and the automatic flag are set to
    // 0 instead of their creation default 1.
    const std::string v1 = "\nEINWIRK-2001\n 2 2 1 1 0 0\n 1 1 1 11 2 \xAEG\xAF\n 2 2 2 7 2 \xAEQ\xAF\n -1\n"
                           " 1 1 1 1 1 \xAELF\xAF\n -1\n -1\n -1\n";
    ASSERT_EQ(read_model(v1), 1);
    const XEinw_State& m = XEinw_Model();
    ASSERT_EQ(m.ew_count, 2);
    EXPECT_EQ(m.lo_count, 0);
    EXPECT_EQ(m.display_code, 0);
    EXPECT_EQ(m.ew_first->fatigue, 0);
    EXPECT_EQ(m.ew_first->auto_kled, 0);
    EXPECT_EQ(m.ew_first->kled, 0);
    EXPECT_EQ(m.ew_last->kled, 2);
    EXPECT_EQ(m.lf_first->folder, nullptr);
    EXPECT_EQ(m.lf_first->action, m.ew_last);

    // Version 2 adds the folder count, the folder list and the folder position in the load case,
    // here 1 for the first folder. The display code is still absent and becomes 0.
    const std::string v2 = "\nEINWIRK-2003 2\n 1 1 1 1 0 0 1\n 1 1 1 11 2 \xAEG\xAF\n -1\n"
                           " 0 0 0 0 0 0 2 \xAEOrdner\xAF\n -1\n 1 1 1 1 0 1 \xAELF\xAF\n -1\n -1\n -1\n";
    ASSERT_EQ(read_model(v2), 1);
    EXPECT_EQ(m.lo_count, 1);
    EXPECT_EQ(m.display_code, 0);
    EXPECT_EQ(m.lf_first->folder, m.lo_first);
}

TEST_F(XEinwSection, ReaderEdgeCases)
{
    // Overlong names are cut to their fixed widths: 30 characters to 24 for the action, 35 to 31
    // for the folder. The first folder has action position -1, meaning none, and "Unter" names
    // parent 1, the first folder.
    std::string text = "\nEINWIRK-2003 7\n 1 1 2 2 1 1 2 0\n"
                       " 1 1 1 11 1 0 1 2 \xAE" "123456789012345678901234567890\xAF\n -1\n"
                       " 0 0 0 0 0 -1 2 \xAE" "12345678901234567890123456789012345\xAF\n"
                       " 1 0 0 0 1 0 2 \xAEUnter\xAF\n -1\n"
                       " 1 1 1 1 0 9 \xAE" "LF1\xAF\n 2 2 1 1 0 2 \xAE" "LF2\xAF\n -1\n"
                       " 1 1 1 1 1 1 0.0 2.5 \xAE" "Imp\xAF\n 1 1.000000\n -1\n";
    // Empty group names are allowed in the text and leave just the prefix, such as "A: ", hence
    // the length of 3.
    for (int g = 0; g < 10; ++g) text += " " + std::to_string(g) + " \xAE\xAF\n";
    text += " -1\n -1\n";
    ASSERT_EQ(read_model(text), 1);
    const XEinw_State& m = XEinw_Model();
    EXPECT_EQ(std::string(m.ew_first->name), "123456789012345678901234");
    EXPECT_EQ(std::string(m.lo_first->name), "1234567890123456789012345678901");
    EXPECT_EQ(m.lo_first->action, nullptr);
    EXPECT_EQ(m.lo_last->parent, m.lo_first);
    EXPECT_EQ(m.lf_first->folder, nullptr);  // position 9 beyond two folders
    EXPECT_EQ(m.lf_last->folder, m.lo_last);
    EXPECT_EQ(m.im_first->members[0].lastfall, 1);
    for (int g = 0; g < 10; ++g) EXPECT_EQ(std::strlen(m.group_names[g]), 3u);
}

TEST_F(XEinwSection, DamagedSectionsAreReportedAndKeepWhatWasRead)
{
    build();
    const std::string good = write_model();
    // The cut points come from the text itself. It starts with a line break, so the search from
    // index 1 finds the end of the header line. The first "Schnee" is the second action's name,
    // and cutting just before it leaves that action incomplete, so only one is kept. The last cut
    // lies behind all actions, so both remain.
    struct Case {
        const char* what;
        size_t keep;     // bytes of the good text
        int actions;     // actions in the model afterwards
    } cases[] = {
        {"cut in the counts line", good.find('\n', 1) + 5, 0},
        {"cut inside the second action", good.find("Schnee") - 3, 1},
        {"cut before the comments", good.rfind("TXB") - 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read_model(good.substr(0, c.keep)), 0) << c.what;
        EXPECT_EQ(XEinw_Model().ew_count, c.actions) << c.what;
    }
    // A wrong end marker after the actions stops the reading there.
    std::string bad = good;
    // The first " -1" line closes the actions. The replacement has the same length, so the rest of
    // the text stays in place.
    bad.replace(bad.find(" -1\n"), 4, " 77\n");
    EXPECT_EQ(read_model(bad), 0);
    EXPECT_EQ(XEinw_Model().ew_count, 2);
    EXPECT_EQ(XEinw_Model().lo_count, 0);
    // No section at all leaves the model empty.
    EXPECT_EQ(read_model("irgendwas\n"), 0);
    EXPECT_EQ(XEinw_Model().ew_count, 0);
}

// A names position 2 as its parent and B position 1, so each would be the other's parent and a
// walk upwards would never end. The test asks for at least one folder without a parent and leaves
// open which link is cut.
TEST_F(XEinwSection, FolderParentLoopFromADamagedFileIsBroken)
{
    const std::string text = "\nEINWIRK-2003 7\n 1 1 0 0 0 0 2 0\n 1 1 1 11 1 0 1 2 \xAEG\xAF\n -1\n"
                             " 0 0 0 0 2 0 2 \xAE" "A\xAF\n 0 0 0 0 1 0 2 \xAE" "B\xAF\n -1\n -1\n -1\n -1\n -1\n";
    ASSERT_EQ(read_model(text), 1);
    int top = 0;
    for (auto* o = XEinw_Model().lo_first; o; o = o->next)
        if (!o->parent) ++top;
    EXPECT_GE(top, 1);
}

}  // namespace
