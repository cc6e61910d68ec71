// Annex files read section by section: a section is taken only whole, with
// every line in its place and every value in its range; a missing or
// damaged one is named with its line, and only its set keeps the
// recommended values.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "kwxlib/msglist.h"
#include "nad/nad_active.h"
#include "nad/nad_file.h"
#include "nad/nad_file_sections.h"
#include "nad/nad_ranges.h"
#include "nad_env.h"
#include "nad_test_util.h"

using namespace nadtest;

namespace {

const std::string kDir = std::string(BREL_SOURCE_DIR) + "/data/data/NAD/";

std::string german() { return read_file(kDir + "Deutschland.NAD"); }

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// The German file with its lines first .. last (1-based) replaced.
std::string with_lines(int first, int last, const std::vector<std::string>& instead) {
    std::vector<std::string> lines = lines_of(german());
    lines.erase(lines.begin() + (first - 1), lines.begin() + last);
    lines.insert(lines.begin() + (first - 1), instead.begin(), instead.end());
    return joined(lines);
}

// The German file up to and with line n, ending there.
std::string cut_after(int n) {
    std::vector<std::string> lines = lines_of(german());
    lines.resize(size_t(n));
    return joined(lines);
}

std::string line(int n) { return lines_of(german())[size_t(n - 1)]; }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

struct Read {
    bool read = false;
    unsigned stand_in = 0;
    NADRecord record{};
    std::vector<std::string> box;
};

// The recommended values of every set, as an annex load starts from them.
void recommended(NADRecord* r) {
    *r = NADRecord{};
    Init_NAD_EC0_Parameter(&r->EC0);
    Init_NAD_EC2_Parameter(&r->EC2);
    Init_NAD_EC3_Parameter(&r->EC3);
    Init_NAD_EC5_Parameter(&r->EC5);
    Init_NAD_EC6_Parameter(&r->EC6);
    Init_NAD_EC9_Parameter(&r->EC9);
}

Read read_text(const std::string& text) {
    Read r;
    recommended(&r.record);
    catch_message_boxes();
    FILE* f = open_text(text);
    r.read = Read_NAD_File_Checked(f, &r.record, &r.stand_in) == 1;
    std::fclose(f);
    r.box = caught_messages();
    Set_KWX_UI_Hooks(nullptr);
    return r;
}

constexpr unsigned bit(int section) { return 1u << section; }

}  // namespace

// Every annex file the installation carries is read whole: no section
// stands in and nothing is named.
TEST(NadFileSections, EveryShippedAnnexFileIsReadWhole) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kDir)) {
        if (entry.path().extension() != ".NAD") continue;
        ++files;
        SCOPED_TRACE(entry.path().string());
        const Read r = read_text(read_file(entry.path().string()));
        EXPECT_TRUE(r.read);
        EXPECT_EQ(r.stand_in, 0u);
        EXPECT_TRUE(r.box.empty()) << (r.box.empty() ? "" : r.box[1]);
    }
    EXPECT_GE(files, 2);
}

