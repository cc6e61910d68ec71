// The three-span-design example calculated and printed through the program
// twice: with the calculation's worker processes, which solve the
// second-order collectives and work out the member checks ahead, and
// without them (BREL_WORKERS=0).  The transcript tells how much the workers
// gave; every file the program writes, the main window after the
// calculation, the printed text and every printed page are the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "e2e/brel_run.h"

namespace {

namespace fs = std::filesystem;

struct Session {
    std::map<std::string, std::string> files;  // what the program wrote, by name
    std::string transcript, shot, pdf_text;
    std::vector<std::string> pages;  // the printed pages as PNG bytes
};

Session Calculate_And_Print(const char* workers)
{
    Session s;
    e2e::BrelRun run;
    const std::string comp = run.useExample("three-span-design");
    run.setEnv(std::string("BREL_WORKERS=") + workers);
    const std::string shot = run.file("calculated.png");
    // Calculate, look at the main window, print the output list from the
    // print popup, leave without saving.
    const std::string script = "press Berechnung\\nstarten\nscreenshot " + shot +
                               "\npress #-14\npress #9\nset #3 no\npress OK\n";
    EXPECT_EQ(run.run(script), 0) << run.transcript();
    s.transcript = run.transcript();
    s.shot = testsupport::readFile(shot);
    const std::string pdf = comp + "-.pdf";
    EXPECT_TRUE(fs::exists(pdf)) << s.transcript;
    s.pdf_text = testsupport::commandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    const std::string pages = run.file("pages");
    fs::create_directories(pages);
    testsupport::commandOutput("pdftoppm -png -r 30 '" + pdf + "' '" + pages + "/p' 2>&1");
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(pages)) names.push_back(e.path().string());
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) s.pages.push_back(testsupport::readFile(n));
    // The component's files and the work files, but not the PDF (it holds
    // the time it was made), the screenshot and the run's own files.
    const std::string prefix = fs::path(comp).filename().string();
    for (const auto& e : fs::directory_iterator(fs::path(comp).parent_path())) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file() && name.rfind(prefix, 0) == 0 && e.path().extension() != ".pdf")
            s.files[name] = testsupport::readFile(e.path().string());
    }
    return s;
}

}  // namespace

TEST(CalculationWorkers, WithAndWithoutWorkersTheFilesWindowAndPrintedPagesAreTheSame)
{
    const Session alone = Calculate_And_Print("0");
    const Session helped = Calculate_And_Print("3");

    // Without workers nothing came from them; with three, all but the last
    // of the second-order collectives and nearly every member check did.
    EXPECT_EQ(alone.transcript.find("workers: "), std::string::npos) << alone.transcript;
    EXPECT_NE(helped.transcript.find("workers: collectives: "), std::string::npos) << helped.transcript;
    EXPECT_NE(helped.transcript.find(" from 3 workers"), std::string::npos) << helped.transcript;
    EXPECT_NE(helped.transcript.find("workers: member checks: "), std::string::npos) << helped.transcript;
    EXPECT_EQ(helped.transcript.find("workers: member checks: 0 answers"), std::string::npos) << helped.transcript;

    ASSERT_GT(alone.files.size(), 5u);
    ASSERT_EQ(alone.files.size(), helped.files.size());
    for (const auto& [name, bytes] : alone.files) {
        const auto other = helped.files.find(name);
        ASSERT_NE(other, helped.files.end()) << name;
        EXPECT_TRUE(bytes == other->second) << name << " differs";
    }
    ASSERT_FALSE(alone.shot.empty());
    EXPECT_TRUE(alone.shot == helped.shot) << "the main window differs";
    EXPECT_NE(alone.pdf_text.find("Max. Ausnutzung"), std::string::npos);
    EXPECT_TRUE(alone.pdf_text == helped.pdf_text);
    ASSERT_GT(alone.pages.size(), 50u);   // the example's printed list
    ASSERT_EQ(alone.pages.size(), helped.pages.size());
    for (size_t i = 0; i < alone.pages.size(); ++i) EXPECT_TRUE(alone.pages[i] == helped.pages[i]) << "page " << i + 1;
}
