// Older annex records: the migration of the older annex list into numbered
// annex files, a damaged block left out, and the annex block of an older
// component file matched against the list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "nad/nad_active.h"
#include "nad/nad_file.h"
#include "nad/nad_old.h"
#include "nad_env.h"
#include "nad_test_util.h"

using namespace nadtest;

namespace {

// One older annex as the older list file holds it: the EN 1992 body, the
// EN 1993 and EN 1995 bodies behind their keyword lines and the load factors
// (version 1: all four building situations).
struct OldAnnex {
    int country;
    std::string name;
    NAD_EC2_Parameter ec2;
    NAD_EC3_Parameter ec3;
    NAD_EC5_Parameter ec5;
    double factors[NAD_OLD_LOAD_FACTORS];

    OldAnnex(int c, std::string n) : country(c), name(std::move(n)) {
        Init_NAD_EC2_Parameter(&ec2);
        Init_NAD_EC3_Parameter(&ec3);
        Init_NAD_EC5_Parameter(&ec5);
        NAD_EC0_Parameter ec0;
        Init_NAD_EC0_Parameter(&ec0);
        for (int i = 0; i < 56; ++i) factors[i] = ec0.Wert[1 + i];
        for (int k = 0; k < NAD_EC0_BUILDING_CATEGORIES; ++k) {
            factors[56 + 3 * k] = ec0.Wert[NAD_EC0_Building_Psi0(k)];
            factors[57 + 3 * k] = ec0.Wert[NAD_EC0_Building_Psi1(k)];
            factors[58 + 3 * k] = ec0.Wert[NAD_EC0_Building_Psi2(k)];
        }
    }
    std::string body() const {
        std::string t = capture([&](FILE* f) { Write_NAD_EC2_Section(f, &ec2); });
        t += "\n EC3 Parameter\n " + std::to_string(ec3.Flag_Word) + "\n";
        t += capture([&](FILE* f) { Write_NAD_EC3_Section(f, &ec3); });
        // The older blocks carry EN 1995 version 16 at the newest (without
        // the cross-laminated timber factor of the last line).
        std::string timber = capture([&](FILE* f) { Write_NAD_EC5_Section(f, &ec5); });
        timber.replace(0, 4, " 16\n");
        timber.erase(timber.rfind('\n', timber.size() - 2) + 1);
        t += "\n EC5 Parameter\n" + timber;
        t += "\n Lastfaktoren 1\n";
        char v[32];
        for (int i = 0; i < 56; i += 2) std::snprintf(v, sizeof v, " %.2f %.2f\n", factors[i], factors[i + 1]), t += v;
        for (int i = 56; i < NAD_OLD_LOAD_FACTORS; i += 3)
            std::snprintf(v, sizeof v, " %.2f %.2f %.2f\n", factors[i], factors[i + 1], factors[i + 2]), t += v;
        return t;
    }
    std::string block() const {
        return "#NAD\n " + std::to_string(country) + " \xAE" + name + "\xAF\n" + body();
    }
};

// Psi0 of snow (category "Schnee bis NN + 1000 m", the seventh) in the load factors.
constexpr int kSnowPsi0 = 56 + 3 * 6;

OldAnnex testland() {
    OldAnnex a(3, "Testland");
    a.ec3.EC3_1.gamma_M1 = 1.05;
    a.factors[0] = 1.40;          // gamma_G,sup of the persistent situation
    a.factors[kSnowPsi0] = 0.60;
    return a;
}

struct FreshOldList {
    FreshOldList() { Free_Old_NAD_List(); }
    ~FreshOldList() { Free_Old_NAD_List(); }
};

}  // namespace

