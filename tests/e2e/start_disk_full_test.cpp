// The start on a disk with almost no room left: the component lives on a
// small file system of its own (tmpfs) with a few pages free beyond its
// files, too few for the work file in which the start hands the actions
// and checks to the generation of the load collectives.  The start names
// that write failure as such, with the file and the full disk, never a
// read error of the collectives it could not write, ends with status 1 and
// leaves the input file as it was.  Without the right to mount a file
// system the test is skipped.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/small_disk.h"

namespace {

namespace fs = std::filesystem;

using e2e::SmallDisk;

}  // namespace

TEST(StartDiskFull, TheWorkFileTheStartCannotWriteIsNamedAndTheStartEnds)
{
    for (long free_kb : {4L, 8L, 16L}) {
        SCOPED_TRACE(std::to_string(free_kb) + " KB free");
        e2e::BrelRun run;
        const std::string example = run.useExample("three-span-design");
        const std::string disk = run.file("disk");
        // The component's files and the free pages (tmpfs counts whole pages).
        long kb = free_kb;
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(run.dir().path()))
            if (e.is_regular_file() && e.path().filename().string().rfind("B0004", 0) == 0) {
                files.push_back(e.path());
                kb += 4 * long((fs::file_size(e.path()) + 4095) / 4096);
            }
        SmallDisk small(disk, kb);
        if (!small.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs the right to mount)";
        for (const fs::path& f : files) fs::copy_file(f, disk + "/" + f.filename().string());
        const std::string comp = disk + "/B0004";
        const std::string input = testsupport::readFile(comp + "-.INP");
        run.setComponent(comp);

        EXPECT_EQ(run.runWithin("press Berechnung\\nstarten\npress #9\npress OK\n", 120), 1) << run.transcript();
        EXPECT_TRUE(run.logged("line: Die Arbeitsdatei")) << run.transcript();
        EXPECT_TRUE(run.logged("line: " + comp + "LGRP.TMP")) << run.transcript();
        EXPECT_TRUE(run.logged("line: kann nicht geschrieben werden:")) << run.transcript();
        EXPECT_TRUE(run.logged("line: kein Platz auf dem Datenträger !!!")) << run.transcript();
        EXPECT_EQ(run.transcript().find("Lesefehler"), std::string::npos) << run.transcript();
        // The start went no further: no calculation, the input as it was.
        EXPECT_EQ(run.transcript().find("progress:"), std::string::npos) << run.transcript();
        EXPECT_TRUE(testsupport::readFile(comp + "-.INP") == input);
    }
}
