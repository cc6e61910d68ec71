// The EN 1992 and EN 1995 tables of the active annex: their texts for the
// recommended and the German annex, and the list rendered to a PDF.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "nad/nad_active.h"
#include "nad/nad_ec9.h"
#include "nad/nad_print.h"
#include "nad_env.h"
#include "nad_test_util.h"
#include "platform/ui_runtime/output.h"

using namespace nadtest;

namespace {

int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::string command_output(const std::string& cmd) {
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

}  // namespace

TEST(NadEc2Tables, GermanAnnexPrintsItsValuesAndTheNationalReferences) {
    AnnexEnv env;
    ASSERT_EQ(Set_NAD("Deutschland"), 0);
    const std::string t = capture([](FILE* f) { Print_NAD_EC2(f); });
    EXPECT_NE(t.find(" EN 1992-1-1 (EC 2, Hochbau), NA Deutschland\n"), std::string::npos) << t;
    EXPECT_NE(t.find(" EN 1992-1-2 (EC 2, Brandfall)\n"), std::string::npos);
    EXPECT_NE(t.find(" EN 1992-2 (EC 2, Betonbr\x81" "cken)\n"), std::string::npos);
    // DIN EN 1992-1-1/NA: alpha_cc = 0.85, gamma_C = 1.30 in the accidental situation.
    EXPECT_NE(t.find(" 3.1.6(1)P    \xE0\xCE\\cc\xCEr = 0.85 "), std::string::npos);
    EXPECT_NE(t.find("\xC0\xCE\\c\xCEr = 1.30 "), std::string::npos);
    // Flag word with formula choices: the clauses refer to the German annex.
    for (const char* clause : {" 5.8.3.1(1)   \xC5\xCE\\lim\xCEr s. NA-DE", " 9.2.2(5)     \xCB\xCE\\w,min\xCEr s. NA-DE",
                               " 9.6.2(1)     A\xCE\\s,vmin\xCEr s. NA-DE", " 12.6.3(2)    k\xCE\\p\xCEr s. NA-DE"})
        EXPECT_NE(t.find(clause), std::string::npos) << clause;
    // Column minimum factor 0: no lower bound line under 9.5.2.
    EXPECT_EQ(t.find("\xF2 0.000 A"), std::string::npos);
    for (const char* joint : {"verzahnte Fugen", "raue Fugen", "glatte Fugen", "sehr glatte Fugen"})
        EXPECT_NE(t.find(joint), std::string::npos) << joint;
    EXPECT_NE(t.find(" 9.2.1.2(1)   \xBB\xCE\\1\xCEr = 0.25 "), std::string::npos);
}

TEST(NadEc2Tables, RecommendedAnnexPrintsTheFormulaAndTheColumnBound) {
    AnnexEnv env;
    ASSERT_EQ(Set_NAD("EC-Standardparameter"), 0);
    const std::string t = capture([](FILE* f) { Print_NAD_EC2(f); });
    EXPECT_NE(t.find(" 5.8.3.1(1)   \xC5\xCE\\lim\xCEr = 10.78 / n\xCE/1/2\xCEr"), std::string::npos) << t;
    EXPECT_NE(t.find("\n                     \xF2 0.002 A\xCE\\c\xCEr"), std::string::npos);
    EXPECT_EQ(t.find("s. NA-DE"), std::string::npos);
    EXPECT_EQ(capture([](FILE*) { Print_NAD_EC2(nullptr); }), "");
}

TEST(NadEc5Tables, StandardAnnexPrintsTheCrackFactorTwice) {
    AnnexEnv env;
    ASSERT_EQ(Set_NAD("EC-Standardparameter"), 0);
    const std::string t = capture([](FILE* f) { Print_NAD_EC5_Tables(f); });
    EXPECT_NE(t.find(" Ausgew\x84hlte Nachweisparameter des nationalen Anhangs\n EC-Standardparameter\n"),
              std::string::npos)
        << t;
    EXPECT_EQ(count_of(t, " Rissfaktor\n"), 2);
    EXPECT_NE(t.find(" st\x84ndig und vor\x81" "bergehend   Vollholz           1.30\n"), std::string::npos);
    EXPECT_EQ(t.find("Stahl in Verbindungen"), std::string::npos);
}

TEST(NadEc5Tables, GermanAnnexPrintsTheNationalClauses) {
    AnnexEnv env;
    ASSERT_EQ(Set_NAD("Deutschland"), 0);
    const std::string t = capture([](FILE* f) { Print_NAD_EC5_Tables(f); });
    EXPECT_NE(t.find("Stahl in Verbindungen"), std::string::npos) << t;
    EXPECT_NE(t.find(" 3.1.3        Tabelle NA.4 "), std::string::npos);
    EXPECT_EQ(count_of(t, " Rissfaktor\n"), 1);
}

TEST(NadPartTables, RenderedListHoldsTheHeadingsAndValues) {
    AnnexEnv env;
    ASSERT_EQ(Set_NAD("Deutschland"), 0);
    const std::string list = env.dram() + "/B0001TAB.JOX";
    FILE* f = std::fopen(list.c_str(), "w");
    ASSERT_NE(f, nullptr);
    Print_NAD_EC2(f);
    Print_NAD_EC5_Tables(f);
    std::fclose(f);
    ASSERT_GT(Quick_JOX_Print((env.dram() + "/B0001").c_str(), list.c_str()), 0);
    const std::string text = command_output("pdftotext -layout '" + env.dram() + "/B0001TAB.pdf' - 2>/dev/null");
    EXPECT_NE(text.find("Bemessungsparameter des nationalen Anhangs"), std::string::npos) << text;
    EXPECT_NE(text.find("EN 1992-1-1 (EC 2, Hochbau), NA Deutschland"), std::string::npos) << text;
    EXPECT_NE(text.find("3.1.6(1)P"), std::string::npos);
    EXPECT_NE(text.find("0.85"), std::string::npos);
    EXPECT_NE(text.find("Materialsicherheitsbeiwerte"), std::string::npos);
    EXPECT_NE(text.find("Brettschichtholz"), std::string::npos);
}

TEST(NadEc9Table, FactorsOfMembersAndJointsWithTheirWholeLabels) {
    AnnexEnv env;
    ASSERT_EQ(Set_NAD("EC-Standardparameter"), 0);
    const std::string t = capture([](FILE* f) { Print_NAD_EC9(f); });
    EXPECT_NE(t.find(" EN 1999-1-1 (EC 9)\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\xC0\xCE\\M2\xCEr     = 1.25 "), std::string::npos) << t;
    // Eleven bytes of label, printed whole.
    EXPECT_NE(t.find("\xC0\xCE\\Ms,ser\xCEr = 1.10 "), std::string::npos) << t;
    EXPECT_NE(t.find("C       = 1.20 "), std::string::npos);
    EXPECT_EQ(capture([](FILE*) { Print_NAD_EC9(nullptr); }), "");
}