TEST(NadMigration, OlderListBecomesNumberedAnnexFilesWithTheDefaultsOfTheNewerParts) {
    AnnexEnv env;
    std::filesystem::remove_all(env.dram() + "/NADS");
    OldAnnex second(7, "Zweitland"), third(8, "Drittland mit einem langen Namen");
    second.ec2.gamma_C[0] = 1.45;
    const std::string list = testland().block() + second.block() + third.block();
    write_file(env.dram() + "/NADs-EC2.DEF", list);

    ASSERT_EQ(Safeguard_Proper_Version(), 0);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(std::filesystem::exists(env.user_annex(n))) << n;
    EXPECT_FALSE(std::filesystem::exists(env.user_annex(4)));
    EXPECT_EQ(read_file(env.dram() + "/NADs-EC2.DEF"), list);

    NADRecord r{};
    Reset_NAD_Record(&r);
    ASSERT_EQ(Load_NAD_File(1, nullptr, &r), 1);
    EXPECT_EQ(r.Country, 3);
    EXPECT_STREQ(r.Name, "Testland");
    EXPECT_EQ(r.Flag_Word, 0);
    EXPECT_DOUBLE_EQ(r.EC3.EC3_1.gamma_M1, 1.05);
    EXPECT_DOUBLE_EQ(r.EC0.Wert[NAD_EC0_Building_Gamma(0, 0, 1)], 1.40);
    EXPECT_DOUBLE_EQ(r.EC0.Wert[NAD_EC0_Building_Psi0(6)], 0.60);
    // What the older blocks do not hold stays at the defaults.
    NADRecord defaults{};
    Reset_NAD_Record(&defaults);
    EXPECT_DOUBLE_EQ(r.EC0.Wert[NAD_EC0_Bridge_Gamma(0, 0, 1)], defaults.EC0.Wert[NAD_EC0_Bridge_Gamma(0, 0, 1)]);
    EXPECT_DOUBLE_EQ(r.EC0.Wert[NAD_EC0_Building_Psi2E(0)], defaults.EC0.Wert[NAD_EC0_Building_Psi2E(0)]);
    EXPECT_EQ(Equal_NAD_EC6(&r.EC6, &defaults.EC6), 1);
    EXPECT_EQ(Equal_NAD_EC9(&r.EC9, &defaults.EC9), 1);
    ASSERT_EQ(Load_NAD_File(2, nullptr, &r), 1);
    EXPECT_DOUBLE_EQ(r.EC2.gamma_C[0], 1.45);

    // The migration ran once: a second call leaves the files alone.
    std::filesystem::remove(env.user_annex(3));
    ASSERT_EQ(Safeguard_Proper_Version(), 0);
    EXPECT_FALSE(std::filesystem::exists(env.user_annex(3)));
    Free_NAD_Lasttabellen(&r.Lasttabellen);
    Free_NAD_Lasttabellen(&defaults.Lasttabellen);
}

TEST(NadMigration, DamagedBlockIsReportedAndLeftOutWhileTheActiveAnnexStays) {
    AnnexEnv env;
    ASSERT_EQ(Set_NAD("Deutschland"), 0);
    ASSERT_DOUBLE_EQ(Get_NAD_EC3()->EC3_1.gamma_M1, 1.1);
    std::filesystem::remove_all(env.dram() + "/NADS");
    std::string damaged = OldAnnex(5, "Kaputtland").block();
    damaged.replace(damaged.find(" EC3-1 Parameter\n") + 17, 3, " x ");
    write_file(env.dram() + "/NADs-EC2.DEF", testland().block() + damaged + OldAnnex(6, "Drittland").block());

    catch_message_boxes();
    EXPECT_STREQ(Load_NAD_List(), "Deutschland");
    ASSERT_FALSE(caught_messages().empty());
    EXPECT_NE(caught_messages()[0].find("Kaputtland"), std::string::npos);
    Set_KWX_UI_Hooks(nullptr);
    // The good blocks keep consecutive numbers, so the list sees both.
    ASSERT_EQ(Get_NAD_List_Count(), 4);
    EXPECT_STREQ(Get_NAD_List_Entry(2)->Name, "Testland");
    EXPECT_STREQ(Get_NAD_List_Entry(3)->Name, "Drittland");
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3()->EC3_1.gamma_M1, 1.1);
}

TEST(NadMigration, WithoutTheOlderListAnEmptyFolderIsMadeAndWithoutDramAnErrorLine) {
    AnnexEnv env;
    std::filesystem::remove_all(env.dram() + "/NADS");
    EXPECT_EQ(Safeguard_Proper_Version(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(env.dram() + "/NADS"));
    EXPECT_TRUE(std::filesystem::is_empty(env.dram() + "/NADS"));
    unsetenv("DRAM");
    testing::internal::CaptureStdout();
    EXPECT_GT(Safeguard_Proper_Version(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 1\n");
}

TEST(NadOlderComponent, AnnexBlockMatchesTheOlderAnnexWithTheSameValues) {
    AnnexEnv env;
    FreshOldList fresh;
    write_file(env.dram() + "/NADs-EC2.DEF", testland().block() + OldAnnex(7, "Zweitland").block());
    struct Case {
        const char* what;
        std::string component;
        const char* name;
    } cases[] = {
        {"the values of Testland", "ACTIV_NAD_EC2\n" + testland().body(), "Testland"},
        {"values that match nothing", "ACTIV_NAD_EC2\n" + [] {
             OldAnnex a = testland();
             a.factors[kSnowPsi0] = 0.55;
             return a.body();
         }(), "lokale Definitionen"},
        {"no block", "#NAD_BEGIN\n#NAD_END\n", nullptr},
    };
    for (const Case& c : cases) {
        Free_Old_NAD_List();
        FILE* f = open_text(c.component);
        const int found = Read_Activ_NAD_EC2(f);
        std::fclose(f);
        if (!c.name) {
            EXPECT_EQ(found, 0) << c.what;
            continue;
        }
        EXPECT_EQ(found, 1) << c.what;
        EXPECT_STREQ(Get_NAD_EC2_Name(), c.name) << c.what;
    }
    // The built-in record of the list: the recommended values.
    Free_Old_NAD_List();
    FILE* f = open_text("ACTIV_NAD_EC2\n" + OldAnnex(0, "").body());
    Read_Activ_NAD_EC2(f);
    std::fclose(f);
    EXPECT_STREQ(Get_NAD_EC2_Name(), "EC-Standardparameter");
}