// The German file damaged in one section: that section is named in the
// box (with its line), its set keeps the recommended values, and the
// sections read whole keep the annex's values.
TEST(NadFileSections, ADamagedSectionIsNamedAndOnlyItStandsIn) {
    const unsigned from_ec3 = bit(NAD_SECTION_EC3) | bit(NAD_SECTION_EC5) | bit(NAD_SECTION_EC6) |
                              bit(NAD_SECTION_EC9);
    struct Case {
        const char* what;
        std::string text;
        unsigned stand_in;
        const char* part;  // the box's second line begins with it
    } cases[] = {
        {"cut at the line end before #EC3", cut_after(194), from_ec3, "ist fehlerhaft (Abschnitt #EC3 fehlt)"},
        {"cut at the line end before #EC2", cut_after(161), from_ec3 | bit(NAD_SECTION_EC2),
         "ist fehlerhaft (Abschnitt #EC2 fehlt)"},
        {"#EC3 removed", with_lines(196, 205, {}), bit(NAD_SECTION_EC3), "ist fehlerhaft (Abschnitt #EC3 fehlt)"},
        {"#EC3 misspelt", replaced(german(), "\n#EC3\n", "\n#EX3\n"), bit(NAD_SECTION_EC3),
         "ist fehlerhaft (Abschnitt #EC3 fehlt)"},
        {"#EC3 without a body", with_lines(197, 205, {}), bit(NAD_SECTION_EC3),
         "ist fehlerhaft (Abschnitt #EC3 endet in Zeile 196)"},
        {"cut at the line end after 198", cut_after(198), from_ec3, "ist fehlerhaft (Abschnitt #EC3 endet in Zeile 198)"},
        {"cut at the line end after 200", cut_after(200), from_ec3, "ist fehlerhaft (Abschnitt #EC3 endet in Zeile 200)"},
        {"cut at the line end after 204", cut_after(204), from_ec3, "ist fehlerhaft (Abschnitt #EC3 endet in Zeile 204)"},
        {"cut inside line 199", cut_after(198) + line(199).substr(0, 20), from_ec3,
         "ist fehlerhaft (Abschnitt #EC3, Zeile 199)"},
        {"line 198 deleted", with_lines(198, 198, {}), bit(NAD_SECTION_EC3), "ist fehlerhaft (Abschnitt #EC3, Zeile 198)"},
        {"line 203 deleted", with_lines(203, 203, {}), bit(NAD_SECTION_EC3), "ist fehlerhaft (Abschnitt #EC3, Zeile 203)"},
        {"a line more", with_lines(199, 199, {line(199), line(199)}), bit(NAD_SECTION_EC3),
         "ist fehlerhaft (Abschnitt #EC3, Zeile 200)"},
        {"a switch as a fraction", replaced(german(), " 1.150000 1 1.000000\n", " 1.150000 1.5 1.000000\n"),
         bit(NAD_SECTION_EC3), "ist fehlerhaft (Abschnitt #EC3"},
        {"a word for a number", replaced(german(), " 1.150000 1 1.000000\n", " 1.150000 1 eins\n"),
         bit(NAD_SECTION_EC3), "ist fehlerhaft (Abschnitt #EC3, Zeile 198)"},
        // The pair lines look alike: the section is named where its lines
        // stop fitting, the first triple line standing where a pair belongs.
        {"EN 1990 line 8 deleted", with_lines(8, 8, {}), bit(NAD_SECTION_EC0), "ist fehlerhaft (Abschnitt #EC0, Zeile 34)"},
        {"EN 1996 cut short", with_lines(238, 238, {" 1.500000 1.300000 1.500000"}), bit(NAD_SECTION_EC6),
         "ist fehlerhaft (Abschnitt #EC6, Zeile 238)"},
        {"EN 1999 removed", cut_after(239), bit(NAD_SECTION_EC9), "ist fehlerhaft (Abschnitt #EC9 fehlt)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Read r = read_text(c.text);
        ASSERT_TRUE(r.read);
        EXPECT_EQ(r.stand_in, c.stand_in);
        ASSERT_EQ(r.box.size(), 3u);
        EXPECT_EQ(r.box[0], "Das nationale Anwendungsdokument \xAE" "Deutschland\xAF");
        EXPECT_EQ(r.box[1].rfind(c.part, 0), 0u) << r.box[1];
        EXPECT_NE(r.box[1].find("und wird nur teilweise geladen."), std::string::npos) << r.box[1];
        EXPECT_EQ(r.box[2], "F\x81r " + NAD_Stand_In_Norms(c.stand_in) + " gelten die Eurocode-Standardparameter.");
        // A set that stands in has the recommended values; one read whole the annex's.
        const bool ec3 = c.stand_in & bit(NAD_SECTION_EC3);
        EXPECT_DOUBLE_EQ(r.record.EC3.EC3_1.gamma_M1, ec3 ? 1.00 : 1.10);
        EXPECT_DOUBLE_EQ(r.record.EC3.EC3_1.gamma_M2_acc, ec3 ? 1.25 : 1.15);
        const bool ec0 = c.stand_in & bit(NAD_SECTION_EC0);
        EXPECT_DOUBLE_EQ(r.record.EC0.Wert[NAD_EC0_Rail_Psi(0, 0)], 0.80);
        EXPECT_EQ(r.record.EC0.Version, ec0 ? 0 : 5);
        const bool ec6 = c.stand_in & bit(NAD_SECTION_EC6);
        EXPECT_DOUBLE_EQ(r.record.EC6.gamma_M_acc, ec6 ? 1.5 : 1.3);
        EXPECT_STREQ(r.record.Name, "Deutschland");
    }
    EXPECT_EQ(NAD_Stand_In_Norms(bit(NAD_SECTION_EC3) | bit(NAD_SECTION_EC5) | bit(NAD_SECTION_EC9)),
              "EN 1993, EN 1995 und EN 1999");
}

// Values outside the range they can have are refused where they are read,
// with the line and the value as the file gives it.
TEST(NadFileSections, ValuesOutsideTheirRangeAreRefusedWithTheirLine) {
    const std::string l198 = line(198);  // " 5 1.000000 1.100000 1.250000 ..."
    auto gamma_M1 = [&](const std::string& v) { return replaced(german(), l198, replaced(l198, "1.100000", v)); };
    struct Case {
        const char* what;
        std::string text;
        int section;
        const char* part;
    } cases[] = {
        {"gamma_M1 = 0", gamma_M1("0"), NAD_SECTION_EC3, "(Abschnitt #EC3, Zeile 198: 0)"},
        {"gamma_M1 = -1", gamma_M1("-1"), NAD_SECTION_EC3, "(Abschnitt #EC3, Zeile 198: -1)"},
        {"gamma_M1 = inf", gamma_M1("inf"), NAD_SECTION_EC3, "(Abschnitt #EC3, Zeile 198: inf)"},
        {"gamma_M1 = nan", gamma_M1("nan"), NAD_SECTION_EC3, "(Abschnitt #EC3, Zeile 198: nan)"},
        {"gamma_M1 = 1e999", gamma_M1("1e999"), NAD_SECTION_EC3, "(Abschnitt #EC3, Zeile 198: 1e999)"},
        {"gamma_M1 = 0.001", gamma_M1("0.001"), NAD_SECTION_EC3, "(Abschnitt #EC3, Zeile 198: 0.001)"},
        {"gamma_M1 = 0.999", gamma_M1("0.999"), NAD_SECTION_EC3, "(Abschnitt #EC3, Zeile 198: 0.999)"},
        {"use f = 2", replaced(german(), " 1.150000 1 1.000000\n", " 1.150000 2 1.000000\n"), NAD_SECTION_EC3,
         "(Abschnitt #EC3, Zeile 198: 2)"},
        {"eta = 0.5", replaced(german(), " 3 1.200000\n", " 3 0.500000\n"), NAD_SECTION_EC3,
         "(Abschnitt #EC3, Zeile 203: 0.500000)"},
        {"gamma_G,sup = 0", with_lines(7, 7, {" 0.00 1.00"}), NAD_SECTION_EC0, "(Abschnitt #EC0, Zeile 7: 0.00)"},
        {"gamma_G,sup = -1", with_lines(7, 7, {" -1.00 1.00"}), NAD_SECTION_EC0, "(Abschnitt #EC0, Zeile 7: -1.00)"},
        {"gamma_G,inf = -1", with_lines(7, 7, {" 1.35 -1.00"}), NAD_SECTION_EC0, "(Abschnitt #EC0, Zeile 7: -1.00)"},
        {"gamma_Q = 0", with_lines(8, 8, {" 0.00 0.00"}), NAD_SECTION_EC0, "(Abschnitt #EC0, Zeile 8: 0.00)"},
        {"gamma_Q = 0.9", with_lines(8, 8, {" 0.90 0.00"}), NAD_SECTION_EC0, "(Abschnitt #EC0, Zeile 8: 0.90)"},
        {"psi_0 = 1.5", with_lines(35, 35, {" 1.50 0.50 0.30"}), NAD_SECTION_EC0, "(Abschnitt #EC0, Zeile 35: 1.50)"},
        {"psi_2 = -0.1", with_lines(35, 35, {" 0.70 0.50 -0.10"}), NAD_SECTION_EC0,
         "(Abschnitt #EC0, Zeile 35: -0.10)"},
        {"psi_2E = 2", replaced(german(), " 0.30 0.60 0.80 0.60", " 2.00 0.60 0.80 0.60"), NAD_SECTION_EC0,
         "(Abschnitt #EC0, Zeile 161: 2.00)"},
        {"EN 1996 gamma_M = 0", with_lines(238, 238, {" 0 1.300000 1.500000 1.000000"}), NAD_SECTION_EC6,
         "(Abschnitt #EC6, Zeile 238: 0)"},
        {"EN 1992 gamma_C = 0.5", replaced(german(), "\n 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.300000 1.000000\n 0 1",
                                          "\n 0.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.300000 1.000000\n 0 1"),
         NAD_SECTION_EC2, "(Abschnitt #EC2, Zeile 179: 0.500000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Read r = read_text(c.text);
        ASSERT_TRUE(r.read);
        EXPECT_EQ(r.stand_in, bit(c.section));
        ASSERT_EQ(r.box.size(), 3u);
        EXPECT_EQ(r.box[1], std::string("ist fehlerhaft ") + c.part + " und wird nur teilweise geladen.");
        if (c.section == NAD_SECTION_EC3) {
            EXPECT_DOUBLE_EQ(r.record.EC3.EC3_1.gamma_M1, 1.00);
        }
        if (c.section == NAD_SECTION_EC0) {
            EXPECT_DOUBLE_EQ(r.record.EC0.Wert[NAD_EC0_Building_Gamma(0, 0, 1)], 1.35);
            EXPECT_DOUBLE_EQ(r.record.EC0.Wert[NAD_EC0_Building_Gamma(0, 1, 1)], 1.50);
            EXPECT_DOUBLE_EQ(r.record.EC3.EC3_1.gamma_M1, 1.10);
        }
    }
}

// Where the recommended values give an action no part in a situation, a
// factor of 0 stays possible; in range every other value of the bounds.
TEST(NadFileSections, TheRangesHoldTheirBounds) {
    NADRecord r;
    recommended(&r);
    for (int section = 0; section < NAD_SECTION_COUNT; ++section)
        EXPECT_EQ(First_NAD_Value_Out_Of_Range(NAD_Section_Ranges(&r, section)), -1) << section;
    struct Case {
        double* value;
        double v;
        bool in_range;
    } cases[] = {
        {&r.EC3.EC3_1.gamma_M0, 1.0, true},
        {&r.EC3.EC3_1.gamma_M0, 0.9999, false},
        {&r.EC3.EC3_1.gamma_M0, 1e6, true},
        {&r.EC3.EC3_1.gamma_M0, INFINITY, false},
        {&r.EC0.Wert[NAD_EC0_Building_Gamma(0, 5, 1)], 0.0, true},   // accidental actions, persistent
        {&r.EC0.Wert[NAD_EC0_Building_Gamma(0, 5, 1)], 0.5, false},
        {&r.EC0.Wert[NAD_EC0_Building_Gamma(0, 0, 1)], 0.0, false},  // permanent actions, persistent
        {&r.EC0.Wert[NAD_EC0_Building_Gamma(0, 0, 0)], 0.0, true},   // favourable
        {&r.EC0.Wert[NAD_EC0_Building_Psi0(0)], 1.0, true},
        {&r.EC0.Wert[NAD_EC0_Building_Psi0(0)], 1.01, false},
        {&r.EC0.Wert[NAD_EC0_Rail_Psi(0, 1)], -0.1, true},           // the marker of the track factor
        {&r.EC0.Wert[NAD_EC0_Rail_Psi(2, 1)], -0.1, false},
        {&r.EC3.EC3_1.lambda_LT0, 0.41, false},
        {&r.EC3.EC3_1.beta, 0.74, false},
        {&r.EC3.EC3_1.e0_elastic[0], 0.0, false},
        {&r.EC5.k_mod[4][0], 1.1, true},
        {&r.EC5.k_mod[4][0], 1.2, false},
    };
    for (const Case& c : cases) {
        const double kept = *c.value;
        *c.value = c.v;
        const char* norm = nullptr;
        char text[32] = {};
        EXPECT_EQ(Find_NAD_Value_Out_Of_Range(&r, &norm, text, sizeof text), !c.in_range) << c.v;
        *c.value = kept;
    }
}

// The active annex's file damaged in part: the run is failed (its results
// follow other values than the component chose) and the list's note names
// what stands in; intact or missing, the run is not failed by it.
TEST(NadFileSections, ADamagedActiveAnnexFailsTheRunAndItsNoteNamesWhatStandsIn) {
    AnnexEnv env;
    catch_message_boxes();
    struct Case {
        const char* what;
        bool present;
        std::string bytes;
        bool failed;
        const char* note;
    } cases[] = {
        {"intact", true, german(), false, nullptr},
        {"#EC3 removed", true, with_lines(196, 205, {}), true,
         "Das nationale Anwendungsdokument \xAE" "Deutschland\xAF ist fehlerhaft; f\x81r EN 1993 gelten an seiner "
         "Stelle die Eurocode-Standardparameter."},
        {"empty", true, "", true,
         "Das nationale Anwendungsdokument \xAE" "Deutschland\xAF konnte nicht gelesen werden; an seiner Stelle "
         "gelten die Eurocode-Standardparameter."},
        {"missing", false, "", false,
         "Das nationale Anwendungsdokument \xAE" "Deutschland\xAF konnte nicht gelesen werden; an seiner Stelle "
         "gelten die Eurocode-Standardparameter."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = env.data_file("Deutschland.NAD");
        if (c.present)
            write_file(file, c.bytes);
        else
            std::filesystem::remove(file);
        const int before = Calculation_Failures();
        Set_NAD(nullptr);
        EXPECT_EQ(Calculation_Failures() > before, c.failed);
        if (c.note)
            EXPECT_STREQ(NAD_Unread_Note(), c.note);
        else
            EXPECT_EQ(NAD_Unread_Note(), nullptr);
        EXPECT_DOUBLE_EQ(Get_NAD_EC3()->EC3_1.gamma_M1, c.failed || c.note ? 1.00 : 1.10);
    }
    Set_KWX_UI_Hooks(nullptr);
}
