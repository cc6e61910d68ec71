// The active annex: first use, the list of annexes, activation, the getters
// and the entry of the component input file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "nad/nad_active.h"
#include "nad_env.h"

using namespace nadtest;

TEST(NadActive, FirstUseLoadsDeutschlandFromItsFile) {
    // Runs in a fresh process, so that nothing was active before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            AnnexEnv env;
            NAD_EC3_Parameter* ec3 = Get_NAD_EC3();
            bool ok = ec3 && ec3->EC3_1.gamma_M1 == 1.1 && ec3->Flag_Word == 1 &&
                      std::strcmp(Get_NAD_Name(), "Deutschland") == 0 && Get_NAD_Country() == 18 &&
                      Get_NAD_Flag_Word() == 1 && Get_NAD_EC0()->Version == 5 &&
                      Get_NAD_Lasttabellen()->Zustand == 2;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(NadActive, UserFilesUpToTheFirstGap) {
    AnnexEnv env;
    write_file(env.user_annex(1), annex_header(3, "Testland", 0));
    write_file(env.user_annex(2), annex_header(4, "Zweitland", 0));
    write_file(env.user_annex(4), annex_header(5, "Viertland", 0));
    missing_warnings().clear();
    EXPECT_EQ(Set_NAD("lokale Definitionen"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_TRUE(missing_warnings().empty());
    ASSERT_EQ(Get_NAD_List_Count(), 4);
    struct Expected {
        const char* name;
        int country, file;
    } expected[] = {{"EC-Standardparameter", 19, 0}, {"Deutschland", 18, 0}, {"Testland", 3, 1}, {"Zweitland", 4, 2}};
    for (int i = 0; i < 4; ++i) {
        const NADListEntry* e = Get_NAD_List_Entry(i);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->Name, expected[i].name);
        EXPECT_EQ(e->Country, expected[i].country);
        EXPECT_EQ(e->File_Number, expected[i].file);
    }
    EXPECT_EQ(Get_NAD_List_Entry(4), nullptr);

    // Deleting file 2 shortens the list on the next build.
    std::filesystem::remove(env.user_annex(2));
    Load_NAD_List();
    EXPECT_EQ(Get_NAD_List_Count(), 3);
}

TEST(NadActive, SelectingAnnexesAndTheirRecords) {
    AnnexEnv env;
    std::string user = annex_header(3, "Testland", 0) + "\n\n#EC3\n EC3-1 Parameter\n 0 1.05 1.15 1.3\n";
    write_file(env.user_annex(1), user);

    EXPECT_EQ(Set_NAD("EC-Standardparameter"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
    EXPECT_EQ(Get_NAD_Country(), 19);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->EC3_1.gamma_M1, 1.0);
    EXPECT_EQ(Get_NAD_Flag_Word(), 0);
    EXPECT_STREQ(Get_NAD_Display_Name(), "EC-Standardparameter");

    EXPECT_EQ(Set_NAD("Testland"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Testland");
    EXPECT_EQ(Get_NAD_Country(), 3);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->EC3_1.gamma_M0, 1.05);
    EXPECT_STREQ(Get_NAD_Display_Name(), "Testland (benutzerdefiniert)");

    // A missing annex falls back to "Deutschland" with the warning.
    missing_warnings().clear();
    EXPECT_EQ(Set_NAD("Gibtsnicht"), 0);
    ASSERT_EQ(missing_warnings().size(), 1u);
    EXPECT_EQ(missing_warnings()[0].first, "Gibtsnicht");
    EXPECT_EQ(missing_warnings()[0].second, "Deutschland");
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_STREQ(Get_NAD_Display_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->EC3_1.gamma_M1, 1.1);

    EXPECT_EQ(Set_NAD(nullptr), 1);  // "Deutschland", file read
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
}

TEST(NadActive, MissingOrDamagedAnnexFileKeepsTheDefaults) {
    AnnexEnv env;
    catch_message_boxes();
    std::string damaged = annex_header(3, "Kaputtland", 0) + "\n\n#EC3\n EC3-1 Parameter\n 5 1.1 1.2 zz\n";
    write_file(env.user_annex(1), damaged);
    write_file(env.user_annex(2), annex_header(4, "Ohnedatei", 0));

    EXPECT_EQ(Set_NAD("Deutschland"), 0);
    ASSERT_DOUBLE_EQ(Get_NAD_EC3()->EC3_1.gamma_M1, 1.1);
    EXPECT_EQ(NAD_Unread_Note(), nullptr);
    EXPECT_EQ(Set_NAD("Kaputtland"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Kaputtland");
    EXPECT_EQ(Get_NAD_Country(), 3);
    // The record holds the built-in defaults, none of the damaged file.
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->EC3_1.gamma_M1, 1.0);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->EC3_1.gamma_M0, 1.0);
    EXPECT_EQ(Get_NAD_Flag_Word(), 0);
    ASSERT_EQ(caught_messages().size(), 3u);
    EXPECT_NE(caught_messages()[0].find("Kaputtland"), std::string::npos);
    // The printed list says so under the annex's heading.
    ASSERT_NE(NAD_Unread_Note(), nullptr);
    EXPECT_STREQ(NAD_Unread_Note(), "Das nationale Anwendungsdokument \xAEKaputtland\xAF konnte nicht gelesen "
                                    "werden; an seiner Stelle gelten die Eurocode-Standardparameter.");

    // A built-in file that is empty is named by its file name, with the same note.
    catch_message_boxes();
    write_file(env.data_file("Deutschland.NAD"), "");
    EXPECT_EQ(Set_NAD(nullptr), 0);
    ASSERT_EQ(caught_messages().size(), 3u);
    EXPECT_EQ(caught_messages()[0], "Das nationale Anwendungsdokument \xAE" "Deutschland\xAF");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->EC3_1.gamma_M1, 1.0);
    ASSERT_NE(NAD_Unread_Note(), nullptr);
    EXPECT_NE(std::string(NAD_Unread_Note()).find("\xAE" "Deutschland\xAF"), std::string::npos);
    Set_KWX_UI_Hooks(nullptr);

    // A built-in file that is missing gives the defaults as well.
    std::filesystem::remove(env.data_file("Deutschland.NAD"));
    EXPECT_EQ(Set_NAD(nullptr), 0);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_EQ(Get_NAD_Country(), 18);
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->EC3_1.gamma_M1, 1.0);
    EXPECT_NE(NAD_Unread_Note(), nullptr);
}

TEST(NadActive, NegativeCountryCodeCountsAsNeverInitialised) {
    AnnexEnv env;
    write_file(env.user_annex(1), annex_header(-2, "Minusland", 0) +
                                      "\n\n#EC3\n EC3-1 Parameter\n 0 1.05 1.15 1.3\n");
    EXPECT_EQ(Set_NAD("Minusland"), 0);
    // The getter replaces the loaded values by the built-in defaults.
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->EC3_1.gamma_M0, 1.0);
}

TEST(NadActive, ComponentFileEntry) {
    AnnexEnv env;
    struct Case {
        const char* text;
        const char* active;
    } cases[] = {
        {"globale Daten\n#NAD_BEGIN\n\n\nACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF\n#NAD_END\n", "EC-Standardparameter"},
        {"globale Daten\n#NAD_BEGIN\n#NAD_END\n", "Deutschland"},
        {"ACTIV_NADNAME\n\xAE\xAF\n", "Deutschland"},
        {"ACTIV_NADNAME\n\xAEVerschwunden\xAF\n", "Deutschland"},
    };
    for (const Case& c : cases) {
        Set_NAD("EC-Standardparameter");
        FILE* f = open_text(c.text);
        Read_Activ_NADName(f);
        std::fclose(f);
        EXPECT_STREQ(Get_NAD_Name(), c.active) << c.text;
    }
    Set_NAD("EC-Standardparameter");
    EXPECT_EQ(capture([](FILE* f) { Write_NAD_Block(f); }), "\n\nACTIV_NADNAME\n\xAE" "EC-Standardparameter\xAF\n");
}

TEST(NadActive, WithoutUserDirectoryOnlyTheBuiltins) {
    AnnexEnv env;
    unsetenv("DRAM");
    EXPECT_EQ(Load_NAD_List(), nullptr);
    EXPECT_EQ(Get_NAD_List_Count(), 2);
    EXPECT_EQ(Set_NAD("EC-Standardparameter"), 0);
    EXPECT_EQ(Get_NAD_Country(), 19);
}

namespace {
std::vector<std::string>& printed() {
    static std::vector<std::string> lines;
    return lines;
}
}  // namespace

// A built-in annex missing from the installation is shown once (the record
// keeps the defaults); it is no longer silent.
TEST(ActiveAnnex, MissingBuiltInAnnexIsReportedOnce) {
    AnnexEnv env(false);
    static KWXUIHooks hooks{};
    hooks.print_message = [](const char* text) { printed().push_back(text ? text : ""); };
    printed().clear();
    Set_KWX_UI_Hooks(&hooks);
    Load_Active_NAD();
    Load_Active_NAD();
    Set_KWX_UI_Hooks(nullptr);
    ASSERT_EQ(printed().size(), 1u);
    EXPECT_EQ(printed()[0].rfind("Die Datei " + env.data() + "/NAD/", 0), 0u) << printed()[0];
    EXPECT_NE(printed()[0].find(".NAD kann nicht ge\x94" "ffnet werden !!!"), std::string::npos) << printed()[0];
}
