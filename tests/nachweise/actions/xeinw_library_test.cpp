// Tests of the library of saved load schemes "Einwirk.def": the first save
// into a missing file, save and load giving the same structure, deleting
// the middle entry, renaming, the index limit, and failed writes that must
// leave the old library whole.
#include "nachweise/actions/xeinw.h"
#include "nachweise/actions/xeinw_editor.h"

#include "nachweise/support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

std::string section_of_model()
{
    std::FILE* f = std::tmpfile();
    XEinw_Write_Einwirk_Section(f);
    const long n = std::ftell(f);
    std::rewind(f);
    std::string s(static_cast<size_t>(n), '\0');
    if (n > 0) {
        EXPECT_EQ(std::fread(s.data(), 1, s.size(), f), s.size());
    }
    std::fclose(f);
    return s;
}

// Two actions, a folder below the second with one load case in it, one
// loose load case, an imperfection of each kind and a comment.
void make_model()
{
    Free_Belastungsstruktur();
    XEinw_State& m = XEinw_Model();
    m.view_flags = 3;
    auto action = [&](const char* name, int category, int type) {
        XEinw_Einwirkung* e = New_XEinw_Einwirkung();
        e->id = ++m.ew_last_id;
        e->number = XEinw_Next_Number(0);
        e->category = category;
        e->action_type = type;
        XEinw_Set_Name(e->name, name, XEINW_NAME_LEN);
        return e;
    };
    XEinw_Einwirkung* g = action("G", 1, 1);
    XEinw_Einwirkung* w = action("Wind", 2, 8);
    XEinw_Lastfallordner* o = New_XEinw_Lastfallordner();
    XEinw_Set_Name(o->name, "Richtungen", XEINW_FOLDER_LEN);
    o->kind = 1;
    o->action = w;
    auto lastfall = [&](const char* name, XEinw_Einwirkung* a, XEinw_Lastfallordner* f) {
        XEinw_Lastfall* l = New_XEinw_Lastfall();
        l->id = ++m.lf_last_id;
        l->number = XEinw_Next_Number(1);
        l->action = a;
        l->folder = f;
        XEinw_Set_Name(l->name, name, XEINW_NAME_LEN);
        return l;
    };
    lastfall("G1", g, nullptr)->comment = strdup("Eigengewicht\nund Ausbau");
    lastfall("W links", w, o);
    for (int kind = 1; kind <= 2; ++kind) {
        XEinw_Imperfektion* i = New_XEinw_Imperfektion();
        i->id = ++m.im_last_id;
        i->number = kind;
        i->kind = kind;
        XEinw_Set_Name(i->name, kind == 1 ? "manuell" : "Eigenwert", XEINW_NAME_LEN);
    }
}

class Library : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = Make_Temp_Dir();
        setenv("DRAM", dir_.c_str(), 1);
        make_model();
    }
    void TearDown() override
    {
        Free_Belastungsstruktur();
        XEinw_Model().view_flags = 3;
        unsetenv("DRAM");
        std::filesystem::remove_all(dir_);
    }
    std::string def() const { return dir_ + "/Einwirk.def"; }
    std::string dir_;
};

TEST_F(Library, FirstSaveWritesTheHeaderLineAndTheBodyWithCrLf)
{
    const std::string body = section_of_model();
    ASSERT_EQ(Save_Einwirk_Def("Halle"), 1);
    const std::string text = Read_File(def());
    const std::string head = "\r\n#0 7 \xAEHalle                       \xAF\r\n";
    ASSERT_EQ(text.compare(0, head.size(), head), 0) << text.substr(0, 60);
    // The body is the section without its keyword line, lines ended by CR LF.
    std::string expected = body.substr(body.find("EINWIRK-2003 7\n") + 15);
    std::string crlf;
    for (char c : expected) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    EXPECT_EQ(text.substr(head.size()), crlf);
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/Einwirk.de#"));
    ASSERT_EQ(Index_Einwirk_Def(), 1);
    EXPECT_EQ(Einwirk_Def_Entry(0)->number, 0);
    EXPECT_EQ(Einwirk_Def_Entry(0)->version, 7);
    EXPECT_STREQ(Einwirk_Def_Entry(0)->name, "Halle                       ");
}

TEST_F(Library, SavedSchemeLoadsBackToTheSameStructure)
{
    const std::string before = section_of_model();
    ASSERT_EQ(Save_Einwirk_Def("eins"), 1);
    Free_Belastungsstruktur();
    ASSERT_EQ(Index_Einwirk_Def(), 1);
    ASSERT_EQ(Load_Einwirk_Def(0), 1);
    EXPECT_EQ(section_of_model(), before);
    const XEinw_State& m = XEinw_Model();
    ASSERT_NE(m.lf_first, nullptr);
    ASSERT_NE(m.lf_first->comment, nullptr);
    EXPECT_STREQ(m.lf_first->comment, "Eigengewicht\nund Ausbau");
    ASSERT_NE(m.lf_last->folder, nullptr);
    EXPECT_EQ(m.lf_last->folder->action, m.ew_last);
}

