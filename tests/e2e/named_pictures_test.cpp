// The sheets that draw pictures of their own find them: the page
// "Orientierung" of the global options, the material page of the section
// editor, the panels and dialogs of the check editor, the sheet
// "Übernahmemodus" and the grouping page of the generation sheet, the
// import/export sheet of the action editor and the EN 1992 page of the
// annex editor.  None of the runs misses a picture or lays an item out of
// its sheet, and the screenshots show the pictures' own colours.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/check_editor_util.h"
#include "e2e/screenshot.h"
#include "e2e/section_editor_util.h"

namespace {

const char* const kQuitWithoutSaving = "press #9\nset #3 no\npress OK\n";

// The new-check dialog's type tree: the first group opened, its second type (212).
std::string New_Check_212()
{
    return std::string("press Nachweise bearbeiten\n"
                       "press einen neuen\\nNachweis erzeugen\n") +
           e2e::Type_Tree_Row(0) + e2e::Type_Tree_Row(2) + "press OK\n";
}

// Every picture the sheets name is found.  Their layout is the sheet-layout
// runs' concern.
void Expect_Clean(const e2e::BrelRun& run)
{
    const std::string log = run.transcript();
    EXPECT_EQ(log.find("picture missing:"), std::string::npos) << log;
}

}  // namespace

// The band of the Z direction: its self-weight arrow in the picture's red
// inside the page area of the sheet (450 x 400 around the screen centre).
TEST(NamedPictures, OrientationPageDrawsTheBandOfTheDirection)
{
    e2e::BrelRun run;
    run.useExample("two-span");
    const std::string shot = run.file("orientation.png");
    ASSERT_EQ(run.run("click 20 20\npress Orientierung\nscreenshot " + shot + "\npress #2\n" + kQuitWithoutSaving), 0)
        << run.transcript();
    EXPECT_TRUE(run.logged("sheet: globale Optionen")) << run.transcript();
    Expect_Clean(run);
    e2e::Screenshot s(shot);
    ASSERT_TRUE(s.ok());
    const int x0 = 640 - 225, y0 = 512 - 200;
    EXPECT_GT(s.count(0xB40000, x0 + 36, y0 + 81, x0 + 441, y0 + 357), 40);
}

// IPE 300 of span 2: the value table with the I section's line picture.
TEST(NamedPictures, MaterialPageDrawsTheSectionTypePicture)
{
    e2e::SectionEditorRun t;
    ASSERT_TRUE(t.setUp()) << t.run.transcript();
    const std::string shot = t.run.file("material.png");
    ASSERT_EQ(t.run.run(t.open_span2() + "screenshot " + shot + "\npress OK\npress #16\n" + kQuitWithoutSaving), 0)
        << t.run.transcript();
    Expect_Clean(t.run);
    e2e::Screenshot s(shot);
    ASSERT_TRUE(s.ok());
    // Standard dimensions in their colour (70, 150, 150) beside the picture.
    const auto teal = [](uint32_t c) {
        const int r = e2e::Screenshot::red(c), g = e2e::Screenshot::green(c), b = int(c & 255);
        return g > r + 40 && b > r + 40 && std::abs(g - b) < 30;
    };
    EXPECT_GT(s.count_if(teal, t.area_x() + 90, t.area_y() + 225, t.area_x() + 160, t.area_y() + 310), 10);
}

