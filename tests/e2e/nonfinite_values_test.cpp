// Numbers so far beyond any beam that the solution or a check would
// overflow, made from three-span-design by editing its numbers: the file is
// refused when it is read, or the calculation says that it cannot be made
// and the program ends with status 1.  Never is a check called fulfilled,
// and no "nan" or "inf" stands in the printed list or the check protocol.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>

#include "e2e/brel_run.h"

namespace {

const char* const kCalculatePrintAndSave =
    "press Berechnung\\nstarten\npress #-14\nclick 200 20\nclick 650 20\nset #3 no\npress OK\n";

std::string Replaced(std::string text, const std::string& what, const std::string& by) {
    const size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) text.replace(at, what.size(), by);
    return text;
}

// The first section record of the example from its length line on: the
// relative ends, the angle, the two reference lines and then the start
// eccentricities.
const char* const kFirstSection = "\n4\n5.000000\n0.000000 1.000000\n0.000000\n0 0\n0 0\n 0.000000 0.000000 0.000000\n";

// The dead load of load case 1 with its start and end value rows.
const char* const kDeadLoad =
    "0 3 0.000000 0.000000 1.170000 1.170000 0.000000 16.000000 5 0 23\n"
    " 1.170000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
    " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
    " 1.170000 0.000000 0.000000 0.000000 0.000000 0.000000\n";

struct Case {
    const char* name;
    const char* what;
    std::string by;
};

// "Nachweis erfüllt", in UTF-8 or in the code page.
bool Says_Fulfilled(const std::string& text) {
    return text.find("Nachweis erf\xC3\xBCllt") != std::string::npos ||
           text.find("Nachweis erf\x81llt") != std::string::npos;
}

// A word "nan" or "inf" (any case, signed or not) as printf writes a
// number that is none.
bool Has_Nonfinite_Word(const std::string& text) {
    std::istringstream in(text);
    for (std::string w; in >> w;) {
        const size_t sign = w.find_first_not_of("+-");
        if (sign == std::string::npos) continue;
        std::string core = w.substr(sign);
        for (char& ch : core) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (core == "nan" || core == "inf") return true;
    }
    return false;
}

}  // namespace

TEST(NonfiniteValues, NoCheckIsFulfilledOnANumberThatIsNone) {
    const Case cases[] = {
        {"start eccentricities 1e200 m", kFirstSection,
         "\n4\n5.000000\n0.000000 1.000000\n0.000000\n0 0\n0 0\n 1e200 1e200 1e200\n"},
        {"dead load 1e154 kN/m", kDeadLoad,
         "0 3 0.000000 0.000000 1e154 1e154 0.000000 16.000000 5 0 23\n"
         " 1e154 0.000000 0.000000 0.000000 0.000000 0.000000\n"
         " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
         " 1e154 0.000000 0.000000 0.000000 0.000000 0.000000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        e2e::BrelRun run;
        const std::string comp = run.useExample("three-span-design");
        const std::string input = Replaced(testsupport::readFile(comp + "-.INP"), c.what, c.by);
        run.dir().write(std::filesystem::path(comp + "-.INP").filename().string(), input);
        // A guard against a hang, not a measure of time.
        const int status = run.runWithin(kCalculatePrintAndSave, 300);
        EXPECT_EQ(status, 1) << run.transcript();
        const std::string log = run.transcript();
        const bool refused = run.logged("line: Lesefehler !!!");
        const bool not_made = log.find("gef\xC3\xBChrt") != std::string::npos;
        EXPECT_TRUE(refused || not_made) << log;
        std::string lists;
        if (std::filesystem::exists(comp + "-.pdf"))
            lists += testsupport::commandOutput("pdftotext -layout '" + comp + "-.pdf' -");
        if (std::filesystem::exists(comp + "NWLB.JOX")) lists += testsupport::readFile(comp + "NWLB.JOX");
        EXPECT_FALSE(Says_Fulfilled(lists)) << lists.substr(0, 3000);
        // a number printed as nan or inf, not the index of a factor (gamma inf)
        EXPECT_FALSE(Has_Nonfinite_Word(lists)) << lists.substr(0, 3000);
    }
}
