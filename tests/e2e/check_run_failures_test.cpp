// The design checks of a calculation under bad input, driven through the
// program: a beam without supports shows the singular system in the
// calculation log's sheet, writes no check files and ends with status 1; a damaged check-type
// catalogue, a catalogue without the member check types and a check of a
// type the catalogue lacks are reported in the message list's sheet and in
// one line on stderr that names the checks not made, the calculation that
// makes fewer checks than the component defines ends with status 1, the
// analysis results stay and the next calculation works.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "e2e/brel_run.h"
#include "support/text_lines.h"

namespace {

std::string Replace_All(std::string s, const std::string& from, const std::string& to)
{
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

void Write(const std::string& path, const std::string& text)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// Runs the program through a wrapper that keeps its standard error; answers
// the file it goes to.
std::string Capture_Stderr(e2e::BrelRun& run)
{
    const std::string err = run.file("stderr.txt");
    const std::string wrapper =
        run.dir().write("brel-stderr", "#!/bin/sh\nexec '" + std::string(BREL_EXE) + "' \"$@\" 2>'" + err + "'\n");
    chmod(wrapper.c_str(), 0755);
    run.setProgram(wrapper);
    return err;
}

// The lines of the program's standard error that are its own ("brel: ...").
std::vector<std::string> Own_Lines(const std::string& err)
{
    std::vector<std::string> own;
    for (const std::string& l : testsupport::Lines(testsupport::readFile(err)))
        if (l.rfind("brel: ", 0) == 0) own.push_back(l);
    return own;
}

// The committed catalogue with the entries of the given types renumbered
// 7xx, so that it holds no check type of those numbers.
std::string Catalogue_Without(std::initializer_list<const char*> types)
{
    std::string def = testsupport::readFile(e2e::sourceRoot() + "/data/data/NACH0134.DEF");
    for (const char* type : types) {
        const size_t at = def.find(std::string("\n") + type + " ");
        if (at == std::string::npos) return "";
        def[at + 1] = '7';
    }
    return def;
}

// A calculation, then the button once more: with the results current it
// is inactive (which the script expects).
const char kCalculation[] = "press Berechnung\\nstarten\noptional press Berechnung\\nstarten\n";
const char kResultsCurrent[] = "script: item \"Berechnung\\nstarten\" on sheet \"\" is inactive";

}  // namespace

TEST(CheckRunFailures, BeamWithoutSupportsShowsTheSingularSystemAndWritesNoCheckFiles)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    std::string inp = testsupport::readFile(comp + "-.INP");
    const std::string fork = " -1.000000 -1.000000 -1.000000 -1.000000 0.000000 0.000000 0.000000\n";
    const std::string bearing = " 0.000000 -1.000000 -1.000000 -1.000000 0.000000 0.000000 0.000000\n";
    const std::string free = " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n";
    ASSERT_NE(inp.find(fork), std::string::npos);
    inp = Replace_All(Replace_All(inp, fork, free), bearing, free);
    Write(comp + "-.INP", inp);
    // A calculation that solves nothing is a failure.
    ASSERT_EQ(run.run("press Berechnung\\nstarten\n"), 1) << run.transcript();
    const std::string t = run.transcript();
    EXPECT_TRUE(run.logged("table: Berechnung")) << t;
    EXPECT_NE(t.find("singul\xC3\xA4r"), std::string::npos) << t;
    for (const char* f : {"NWLB.JOX", ".EX2", "NWIN.TMP", "sys2.xtr", "sys4.xtr", "NWDP.TMP", "LGRP.TMP"})
        EXPECT_FALSE(Exists(comp + f)) << f;
}

