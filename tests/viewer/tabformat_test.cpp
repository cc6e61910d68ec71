// Table formats: reading definition files, the texts and placeholders of a
// format, and the "#SHOWTABLE" block the writers emit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/ui_fixture.h"
#include "feview/tabformat.h"

namespace {

const std::string kFixtures = std::string(BREL_FIXTURES) + "/viewer/";

// Runs the writer on a temporary stream and answers what it wrote.
template <class F>
std::string Written(F write) {
  FILE* f = std::tmpfile();
  EXPECT_NE(f, nullptr);
  EXPECT_TRUE(write(f));
  long size = std::ftell(f);
  std::rewind(f);
  std::string s(size_t(size), '\0');
  EXPECT_EQ(std::fread(s.data(), 1, s.size(), f), s.size());
  std::fclose(f);
  return s;
}

class TableFormatFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    testing::internal::CaptureStdout();
    ASSERT_TRUE(TableFormat::loadDefinitionFile((kFixtures + "breltab.def").c_str()));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  }
};

TEST_F(TableFormatFile, EntriesAreRegisteredUnderTheFirstWordOfTheirLine) {
  TableFormat* f = TableFormat::find("B_UI");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(TableFormat::find("B_UI weitere"), nullptr);
  EXPECT_EQ(TableFormat::findNumbered("B_EIN", 0), nullptr);
  EXPECT_EQ(TableFormat::find("B_EINS"), TableFormat::find("B_EINS"));
  EXPECT_NE(TableFormat::find("B_EINS"), nullptr);
  EXPECT_EQ(f->headerCount[0], 3);
  EXPECT_EQ(f->headerCount[1], 0);
  EXPECT_EQ(f->headerCount[2], 1);
  EXPECT_EQ(f->titleCount[0], 2);
  EXPECT_EQ(f->titleCount[1], 1);
  EXPECT_EQ(f->footerCount[0], 1);
  EXPECT_EQ(f->footerCount[1], 0);
  ASSERT_EQ(f->columnCount, 3);
  EXPECT_FLOAT_EQ(f->columnWidths[0], 10.5f);
  EXPECT_FLOAT_EQ(f->columnWidths[2], 30.0f);
  EXPECT_EQ(f->layoutNumbers[0], -1);
  EXPECT_EQ(f->layoutNumbers[2], 4);
  EXPECT_EQ(f->rowCount, 3);
  EXPECT_EQ(f->extraNumber1, 5);
  EXPECT_EQ(f->extraNumber2, 7);
  EXPECT_STREQ(f->rowTemplate(1), " %5.2f|");
  EXPECT_STREQ(f->rowTemplate(3), "");
}

TEST_F(TableFormatFile, DefinitionLinesSplitIntoTextFormatAndExtras) {
  TableFormat* f = TableFormat::find("B_UI");
  ASSERT_NE(f, nullptr);
  const TableText& t = f->headerTexts[0][0];
  EXPECT_STREQ(t.text, " Wert");
  EXPECT_STREQ(t.format, "%8.2f");
  ASSERT_EQ(t.extraCount(), 2);
  EXPECT_STREQ(t.extras[0], "A");
  EXPECT_STREQ(t.extras[1], "B");
  EXPECT_EQ(t.width, 5);
  // A backslash at the line end joins the next line with a line feed.
  EXPECT_STREQ(f->titleTexts[0][0].text, " Titel eins\n zweite Zeile");
  // A single 0x03 is an ordinary character.
  TableText one;
  ASSERT_TRUE(one.parse("a\x03" "b"));
  EXPECT_STREQ(one.text, "a\x03" "b");
  EXPECT_EQ(one.format, nullptr);
}

TEST_F(TableFormatFile, PlaceholdersNameHeaderTexts) {
  TableFormat* f = TableFormat::find("B_UI");
  ASSERT_NE(f, nullptr);
  int group = -5, entry = -5;
  EXPECT_TRUE(f->placeholder(0, &group, &entry));   // 21: group 0, entry 2
  EXPECT_EQ(group, 0);
  EXPECT_EQ(entry, 2);
  EXPECT_FALSE(f->placeholder(1, &group, &entry));  // 13: group 2 has one text only
  EXPECT_EQ(group, 2);
  EXPECT_EQ(entry, 1);
  group = 0, entry = 1;
  EXPECT_TRUE(f->placeholder(2, &group, &entry));   // 0 keeps the caller's pair
  entry = -1;
  EXPECT_FALSE(f->placeholder(2, &group, &entry));
  EXPECT_FALSE(f->placeholder(4, &group, &entry));
  f->placeholders[3] = 10;                          // names no group
  EXPECT_FALSE(f->placeholder(3, &group, &entry));
  f->placeholders[3] = 0;
}

