// A calculation on a disk that fills up partway, over the files of an
// earlier complete calculation: the component lives on a small file system
// of its own (tmpfs), so that what the program deletes frees room as on a
// real disk.  The earlier lists are gone with the new calculation; a list
// printed after it names the check protocol it lacks in plain words, the
// failure is named and the status says so.  Without the right to mount a
// file system the test is skipped.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/small_disk.h"

namespace {

namespace fs = std::filesystem;

const char kCalculatePrintQuit[] = "press Berechnung\\nstarten\npress #-14\npress #9\nset #3 no\npress OK\n";
const char kProtocolMissing[] = "Das Nachweisprotokoll fehlt: es konnte bei der Berechnung nicht geschrieben werden.";
const char kProtocolIncomplete[] = "Das Nachweisprotokoll ist unvollst\xC3\xA4ndig";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string Pdf_Text(const std::string& pdf)
{
    const std::string txt = pdf + ".txt";
    std::remove(txt.c_str());
    const std::string cmd = "pdftotext -q '" + pdf + "' '" + txt + "'";
    if (std::system(cmd.c_str()) != 0) return std::string();
    return testsupport::readFile(txt);
}

using e2e::SmallDisk;

// The files of a component, each as the pages it takes on a tmpfs.
long Component_Kilobytes(const std::vector<fs::path>& files)
{
    long kb = 0;
    for (const fs::path& f : files) kb += 4 * long((fs::file_size(f) + 4095) / 4096);
    return kb;
}

}  // namespace

TEST(FullDiskCalculation, ALaterListSaysThatTheCheckProtocolIsMissing)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("three-span-design");
    ASSERT_EQ(run.run(kCalculatePrintQuit), 0) << run.transcript();
    const std::string whole_protocol = testsupport::readFile(comp + "NWLB.JOX");
    const std::string whole_text = Pdf_Text(comp + "-.pdf");
    ASSERT_FALSE(whole_protocol.empty());
    ASSERT_TRUE(Contains(whole_text, "Max. Ausnutzung")) << "the complete list has no check protocol";
    // A complete calculation writes no note of a missing part.
    EXPECT_FALSE(Contains(whole_text, "Nachweisprotokoll fehlt"));

    const std::string name = fs::path(comp).filename().string();
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(run.dir().path()))
        if (e.is_regular_file() && e.path().filename().string().rfind(name, 0) == 0 &&
            e.path().filename().string() != name + "-.LCK" && e.path().extension() != ".txt")
            files.push_back(e.path());
    const long used = Component_Kilobytes(files);

    // Room beyond the earlier files: none, a little, and most of what the
    // check protocol's work files need.
    int noted = 0;
    for (const long spare : {0L, 16L, 256L, 768L}) {
        SCOPED_TRACE(std::to_string(spare) + " KB spare");
        const std::string disk = run.file("disk" + std::to_string(spare));
        SmallDisk mount(disk, used + spare);
        if (!mount.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
        for (const fs::path& f : files) fs::copy_file(f, disk + "/" + f.filename().string());
        const std::string here = disk + "/" + name;
        run.setComponent(here);
        const int status = run.runWithin(kCalculatePrintQuit, 120);
        ASSERT_NE(status, -2) << "still running after 120 s";
        const std::string log = run.transcript();
        EXPECT_NE(status, 0) << log;
        // Too little room for the work file of the start ends the start,
        // with that file named.
        if (Contains(log, "line: kann nicht geschrieben werden:\n")) {
            EXPECT_TRUE(Contains(log, "LGRP.TMP\n")) << log;
            EXPECT_FALSE(Contains(log, "Lesefehler")) << log;
            continue;
        }
        EXPECT_TRUE(Contains(log, "Fehler beim Schreiben")) << log;
        // The protocol is this calculation's whole one, or not there.
        if (fs::exists(here + "NWLB.JOX")) {
            EXPECT_TRUE(testsupport::readFile(here + "NWLB.JOX") == whole_protocol) << "NWLB.JOX is cut";
            continue;
        }
        EXPECT_TRUE(Contains(log, "des Nachweisprotokolls NWLB.JOX !!!")) << log;
        // A list printed without it says so; a list that could not be
        // printed leaves the earlier complete one.
        const std::string text = Pdf_Text(here + "-.pdf");
        if (text == whole_text) continue;
        ASSERT_FALSE(text.empty()) << "the PDF cannot be read";
        EXPECT_TRUE(Contains(text, kProtocolMissing) || Contains(text, kProtocolIncomplete)) << text.substr(0, 2000);
        EXPECT_FALSE(Contains(text, "Max. Ausnutzung"));
        ++noted;
    }
    // At least one of the steps printed a list without the protocol.
    EXPECT_GT(noted, 0);
}
