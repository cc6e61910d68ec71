// Tests of the print of the load structure: group table, tree rows with
// their connectors, superposition texts and the imperfection group.
#include "nachweise/actions/xeinw.h"
#include "nachweise/actions/xeinw_print.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Prints into a temporary file and returns the whole text, so that the tests can compare exact
// rows, spaces included.
std::string print()
{
    std::FILE* f = std::tmpfile();
    Print_Belastungsstruktur(f);
    // After writing, the file position equals the length of the text. The rewind after it is also
    // required by C between writing and reading the same stream.
    const long n = std::ftell(f);
    std::rewind(f);
    std::string s(static_cast<size_t>(n), '\0');
    // An empty print gives an empty string without a read.
    if (n > 0) {
        EXPECT_EQ(std::fread(s.data(), 1, s.size(), f), s.size());
    }
    std::fclose(f);
    return s;
}

XEinw_Einwirkung* action(const char* name)
{
    XEinw_Einwirkung* e = New_XEinw_Einwirkung();
    e->id = ++XEinw_Model().ew_last_id;
    e->number = e->id;
    // Category 1 with type 1 is the permanent load, whose text appears in the stripe of the
    // action.
    e->category = 1;
    e->action_type = 1;
    XEinw_Set_Name(e->name, name, XEINW_NAME_LEN);
    return e;
}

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

XEinw_Lastfall* lastfall(const char* name, XEinw_Einwirkung* e, XEinw_Lastfallordner* o, int type = 1, int group = 1)
{
    XEinw_Lastfall* l = New_XEinw_Lastfall();
    l->id = ++XEinw_Model().lf_last_id;
    // Number and id are the same, so the load cases of a test are printed as 1, 2 and so on in the
    // order of their creation.
    l->number = l->id;
    l->action = e;
    l->folder = o;
    l->type = type;
    l->group = group;
    XEinw_Set_Name(l->name, name, XEINW_NAME_LEN);
    return l;
}

class XEinwPrint : public ::testing::Test {
protected:
    // The group names are kept apart from the objects of the model, so they are emptied one by
    // one; a name left over would bring back the group table.
    void SetUp() override
    {
        Free_Belastungsstruktur();
        for (int g = 1; g <= XEINW_GROUPS; ++g) Set_XEinw_Group_Name(g, "");
        Set_XEinw_View_Options(0, 3);
    }
    void TearDown() override
    {
        Free_Belastungsstruktur();
        for (int g = 1; g <= XEINW_GROUPS; ++g) Set_XEinw_Group_Name(g, "");
    }
};

TEST_F(XEinwPrint, WithoutGroupNamesTheStripeComesFirstAndNoImperfections)
{
    action("G");
    const std::string out = print();
    // A find from the end limited to position 0 succeeds only if the text begins with this string.
    EXPECT_EQ(out.rfind("#STRIPEGRAFIC\n", 0), 0u);
    EXPECT_EQ(out.find("IMPRFOLDER.OCM\n7 4"), std::string::npos);
    // The action alone: its stripe and nothing after it.
    const std::string stripe = "65 260\n27 0 59 %FONT%\\EINWIRKUNG.OCM\n7 4\n 2 90 16 \xAE" "1: G\xAF\n"
                               " 2 92 16 \xAE" "1: G\xAF\n 2 900 16 \xAEst\x84ndige Lasten\xAF\n"
                               " 2 902 16 \xAEst\x84ndige Lasten\xAF\n0\n";
    // Without this stop a shorter text would make the subtraction below wrap around, and substr
    // would throw.
    ASSERT_GE(out.size(), stripe.size());
    EXPECT_EQ(out.substr(out.size() - stripe.size()), stripe);
}

// The table lists only groups that have a name, here group 3 as C. The load case takes its text
// from its own group, as it lies in no folder.
TEST_F(XEinwPrint, GroupTableAndAlternativeLoadCase)
{
    Set_XEinw_Group_Name(3, "Wind");
    XEinw_Einwirkung* e = action("W");
    lastfall("links", e, nullptr, 2, 3);
    const std::string out = print();
    EXPECT_EQ(out.rfind("#SHOWTABLE\n 0 1 0\n Bezeichnungen der alternativen Gruppen\n 1 0 -1 -1 1\n 7\n"
                        " Gruppe  Bezeichnung\n    C    Wind\n#END_OF_TEXT\n\n#STRIPEGRAFIC\n",
                        0),
              0u);
    EXPECT_NE(out.find("58 58\n27 45 53 %FONT%\\LOADCASE.OCM\n7 4\n 2 135 16 \xAE" "1: links\xAF\n"
                       "2 900 16 \xAE" "alternativ in Gruppe C\xAF\n 1 25 30 25 58\n 1 25 30 45 30\n0\n"),
              std::string::npos);
}

