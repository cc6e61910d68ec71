// National-annex files: the built-in files, section order, the EN 1996 section of
// the other Eurocode parts, damaged files and the user-file store.
#include <gtest/gtest.h>

#include <string>

#include "kwxlib/kwxtext.h"
#include "nad/nad_file.h"
#include "nad_env.h"
#include "nad_test_util.h"

using namespace nadtest;

namespace {

// The record of an annex as the module's defaults give it.
void make_record(NADRecord* r, int country, const char* name, int flag_word, bool german_steel) {
    *r = NADRecord{};
    r->Country = country;
    r->Flag_Word = flag_word;
    Copy_String_Fixed(name, r->Name, NAD_NAME_SIZE, 0);
    Init_NAD_EC0_Parameter(&r->EC0);
    Init_NAD_EC2_Parameter(&r->EC2);
    Init_NAD_EC5_Parameter(&r->EC5);
    Init_NAD_EC9_Parameter(&r->EC9);
    r->EC9.Flag_Word = german_steel ? 1 : 0;
    // DIN EN 1996-1-1/NA: gamma_M 1.5 and, accidental, 1.3; the earthquake
    // and serviceability factors are the recommended ones.
    Init_NAD_EC6_Parameter(&r->EC6);
    if (german_steel) r->EC6.Flag_Word = 1, r->EC6.gamma_M_acc = 1.3;
    r->EC5.Flag_Word = german_steel ? 1 : 0;
    if (german_steel) {
        Init_NAD_EC3_Parameter_Variant(&r->EC3);
        Init_NAD_EC2_By_Norm(0, &r->EC2);
        Set_NAD_EC2_Flag_Word(&r->EC2, 1);
    } else {
        Init_NAD_EC3_Parameter(&r->EC3);
    }
}

void free_record(NADRecord* r) {
    Free_NAD_Lasttabellen(&r->Lasttabellen);
}

std::string written(const NADRecord& r) {
    return capture([&](FILE* f) { Write_NAD_File(f, &r); });
}

bool read_text(const std::string& text, NADRecord* r) {
    FILE* f = open_text(text);
    int ok = Read_NAD_File(f, r);
    std::fclose(f);
    return ok == 1;
}

}  // namespace

TEST(NadBuiltinFiles, StandardAndGermanFilesAreWhatTheWriterGives) {
    NADRecord standard, german;
    make_record(&standard, 19, "EC-Standardparameter", 0, false);
    make_record(&german, 18, "Deutschland", 1, true);
    const std::string dir = std::string(BREL_SOURCE_DIR) + "/data/data/NAD/";
    EXPECT_EQ(read_file(dir + "Standard.NAD"), written(standard));
    EXPECT_EQ(read_file(dir + "Deutschland.NAD"), written(german));
}

TEST(NadFile, DefaultEc0SectionBytes) {
    NADRecord r;
    make_record(&r, 19, "EC-Standardparameter", 0, false);
    const std::string text = written(r);
    EXPECT_EQ(text.substr(0, 44), "NAD/Version 1\n\n 19 \xAE" "EC-Standardparameter\xAF 0\n");
    const size_t ec0 = text.find("\n\n#EC0\n");
    ASSERT_NE(ec0, std::string::npos);
    EXPECT_EQ(text.substr(ec0 + 7, 11), " 1.35 1.00\n");
    // The EN 1990 body is followed directly by the next keyword.
    EXPECT_NE(text.find(" 1.00 0.50\n\n#EC2\n 2 2 2"), std::string::npos);

    NADRecord back{};
    Init_NAD_EC0_Parameter(&back.EC0);
    Init_NAD_EC3_Parameter(&back.EC3);
    ASSERT_TRUE(read_text(text, &back));
    EXPECT_EQ(back.EC0.Version, 5);
    EXPECT_EQ(Compare_NAD_EC0(&back.EC0, &r.EC0), 0);
    EXPECT_EQ(written(back), text);
}

TEST(NadFile, HeaderOnlyFileKeepsEverySetAtItsDefaults) {
    NADRecord r;
    make_record(&r, 19, "EC-Standard", 0, false);
    r.EC3.EC3_1.gamma_M1 = 1.1;  // what the record held before
    ASSERT_TRUE(read_text(annex_header(7, "Nurkopf", 3), &r));
    EXPECT_EQ(r.Country, 7);
    EXPECT_STREQ(r.Name, "Nurkopf");
    EXPECT_EQ(r.Flag_Word, 3);
    EXPECT_DOUBLE_EQ(r.EC3.EC3_1.gamma_M1, 1.1);
    EXPECT_EQ(r.EC0.Version, 0);
    EXPECT_EQ(r.EC2.Version, NAD_EC2_VERSION);
    EXPECT_DOUBLE_EQ(r.EC2.gamma_C[0], 1.5);
}

