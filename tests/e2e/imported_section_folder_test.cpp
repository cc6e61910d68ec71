// Several components in one folder, each with its own imported special
// sections: B0001 and B0004 are copies of the two-span example, whose beam
// sections become type-999 records of their first imported section.  Each
// is opened, calculated, printed and saved in turn; each prints its own
// section whatever the other saved.  A folder of earlier versions, where
// B0001 ... B0009 shared the store B000.VKD, opens with its sections and
// keeps that store.  A store with a damaged record and a file that is no
// store are named; what could be read is kept, a foreign file stays.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "e2e/brel_run.h"
#include "kalkextr/profil/qimport.h"
#include "kwxlib/workfile.h"

namespace fs = std::filesystem;

namespace {

// Calculate, print the output list to the PDF, save, end.
const char* const kPrintAndSave = "press Berechnung\\nstarten\npress #-14\nclick 200 20\nclick 650 20\nset #3 no\npress OK\n";

std::string Replaced(std::string s, const std::string& from, const std::string& to)
{
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

struct Section {
    std::string name;  // 24 characters
    std::string text;
};

// The box with a stiffener of the fixture, 31.2 cm wide: A = 60 + 60 + 48
// + 48 for the flanges and webs, 8 - 1 for the stiffener up to the
// flange's middle: 223 cm2.
Section Narrow_Box()
{
    return {"Kasten mit Steife       ", testsupport::readFile(std::string(BREL_FIXTURES) + "/qimport/box_stiffener.xprt")};
}

// The same box 10 cm wider: flanges of 40 cm, A = 80 + 80 + 48 + 48 + 7 =
// 263 cm2, 41.2 cm over the webs' outer faces.
Section Wide_Box()
{
    std::string t = Narrow_Box().text;
    t = Replaced(t, "Kasten mit Steife       ", "Kasten breit            ");
    for (const auto& [from, to] : {std::pair<const char*, const char*>{"\n1 -15 -20\n", "\n1 -20 -20\n"},
                                   {"\n3 15 -20\n", "\n3 20 -20\n"},
                                   {"\n4 15 20\n", "\n4 20 20\n"},
                                   {"\n5 -15 20\n", "\n5 -20 20\n"},
                                   {"\n.A__ 223\n", "\n.A__ 263\n"},
                                   {"\n.YMN -15.6\n", "\n.YMN -20.6\n"},
                                   {"\n.YMX 15.6\n", "\n.YMX 20.6\n"}}) {
        EXPECT_NE(t.find(from), std::string::npos) << from;
        t = Replaced(t, from, to);
    }
    return {"Kasten breit            ", t};
}

// The two-span example as the components B0001 and B0004 of the run's
// folder.
void Two_Components(e2e::BrelRun& run)
{
    run.useExample("two-span");
    for (const char* suffix : {"-.INP", "S000.PSL"})
        fs::copy_file(run.file(std::string("B0001") + suffix), run.file(std::string("B0004") + suffix));
}

// With sections, the component's beam sections refer to the first of them,
// and the component's store holds them all.
std::string Stage(e2e::BrelRun& run, const std::string& name, const std::vector<Section>& sections)
{
    const std::string comp = run.file(name);
    run.setComponent(comp);
    if (sections.empty()) return comp;
    std::string inp = testsupport::readFile(comp + "-.INP");
    // A record: its type line (type, steel grade, stiffness factor 1.00 in
    // percent), then the line of its ten integers.
    for (size_t at = inp.find("\n0 5 100\n"); at != std::string::npos; at = inp.find("\n0 5 100\n", at + 1)) {
        const size_t ints = at + std::string("\n0 5 100\n").size();
        inp.replace(at, inp.find('\n', ints) - at, "\n999 5 100\n 1 5 32 0 0 0 0 0 0 7319");
    }
    const std::string name1 = sections[0].name.substr(0, sections[0].name.find_last_not_of(' ') + 1);
    inp = Replaced(inp, "\xAEIPE300\xAF\n0\n", "\xAE" + name1 + "\xAF\n1\n");
    EXPECT_NE(inp.find("\n999 5 100\n"), std::string::npos);
    run.dir().write(name + "-.INP", inp);
    Set_Workfile_Prefix(comp.c_str());
    for (const Section& s : sections) {
        QImportSection* r = New_Imported_Section();
        r->kind = 1;
        std::snprintf(r->name, sizeof r->name, "%s", s.name.c_str());
        Set_Imported_Section_Text(r, s.text.c_str(), static_cast<int>(s.text.size()) + 1);
    }
    EXPECT_EQ(Save_Imported_Sections(-1), 1);
    while (QImportSection* r = Get_Imported_Section_By_Number(1)) Delete_Imported_Section(r);
    return comp;
}

std::string Printed(const std::string& comp)
{
    return testsupport::commandOutput("pdftotext -layout '" + comp + "-.pdf' - 2>/dev/null");
}

// The printed list shows the narrow box (and not the wide one), or the
// wide one.
void Expect_Printed(const std::string& comp, bool wide)
{
    SCOPED_TRACE(comp + (wide ? ": wide box" : ": narrow box"));
    const std::string pdf = Printed(comp);
    const char* const narrow[] = {"Sonderquerschnitt: Kasten mit Steife", "b = 31.20 cm, h = 42.00 cm", "223.00"};
    const char* const broad[] = {"Sonderquerschnitt: Kasten breit", "b = 41.20 cm, h = 42.00 cm", "263.00"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(pdf.find((wide ? broad : narrow)[i]), std::string::npos) << (wide ? broad : narrow)[i] << "\n" << pdf;
        EXPECT_EQ(pdf.find((wide ? narrow : broad)[i]), std::string::npos) << (wide ? narrow : broad)[i];
    }
}

}  // namespace

// B0001 with an imported section, B0004 without: B0004's save leaves
// B0001's store alone, and B0001 opens and prints its section again.
TEST(ImportedSectionFolder, ASaveWithoutSectionsKeepsTheOtherComponentsStore)
{
    e2e::BrelRun run;
    Two_Components(run);
    const std::string b1 = Stage(run, "B0001", {Narrow_Box()});
    const std::string b4 = Stage(run, "B0004", {});
    const std::string store = testsupport::readFile(b1 + "-.VKD");
    ASSERT_FALSE(store.empty());
    for (const std::string& comp : {b1, b4, b1}) {
        SCOPED_TRACE(comp);
        run.setComponent(comp);
        ASSERT_EQ(run.run(kPrintAndSave), 0) << run.transcript();
        EXPECT_EQ(testsupport::readFile(b1 + "-.VKD"), store);
    }
    Expect_Printed(b1, false);
    EXPECT_FALSE(fs::exists(b4 + "-.VKD"));
    EXPECT_FALSE(fs::exists(run.file("B000.VKD")));
}

// With sections in both, each opens and prints its own, however often the
// other saved.
TEST(ImportedSectionFolder, EachComponentPrintsItsOwnSection)
{
    e2e::BrelRun run;
    Two_Components(run);
    const std::string b1 = Stage(run, "B0001", {Narrow_Box()});
    const std::string b4 = Stage(run, "B0004", {Wide_Box()});
    for (const std::string& comp : {b1, b4, b1, b4}) {
        run.setComponent(comp);
        ASSERT_EQ(run.run(kPrintAndSave), 0) << run.transcript();
        Expect_Printed(comp, comp == b4);
    }
    EXPECT_NE(testsupport::readFile(b1 + "-.VKD").find("Kasten mit Steife"), std::string::npos);
    EXPECT_NE(testsupport::readFile(b4 + "-.VKD").find("Kasten breit"), std::string::npos);
}

// A folder saved by an earlier version: B0001's section in the store
// B000.VKD that B0001 ... B0009 shared.  B0001 opens and prints it and then
// keeps it in a store of its own; B0004 (without sections) saves without
// taking it or removing the shared store, which stays byte for byte.
TEST(ImportedSectionFolder, AFolderOfEarlierVersionsOpensWithItsSections)
{
    e2e::BrelRun run;
    Two_Components(run);
    const std::string b1 = Stage(run, "B0001", {Narrow_Box()});
    const std::string b4 = Stage(run, "B0004", {});
    fs::rename(b1 + "-.VKD", run.file("B000.VKD"));
    const std::string shared = testsupport::readFile(run.file("B000.VKD"));
    for (const std::string& comp : {b4, b1, b4, b1}) {
        SCOPED_TRACE(comp);
        run.setComponent(comp);
        ASSERT_EQ(run.run(kPrintAndSave), 0) << run.transcript();
        EXPECT_EQ(testsupport::readFile(run.file("B000.VKD")), shared);
        if (comp == b1) {
            Expect_Printed(b1, false);
        } else {
            EXPECT_EQ(Printed(b4).find("Sonderquerschnitt"), std::string::npos);
        }
    }
    EXPECT_EQ(testsupport::readFile(b1 + "-.VKD"), shared);
    EXPECT_EQ(testsupport::readFile(b4 + "-.VKD"), "PALUN-MOLT-ConversionFile V.1\n");
}

// Record 1 whole, record 2 cut: the component opens with record 1's section
// (its beam sections use no other), the box names the file and the record,
// and the save keeps record 1.
TEST(ImportedSectionFolder, ADamagedRecordIsNamedAndTheRecordsBeforeItKept)
{
    e2e::BrelRun run;
    Two_Components(run);
    const std::string b1 = Stage(run, "B0001", {Narrow_Box(), Wide_Box()});
    const std::string store = testsupport::readFile(b1 + "-.VKD");
    const size_t second = store.find("\n@SYNC2@\n");
    ASSERT_NE(second, std::string::npos);
    run.dir().write("B0001-.VKD", store.substr(0, store.size() - 200));
    ASSERT_EQ(run.run(std::string("press OK\n") + kPrintAndSave), 0) << run.transcript();
    EXPECT_TRUE(run.logged("message: Dateilesefehler:")) << run.transcript();
    EXPECT_TRUE(run.logged("line: " + b1 + "-.VKD")) << run.transcript();
    EXPECT_TRUE(run.logged("line: ist im Datensatz 2 besch\xC3\xA4" "digt.")) << run.transcript();
    EXPECT_FALSE(run.logged("line: Sonderquerschnitt nicht gefunden:")) << run.transcript();
    Expect_Printed(b1, false);
    EXPECT_EQ(testsupport::readFile(b1 + "-.VKD"), store.substr(0, second));
}

// Another program's file at the store's name, for a component without
// sections and for one whose beam sections need them: it is named and
// stays byte for byte; the first saves, the second cannot open.
TEST(ImportedSectionFolder, AFileThatIsNoStoreIsNamedAndLeftAsItIs)
{
    const std::string foreign("MZ\x90\0\x03\0\0\0\x04\0\0\0\xff\xff\0\0@SYNC1@\n", 24);
    for (const bool with_section : {false, true}) {
        SCOPED_TRACE(with_section ? "with a section" : "without sections");
        e2e::BrelRun run;
        Two_Components(run);
        const std::string b1 = Stage(run, "B0001", with_section ? std::vector<Section>{Narrow_Box()} : std::vector<Section>{});
        const std::string inp = testsupport::readFile(b1 + "-.INP");
        run.dir().write("B0001-.VKD", foreign);
        const int status = run.run(std::string("press OK\n") + (with_section ? "press OK\n" : "") + kPrintAndSave);
        EXPECT_EQ(status, with_section ? 1 : 0) << run.transcript();
        EXPECT_TRUE(run.logged("message: Dateilesefehler:")) << run.transcript();
        EXPECT_TRUE(run.logged("line: " + b1 + "-.VKD")) << run.transcript();
        EXPECT_TRUE(run.logged("line: ist keine Querschnittsdatei")) << run.transcript();
        EXPECT_EQ(testsupport::readFile(b1 + "-.VKD"), foreign);
        if (with_section) {
            EXPECT_TRUE(run.logged("line: Sonderquerschnitt nicht gefunden:")) << run.transcript();
            EXPECT_EQ(testsupport::readFile(b1 + "-.INP"), inp);
        } else {
            EXPECT_TRUE(fs::exists(b1 + "-.pdf"));
        }
    }
}