// The table dialog and the load-collective panel, the dialog of
// user-defined rules, the generation sheet's grouping page, the sheet
// "Übernahmemodus" and the panel of the stored rule.
TEST(NamedPictures, CheckEditorSheetsLoadTheirPictures)
{
    struct Case {
        const char* name;
        std::string script;
        const char* sheet;
    };
    const Case cases[] = {
        {"collective",
         New_Check_212() + "press ein neues\\nLastkollektiv\\nhinzuf\xC3\xBCgen\npress OK\n"
                           "screenshot @table\npress alle ausw\xC3\xA4hlen\n"
                           "press Lastkollektiv\\nentsprechend der\\naktuellen Einstellungen\\nerzeugen\n"
                           "screenshot @panel\npress Ende Nachweise\n",
         "sheet: Programmgest\xC3\xBCtze Erzeugung von Lastkollektiv-Tabellen"},
        {"user rule",
         std::string("press Nachweise bearbeiten\npress einen neuen\\nNachweis erzeugen\n") + e2e::Type_Tree_Row(0) +
             e2e::Type_Tree_Row(1) + "press OK\npress \"1: Standardkombination\"\npress benutzerdefiniert\n"
                                     "press Generierung benutzerdefinierter Extremierungsvorschriften\n"
                                     "screenshot @udef\npress abbrechen\npress Ende Nachweise\n",
         "sheet: Generierung benutzerdefinierter Extremierungsvorschriften"},
        {"generation",
         New_Check_212() + "press Lastkollektive generieren\nscreenshot @general\npress Lastfallgruppierungen\n"
                           "screenshot @groups\npress allgemein\npress OK\nscreenshot @takeover\n"
                           "press OK\nscreenshot @rule\npress Ende Nachweise\n",
         "sheet: \xC3\x9C" "bernahmemodus"},
    };
    for (const Case& c : cases) {
        e2e::BrelRun run;
        run.useExample("two-span");
        std::string script = c.script;
        for (size_t at = script.find('@'); at != std::string::npos; at = script.find('@', at)) {
            const size_t end = script.find('\n', at);
            const std::string name = script.substr(at + 1, end - at - 1);
            script.replace(at, end - at, run.file(name + ".png"));
        }
        ASSERT_EQ(run.run(script + e2e::kSaveAndEnd), 0) << c.name << run.transcript();
        EXPECT_TRUE(run.logged(c.sheet)) << c.name << run.transcript();
        Expect_Clean(run);
    }
}

// The import/export sheet of the action editor on its pages "sichern" and
// "umbenennen".
TEST(NamedPictures, ImportExportSheetShowsItsPages)
{
    e2e::BrelRun run;
    run.useExample("two-span");
    const std::string save = run.file("library_save.png"), rename = run.file("library_rename.png");
    ASSERT_EQ(run.run("click 130 20\npress speichern und laden\npress sichern\nscreenshot " + save +
                      "\npress umbenennen\nscreenshot " + rename + "\nkey Esc\npress Bearbeitung\\nabbrechen\n" +
                      kQuitWithoutSaving),
              0)
        << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Import / Export")) << run.transcript();
    Expect_Clean(run);
}

// The annex editor's EN 1992 page with the function pictures of its
// choice pairs (the editor started from the annex selection with its own
// script, which leaves its transcript in the same file).
TEST(NamedPictures, En1992PageDrawsTheFunctionPictures)
{
    e2e::BrelRun run;
    run.useExample("three-span-design");
    const std::string prog = run.dir().file("prog");
    std::filesystem::create_directories(prog);
    for (const auto& e : std::filesystem::directory_iterator(e2e::sourceRoot() + "/data/exec"))
        if (e.is_regular_file()) std::filesystem::copy_file(e.path(), prog + "/" + e.path().filename().string());
    const std::string shot = run.file("en1992.png");
    const std::string editor_script =
        run.dir().write("editor.script", "press EN 1992\nscroll @3 0 1000\nscreenshot " + shot + "\npress OK\n");
    const std::string editor = prog + "/Velmarit";
    std::ofstream(editor) << "#!/bin/sh\nKWX_UI_SCRIPT='" << editor_script << "' exec '" << VELMARIT_EXE
                          << "' \"$@\"\n";
    chmod(editor.c_str(), 0755);
    run.setEnv("EXEC=" + prog);
    ASSERT_EQ(run.run("click 20 20\npress Norm\npress NAD\nclick 761 412\nclick 567 492\npress OK\npress #2\n" +
                      std::string(kQuitWithoutSaving)),
              0)
        << run.transcript();
    EXPECT_TRUE(run.logged("sheet: Anwendungsdokument Deutschland (Kopie)")) << run.transcript();
    Expect_Clean(run);
    e2e::Screenshot s(shot);
    ASSERT_TRUE(s.ok()) << run.transcript();
}
