// The component input file: a two-span component read and written back byte
// for byte, damaged blocks that report their name and keep what was there,
// block versions, the settings line and saving through a temporary file.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/options/design_code.h"
#include "app/options/global_options.h"
#include "app/input/input_file.h"
#include "app/window/shell_state.h"
#include "brellib/system/ctrlpts.h"
#include "brellib/loads/load.h"
#include "brellib/system/system0.h"
#include "kalkextr/model/kalknchw.h"
#include "kwxlib/workfile.h"
#include "platform/ui_runtime/kwxui.h"
#include "app/app_test_start.h"

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::string kFixture = std::string(BREL_FIXTURES) + "/two_span.inp";

class InputFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Start_App_Test("/tmp/brel-inp-XXXXXX", &dir_));
        Set_Lastfall_Default_Hooks(Get_Load_Model_Hooks());
        Init_Control_Points();
        Set_Workfile_Prefix((dir_ + "/B0001").c_str());
    }
    void TearDown() override {
        Finish_App_Test(dir_);
    }
    int Read_Text(const std::string& text) {
        FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
        int r = Read_Input_File(f);
        std::fclose(f);
        return r;
    }
    std::string Write_Text() {
        std::string path = dir_ + "/out.inp";
        FILE* f = std::fopen(path.c_str(), "w");
        EXPECT_EQ(Write_Input_File(f), 0);
        std::fclose(f);
        return Slurp(path);
    }
    bool Logged(const std::string& line) {
        std::ifstream in(dir_ + "/ui.log");
        for (std::string l; std::getline(in, l);)
            if (l == line) return true;
        return false;
    }
    std::string dir_;
};

// The fixture with one line replaced (1-based line number).
std::string Replace_Line(const std::string& text, int number, const std::string& line) {
    std::istringstream in(text);
    std::string out, l;
    for (int i = 1; std::getline(in, l); ++i) out += (i == number ? line : l) + "\n";
    return out;
}

int Line_Of(const std::string& text, const std::string& what) {
    std::istringstream in(text);
    std::string l;
    for (int i = 1; std::getline(in, l); ++i)
        if (l == what) return i;
    return -1;
}

// The "Abschnitte" block of a beam of one span: the fixture's first node
// (4 m) and its end node.
std::string One_Span_Sections() {
    const std::string text = Slurp(kFixture);
    const int first = Line_Of(text, "4.000000"), second = Line_Of(text, "5.000000");
    const int lines = second - first;
    std::istringstream in(text);
    std::string out = "2\n", l;
    for (int i = 1; std::getline(in, l); ++i)
        if ((i >= first && i < second) || (i >= second + lines && i < second + 2 * lines)) out += l + "\n";
    return out;
}

}  // namespace

TEST_F(InputFile, TwoSpanComponentIsWrittenBackByteForByte) {
    const std::string text = Slurp(kFixture);
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(Read_Text(text), 0);
    EXPECT_EQ(Count_Sections(), 3);
    EXPECT_DOUBLE_EQ(Get_Section_By_Index(1)->x, 4.0);
    EXPECT_DOUBLE_EQ(Get_Beam_Length(), 9.0);
    ASSERT_NE(Current_Einwirkungsgruppe, nullptr);
    EXPECT_EQ(Count_Einwirkungen(Current_Einwirkungsgruppe), 1);
    EXPECT_EQ(Global_Options().normId, 1);
    EXPECT_EQ(Editor_Display_Code(), 1);
    EXPECT_EQ(Write_Text(), text);
}

