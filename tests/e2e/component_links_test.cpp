// A component folder from someone else: a symbolic link (or a pipe, or a
// folder) that carries the name of one of the program's work or result
// files.  The program calculates, prints and saves three-span-design; it
// never writes through the link, leaves no link in the folder, says which
// file it found and ends with a failure status.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/brel_run.h"

namespace {

namespace fs = std::filesystem;

const char* const kPrintAndSave = "press Berechnung\\nstarten\npress #-14\npress #9\npress OK\n";

enum class Planted { Link, Pipe, Folder };

struct Case {
    const char* name;   // after the component identifier
    Planted what;
};

// The temporaries of the input file, the PDF, the lists and the check run,
// the history log and the calculation's message list, and the final names
// of the files that are put in place by renaming.
const Case kCases[] = {
    {"-.INP.TMP", Planted::Link},   {"-.pdf.tmp", Planted::Link},  {"_KWX.JOX.TMP", Planted::Link},
    {"4KWX.JOX.TMP", Planted::Link}, {"-.JOX.TMP", Planted::Link},  {"NWDP.TMP", Planted::Link},
    {"NWEP.TMP", Planted::Link},     {"NWND.TMP", Planted::Link},   {"EXND.TMP", Planted::Link},
    {".HIS", Planted::Link},         {"CMSG.JOX", Planted::Link},   {"-.INP", Planted::Link},
    {"-.pdf", Planted::Link},        {"-.JOX", Planted::Link},      {"_KWX.JOX", Planted::Link},
    {"4KWX.JOX", Planted::Link},     {"NWDP.TMP", Planted::Pipe},   {"-.pdf.tmp", Planted::Folder},
};

bool Pdf_Reads(const std::string& pdf)
{
    const std::string cmd = "pdfinfo '" + pdf + "' > /dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

}  // namespace

TEST(ComponentLinks, NoLinkOrOtherFileOfAWorkFileNameIsWrittenThroughOrLeftInTheFolder)
{
    for (const Case& c : kCases) {
        const char* const kinds[] = {"link", "pipe", "folder"};
        SCOPED_TRACE(std::string(c.name) + " as a " + kinds[int(c.what)]);
        e2e::BrelRun run;
        const std::string comp = run.useExample("three-span-design");
        const std::string planted = comp + c.name;
        // Outside the folder: a file of the user's that the link points to;
        // for the input file a copy of the component's own input, so that
        // the program starts as usual.
        fs::create_directories(run.file("outside"));
        const std::string outside_bytes =
            std::string(c.name) == "-.INP" ? testsupport::readFile(comp + "-.INP") : "not the program's\n";
        const std::string outside = run.dir().write("outside/" + std::string(c.name) + ".keep", outside_bytes);
        if (c.what == Planted::Link) {
            fs::remove(planted);
            fs::create_symlink(outside, planted);
        } else if (c.what == Planted::Pipe) {
            ASSERT_EQ(mkfifo(planted.c_str(), 0644), 0);
        } else {
            fs::create_directory(planted);
        }

        const int status = run.runWithin(kPrintAndSave, 300);
        EXPECT_EQ(status, 1) << run.transcript();
        EXPECT_EQ(testsupport::readFile(outside), outside_bytes);
        for (const auto& e : fs::directory_iterator(run.dir().path()))
            EXPECT_FALSE(e.is_symlink()) << e.path();
        const std::string t = run.transcript();
        EXPECT_TRUE(run.logged("line: " + planted)) << t;
        if (c.what == Planted::Link) {
            EXPECT_TRUE(run.logged("line: ist eine Verknüpfung auf eine andere Datei !!!")) << t;
        } else if (c.what == Planted::Pipe) {
            EXPECT_TRUE(run.logged("line: ist keine gewöhnliche Datei !!!")) << t;
            EXPECT_FALSE(fs::exists(fs::symlink_status(planted)));
        } else {
            // A folder stays; the PDF cannot be made beside it and says so.
            EXPECT_TRUE(run.logged("line: ist ein Ordner und kann nicht geschrieben werden !!!")) << t;
            EXPECT_TRUE(fs::is_directory(planted));
            EXPECT_TRUE(run.logged("line: der PDF-Datei " + comp + "-.pdf !!!")) << t;
            EXPECT_FALSE(run.logged("status: Gedruckt als PDF: " + comp + "-.pdf")) << t;
            EXPECT_FALSE(fs::exists(comp + "-.pdf"));
        }
        // What the link stood in for is the program's own file now, whole.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(comp + "-.INP")));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(comp + "_KWX.JOX")));
        EXPECT_NE(testsupport::readFile(comp + "-.INP").find("\n"), std::string::npos);
        if (c.what != Planted::Folder) {
            EXPECT_TRUE(run.logged("status: Gedruckt als PDF: " + comp + "-.pdf")) << t;
            EXPECT_TRUE(Pdf_Reads(comp + "-.pdf"));
        }
    }
}

// A hard link from a file outside the folder at the name of one of the
// component's files: the history, which is appended to, is not written
// into (the link is named, both names keep their bytes, status 1); the
// input file, written new and renamed into place, becomes the folder's own
// and leaves the other name as it was.
TEST(ComponentLinks, AHardLinkFromOutsideIsNeverWrittenInto)
{
    const struct {
        const char* name;
        bool refused;
    } cases[] = {{".HIS", true}, {"-.INP", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        e2e::BrelRun run;
        const std::string comp = run.useExample("three-span-design");
        const std::string linked = comp + c.name;
        fs::create_directories(run.file("outside"));
        const std::string bytes = std::string(c.name) == "-.INP"
                                      ? testsupport::readFile(comp + "-.INP")
                                      : "Mo 21.12.2026 (14:05) - not the program's\n";
        const std::string outside = run.dir().write("outside/theirs", bytes);
        fs::remove(linked);
        fs::create_hard_link(outside, linked);

        EXPECT_EQ(run.runWithin(kPrintAndSave, 300), c.refused ? 1 : 0) << run.transcript();
        EXPECT_EQ(testsupport::readFile(outside), bytes);
        EXPECT_TRUE(run.logged("status: Gedruckt als PDF: " + comp + "-.pdf")) << run.transcript();
        if (c.refused) {
            EXPECT_TRUE(run.logged("line: " + linked)) << run.transcript();
            EXPECT_TRUE(run.logged("line: ist eine Verknüpfung auf eine andere Datei !!!")) << run.transcript();
            EXPECT_TRUE(run.logged("line: Sie bleibt, wie sie ist, und wird nicht beschrieben.")) << run.transcript();
            EXPECT_EQ(fs::hard_link_count(outside), 2u);
            EXPECT_EQ(testsupport::readFile(linked), bytes);
        } else {
            EXPECT_FALSE(run.logged("line: " + linked)) << run.transcript();
            EXPECT_EQ(fs::hard_link_count(outside), 1u);
            EXPECT_EQ(fs::hard_link_count(linked), 1u);
        }
    }
}

// An empty folder at the name of a file that a calculation first removes
// and then writes (the check protocol, the export file): the folder stays,
// the write fails and says so, and the run ends with status 1.
TEST(ComponentLinks, AnEmptyFolderAtAWorkFileNameFailsItsWrite)
{
    for (const char* name : {"NWLB.JOX", ".EX2"}) {
        SCOPED_TRACE(name);
        e2e::BrelRun run;
        const std::string comp = run.useExample("two-span");
        const std::string planted = comp + name;
        fs::create_directory(planted);
        EXPECT_EQ(run.runWithin("press Berechnung\\nstarten\npress #9\nset #3 no\npress OK\n", 300), 1)
            << run.transcript();
        EXPECT_TRUE(run.logged("line: " + planted)) << run.transcript();
        EXPECT_TRUE(run.logged("line: ist ein Ordner und kann nicht geschrieben werden !!!")) << run.transcript();
        EXPECT_TRUE(fs::is_directory(planted));
        EXPECT_TRUE(fs::is_empty(planted));
    }
}

// Another process swaps the finished temporary of the save for a link
// between the save's checks and its rename (a preloaded library does it
// inside the rename): the swap is named, no link stays as the input file,
// what the link points to is untouched, and the run ends with status 1.
TEST(ComponentLinks, ATemporarySwappedForALinkDuringTheRenameIsNamed)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    fs::create_directories(run.file("outside"));
    const std::string outside = run.dir().write("outside/theirs", "not the program's\n");
    run.setEnv(std::string("LD_PRELOAD=") + BREL_PRELOAD_SWAP_ON_RENAME);
    run.setEnv("ASAN_OPTIONS=verify_asan_link_order=0");
    run.setEnv("BREL_SWAP_SUFFIX=-.INP.TMP");
    run.setEnv("BREL_SWAP_LINK=" + outside);
    EXPECT_EQ(run.runWithin("press Berechnung\\nstarten\npress #9\npress OK\n", 300), 1) << run.transcript();
    EXPECT_TRUE(fs::exists(comp + "-.INP.TMP.aside")) << "the save was never renamed";
    EXPECT_TRUE(run.logged("line: " + comp + "-.INP")) << run.transcript();
    EXPECT_TRUE(run.logged("line: wurde während des Sicherns gegen eine andere ausgetauscht !!!")) << run.transcript();
    EXPECT_EQ(testsupport::readFile(outside), "not the program's\n");
    for (const auto& e : fs::directory_iterator(run.dir().path())) EXPECT_FALSE(e.is_symlink()) << e.path();
}