TEST_F(Library, LoadDropsImperfectionsTheProgramDoesNotAllow)
{
    ASSERT_EQ(Save_Einwirk_Def("eins"), 1);
    XEinw_Model().view_flags = 1;  // manual imperfections only
    ASSERT_EQ(Load_Einwirk_Def(0), 1);
    ASSERT_EQ(XEinw_Model().im_count, 1);
    EXPECT_EQ(XEinw_Model().im_first->kind, 1);
}

TEST_F(Library, DeletingTheMiddleOfThreeKeepsTheOthersByteForByte)
{
    ASSERT_EQ(Save_Einwirk_Def("eins"), 1);
    const std::string one = Read_File(def());
    XEinw_Set_Name(XEinw_Model().ew_first->name, "anders", XEINW_NAME_LEN);
    ASSERT_EQ(Save_Einwirk_Def("zwei"), 1);
    const std::string two = Read_File(def()).substr(one.size());
    XEinw_Set_Name(XEinw_Model().ew_first->name, "dritte", XEINW_NAME_LEN);
    ASSERT_EQ(Save_Einwirk_Def("drei"), 1);
    const std::string three = Read_File(def()).substr(one.size() + two.size());
    ASSERT_EQ(three.compare(0, 9, "\r\n#2 7 \xAE" "d"), 0) << three.substr(0, 20);
    ASSERT_EQ(Index_Einwirk_Def(), 3);
    ASSERT_EQ(Delete_Einwirk_Def(1), 1);
    EXPECT_EQ(Read_File(def()), one + three);
    ASSERT_EQ(Index_Einwirk_Def(), 2);
    EXPECT_STREQ(Einwirk_Def_Entry(1)->name, "drei                        ");
    // The last entry goes from its "#" on; the empty line before it stays.
    ASSERT_EQ(Delete_Einwirk_Def(1), 1);
    EXPECT_EQ(Read_File(def()), one + "\r\n");
    ASSERT_EQ(Delete_Einwirk_Def(0), 1);
    EXPECT_EQ(Index_Einwirk_Def(), 0);
}

TEST_F(Library, RenameKeepsNumberVersionAndBody)
{
    ASSERT_EQ(Save_Einwirk_Def("eins"), 1);
    ASSERT_EQ(Save_Einwirk_Def("zwei"), 1);
    const std::string before = Read_File(def());
    ASSERT_EQ(Rename_Einwirk_Def(0, "Lagerhalle"), 1);
    std::string expected = before;
    const std::string old_head = "#0 7 \xAE" "eins                        \xAF";
    const std::string new_head = "#0 7 \xAELagerhalle                  \xAF";
    expected.replace(expected.find(old_head), old_head.size(), new_head);
    EXPECT_EQ(Read_File(def()), expected);
    EXPECT_STREQ(Einwirk_Def_Entry(0)->name, "Lagerhalle                  ");
    EXPECT_EQ(Einwirk_Def_Entry(0)->version, 7);
    EXPECT_EQ(Rename_Einwirk_Def(0, "   "), 0) << "a blank name is refused";
    Free_Belastungsstruktur();
    ASSERT_EQ(Load_Einwirk_Def(0), 1);
    EXPECT_EQ(XEinw_Model().ew_count, 2);
}

TEST_F(Library, FailedWritesLeaveTheOldLibraryWhole)
{
    ASSERT_EQ(Save_Einwirk_Def("eins"), 1);
    const std::string before = Read_File(def());
    // The temporary file cannot be made: a directory stands in its place.
    std::filesystem::create_directory(dir_ + "/Einwirk.de#");
    EXPECT_EQ(Save_Einwirk_Def("zwei"), 0);
    EXPECT_EQ(Read_File(def()), before);
    ASSERT_EQ(Index_Einwirk_Def(), 1);
    EXPECT_EQ(Delete_Einwirk_Def(0), 0);
    EXPECT_EQ(Rename_Einwirk_Def(0, "neu"), 0);
    EXPECT_EQ(Read_File(def()), before);
    // A library that exists but cannot be read is not replaced by a new one.
    std::filesystem::remove(dir_ + "/Einwirk.de#");
    std::filesystem::remove(def());
    std::filesystem::create_directory(def());
    EXPECT_EQ(Save_Einwirk_Def("zwei"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(def()));
}

TEST_F(Library, WithoutDramNothingIsIndexedOrWritten)
{
    unsetenv("DRAM");
    EXPECT_EQ(Index_Einwirk_Def(), 0);
    EXPECT_EQ(Save_Einwirk_Def("eins"), 0);
    setenv("DRAM", dir_.c_str(), 1);
    EXPECT_FALSE(std::filesystem::exists(def()));
}

TEST_F(Library, TheIndexHoldsTheFirst33Entries)
{
    for (int k = 0; k < 35; ++k) ASSERT_EQ(Save_Einwirk_Def(("e" + std::to_string(k)).c_str()), 1) << k;
    EXPECT_EQ(Index_Einwirk_Def(), EINWIRK_DEF_MAX);
    EXPECT_STREQ(Einwirk_Def_Entry(32)->name, "e32                         ");
    ASSERT_EQ(Delete_Einwirk_Def(0), 1);
    EXPECT_STREQ(Einwirk_Def_Entry(32)->name, "e33                         ") << "a later entry moves up";
}

}  // namespace