TEST(NadFile, SectionsInAnyOrderReadAndWrittenBackInTheWritersOrder) {
    NADRecord base;
    make_record(&base, 20, "Testland", 0, false);
    base.EC0.Wert[1] = 1.40;
    const std::string ec0 = capture([&](FILE* f) { Write_NAD_EC0_Section(f, &base.EC0); });
    const std::string text = annex_header(20, "Testland", 0) +
                             "\n\n#EC9\n 1 0 1.15 1.3 1.2\n" +
                             "\n\n#EC0\n" + ec0 +
                             "\n\n#EC6\n 1\n 1\n 1.5 1.3 1.2 1.0\n";
    NADRecord r;
    make_record(&r, 19, "EC-Standard", 0, false);
    ASSERT_TRUE(read_text(text, &r));
    EXPECT_DOUBLE_EQ(r.EC0.Wert[1], 1.40);
    EXPECT_DOUBLE_EQ(r.EC9.gamma_M1, 1.15);
    EXPECT_DOUBLE_EQ(r.EC9.gamma_Mp, 1.2);
    EXPECT_DOUBLE_EQ(r.EC9.C, 1.2);
    EXPECT_EQ(r.EC6.Flag_Word, 1);
    EXPECT_DOUBLE_EQ(r.EC6.gamma_M_acc, 1.3);
    EXPECT_DOUBLE_EQ(r.EC6.gamma_M_eq, 1.2);

    // Written back in the writer's order and stable from then on.
    const std::string out = written(r);
    EXPECT_NE(out.find("\n\n#EC2\n 2 2 2 2 2 2 2 2 2 1.000000"), std::string::npos);
    EXPECT_NE(out.find("\n\n#EC6\n 1\n 1\n 1.500000 1.300000 1.200000 1.000000\n\n\n#EC9\n 4\n 0\n 1.150000 1.150000 "
                       "1.300000 1.200000 1.250000"),
              std::string::npos);
    NADRecord again;
    make_record(&again, 19, "EC-Standard", 0, false);
    ASSERT_TRUE(read_text(out, &again));
    EXPECT_EQ(written(again), out);
    free_record(&r);
    free_record(&again);
}

// A damaged section is named and keeps the values the record held; the
// sections read whole are taken.  A damaged header takes nothing.
TEST(NadFile, DamagedFilesAreReportedAndLeaveTheDamagedPartAsItWas) {
    NADRecord good;
    make_record(&good, 20, "Testland", 0, false);
    const std::string text = written(good);
    struct Case {
        const char* what;
        std::string text;
        const char* part;
        int section;  // -1: the header
    } cases[] = {
        {"EN 1990 value", [&] { std::string t = text; t.replace(t.find(" 1.50 0.00"), 10, " 1.50 x.00"); return t; }(),
         "(Abschnitt #EC0, Zeile 8)", 0},
        {"EN 1992 value", [&] { std::string t = text; t.replace(t.find("#EC2\n 2 2"), 10, "#EC2\n 2 x"); return t; }(),
         "(Abschnitt #EC2, Zeile 164)", 2},
        {"EN 1993 value", [&] { std::string t = text; t.replace(t.find(" 5 1.000000"), 11, " 5 1.0z0000"); return t; }(),
         "(Abschnitt #EC3, Zeile 198)", 3},
        {"EN 1996 value", [&] { std::string t = text; t.replace(t.find(" 1.500000 1.500000 1.500000 1.000000"), 9, " 1.5x0000"); return t; }(),
         "(Abschnitt #EC6, Zeile 238)", 6},
        {"EN 1996 cut short", [&] { std::string t = text; t.replace(t.find(" 1.500000 1.000000\n\n\n#EC9"), 18, ""); return t; }(),
         "(Abschnitt #EC6, Zeile 238)", 6},
        {"header", "NAD/Version 1\n\n x \xAETestland\xAF 0\n", "(Kopfzeile)", -1},
    };
    for (const Case& c : cases) {
        catch_message_boxes();
        NADRecord r;
        make_record(&r, 19, "EC-Standard", 0, false);
        r.EC0.Wert[3] = 1.55;
        r.EC3.EC3_1.gamma_M0 = 1.05;
        r.EC2.alpha_cc = 0.9;
        r.EC6.gamma_M = 1.7;
        EXPECT_EQ(read_text(c.text, &r), c.section >= 0) << c.what;
        EXPECT_EQ(r.Country, c.section >= 0 ? 20 : 19) << c.what;
        EXPECT_STREQ(r.Name, c.section >= 0 ? "Testland" : "EC-Standard") << c.what;
        // The damaged part keeps what the record held, the rest is the file's.
        const auto kept = [&](int section) { return c.section < 0 || c.section == section; };
        EXPECT_DOUBLE_EQ(r.EC0.Wert[3], kept(0) ? 1.55 : 1.50) << c.what;
        EXPECT_DOUBLE_EQ(r.EC3.EC3_1.gamma_M0, kept(3) ? 1.05 : 1.0) << c.what;
        EXPECT_DOUBLE_EQ(r.EC2.alpha_cc, kept(2) ? 0.9 : good.EC2.alpha_cc) << c.what;
        EXPECT_DOUBLE_EQ(r.EC6.gamma_M, kept(6) ? 1.7 : 1.5) << c.what;
        ASSERT_EQ(caught_messages().size(), 3u) << c.what;
        EXPECT_NE(caught_messages()[1].find(c.part), std::string::npos) << c.what << ": " << caught_messages()[1];
    }
    Set_KWX_UI_Hooks(nullptr);
}

