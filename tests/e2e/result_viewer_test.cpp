// The result viewer command after a calculation of the two-span example:
// the viewer files are written beside the component (the shell mesh of the
// beam in "SYST.QXB": every line of the IPE section a strip of ten
// quadrilaterals per step of the result points), and the viewer program is
// started on the component's prefix.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "support/text_lines.h"

namespace {

using testsupport::Lines;

}  // namespace

TEST(ResultViewerCommand, WritesTheShellMeshAfterTheCalculation) {
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    const std::string script =
        "press Berechnung\\nstarten\n"
        // Into the right button area, then on "Deformationen visualisieren";
        // no viewer is installed here: a box says so, each time.
        "click 200 20\n"
        "click 578 20\n"
        "press OK\n"
        "click 200 20\n"
        "click 578 20\n"
        "press OK\n"
        // "Ende" without saving.
        "click 200 20\n"
        "click 650 20\n"
        "set #3 no\n"
        "press OK\n";
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    ASSERT_TRUE(std::filesystem::exists(comp + "SYST.QXB")) << run.transcript();
    EXPECT_FALSE(std::filesystem::exists(comp + "SYST.QXB.tmp"));
    // The viewer's settings file of the program directory is copied along.
    const std::string settings = testsupport::readFile(e2e::sourceRoot() + "/data/exec/QXBS.INI");
    ASSERT_FALSE(settings.empty());
    EXPECT_EQ(testsupport::readFile(comp + "QXBS.INI"), settings);
    // The viewer program is started once on the work-file prefix; the
    // second press finds the files current and writes nothing new.
    const std::string log = run.transcript();
    const size_t first = log.find("process: ");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find("QXB.EXE", first), std::string::npos) << log;
    EXPECT_NE(log.find(comp, first), std::string::npos) << log;
    int boxes = 0;
    for (const std::string& l : Lines(log)) boxes += l == "line: Das Programm QXB.EXE";
    EXPECT_EQ(boxes, 2) << log;
    EXPECT_TRUE(run.logged("line: geh\xC3\xB6rt zur Programmumgebung und fehlt hier.")) << log;

    const std::vector<std::string> lines = Lines(testsupport::readFile(comp + "SYST.QXB"));
    ASSERT_GT(lines.size(), 6u) << testsupport::readFile(comp + "SYST.QXB");
    EXPECT_EQ(lines[0], "KORDANTE 200");
    EXPECT_EQ(lines[1], "\xAE" "FEShellView\xAF");
    const int blocks = std::stoi(lines[4]);
    // Two spans of an IPE 300, whose thin-walled model has five lines (the
    // web and the two halves of each flange): one strip per line and span.
    EXPECT_EQ(blocks, 2 * 5);
    int positions = 0, faces = 0, nodeLines = 0;
    for (size_t i = 5; i < lines.size(); ++i) {
        if (lines[i] == "\xAE" "FEShellPosition\xAF") {
            ++positions;
            // id, label, "1 0", the frame, then node and element counts.
            std::istringstream counts(lines[i + 5]);
            int nodes = 0, elements = 0;
            counts >> nodes >> elements;
            ASSERT_GT(nodes, 0);
            EXPECT_EQ(nodes % 11, 0);
            // Ten faces per step of the run: nodes / 11 points, steps <= points - 1.
            EXPECT_EQ(elements % 10, 0);
            EXPECT_LE(elements / 10, nodes / 11 - 1);
            EXPECT_GT(elements, 0);
            for (int k = 0; k < nodes; ++k) {
                std::istringstream node(lines[i + 6 + size_t(k)]);
                int number = 0, index = 0;
                node >> number >> index;
                EXPECT_EQ(number, nodeLines + 1);
                ++nodeLines;
            }
            for (int e = 0; e < elements; ++e) {
                const std::string& face = lines[i + 6 + size_t(nodes) + size_t(e)];
                ASSERT_EQ(face.compare(0, 2, "2 "), 0) << face;
                ++faces;
            }
        }
    }
    EXPECT_EQ(positions, blocks);
    EXPECT_GT(faces, 0);
    EXPECT_EQ(lines.back(), std::to_string(nodeLines) + " 0 0 0");
}

// "drucken" on a component not yet calculated: the calculation runs, then
// the result viewer is started on the work-file prefix with its files
// written; the main window prints nothing itself (no print job, no output
// list file).
TEST(ResultViewerCommand, PrintButtonOnlyBringsUpTheViewer) {
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    ASSERT_FALSE(std::filesystem::exists(comp + "SYST.QXB"));
    ASSERT_EQ(run.run("press #7\n"), 0) << run.transcript();
    const std::string log = run.transcript();
    EXPECT_TRUE(std::filesystem::exists(comp + "SYST.QXB")) << log;
    EXPECT_TRUE(std::filesystem::exists(comp + "L000.QXB")) << log;
    const size_t started = log.find("process: ");
    ASSERT_NE(started, std::string::npos) << log;
    EXPECT_NE(log.find("QXB.EXE", started), std::string::npos) << log;
    int starts = 0;
    for (const std::string& l : Lines(log))
        starts += l.rfind("process: ", 0) == 0 && l.find("QXB.EXE") != std::string::npos &&
                  l.find(comp) != std::string::npos;
    EXPECT_EQ(starts, 1) << "started once\n" << log;
    EXPECT_EQ(log.find("print:"), std::string::npos) << log;
    EXPECT_EQ(log.find("view:"), std::string::npos) << log;
}

// A stand-in viewer in the program directory notes its process id and
// waits; the program's end ends it.
TEST(ResultViewerCommand, TheProgramsEndStopsARunningViewer) {
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    const std::string prog = run.dir().file("prog");
    std::filesystem::create_directories(prog);
    for (const auto& e : std::filesystem::directory_iterator(e2e::sourceRoot() + "/data/exec"))
        if (e.is_regular_file()) std::filesystem::copy_file(e.path(), prog + "/" + e.path().filename().string());
    const std::string pid_file = run.dir().file("viewer.pid");
    const std::string viewer = prog + "/QXB.EXE";
    std::ofstream(viewer) << "#!/bin/sh\necho $$ > '" << pid_file << "'\nexec sleep 60\n";
    ::chmod(viewer.c_str(), 0755);
    run.setEnv("EXEC=" + prog);
    const std::string script =
        "press Berechnung\\nstarten\n"
        "click 200 20\n"
        "click 578 20\n"
        // The viewer gets a moment to note its id.
        "wait 300\n"
        "click 200 20\n"
        "click 650 20\n"
        "set #3 no\n"
        "press OK\n";
    ASSERT_EQ(run.run(script), 0) << run.transcript();
    const std::string log = run.transcript();
    const size_t started = log.find("process: ");
    ASSERT_NE(started, std::string::npos) << log;
    EXPECT_NE(log.find("QXB.EXE", started), std::string::npos) << log;
    EXPECT_NE(log.find("process: terminated ", started), std::string::npos) << log;
    // The viewer is gone (and reaped) once the program has ended.
    int pid = 0;
    for (int i = 0; i < 50 && pid == 0; ++i) {
        pid = std::atoi(testsupport::readFile(pid_file).c_str());
        if (pid == 0) ::usleep(20000);
    }
    ASSERT_GT(pid, 0);
    const bool alive = ::kill(pid, 0) == 0;
    if (alive) ::kill(pid, SIGKILL);
    EXPECT_FALSE(alive);
}
