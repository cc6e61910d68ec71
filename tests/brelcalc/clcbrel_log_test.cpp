// Engine messages and the calculation log: the texts of every code, the
// class selection, the header line, the file frame and showing the log.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "brelcalc/clcbrel.h"
#include "kwxlib/kwxui.h"
#include "test_element.h"

namespace {

// Turns the variadic arguments into the va_list that ClcBrel_Format_Message takes. The size handed
// over is separate from the real 512 bytes, so a caller can claim a shorter buffer, or none,
// without risk to the stack.
std::string format_in(int size, const char* prefix, int code, ...)
{
    va_list ap;
    va_start(ap, code);
    // The preset text makes a write visible: with size 0 and result 0 it must come back unchanged.
    char buf[512] = "untouched";
    int r = ClcBrel_Format_Message(prefix, buf, size, code, ap);
    va_end(ap);
    // Without a usable size the result counts too; a non-zero one is returned as text, so that the
    // failed comparison shows its number.
    if (size <= 0) return r == 0 ? std::string(buf) : std::string("result ") + std::to_string(r);
    return buf;
}

// The arguments pass through an ellipsis, where nothing is converted to the type the formatter
// reads. An int literal where a code takes a double, such as 3 for 3.0, would be undefined
// behaviour.
template <class... A>
std::string format(const char* prefix, int code, A... args)
{
    return format_in(512, prefix, code, args...);
}

TEST(EngineMessages, TextsOfEveryCode)
{
    // The leading 0.1 does not show up in the text, but it has to be passed because the count
    // follows it. The 100 of code 2 and of code 6 is skipped in the same way.
    EXPECT_EQ(format(" ", 1, 0.1, 3), " Ergebnisse f\x81r 3 Lastf\x84lle initialisieren ...");
    EXPECT_EQ(format(" ", 2, 100, 7), " Gleichungssystem mit 7 rechten Seiten l\x94sen ...");
    EXPECT_EQ(format(" ", 3), " ");
    EXPECT_EQ(format("", 4, 2.5, "uZ", 1.5e-9),
              "Gleichungssystem singul\x84r bei x = 2.50 [uZ]: Diagonalelement < 1.50E-09");
    // A hex escape ends at the first character that is no hex digit, so this is byte DA followed
    // by Y. Where an a or e follows a byte, the literal has to be split, as for code 10.
    EXPECT_EQ(format("", 5, 10.0, "\xDAY", -0.4),
              "Gleichungssystem instabil bei x = 10.00 [\xDAY]: Diagonalelement = -4.00E-01");
    EXPECT_EQ(format("", 6, 12, 100), "Keine ausreichende Konvergenz nach 12 Schritten");
    // Displacement deviations are printed in mm, internal forces unscaled.
    EXPECT_EQ(format("", 7, 1, 0.0123, 0.01, 3.0, "uZ"),
              "Max. Abweichung in den Verformungen bei x = 3.00: \xA3uZ = 1.23E+01 > 1.00E+01");
    EXPECT_EQ(format("", 7, 2, 0.0123, 0.01, 3.0, "MY"),
              "Max. Abweichung in den Schnittgr\x94ssen bei x = 3.00: \xA3MY = 1.23E-02 > 1.00E-02");
    EXPECT_EQ(format("", 7, 5, 1.0, 1.0, 0.0, "x"),
              "Max. Abweichung in den ??? bei x = 0.00: \xA3x = 1.00E+00 > 1.00E+00");
    // The iteration is passed counting from 0 and printed counting from 1; the section number of
    // code 10 behaves alike.
    EXPECT_EQ(format("", 8, 0, 1.0, 2.0, "w", 0.5, "M", 0.25),
              "Iteration 1: xa = 1.00, xe = 2.00: relerr w = 5.00E-01, relerr M = 2.50E-01");
    EXPECT_EQ(format("", 9, 0.0, 6.0, 5), "Teilen: xa = 0.00, xe = 6.00: 5");
    EXPECT_EQ(format("", 10, 0, 0.0, 1.0, 0.0, 0.5, 1),
              "Abschnitt 1: xa = 0.00, xe = 1.00, \xD1" "a = 0.00, \xD1" "e = 0.50, type = 0x1");
    EXPECT_EQ(format("P:", 11), "P:");
    EXPECT_EQ(format_in(0, "x", 3), "untouched");
    // A short buffer is cut, never overrun.
    EXPECT_EQ(format_in(10, " ", 1, 0.0, 1), " Ergebnis");
}

// Binary mode keeps the bytes as written. A file that cannot be opened yields an empty string,
// which then fails the comparison.
std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The hook has no user pointer, so the titles are collected in a global; the semicolon after each
// title makes repeated calls countable.
std::string g_shown;
int record_show(FILE*, const char* title, const int*)
{
    g_shown += title;
    g_shown += ";";
    return 1;
}

struct LogFile {
    std::string dir, path;
    LogFile()
    {
        // mkdtemp overwrites the X characters in place, so the template must be a writable array.
        char tmpl[] = "/tmp/brelcalc_log_XXXXXX";
        dir = mkdtemp(tmpl);
        path = dir + "/CMSG.JOX";
        ClcBrel_Set_Message_Function(ClcBrel_Log_Message);
    }
    ~LogFile()
    {
        // The log is closed before its directory is removed. Being in a destructor, this also runs
        // when an ASSERT leaves the test early, so the message function does not stay set for the
        // next test.
        ClcBrel_Close_Log();
        ClcBrel_Set_Message_Function(nullptr);
        std::string cmd = "rm -rf '" + dir + "'";
        (void)std::system(cmd.c_str());
    }
};

void solve_three_cases()
{
    testelem::Section sec{100.0};
    testelem::Support pin;
    testelem::init(4.0);
    ClcBrel_DefineSection_Ex(0.0, 4.0, &sec);
    ClcBrel_DefineBoundCond(0.0, &pin);
    ClcBrel_DefineBoundCond(4.0, &pin);
    testelem::Load q{1, 1.0};
    // The elements get no values: their three distinct addresses are the load cases, which gives
    // the count 3 in the log.
    int lc[3];
    for (int& l : lc) ClcBrel_Define_Line_Load(&l, 0.0, 4.0, &q);
    ASSERT_EQ(Check_System_and_Loadcases(5), 1);
    ASSERT_EQ(ClcBrel_Calc_Loadcases(0.5), 1);
    ClcBrel_Free_Results();
}

TEST(EngineLog, ProgressOfThreeLoadCases)
{
    LogFile log;
    ASSERT_EQ(ClcBrel_Open_Log(8, log.path.c_str()), 1);
    solve_three_cases();
    EXPECT_EQ(ClcBrel_Close_Log(), 0);
    // The three progress lines have the texts of codes 1 to 3; code 3 consists of its prefix
    // alone, hence the line with a single blank.
    EXPECT_EQ(slurp(log.path), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
                               " \xCE_" "Berechnung der Lastf\x84lle\n"
                               " Ergebnisse f\x81r 3 Lastf\x84lle initialisieren ...\n"
                               " Gleichungssystem mit 3 rechten Seiten l\x94sen ...\n"
                               " \n"
                               "#END_OF_TEXT\n");
    // The flags outlive the close, which is what lets the log be shown afterwards.
    EXPECT_EQ(ClcBrel_Log_Flags(), 8);
    EXPECT_EQ(ClcBrel_Close_Log(), 0);  // nothing open any more

    // Showing: only when a selected class was written.
    KWXUIHooks hooks{};
    hooks.show_table = record_show;
    Set_KWX_UI_Hooks(&hooks);
    g_shown.clear();
    // Class 4 shares no bit with the written class 8: the call succeeds but shows nothing. With 8
    // | 16 one common bit is enough.
    EXPECT_EQ(ClcBrel_Show_Log(4, log.path.c_str(), "Berechnung"), 1);
    EXPECT_EQ(g_shown, "");
    EXPECT_EQ(ClcBrel_Show_Log(8 | 16, log.path.c_str(), "Berechnung"), 1);
    EXPECT_EQ(g_shown, "Berechnung;");
    EXPECT_EQ(ClcBrel_Show_Log(8, nullptr, "Berechnung"), 0);
    // An empty hook table replaces record_show, so that later tests do not reach it.
    KWXUIHooks defaults{};
    Set_KWX_UI_Hooks(&defaults);
}

TEST(EngineLog, UnselectedClassesAndUnknownCodesWriteNothing)
{
    LogFile log;
    ASSERT_EQ(ClcBrel_Open_Log(4, log.path.c_str()), 1);
    EXPECT_EQ(ClcBrel_Message(8, 1, 0.5, 2), 1);   // accepted, not written
    EXPECT_EQ(ClcBrel_Message(4, 11), 0);         // unknown code
    EXPECT_EQ(ClcBrel_Message(16, 9, 0.0, 1.0, 2), 1);
    ClcBrel_Close_Log();
    // The frame is there, but not the header line, which comes only with a first written message.
    EXPECT_EQ(slurp(log.path), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n");
    EXPECT_EQ(ClcBrel_Log_Flags(), 0);
}

std::string to_text(int cls, int code, ...)
{
    va_list ap;
    va_start(ap, code);
    // The buffer has no preset text, so the call must terminate it even when there is nothing to
    // say.
    char buf[512];
    ClcBrel_Message_To_Text(buf, sizeof buf, cls, code, ap);
    va_end(ap);
    return buf;
}

TEST(EngineLog, WantedOnlyWhereAMessageReachesSomeone)
{
    {
        LogFile log;  // the log: the classes it selects
        ASSERT_EQ(ClcBrel_Open_Log(4 | 2, log.path.c_str()), 1);
        EXPECT_EQ(ClcBrel_Message_Wanted(16), 0);
        EXPECT_EQ(ClcBrel_Message_Wanted(8), 0);
        EXPECT_EQ(ClcBrel_Message_Wanted(4), 1);
        ClcBrel_Close_Log();  // closed: nothing
        EXPECT_EQ(ClcBrel_Message_Wanted(4), 0);
        ASSERT_EQ(ClcBrel_Open_Log(16, log.path.c_str()), 1);
        EXPECT_EQ(ClcBrel_Message_Wanted(16), 1);
    }
    // The LogFile went out of scope above, and its destructor removed the message function.
    EXPECT_EQ(ClcBrel_Message_Wanted(16), 0);  // no message function
    ClcBrel_Set_Message_Function([](int, int, va_list) { return 1; });
    EXPECT_EQ(ClcBrel_Message_Wanted(16), 1);  // someone else's: every class
    ClcBrel_Set_Message_Function(nullptr);
}

TEST(EngineLog, LogThatCannotBeOpenedSelectsNothing)
{
    LogFile log;
    EXPECT_EQ(ClcBrel_Open_Log(4 | 8, (log.dir + "/missing/CMSG.JOX").c_str()), 0);
    // Without an open log a known code returns 0, whereas an open log answers 1 for a class it
    // does not select.
    EXPECT_EQ(ClcBrel_Message(8, 3), 0);
    EXPECT_EQ(ClcBrel_Open_Log(8, nullptr), 0);
    EXPECT_EQ(to_text(8, 3), "");
}

TEST(EngineLog, TextFormCarriesTheHeaderOnce)
{
    LogFile log;
    ASSERT_EQ(ClcBrel_Open_Log(16, log.path.c_str()), 1);
    EXPECT_EQ(to_text(16, 9, 0.0, 6.0, 6),
              " \xCE_" "Berechnung der Lastf\x84lle\n Teilen: xa = 0.00, xe = 6.00: 6\n");
    EXPECT_EQ(to_text(16, 9, 0.0, 6.0, 6), " Teilen: xa = 0.00, xe = 6.00: 6\n");
    EXPECT_EQ(ClcBrel_Log_Flags(), 16);
}

}  // namespace