TEST_F(TableFormatFile, ShowTableBlockCarriesOnlyTextsThatBeginWithABlank) {
  TableFormat* f = TableFormat::find("B_UI");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->headerLineCount(0), 2);
  EXPECT_EQ(f->headerLineCount(3), 0);
  EXPECT_STREQ(f->headerLine(0, 1), " Einheit");
  EXPECT_STREQ(f->headerLine(0, 2), " ");
  std::string head = Written([&](FILE* o) { return f->writeShowTableHeader(o, false); });
  EXPECT_EQ(head,
            "\n#SHOWTABLE\n"
            " 2 0 1\n Wert\n Einheit\n Gruppe drei\n"
            " 3 1\n -1 0 3 4 0 0 0 0 1 0 7\n"
            " 10.500000 20.000000 30.000000\n"
            " Titel eins\n zweite Zeile\n Titel zwei\n Titel drei\n");
  EXPECT_EQ(Written([&](FILE* o) { return f->writeShowTableHeader(o, true); }).rfind(" 2 0 1\n", 0), 0u);
  // L1 is negative: the end mark follows the footer.
  EXPECT_EQ(Written([&](FILE* o) { return f->writeShowTableEnd(o); }), " Fuss\n#END_OF_TEXT\n");
  EXPECT_EQ(Written([&](FILE* o) { return f->writeRow(0, o, 42); }), "    42|\n");
  FILE* o = std::tmpfile();
  EXPECT_FALSE(f->writeRow(3, o, 1));
  EXPECT_FALSE(f->writeRowChecked(-1, o, 1));
  std::fclose(o);
  TableFormat* one = TableFormat::find("B_EINS");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->rowCount, 1);   // seven numbers alone give one template
  EXPECT_EQ(Written([&](FILE* w) { return one->writeFirstRow(w, 1, 2); }), " 1 2\n");
  EXPECT_EQ(Written([&](FILE* w) { return one->writeShowTableEnd(w); }), "");
}

TEST(TableFormatTexts, FormattingSettingAndResizing) {
  FILE* in = std::fopen((kFixtures + "breltab.def").c_str(), "r");
  ASSERT_NE(in, nullptr);
  char line[100];
  ASSERT_NE(std::fgets(line, sizeof line, in), nullptr);
  TableFormat f(in);
  std::fclose(in);
  ASSERT_EQ(f.headerCount[0], 3);
  // Longer than the text read: an own allocation; shorter: in place.
  EXPECT_TRUE(f.formatHeaderText(0, 0, 3.14159));
  EXPECT_STREQ(f.headerTexts[0][0].text, "    3.14");
  EXPECT_NE(f.headerTexts[0][0].text, f.headerTexts[0][0].buffer);
  EXPECT_TRUE(f.setHeaderText(0, 0, " W"));
  EXPECT_EQ(f.headerTexts[0][0].text, f.headerTexts[0][0].buffer);
  EXPECT_TRUE(f.formatHeaderText(0, 2, "kN"));
  EXPECT_STREQ(f.headerLine(0, 1), " [kN]");
  EXPECT_TRUE(f.formatHeaderText(0, 1, 1));     // no format: unchanged
  EXPECT_STREQ(f.headerTexts[0][1].text, "Kopf ohne Blank");
  EXPECT_FALSE(f.formatHeaderText(1, 0, 1));
  EXPECT_FALSE(f.setTitleText(2, 0, "x"));
  EXPECT_TRUE(f.clearHeaderText(0, 0));         // emptied: left out of the block
  EXPECT_EQ(f.headerLineCount(0), 1);
  EXPECT_TRUE(f.setFooterText(0, 0, nullptr));
  EXPECT_EQ(Written([&](FILE* o) { return f.writeShowTableEnd(o); }), "#END_OF_TEXT\n");
  EXPECT_TRUE(f.parseTitleText(1, 0, " Neu\x03\x03%d"));
  EXPECT_TRUE(f.formatTitleText(1, 0, 7));
  EXPECT_STREQ(f.titleTexts[1][0].text, "7");
  EXPECT_TRUE(f.formatRowText(2, "x"));         // the row template has no format
  EXPECT_EQ(f.resizeHeaderGroup(0, 5), 3);
  EXPECT_EQ(f.headerCount[0], 5);
  EXPECT_STREQ(f.headerTexts[0][2].text, " [kN]");
  EXPECT_EQ(f.headerTexts[0][4].text, nullptr);
  EXPECT_EQ(f.resizeHeaderGroup(0, -2), 5);
  EXPECT_EQ(f.headerCount[0], 0);
  EXPECT_EQ(f.resizeHeaderGroup(3, 1), -1);
  EXPECT_EQ(Written([&](FILE* o) { return f.writeHeaderTexts(o); }), " 0 0 1\n Gruppe drei\n");
  EXPECT_EQ(Written([&](FILE* o) { return TableFormat::writeBlankText(o, "abc"); }), " abc");
}