TEST(CheckRunFailures, DamagedCatalogueIsReportedAndTheResultsStay)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    const std::string data = run.dir().file("data");
    std::filesystem::copy(e2e::sourceRoot() + "/data/data", data, std::filesystem::copy_options::recursive);
    Write(data + "/NACH0134.DEF", "\xAE\xAF\n211 2 1 1 kaputt\n");
    run.setEnv("DATA=" + data);
    const std::string err = Capture_Stderr(run);
    // No check of the component can be made: the calculation has failed.
    ASSERT_EQ(run.run(kCalculation), 1) << run.transcript();
    const std::string t = run.transcript();
    // The reader names the file; the checks not made follow.
    const std::vector<std::string> own = Own_Lines(err);
    ASSERT_EQ(own.size(), 2u) << testsupport::readFile(err);
    EXPECT_EQ(own[0], "brel: Datei fehlerhaft (kein Nachweistyp lesbar): " + data + "/NACH0134.DEF");
    EXPECT_EQ(own[1], "brel: 2 von 2 Nachweisen nicht gef\xC3\xBChrt: Nachweis 1 \xC2\xAB" "EC3 Tragf\xC3\xA4higkeit (Th. I. "
                      "Ord.)\xC2\xBB (der Nachweiskatalog NACH0134.DEF fehlt oder ist besch\xC3\xA4" "digt); Nachweis 2 \xC2\xAB"
                      "Auflagerkr\xC3\xA4" "fte EN 1990 (Th. I. Ord.)\xC2\xBB (der Nachweiskatalog NACH0134.DEF fehlt oder "
                      "ist besch\xC3\xA4" "digt)");
    EXPECT_EQ(Count(t, "code: 11"), 1) << t;
    EXPECT_TRUE(run.logged("table: Fehlermeldungen und Warnungen")) << t;
    EXPECT_NE(t.find("Der Nachweiskatalog NACH0134.DEF fehlt oder ist besch\xC3\xA4" "digt"), std::string::npos) << t;
    // The analysis results stay: the calculation is current.
    EXPECT_NE(t.find(kResultsCurrent), std::string::npos) << t;
    for (const char* f : {"NWLB.JOX", ".EX2", "NWIN.TMP", "sys2.xtr", "sys4.xtr", "LGRP.TMP"})
        EXPECT_FALSE(Exists(comp + f)) << f;
    // With the catalogue mended the next calculation runs the checks.
    std::filesystem::copy_file(e2e::sourceRoot() + "/data/data/NACH0134.DEF", data + "/NACH0134.DEF",
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(run.run(kCalculation), 0) << run.transcript();
    EXPECT_FALSE(run.logged("table: Fehlermeldungen und Warnungen")) << run.transcript();
    EXPECT_NE(testsupport::readFile(comp + "NWLB.JOX").find(" Nachweis 1:"), std::string::npos);
}

TEST(CheckRunFailures, CheckOfAnUnknownTypeIsReportedByNameAndLeftOut)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    std::string inp = testsupport::readFile(comp + "-.INP");
    const std::string support = "\xAF 2 0\n901\n";
    ASSERT_NE(inp.find(support), std::string::npos);
    inp = Replace_All(inp, support, "\xAF 2 0\n977\n");
    Write(comp + "-.INP", inp);
    const std::string err = Capture_Stderr(run);
    // One of the component's two checks is not made: the calculation has
    // failed, and says which check and why.
    ASSERT_EQ(run.run(kCalculation), 1) << run.transcript();
    const std::string t = run.transcript();
    EXPECT_EQ(Count(t, "code: 11"), 1) << t;
    EXPECT_NE(t.find(kResultsCurrent), std::string::npos) << t;
    EXPECT_NE(t.find("Nachweis 2 \xC2\xAB" "Auflagerkr\xC3\xA4" "fte EN 1990 (Th. I. Ord.)\xC2\xBB: Nachweistyp 977 ist im "
                     "Nachweiskatalog NACH0134.DEF nicht enthalten"),
              std::string::npos)
        << t;
    EXPECT_EQ(Own_Lines(err), std::vector<std::string>{"brel: 1 von 2 Nachweisen nicht gef\xC3\xBChrt: Nachweis 2 \xC2\xAB"
                                                        "Auflagerkr\xC3\xA4" "fte EN 1990 (Th. I. Ord.)\xC2\xBB (Nachweistyp 977 "
                                                        "ist im Nachweiskatalog NACH0134.DEF nicht enthalten)"});
    // The member check still runs; the unknown one is not in the protocol.
    const std::string nwlb = testsupport::readFile(comp + "NWLB.JOX");
    EXPECT_NE(nwlb.find(" Nachweis 1:  EC3 Tragf\x84higkeit (Th. I. Ord.)"), std::string::npos);
    EXPECT_EQ(nwlb.find(" Nachweis 2:"), std::string::npos);
    EXPECT_FALSE(Exists(comp + "NWIN.TMP"));
    // A second calculation reports it again and runs the member check.
    std::remove((comp + "NWLB.JOX").c_str());
    ASSERT_EQ(run.run(kCalculation), 1) << run.transcript();
    EXPECT_NE(run.transcript().find("Nachweistyp 977 ist im"), std::string::npos);
    EXPECT_NE(testsupport::readFile(comp + "NWLB.JOX").find(" Nachweis 1:"), std::string::npos);
}

