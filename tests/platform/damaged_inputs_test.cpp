// Outside input of the platform layer that once ran into undefined
// behaviour or unbounded work: numbers beyond int in output lists, key files
// of many entries, and process arguments that make the transcript ambiguous.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/joxview/jox_document.h"
#include "support/scratch.h"
#include "ui_fixture.h"

namespace {

using TempDir = testsupport::ScratchDir;

TEST(JoxNumbers, NumbersBeyondIntAreRefusedWhereAnIntIsMeant)
{
    const std::vector<std::string> lists = {
        // table layout
        "#SHOWTABLE\n0 0 0\n0 0 5555555553 -1\n row\n#END_OF_TEXT\n",
        // paragraph flags
        "#SHOWPARA\n5555555553\n5\n-1\n text\n#END_OF_TEXT\n0x0\n-1\n",
        // paragraph style
        "#SHOWPARA\n0x0\n-5555555553\n-1\n text\n#END_OF_TEXT\n0x0\n-1\n",
        // drawing code
        "#SHOWGRAFIC\n1 0 0\n Bild\n0 0 0\n-1\n0 19.0 3.9 0\n5555555553 1\n0\n",
        // graphic flags
        "#SHOWGRAFIC\n1 0 0\n Bild\n0 0 0\n-999 5555555553 1\n0 19.0 3.9 0\n0\n",
    };
    for (const std::string& text : lists) {
        SCOPED_TRACE(text);
        TempDir dir("jox-numbers");
        const std::string list = dir.write("a.JOX", text);
        joxview::Document doc = joxview::parseList(list, dir.path() + "/");
        EXPECT_FALSE(doc.firstError.empty());
    }
}

class PlatformInputs : public UiTest {};

// Ten thousand entries used to take many seconds (every line allocated and
// zeroed three large buffers); now the file is read line by line.
TEST_F(PlatformInputs, LargeKeyFilesReadWholeAndLongLinesAreRefused)
{
    std::string text = "KWX-KEYFILE 1\n";
    for (int i = 0; i < 10000; ++i) text += std::to_string(i) + " 4E" + std::to_string(10 + i % 90) + " -\n";
    Write("many.key", text);
    int h = KWXKeyFileOpen(Path("many.key").c_str());
    ASSERT_GE(h, 0);
    KWXKeyFileEntry e;
    EXPECT_EQ(KWXKeyFileSearch(h, 9999, "N\x19", &e), 0);   // "4E19"
    KWXKeyFileClose(h);

    const std::vector<std::string> refused = {
        "KWX-KEYFILE 1\n99999999999 41 -\n",              // key beyond int
        "KWX-KEYFILE 1\n1 41\n",                           // no data
        "KWX-KEYFILE 1\n1 4 -\n",                          // odd hexadecimal
        "KWX-KEYFILE 1\n1 " + std::string(3u << 20, 'A') + " -\n",   // a line over the limit
    };
    for (const std::string& t : refused) {
        Write("bad.key", t);
        EXPECT_LT(KWXKeyFileOpen(Path("bad.key").c_str()), 0) << t.substr(0, 40);
    }
}

TEST_F(PlatformInputs, ProcessLinesQuoteTheirArgumentsUnambiguously)
{
    Write("noop", "#!/bin/sh\nexit 0\n");
    chmod(Path("noop").c_str(), 0700);
    // Two arguments that a plain quoting would run together into one.
    const char* argv[] = {"noop", "a\" \"b", "c\\", "line\nbreak", nullptr};
    int pid = KWXSpawnv(0, Path("noop").c_str(), argv);
    ASSERT_GT(pid, 0);
    CheckKWXProcess(pid, 0);
    const std::string expected =
        "process: " + Path("noop") + " \"a\\\" \\\"b\" \"c\\\\\" \"line\\nbreak\"";
    bool logged = false;
    for (const std::string& l : Transcript()) logged = logged || l == expected;
    EXPECT_TRUE(logged) << expected;
}

}  // namespace