// A file without the format line is not read at all, and it is named as
// a damaged one is: it may stand where an annex is expected.
TEST(NadFile, FileWithoutFormatLineIsReportedAndNotRead) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"misspelt format line", "NAD/Versio 1\n 20 \xAEX\xAF 0\n"},
        {"empty", ""},
        {"four zero bytes", std::string(4, '\0')},
        {"foreign bytes", "\x8F\x03\xE1x7#EC2\n\xFF\xFE 20 \xAEX\xAF 0\n"},
    };
    for (const auto& c : cases) {
        catch_message_boxes();
        NADRecord r;
        make_record(&r, 19, "EC-Standard", 0, false);
        r.EC3.EC3_1.gamma_M1 = 1.05;
        EXPECT_FALSE(read_text(c.text, &r)) << c.what;
        EXPECT_EQ(r.Country, 19) << c.what;
        EXPECT_DOUBLE_EQ(r.EC3.EC3_1.gamma_M1, 1.05) << c.what;
        ASSERT_EQ(caught_messages().size(), 3u) << c.what;
        EXPECT_EQ(caught_messages()[1], "ist fehlerhaft (Formatzeile) und wird nicht geladen.") << c.what;
    }
    Set_KWX_UI_Hooks(nullptr);
}

TEST(NadFile, LongNamesAreCutInTheRecord) {
    NADRecord r;
    make_record(&r, 19, "EC-Standard", 0, false);
    ASSERT_TRUE(read_text(annex_header(5, std::string(60, 'N'), 0), &r));
    EXPECT_EQ(std::string(r.Name), std::string(27, 'N'));
}

TEST(NadFileStore, SaveLoadAndDelete) {
    AnnexEnv env;
    NADRecord r;
    make_record(&r, 5, "Testland", 0, false);
    r.EC3.EC3_8.eta = 1.0;
    ASSERT_EQ(Save_NAD_File(1, &r), 1);
    EXPECT_FALSE(std::filesystem::exists(env.user_annex(1) + ".tmp"));

    NADRecord back;
    make_record(&back, 19, "EC-Standard", 0, false);
    ASSERT_EQ(Load_NAD_File(1, nullptr, &back), 1);
    EXPECT_EQ(back.User_Defined, 1);
    EXPECT_STREQ(back.Name, "Testland");
    EXPECT_DOUBLE_EQ(back.EC3.EC3_8.eta, 1.0);

    EXPECT_EQ(Save_NAD_File(1, nullptr), 0);
    EXPECT_FALSE(std::filesystem::exists(env.user_annex(1)));
    EXPECT_EQ(Load_NAD_File(1, nullptr, &back), 0);
    free_record(&back);
}

TEST(NadFileStore, LoadHandsTheFlagWordToTheSets) {
    AnnexEnv env;
    NADRecord r{};
    Init_NAD_EC3_Parameter(&r.EC3);
    ASSERT_EQ(Load_NAD_File(0, "Deutschland", &r), 1);
    EXPECT_EQ(r.User_Defined, 0);
    EXPECT_EQ(r.Flag_Word, 1);
    EXPECT_EQ(r.EC3.Flag_Word, 1);
    EXPECT_EQ(r.Lasttabellen.Zustand, 2);
    EXPECT_DOUBLE_EQ(r.EC3.EC3_1.gamma_M1, 1.1);
    EXPECT_EQ(Load_NAD_File(0, "Nirgendwo", &r), 0);
    free_record(&r);
}

TEST(NadFileStore, WithoutDirectoriesNothingIsLoadedOrSaved) {
    unsetenv("DATA");
    unsetenv("DRAM");
    NADRecord r;
    make_record(&r, 19, "EC-Standard", 0, false);
    EXPECT_EQ(Load_NAD_File(0, "Deutschland", &r), 0);
    EXPECT_EQ(Load_NAD_File(3, nullptr, &r), 0);
    EXPECT_EQ(Save_NAD_File(3, &r), 0);
}