TEST(TableFormatDamaged, BadEntriesStopTheFileAndKeepWhatCameBefore) {
  struct Case {
    const char* file;
    const char* kept;
    const char* dropped;
    const char* message;
  } cases[] = {
      {"breltab_damaged.def", "D_GUT", "D_KAPUTT", "\"#D_KAPUTT\""},
      {"breltab_duplicate.def", "T_ERST", "T_DRITT", "\"#T_ERST\""},
      {"breltab_stray.def", "S_GUT", "S_NACH", "\"keine Raute\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(TableFormat::loadDefinitionFile((kFixtures + c.file).c_str()));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, std::string("Fehler bei TableFormat::addTableFormatFromFILE: ") + c.message + "\n");
    EXPECT_NE(TableFormat::find(c.kept), nullptr);
    EXPECT_EQ(TableFormat::find(c.dropped), nullptr);
  }
  TableFormat* kept = TableFormat::find("D_GUT");
  ASSERT_NE(kept, nullptr);
  EXPECT_STREQ(kept->headerLine(0, 0), " Kopf");
  EXPECT_FALSE(TableFormat::loadDefinitionFile((kFixtures + "fehlt.def").c_str()));
  // A body cut off anywhere leaves the format empty.
  FILE* in = std::fopen((kFixtures + "breltab_damaged.def").c_str(), "r");
  ASSERT_NE(in, nullptr);
  char line[100];
  for (int i = 0; i < 8; i++) ASSERT_NE(std::fgets(line, sizeof line, in), nullptr);
  TableFormat cut;
  EXPECT_FALSE(cut.readBody(in));
  EXPECT_EQ(cut.headerCount[0], 0);
  EXPECT_EQ(cut.headerTexts[0], nullptr);
  std::fclose(in);
}

class TableDefinitionsLoad : public UiTest {};

// Each load runs in a child process, so the once-per-run state of this
// test program is never touched.
TEST_F(TableDefinitionsLoad, OncePerRunFromTheProgramDirectory) {
  KWXUI_Use_Script_Text("");
  const std::string good = kFixtures + "exec";
  const std::string missing = Path("leer");
  EXPECT_EXIT(
      {
        setenv("KWX_CUROB_PROGRAMPATH", good.c_str(), 1);
        bool ok = Load_Table_Definitions() && TableFormat::find("P_LADEN");
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_FALSE(Has_Line("line: Die Datei BRELTAB.DEF kann nicht geöffnet werden !!!"));
  EXPECT_EXIT(
      {
        setenv("KWX_CUROB_PROGRAMPATH", missing.c_str(), 1);
        bool first = Load_Table_Definitions();
        // Not retried: the file that is there now is never read.
        setenv("KWX_CUROB_PROGRAMPATH", good.c_str(), 1);
        bool later = Load_Table_Definitions() && Ensure_Table_Definitions();
        std::exit(!first && later && !TableFormat::find("P_LADEN") ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(Has_Line("line: Die Datei BRELTAB.DEF kann nicht geöffnet werden !!!"));
}

}  // namespace