// Each level moves the symbol and its text 45 units to the right: symbols at 45, 90 and 135, texts
// at 135, 180 and 225. The connector of an ancestor runs through the row from 0 to 58 while more
// of its children follow; a last child gets only the part from 30 to 58.
TEST_F(XEinwPrint, FolderTreeRowsAndBridgeTexts)
{
    XEinw_Einwirkung* e = action("V");
    XEinw_Lastfallordner* top = folder("Spuren", e, nullptr, 0);
    XEinw_Lastfallordner* lane = folder("HS1", e, top, 2, 15);
    lastfall("Last", e, lane);
    // This load case makes the top-level folder not the last child, which is why its line at 25
    // runs on through all rows below.
    lastfall("frei", e, nullptr);
    const std::string out = print();
    // The literals are split after codes such as \xAE because a hex escape would take in a
    // following digit or a letter from a to f.
    const std::string rows =
        // top-level folder, not the action's last child (a loose load case follows)
        "58 58\n27 45 53 %FONT%\\LCSEFOLDER.OCM\n7 4\n 2 135 16 \xAESpuren\xAF\n 2 136 16 \xAESpuren\xAF\n"
        " 2 900 16 \xAE" "additiv\xAF\n 2 901 16 \xAE" "additiv\xAF\n 1 25 0 25 58\n 1 25  0 25 58\n"
        " 1 25 30 45 30\n0\n"
        // its sub-folder, the last child, with the parent's text
        "58 58\n27 90 53 %FONT%\\LCSEFOLDER.OCM\n7 4\n 2 180 16 \xAEHS1\xAF\n 2 181 16 \xAEHS1\xAF\n"
        " 2 900 16 \xAE" "allgemein additiv\xAF\n 2 901 16 \xAE" "allgemein additiv\xAF\n 1 25 0 25 58\n"
        " 1 70 30 70 58\n 1 70 30 90 30\n0\n"
        // the load case in the bridge folder
        "58 58\n27 135 53 %FONT%\\LOADCASE.OCM\n7 4\n 2 225 16 \xAE" "1: Last\xAF\n"
        " 2 900 16 \xAE" "Br\x81" "ckenbau: Hauptspur\xAF\n 1 25 0 25 58\n 1 115 30 115 58\n 1 115 30 135 30\n0\n"
        // the action's load case outside folders, its last child
        "58 58\n27 45 53 %FONT%\\LOADCASE.OCM\n7 4\n 2 135 16 \xAE" "2: frei\xAF\n"
        "2 900 16 \xAE" "additiv\xAF\n 1 25 30 25 58\n 1 25 30 45 30\n0\n";
    EXPECT_NE(out.find(rows), std::string::npos) << out;
}

TEST_F(XEinwPrint, OverlayTexts)
{
    // The text depends only on kind and bridge type, so a folder outside the model is enough.
    XEinw_Lastfallordner o{};
    struct Case {
        int kind, bridge;
        const char* text;
    } cases[] = {{0, 0, "allgemein additiv"},
                 {1, 0, "allgemein alternativ"},
                 {999, 0, "additiv (abschnittsweise aufzuteilen)"},
                 {2, 26, "Br\x81" "ckenbau: externe Vorspannung"},
                 {2, 27, "Br\x81" "ckenbau:  ??? "},
                 {5, 0, "?????"}};
    for (const Case& c : cases) {
        o.kind = c.kind;
        o.bridge_type = c.bridge;
        EXPECT_STREQ(Get_Ordner_Overlay_Text(&o), c.text);
    }
    // Without a folder the text is plain \"additiv\", as opposed to \"allgemein additiv\" for a
    // folder of kind 0.
    EXPECT_STREQ(Get_Ordner_Overlay_Text(nullptr), "additiv");
}

// One imperfection is enough to bring the group row, and as the only child it gets the connector
// of a last child.
TEST_F(XEinwPrint, ImperfectionGroup)
{
    XEinw_Imperfektion* i = New_XEinw_Imperfektion();
    i->number = 1;
    XEinw_Set_Name(i->name, "Vorkr\x81mmung", XEINW_NAME_LEN);
    const std::string out = print();
    EXPECT_NE(out.find("58 58\n27 0 53 %FONT%\\IMPRFOLDER.OCM\n7 4\n 2 90 16 \xAEImperfektionsf\x84lle\xAF\n"
                       " 2 92 16 \xAEImperfektionsf\x84lle\xAF\n0\n58 58\n27 45 53 %FONT%\\IMPERFEKTION.OCM\n7 4\n"
                       " 2 135 16 \xAE" "1: Vorkr\x81mmung\xAF\n 1 25 30 25 58\n 1 25 30 45 30\n0\n"),
              std::string::npos);
}

}  // namespace
