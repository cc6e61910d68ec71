// "On the beam" is one tolerance for the reader and the calculation: the
// dead load of three-span-design (1.17 kN/m over the 16 m beam) made to end
// 0.5 mm or 0.9 mm past the beam's end is read and calculated as the load
// ending at the end (every utilisation of the printed list as in the
// example itself, and no warning that a load was left out); 1.1 mm past the
// end is refused when the file is read, with a German message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/brel_run.h"

namespace {

const char* const kCalculatePrintAndSave =
    "press Berechnung\\nstarten\npress #-14\nclick 200 20\nclick 650 20\nset #3 no\npress OK\n";

const char* const kDeadLoad = "0 3 0.000000 0.000000 1.170000 1.170000 0.000000 16.000000 5 0 23";

// Every "U = " value of the "Max. Ausnutzung" lines of the printed list, in
// their order.
std::vector<std::string> Utilisations(const std::string& list) {
    std::vector<std::string> u;
    const std::string key = "Max. Ausnutzung:";
    for (size_t at = list.find(key); at != std::string::npos; at = list.find(key, at + 1)) {
        const size_t v = list.find("U = ", at);
        if (v != std::string::npos) u.push_back(list.substr(v + 4, 5));
    }
    return u;
}

struct Result {
    int status;
    std::string transcript, list, messages;
};

Result Run_With_Dead_Load_Length(const char* length) {
    e2e::BrelRun run;
    const std::string comp = run.useExample("three-span-design");
    std::string text = testsupport::readFile(comp + "-.INP");
    const size_t at = text.find(kDeadLoad);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos)
        text.replace(at, std::string(kDeadLoad).size(),
                     std::string("0 3 0.000000 0.000000 1.170000 1.170000 0.000000 ") + length + " 5 0 23");
    run.dir().write(std::filesystem::path(comp + "-.INP").filename().string(), text);
    Result r;
    // A guard against a hang, not a measure of time.
    r.status = run.runWithin(kCalculatePrintAndSave, 300);
    r.transcript = run.transcript();
    if (std::filesystem::exists(comp + "-.pdf"))
        r.list = testsupport::commandOutput("pdftotext -layout '" + comp + "-.pdf' -");
    for (const char* f : {"CMSG.JOX", "NMSG.JOX"})
        if (std::filesystem::exists(comp + f)) r.messages += testsupport::readFile(comp + f);
    return r;
}

}  // namespace

TEST(LoadTolerance, ALoadWithinAMillimetrePastTheEndIsCalculatedBeyondItRefused) {
    const Result at_end = Run_With_Dead_Load_Length("16.000000");
    ASSERT_EQ(at_end.status, 0) << at_end.transcript;
    const std::vector<std::string> expected = Utilisations(at_end.list);
    ASSERT_GE(expected.size(), 4u) << at_end.list.substr(0, 2000);
    for (const char* length : {"16.000500", "16.000900"}) {
        SCOPED_TRACE(length);
        const Result r = Run_With_Dead_Load_Length(length);
        EXPECT_EQ(r.status, 0) << r.transcript;
        EXPECT_EQ(Utilisations(r.list), expected);
        EXPECT_EQ(r.messages.find("Last liegt nicht auf dem"), std::string::npos) << r.messages;
        EXPECT_EQ(r.messages.find("out of Range"), std::string::npos) << r.messages;
    }
    const Result beyond = Run_With_Dead_Load_Length("16.001100");
    EXPECT_NE(beyond.status, 0);
    EXPECT_NE(beyond.transcript.find("line: Eine Linienlast des Lastfalls 1 liegt\nline: nicht auf dem Tr\xC3\xA4ger (16 m, 3 Abschnitte) !!!"),
              std::string::npos)
        << beyond.transcript;
    EXPECT_NE(beyond.transcript.find("line: Lesefehler [Einwirkungen] !!!"), std::string::npos);
    EXPECT_EQ(beyond.list, "");
}
