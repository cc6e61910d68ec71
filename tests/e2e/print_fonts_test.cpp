// A print whose list faces cannot be had (a font configuration without
// font folders, the face files cut short after fontconfig took them in, or
// one face of a family left out, which fontconfig answers with the other)
// is still written, and says so, naming what is missing: on stderr and in
// the status line.  With the faces there, neither says a word.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "e2e/brel_run.h"

namespace {

namespace fs = std::filesystem;

const char* const kPrintAndSave = "press Berechnung\\nstarten\npress #-14\nclick 200 20\nclick 650 20\nset #3 no\npress OK\n";
const char* const kFaces[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"};
const char* const kSystemFaces = "/usr/share/fonts/truetype/dejavu/";

// A font configuration of its own: the folder (none when empty) and a
// cache beside it.
std::string Font_Config(const e2e::BrelRun& run, const std::string& folder) {
    fs::create_directories(run.file("fontcache"));
    return run.dir().write("fonts.conf", "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n" +
                                             (folder.empty() ? std::string() : "  <dir>" + folder + "</dir>\n") +
                                             "  <cachedir>" + run.file("fontcache") + "</cachedir>\n</fontconfig>\n");
}

// brel with FONTCONFIG_FILE set and its stderr kept in a file.
std::string Run_With_Fonts(e2e::BrelRun& run, const std::string& config) {
    const std::string err = run.file("stderr.txt");
    const std::string wrapper = run.dir().write(
        "brel-fonts", "#!/bin/sh\nFONTCONFIG_FILE='" + config + "' exec '" + BREL_EXE + "' \"$@\" 2>'" + err + "'\n");
    chmod(wrapper.c_str(), 0755);
    run.setProgram(wrapper);
    return err;
}

struct Case {
    const char* name;
    bool folder;          // a font folder with copies of the list faces
    bool cut;             // cut to half after a first print has cached them
    const char* missing;  // what the print names as missing, null for nothing
    const char* left_out; // the face file not copied into the folder
};

}  // namespace

TEST(PrintFonts, APrintWithoutItsFacesSaysSoOnStderrAndInTheStatusLine) {
    for (const char* face : kFaces)
        if (!fs::exists(std::string(kSystemFaces) + face)) GTEST_SKIP() << "no " << face << " installed";
    const Case cases[] = {
        {"no font folder", false, false, "DejaVu Sans, DejaVu Sans Mono", nullptr},
        {"face files cut short", true, true, "DejaVu Sans, DejaVu Sans Mono", nullptr},
        {"the faces in a folder of their own", true, false, nullptr, nullptr},
        {"only the bold face of DejaVu Sans", true, false, "DejaVu Sans Book", "DejaVuSans.ttf"},
        {"only the regular face of DejaVu Sans Mono", true, false, "DejaVu Sans Mono Bold", "DejaVuSansMono-Bold.ttf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e2e::BrelRun run;
        const std::string comp = run.useExample("three-span-design");
        const std::string folder = run.file("fonts");
        if (c.folder) {
            fs::create_directories(folder);
            for (const char* face : kFaces)
                if (!c.left_out || std::string(face) != c.left_out)
                    fs::copy_file(std::string(kSystemFaces) + face, folder + "/" + face);
        }
        const std::string err = Run_With_Fonts(run, Font_Config(run, c.folder ? folder : std::string()));
        if (c.cut) {
            // fontconfig has seen the whole files once; then they are cut,
            // the folder keeping its time, as a damaged installation has it
            ASSERT_EQ(run.run(kPrintAndSave), 0) << run.transcript();
            struct stat before {};
            ASSERT_EQ(stat(folder.c_str(), &before), 0);
            for (const char* face : kFaces) fs::resize_file(folder + "/" + face, fs::file_size(folder + "/" + face) / 2);
            const struct timespec times[2] = {before.st_atim, before.st_mtim};
            ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
            // cairo keeps what it allocated for the faces it then fails to
            // open: leak checking is for our own memory
            run.setEnv("ASAN_OPTIONS=detect_leaks=0");
        }
        fs::remove(comp + "-.pdf");
        ASSERT_EQ(run.run(kPrintAndSave), 0) << run.transcript();
        EXPECT_TRUE(fs::exists(comp + "-.pdf")) << "the list is printed all the same";
        const std::string said = testsupport::readFile(err);
        const std::string pdf = comp + "-.pdf";
        if (c.missing) {
            EXPECT_NE(said.find("Die PDF-Datei " + pdf + " ist ohne ihre Schriften gedruckt (nicht vorhanden: " +
                                c.missing + ")"),
                      std::string::npos)
                << said;
            EXPECT_TRUE(run.logged("status: Gedruckt als PDF ohne ihre Schriften (nicht vorhanden: " +
                                   std::string(c.missing) + "): " + pdf))
                << run.transcript();
        } else {
            EXPECT_EQ(said.find("Schriften"), std::string::npos) << said;
            EXPECT_TRUE(run.logged("status: Gedruckt als PDF: " + pdf)) << run.transcript();
        }
    }
}
