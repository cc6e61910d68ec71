// The member-check settings and the workers that work out the checks
// ahead: three-span-design with two workers (BREL_WORKERS=2), calculated,
// its plastic method changed in the sheet "globale Optionen" (from the
// extended partial-internal-forces method to the partial-internal-forces
// method), calculated again and saved, gives the very files of a fresh
// start with that method written into the input file - no worker checks a
// point with the method of the earlier run.  The two runs save on either
// side of a minute's end (a wall clock that stands at 13:51:58 and at
// 13:52:03), so that their history logs differ as written and compare alike
// only with their stamps masked, whenever the test runs.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/brel_run.h"
#include "e2e/component_files.h"

namespace {

// The check options of the example: the method (3, the extended method),
// the DIN switches and c/t; then the iteration line, whose last value is
// the plastic method word.
constexpr const char* kExtended = "\n3 1 1 1 0 1 1 0 1 1\n1 0 1.000000E-03 3\n";
constexpr const char* kPartial = "\n1 1 1 1 0 1 1 0 1 1\n1 0 1.000000E-03 1\n";
// Calculate, then save and end.
constexpr const char* kCalculate = "press Berechnung\\nstarten\n";
constexpr const char* kSaveAndEnd = "click 200 20\nclick 650 20\nset #3 no\npress OK\n";
// The left button area's "globale Einstellungen", the tab "Nachweis", the
// method radio buttons (code 505) on 1, OK.
constexpr const char* kPartialMethod = "click 20 20\npress Nachweis\nset #505 1\npress OK\n";

// Tue 29 Dec 2026, 13:51:58 and 13:52:03 UTC.
constexpr const char* kLateInAMinute = "1798552318";
constexpr const char* kEarlyInTheNext = "1798552323";

void Write(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The run's wall clock stands at the second given.
void Clock_At(e2e::BrelRun& run, const char* second)
{
    run.setEnv(std::string("LD_PRELOAD=") + BREL_PRELOAD_FIXED_CLOCK);
    run.setEnv("ASAN_OPTIONS=verify_asan_link_order=0");
    run.setEnv(std::string("BREL_CLOCK_AT=") + second);
}

}  // namespace

TEST(CheckSettingsWithWorkers, APlasticMethodChangedBetweenTwoRunsGivesTheFilesOfAFreshStart)
{
    e2e::BrelRun changed;
    const std::string a = changed.useExample("three-span-design");
    ASSERT_NE(testsupport::readFile(a + "-.INP").find(kExtended), std::string::npos);
    changed.setEnv("BREL_WORKERS=2");
    Clock_At(changed, kLateInAMinute);
    ASSERT_EQ(changed.run(std::string(kCalculate) + kPartialMethod + kCalculate + kSaveAndEnd), 0)
        << changed.transcript();
    const std::string t = changed.transcript();
    EXPECT_TRUE(changed.logged("sheet: globale Optionen")) << t;
    EXPECT_EQ(t.find("script: "), std::string::npos) << t;
    // Both runs had their points checked by the workers.
    const size_t first = t.find("workers: member checks: ");
    ASSERT_NE(first, std::string::npos) << t;
    EXPECT_NE(t.find("workers: member checks: ", t.find("sheet: globale Optionen")), std::string::npos) << t;
    EXPECT_NE(testsupport::readFile(a + "-.INP").find(kPartial), std::string::npos);

    e2e::BrelRun fresh;
    const std::string b = fresh.useExample("three-span-design");
    std::string inp = testsupport::readFile(b + "-.INP");
    const size_t at = inp.find(kExtended);
    ASSERT_NE(at, std::string::npos);
    inp.replace(at, std::string(kExtended).size(), kPartial);
    Write(b + "-.INP", inp);
    fresh.setEnv("BREL_WORKERS=2");
    Clock_At(fresh, kEarlyInTheNext);
    ASSERT_EQ(fresh.run(std::string(kCalculate) + kSaveAndEnd), 0) << fresh.transcript();

    const auto fa = e2e::componentFiles(a), fb = e2e::componentFiles(b);
    ASSERT_GT(fa.count("NWLB.JOX"), 0u);
    ASSERT_GT(fa.count(".HIS"), 0u);
    EXPECT_TRUE(fa == fb) << "differ:" << e2e::differences(fa, fb);
    // The saves' minutes as written: 13:51 and 13:52.
    const std::string ha = testsupport::readFile(a + ".HIS"), hb = testsupport::readFile(b + ".HIS");
    EXPECT_NE(ha.find(" 29.12.2026 (13:51) - Eingabedaten gespeichert."), std::string::npos) << ha;
    EXPECT_NE(hb.find(" 29.12.2026 (13:52) - Eingabedaten gespeichert."), std::string::npos) << hb;
    // The method of the protocol is the one chosen.
    EXPECT_NE(fa.at("NWLB.JOX").find("Teilschnittgr\x94\xE1" "enverfahren mit Umlagerung"), std::string::npos);
}
