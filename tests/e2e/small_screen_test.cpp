// A screen smaller than the component's window: a KWX_SCREEN value that is
// not taken is named with the range and the screen the program then has;
// a save on a small screen keeps the component's stored layout (split and
// tree width) that only the screen cut, and takes what the user dragged.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "e2e/brel_run.h"

namespace {

// Runs the program through a wrapper that keeps its standard error; the
// settings ("NAME='value' ") go before it.  Answers the file.
std::string Capture_Stderr(e2e::BrelRun& run, const std::string& settings)
{
    const std::string err = run.file("stderr.txt");
    const std::string wrapper = run.dir().write(
        "brel-stderr", "#!/bin/sh\n" + settings + "exec '" + BREL_EXE + "' \"$@\" 2>'" + err + "'\n");
    chmod(wrapper.c_str(), 0755);
    run.setProgram(wrapper);
    return err;
}

// The settings line of two-span's stored layout: the system view 400
// pixels high, automatic calculation off, the object tree 240 wide.
const char kStoredLayout[] = "\n400 0 240 0 0 0\n";

// two-span with its stored layout, saved at once under the screen size
// (empty: the default); answers the saved input file.
std::string Saved_Under(const std::string& screen, const std::string& before_save = std::string())
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span", true);
    if (!screen.empty()) run.setEnv("KWX_SCREEN=" + screen);
    EXPECT_EQ(run.run(before_save + "press #16\n"), 0) << run.transcript();
    return testsupport::readFile(comp + "-.INP");
}

}  // namespace

TEST(SmallScreen, AScreenSizeThatIsNotTakenIsNamedWithTheRange)
{
    const struct {
        const char* value;
        const char* screen;  // the screen the program has
        bool taken;
    } cases[] = {
        {"100x100", "1280x1024", false}, {"0x0", "1280x1024", false}, {"abc", "1280x1024", false},
        {"1280", "1280x1024", false},    {"319x200", "1280x1024", false}, {"320x199", "1280x1024", false},
        {"8193x8192", "1280x1024", false}, {"320x200", "320x200", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        e2e::BrelRun run;
        run.useExample("two-span");
        const std::string err_file = Capture_Stderr(run, std::string("KWX_SCREEN='") + c.value + "' ");
        // The script's screen line refuses the run under any other size.
        EXPECT_EQ(run.run(std::string("screen ") + c.screen + "\n"), 0) << run.transcript();
        const std::string err = testsupport::readFile(err_file);
        const std::string line = std::string("brel: KWX_SCREEN=") + c.value +
                                 " wird nicht genommen (BREITExHÖHE von 320x200 bis 8192x8192 Pixeln), der "
                                 "Bildschirm hat 1280x1024 Pixel\n";
        if (c.taken)
            EXPECT_EQ(err.find("KWX_SCREEN"), std::string::npos) << err;
        else
            EXPECT_NE(err.find(line), std::string::npos) << err;
    }
}

// The window cut to 320 pixels wide collapses the tree and to 240 or 200
// high shortens the system view; the save writes the layout the component
// had, byte for byte the file a save at the default screen writes.
TEST(SmallScreen, ASaveOnASmallScreenKeepsTheStoredLayout)
{
    const std::string at_default = Saved_Under("");
    ASSERT_NE(at_default.find(kStoredLayout), std::string::npos);
    for (const char* screen : {"320x240", "320x200"}) {
        SCOPED_TRACE(screen);
        EXPECT_TRUE(Saved_Under(screen) == at_default) << "the saved input differs from the save at 1280x1024";
    }
}

// A splitter the user drags on the small screen is saved where it was
// dropped; the tree width, which only the screen cut, stays as stored.
TEST(SmallScreen, ASplitterDraggedOnASmallScreenIsSavedWithTheStoredTreeWidth)
{
    // At 320x240 the grip lies below the cut system view (45 + 160 + 7 to
    // the bottom 212); dropped at y 125 it gives a system view of
    // 125 - 45 (its top) - 7 (the grip) = 73 pixels.
    const std::string saved = Saved_Under("320x240", "drag 150 209 150 125\n");
    EXPECT_NE(saved.find("\n73 0 240 0 0 0\n"), std::string::npos);
    EXPECT_EQ(saved.find(kStoredLayout), std::string::npos);
}
