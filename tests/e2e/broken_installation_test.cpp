// The program under a broken installation and after an interrupted save:
// a missing profile table is reported, no member check is made, and the
// component is saved as it was read; settings naming no folder end the program as not installed; a
// temporary file of a killed save is removed.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/brel_run.h"

namespace {

std::string calculateScript()
{
    return testsupport::readFile(e2e::sourceRoot() + "/examples/two-span/calculate.script");
}

TEST(BrokenInstallation, EmptyDataFolderReportsTheProfileTableAndKeepsTheComponent)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    const std::string before = testsupport::readFile(comp + "-.INP");
    const std::string empty = run.dir().file("empty-data");
    std::filesystem::create_directories(empty);
    // Only the profile table is missing: the check-type catalogue is there.
    for (const char* f : {"NACH0134.DEF", "NACH0034.DEF", "nachweis.val"})
        std::filesystem::copy_file(e2e::sourceRoot() + "/data/data/" + f, empty + "/" + f);
    run.setEnv("DATA=" + empty);
    // Without profiles the beam has no section values: it is not calculated,
    // the box says why (its OK closes it), and the run ends as failed.
    std::string script = calculateScript();
    const std::string calculate = "press Berechnung\\nstarten\n";
    ASSERT_NE(script.find(calculate), std::string::npos);
    script.replace(script.find(calculate), calculate.size(), calculate + "press OK\n");
    ASSERT_EQ(run.run(script), 1) << run.transcript();
    EXPECT_TRUE(run.logged("line: Abschnitt 1: Profil IPE300: die Profiltabelle kann nicht ge\xC3\xB6" "ffnet werden"))
        << run.transcript();
    EXPECT_TRUE(run.logged("line: Die Datei " + empty + "/PROFIL kann nicht ge\xC3\xB6" "ffnet werden !!!"))
        << run.transcript();
    EXPECT_TRUE(run.logged("sheet: BEARBEITUNG BEENDEN")) << run.transcript();
    // Saved without a profile table: every cross-section record as it was.
    EXPECT_EQ(testsupport::readFile(comp + "-.INP"), before);
}

TEST(BrokenInstallation, SettingsNamingNoFolderCountAsNotSet)
{
    for (const char* setting : {"DATA", "EXEC", "TEMP"}) {
        SCOPED_TRACE(setting);
        e2e::BrelRun run;
        run.useExample("two-span");
        run.setEnv(std::string(setting) + "=" + run.dir().file("no-such-folder"));
        EXPECT_EQ(run.run(""), 1);
        EXPECT_TRUE(run.logged("line: KWX ist nicht korrekt installiert")) << run.transcript();
        // The message names the setting that was not taken.
        EXPECT_TRUE(run.logged("line: " + std::string(setting) + "=" + run.dir().file("no-such-folder") +
                               " nennt keinen Ordner"))
            << run.transcript();
    }
}

TEST(BrokenInstallation, TemporaryFileOfAnInterruptedSaveIsRemoved)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    const std::string before = testsupport::readFile(comp + "-.INP");
    run.dir().write(std::filesystem::path(comp + "-.INP.TMP").filename().string(), "half a file");
    ASSERT_EQ(run.run(calculateScript()), 0) << run.transcript();
    EXPECT_FALSE(std::filesystem::exists(comp + "-.INP.TMP"));
    EXPECT_EQ(testsupport::readFile(comp + "-.INP"), before);
}

TEST(BrokenInstallation, UnreadableInputFileIsAReadErrorOfThatFile)
{
    // An input file that cannot be opened even by the super-user: a link
    // to itself.  Without permission it is the same for everyone else.
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    std::filesystem::remove(comp + "-.INP");
    std::filesystem::create_symlink(comp + "-.INP", comp + "-.INP");
    EXPECT_EQ(run.run(""), 1);
    EXPECT_TRUE(run.logged("line: Lesefehler !!!")) << run.transcript();
    EXPECT_EQ(run.transcript().find("existiert nicht"), std::string::npos) << run.transcript();
    std::filesystem::remove(comp + "-.INP");
}

}  // namespace