TEST(CheckRunFailures, CheckWhoseRulesCombineNothingSaysSoAndIsLeftOut)
{
    e2e::BrelRun run;
    const std::string comp = run.useExample("two-span");
    std::string inp = testsupport::readFile(comp + "-.INP");
    // Check 1 with a user-defined extremisation of no terms in place of its
    // generation rule (a rule of standard factors gets its rows from the
    // factor update and combines the actions).
    const std::string rule = "0 12\n0 2\n0\n0\n1\n0x1 1 \xAEStandardlastkollektive\xAF 1 0\n100\n4 6 0 1 0 1 0 1 1 1 1\n"
                             "0 0 1 1 0\n0x10000007 2";
    ASSERT_NE(inp.find(rule), std::string::npos);
    inp = Replace_All(inp, rule, "0 12\n0 2\n1\n0x10001 1 \xAE" "Extremierung\xAF 1 0\n0\n0\n0\n0x10000007 2");
    Write(comp + "-.INP", inp);
    // Calculated, then saved; the check not made makes the calculation a
    // failed one.
    const std::string err = Capture_Stderr(run);
    ASSERT_EQ(run.run(std::string(kCalculation) + "click 198 20\n"), 1) << run.transcript();
    const std::string t = run.transcript();
    EXPECT_NE(t.find("Nachweis 1 \xC2\xAB" "EC3 Tragf\xC3\xA4higkeit (Th. I. Ord.)\xC2\xBB: keine Extremierung, kein "
                     "Lastkollektiv und keine Lastkollektivgruppe enth\xC3\xA4lt eine Einwirkung oder einen Lastfall; "
                     "der Nachweis hat nichts zu pr\xC3\xBC" "fen"),
              std::string::npos)
        << t;
    // The support check still runs; the empty one is not in the protocol.
    const std::string nwlb = testsupport::readFile(comp + "NWLB.JOX");
    EXPECT_EQ(nwlb.find(" Nachweis 1:"), std::string::npos);
    EXPECT_NE(nwlb.find(" Nachweis 2:  Auflagerkr\x84" "fte EN 1990 (Th. I. Ord.)"), std::string::npos);
    EXPECT_EQ(Own_Lines(err), std::vector<std::string>{"brel: 1 von 2 Nachweisen nicht gef\xC3\xBChrt: Nachweis 1 \xC2\xAB"
                                                        "EC3 Tragf\xC3\xA4higkeit (Th. I. Ord.)\xC2\xBB (der Nachweis hat "
                                                        "nichts zu pr\xC3\xBC" "fen)"});
    // The check is switched on again in the component's model.
    EXPECT_NE(testsupport::readFile(comp + "-.INP").find("\n0x10000007 1 \xAE" "EC3 Tragf\x84higkeit"), std::string::npos);
}

// three-span-design (checks 1 and 2 of the steel member types 211 and 212,
// check 3 of the supports) with a catalogue that lacks type 211, and one
// that lacks both member types (their entries given other numbers, as a
// catalogue of another design code would): the list's warning names each
// check left out, the checks of the known types are made (check 2 with its
// own generated collectives also when check 1 before it is left out), one
// line on stderr names the checks not made, and the calculation ends with
// status 1.
TEST(CheckRunFailures, CatalogueWithoutTheMemberCheckTypesEndsWithAFailure)
{
    const struct {
        const char* what;
        std::initializer_list<const char*> types;
        const char* line;
    } cases[] = {
        {"without 211", {"211"},
         "brel: 1 von 3 Nachweisen nicht gef\xC3\xBChrt: Nachweis 1 \xC2\xAB" "EC3 Tragf\xC3\xA4higkeit (Th. I. Ord.)\xC2\xBB "
         "(Nachweistyp 211 ist im Nachweiskatalog NACH0134.DEF nicht enthalten)"},
        {"without 211 and 212", {"211", "212"},
         "brel: 2 von 3 Nachweisen nicht gef\xC3\xBChrt: Nachweis 1 \xC2\xAB" "EC3 Tragf\xC3\xA4higkeit (Th. I. Ord.)\xC2\xBB "
         "(Nachweistyp 211 ist im Nachweiskatalog NACH0134.DEF nicht enthalten); Nachweis 2 \xC2\xAB" "EC3 Tragf\xC3\xA4higkeit "
         "(Th. II. Ord.)\xC2\xBB (Nachweistyp 212 ist im Nachweiskatalog NACH0134.DEF nicht enthalten)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::BrelRun run;
        const std::string comp = run.useExample("three-span-design");
        const std::string data = run.dir().file("data");
        std::filesystem::copy(e2e::sourceRoot() + "/data/data", data, std::filesystem::copy_options::recursive);
        const std::string def = Catalogue_Without(c.types);
        ASSERT_FALSE(def.empty());
        Write(data + "/NACH0134.DEF", def);
        run.setEnv("DATA=" + data);
        const std::string err = Capture_Stderr(run);
        ASSERT_EQ(run.run(kCalculation), 1) << run.transcript();
        const std::string t = run.transcript();
        for (const char* type : c.types)
            EXPECT_NE(t.find(std::string("Nachweistyp ") + type + " ist im Nachweiskatalog NACH0134.DEF nicht enthalten; "
                             "der Nachweis wird nicht gef\xC3\xBChrt."),
                      std::string::npos)
                << t;
        EXPECT_EQ(Own_Lines(err), std::vector<std::string>{c.line});
        // The checks of the known types are made.
        const std::string nwlb = testsupport::readFile(comp + "NWLB.JOX");
        EXPECT_NE(nwlb.find(" Nachweis 3:  Auflagerkr\x84" "fte EN 1990"), std::string::npos);
        EXPECT_EQ(nwlb.find(" Nachweis 1:"), std::string::npos);
        EXPECT_EQ(nwlb.find(" Nachweis 2:") == std::string::npos, c.types.size() == 2);
    }
}