TEST_F(InputFile, DamagedBlockReportsItsNameAndStops) {
    const std::string text = Slurp(kFixture);
    struct Case {
        std::string damaged;
        const char* message;
    } cases[] = {
        {"", "line: Lesefehler [Versionsnummer] !!!"},
        {"0\n", "line: Lesefehler [Versionsnummer] !!!"},
        {Replace_Line(text, Line_Of(text, "#USERSTG_END"), "#USERSTG_ENDE"),
         "line: Lesefehler [globale Daten] !!!"},
        {Replace_Line(text, Line_Of(text, "#NAD_BEGIN"), "NAD"), "line: Lesefehler [globale Daten] !!!"},
        {Replace_Line(text, Line_Of(text, "4.000000"), "vier"), "line: Lesefehler [Abschnitte] !!!"},
        {text.substr(0, text.find("0x1 1")), "line: Lesefehler [Einwirkungen] !!!"},
        {text.substr(0, text.find("107\n") + 4), "line: Lesefehler [Nachweise] !!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Transcript_Set_Path((dir_ + "/ui.log").c_str());
        std::remove((dir_ + "/ui.log").c_str());
        EXPECT_NE(Read_Text(c.damaged), 0);
        EXPECT_TRUE(Logged(c.message));
    }
}

TEST_F(InputFile, DamagedGlobalDataKeepsTheOptionsAndTheSections) {
    const std::string text = Slurp(kFixture);
    ASSERT_EQ(Read_Text(text), 0);
    Global_Options().maxElementLength = 0.25;
    Global_Options().gravityChoice = 0;
    // The division line cut short: the block fails after several lines were read.
    const int line = Line_Of(text, "1 3 1.000000E+00 1.000000E+00 5.000000E-01 1.000000E+00 1.000000E-01");
    ASSERT_GT(line, 0);
    EXPECT_NE(Read_Text(Replace_Line(text, line, "1 3 x")), 0);
    EXPECT_TRUE(Logged("line: Lesefehler [globale Daten] !!!"));
    EXPECT_DOUBLE_EQ(Global_Options().maxElementLength, 0.25);
    EXPECT_EQ(Global_Options().gravityChoice, 0);
    EXPECT_EQ(Count_Sections(), 3);
}

TEST_F(InputFile, NewerBlockVersionIsRefused) {
    std::string text = Slurp(kFixture);
    EXPECT_NE(Read_Text(Replace_Line(text, 2, std::to_string(GLOBAL_DATA_VERSION + 1))), 0);
    EXPECT_TRUE(Logged("line: als die Programmversion!"));
    EXPECT_TRUE(Logged("line: Lesefehler [globale Daten] !!!"));
}

TEST_F(InputFile, OlderBlockVersionsReadTheirOwnLines) {
    // Version 8: no steel grades, no annex; version 12: no plastic-method
    // word, a positive check method becomes 3.
    const char* options =
        "0\n"
        "1\n"
        "2 0.0 0.0 1.0\n"
        "31\n"
        "40 0.0 0.0 0.0 0.0 0.0 0.0\n"
        "1 5 2.0 2.0 2.0 2.0 0.2\n"
        "1 1 1 1 0 1 1 0 1 1\n";
    const std::string tail = One_Span_Sections() + "1\n0 1\n0\n0\n0 0\n0 0 0 0 0 0\n";
    Check_Flags() = 0;
    std::string v8 = std::string("0 0\n8\n") + options + tail;
    ASSERT_EQ(Read_Text(v8), 0);
    EXPECT_EQ(Global_Options().normId, 0);
    EXPECT_EQ(Editor_Display_Code(), 2);
    EXPECT_EQ(Global_Options().check.checkMethod, 3);
    EXPECT_EQ(Global_Options().check.plasticMethodWord, 3);
    EXPECT_EQ(Global_Options().iteration.maxIterations, 40);
    EXPECT_DOUBLE_EQ(Global_Options().iteration.disp_tol[0], 1e-7);
    // Automatic division: the file's length and factors give way to the defaults.
    EXPECT_DOUBLE_EQ(Global_Options().maxElementLength, 1.0);
    EXPECT_DOUBLE_EQ(Global_Options().bucklingLengthFactor, 0.5);
    EXPECT_EQ(Global_Options().haunchDivisions, 3);
    EXPECT_DOUBLE_EQ(Global_Options().maxResultPointDistance, 0.2);

    const std::string nad = "#NAD_BEGIN\n\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n#NAD_END\n";
    std::string v11 = "0 0\n11\n" + nad + options + tail;
    EXPECT_EQ(Read_Text(v11), 0);
    std::string v12_no_grades = "0 0\n12\n" + nad + options + tail;
    EXPECT_NE(Read_Text(v12_no_grades), 0);
}

TEST_F(InputFile, SettingsLineWithTwoNumbersKeepsTheRest) {
    ShellState& s = Shell_State();
    s.tree_width = 180;
    s.selected_result = 4;
    s.system_scroll = 12;
    s.result_scroll = 7;
    FILE* f = fmemopen(const_cast<char*>("-5 3\n"), 5, "r");
    EXPECT_EQ(Read_Settings_Block(f), 0);
    std::fclose(f);
    EXPECT_EQ(s.split_size, -1);
    EXPECT_EQ(s.auto_calc, 1);
    EXPECT_EQ(s.tree_width, 180);
    EXPECT_EQ(s.selected_result, 4);
    EXPECT_EQ(s.system_scroll, 12);
    EXPECT_EQ(s.result_scroll, 7);

    f = fmemopen(const_cast<char*>("300 0 -1\n"), 9, "r");
    EXPECT_EQ(Read_Settings_Block(f), 0);
    std::fclose(f);
    EXPECT_EQ(s.split_size, 300);
    EXPECT_EQ(s.auto_calc, 0);
    EXPECT_EQ(s.tree_width, 180);
    EXPECT_EQ(s.selected_result, 0);
    EXPECT_EQ(s.system_scroll, 30000);
    EXPECT_EQ(s.result_scroll, 0);
}

TEST_F(InputFile, CheckDataVersionWithoutChecksIsWrittenBack) {
    std::string text = Slurp(kFixture);
    Check_Flags() = 0;
    // Without check definitions the check block is neither read nor written.
    std::string no_checks = Replace_Line(text, 1, "7 0");
    const size_t from = no_checks.find("107\n");
    no_checks.erase(from, no_checks.rfind("0 0 0 0 0 0\n") - from);
    ASSERT_EQ(Read_Text(no_checks), 0);
    EXPECT_EQ(Input_File_Versions().file_version, 7);
    EXPECT_EQ(Write_Text(), no_checks);
}

TEST_F(InputFile, SavingReplacesTheFileOnlyWhenComplete) {
    ASSERT_EQ(Read_Text(Slurp(kFixture)), 0);
    const std::string target = dir_ + "/B0001-.INP";
    ASSERT_EQ(Save_Input_File(), 1);
    EXPECT_EQ(Slurp(target), Slurp(kFixture));
    EXPECT_NE(access((dir_ + "/B0001-.INP.TMP").c_str(), F_OK), 0);
    EXPECT_NE(Slurp(dir_ + "/B0001.HIS").find("Eingabedaten gespeichert."), std::string::npos);

    // A temporary file that cannot be made: the old file stays as it was.
    Get_First_Section()->length = 6.0;
    ASSERT_EQ(mkdir((dir_ + "/B0001-.INP.TMP").c_str(), 0700), 0);
    EXPECT_EQ(Save_Input_File(), 0);
    EXPECT_TRUE(Logged("line: Schreibfehler !!!"));
    EXPECT_EQ(Slurp(target), Slurp(kFixture));
}

TEST_F(InputFile, OldFileTakesItsChecksFromTheDesignCodeDefaults) {
    const std::string text = Slurp(kFixture);
    const size_t from = text.find("107\n");
    const size_t to = text.rfind("0 0 0 0 0 0\n");
    // The design code's default file holds the check block of the fixture.
    {
        std::ofstream out(dir_ + "/NACH0134.INI", std::ios::binary);
        out << text.substr(from, to - from);
    }
    setenv("KWX_CUROB_DATAPATH", dir_.c_str(), 1);
    std::string old = Replace_Line(text, 1, "0 0");
    old.erase(from, to - from);
    EXPECT_EQ(Read_Text(old), 0);
    EXPECT_NE(Current_Nachweisgruppe, nullptr);
    // Saved, the file carries check-data version 1 and its own check block.
    std::string saved = Write_Text();
    EXPECT_EQ(saved.substr(0, 4), "0 1\n");
    EXPECT_EQ(saved.substr(4), text.substr(4));

    // Without the default file the block fails.
    std::remove((dir_ + "/NACH0134.INI").c_str());
    EXPECT_NE(Read_Text(old), 0);
    EXPECT_TRUE(Logged("line: Lesefehler [Nachweise] !!!"));
    unsetenv("KWX_CUROB_DATAPATH");
}

TEST_F(InputFile, DamagedSectionsKeepTheBeamAsItWas) {
    const std::string text = Slurp(kFixture);
    ASSERT_EQ(Read_Text(text), 0);
    // The second span's support cut short: the first new node was read whole.
    std::string damaged = text.substr(0, text.find("5.000000\n")) + "5.000000\n0.0 1.0\n";
    EXPECT_NE(Read_Text(damaged), 0);
    EXPECT_TRUE(Logged("line: Lesefehler [Abschnitte] !!!"));
    EXPECT_EQ(Count_Sections(), 3);
    EXPECT_DOUBLE_EQ(Get_Beam_Length(), 9.0);
    EXPECT_EQ(Get_First_Section()->number, 1);
    // Read again whole, the beam is the file's and the old nodes are gone.
    ASSERT_EQ(Read_Text(text), 0);
    EXPECT_EQ(Count_Sections(), 3);
    EXPECT_EQ(Write_Text(), text);
}

// A span the analysis core cannot tell from a point of the beam (shorter
// than a 10,000th of the beam) is refused with the beam it lies on, and the
// beam read before stays: 500 m and 4 cm (the shortest span allowed on
// 500.04 m is 0.050004 m); 500 m and 6 cm reads.
TEST_F(InputFile, ASpanTheCalculationCannotResolveIsRefused) {
    const std::string text = Slurp(kFixture);
    ASSERT_EQ(Read_Text(text), 0);
    struct Case {
        const char* second;
        bool refused;
    };
    for (const Case& c : {Case{"0.040000", true}, Case{"0.060000", false}}) {
        SCOPED_TRACE(c.second);
        ASSERT_EQ(Read_Text(text), 0);
        Transcript_Set_Path((dir_ + "/ui.log").c_str());
        std::remove((dir_ + "/ui.log").c_str());
        std::string beam = Replace_Line(text, Line_Of(text, "4.000000"), "500.000000");
        beam = Replace_Line(beam, Line_Of(beam, "5.000000"), c.second);
        // a beam refused is refused before its loads are read
        const int r = Read_Text(beam);
        EXPECT_EQ(Logged("line: auf einem Tr\xC3\xA4ger von 500.04 m sind Abschnitte"), c.refused);
        if (c.refused) {
            EXPECT_NE(r, 0);
            EXPECT_TRUE(Logged("line: Abschnitt 2 hat die L\xC3\xA4nge 0.04 m;"));
            EXPECT_TRUE(Logged("line: Lesefehler [Abschnitte] !!!"));
            EXPECT_DOUBLE_EQ(Get_Beam_Length(), 9.0);
        } else {
            EXPECT_FALSE(Logged("line: Lesefehler [Abschnitte] !!!"));
        }
    }
}
