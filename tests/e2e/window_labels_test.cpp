// The envelope labels of a beam of the user's own with a cantilever, in the
// window by real X input events and in the printed list.  The wizard builds
// four spans of 5, 5, 5 and 2 m whose last node is free (the 2 m span is a
// cantilever), the default profile, one permanent action with one load case
// of 10 kN/m over the whole beam and the first-order checks.  The standard
// extremisation of check 1 takes G with 1.0 and 1.35, so that the min curve
// of every envelope runs close beside the max curve: a value at the top or
// the bottom of its diagram's frame has no room on its far side and the
// other curve on its near side.  The result window shows every such label
// the print shows.  Needs a display: under CTest it runs inside Xvfb (see
// tests/e2e/extra.cmake), on a screen tall enough for every panel of the
// check.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/window_dump.h"
#include "e2e/window_run.h"
#include "support/pdf_words.h"

namespace {

using namespace e2e;

// Generous: a hung program fails the test instead of stopping the suite.
constexpr int kGuardMs = 120000;

// The new-component wizard on the default screen (the example script
// new-beam.script with four spans and a free end), then save and end.
std::string Wizard_Script()
{
    const std::string next = "click 835 700\n";
    std::string s = "click 492 529\n" + next;                                  // page 1: Eurocode
    s += "click 508 485\ntype 4\n" + next;                                     // page 2: four spans
    s += "click 518 498\ntype 5\ntype 5\ntype 5\ntype 2\n" + next;             // page 3: 5, 5, 5 and 2 m
    s += "click 480 617\nclick 496 617\nclick 517 617\n" + next;               // page 4: node E free
    s += next;                                                                 // page 5: the default profile
    s += "click 765 435\npress abbrechen\npress eine neue Einwirkung hinzuf\xC3\xBCgen\n"
         "press einen neuen Lastfall hinzuf\xC3\xBCgen\npress Bearbeitung\\nbeenden\n" + next;   // page 6: G
    s += "click 528 445\nclick 599 467\ntype 10\nkey Esc\nclick 528 493\n" + next;          // page 7: 10 kN/m
    s += "click 422 445\nclick 422 461\nclick 422 481\n" + next;               // page 8: first order
    return s;
}
const char* const kSaveAndQuit = "click 200 20\nclick 650 20\nset #3 no\npress OK\n";

constexpr double kL = 5.0, kCantilever = 2.0, kQ = 10.0;
// EN 1990 Table A1.2(B): the unfavourable permanent action with 1.35.
constexpr double kGammaG = 1.35;

using Labels = std::multiset<std::string>;

// The labels of every diagram of the last repaint after `from` in the
// transcript, by the diagram's value range (its frame line, "lo hi").
std::map<std::string, Labels> Screen_Labels(const std::string& log, size_t from)
{
    std::map<std::string, Labels> out;
    std::istringstream in(log.substr(from));
    std::string range;
    for (std::string line; std::getline(in, line);) {
        int x0, y0, x1, y1;
        double lo, hi;
        char word[8] = "", text[40] = "";
        if (std::sscanf(line.c_str(), "xyplot: frame %d %d %d %d range %lf %lf", &x0, &y0, &x1, &y1, &lo, &hi) == 6) {
            char key[64];
            std::snprintf(key, sizeof key, "%.3f %.3f", lo, hi);
            range = key;
            out[range].clear();   // a diagram shown twice holds the same labels
        } else if (!range.empty() && std::sscanf(line.c_str(), "xyplot: %7s %39s at", word, text) == 2 &&
                   (std::string(word) == "max" || std::string(word) == "min")) {
            out[range].insert(text);
        }
    }
    return out;
}

bool Number(const std::string& t, double* v)
{
    char* end = nullptr;
    *v = std::strtod(t.c_str(), &end);
    return !t.empty() && end && *end == '\0';
}

// The printed diagrams: under each caption "<quantity> min <lo> max <hi>"
// the labels (numbers with two decimals) down to the next caption, by the
// range as the screen's frames give it.
std::map<std::string, Labels> Printed_Labels(const std::vector<testsupport::PdfWord>& words)
{
    struct Caption {
        size_t at;
        double lo, hi;
    };
    std::vector<Caption> captions;
    for (size_t i = 0; i + 4 < words.size(); ++i) {
        double lo, hi;
        if (words[i + 1].text == "min" && words[i + 3].text == "max" && Number(words[i + 2].text, &lo) &&
            Number(words[i + 4].text, &hi) && words[i + 4].page == words[i].page &&
            std::fabs(words[i + 4].y0 - words[i].y0) < 1)
            captions.push_back({i, lo, hi});
    }
    std::map<std::string, Labels> out;
    for (size_t k = 0; k < captions.size(); ++k) {
        const testsupport::PdfWord& c = words[captions[k].at];
        double bottom = c.y1 + 64;
        if (k + 1 < captions.size() && words[captions[k + 1].at].page == c.page)
            bottom = std::min(bottom, words[captions[k + 1].at].y0);
        char key[64];
        std::snprintf(key, sizeof key, "%.3f %.3f", captions[k].lo, captions[k].hi);
        Labels labels;
        for (const testsupport::PdfWord& w : words) {
            const size_t dot = w.text.find('.');
            if (w.page == c.page && w.y0 > c.y1 && w.y1 < bottom && dot != std::string::npos &&
                dot + 3 == w.text.size() && w.text.find_first_not_of("-.0123456789") == std::string::npos)
                labels.insert(w.text);
        }
        out[key] = labels;   // the same diagram printed twice holds the same labels
    }
    return out;
}

std::string Joined(const Labels& l)
{
    std::string s;
    for (const std::string& t : l) s += t + " ";
    return s;
}

}  // namespace

TEST(WindowLabels, TheCantileverBeamsEnvelopeLabelsOnScreenAreThoseOfThePrint)
{
    E2E_SKIP_WITHOUT_DISPLAY();
    BrelRun run;
    run.setEnv("KWX_SCREEN=1280x1024");
    run.setComponent(run.dir().file("B0001"));
    ASSERT_EQ(run.run(Wizard_Script() + kSaveAndQuit), 0) << run.transcript();
    // The print, of a script run on the screen the window gets.
    run.setEnv("KWX_SCREEN=1280x6000");
    ASSERT_EQ(run.run(std::string("optional press Berechnung\\nstarten\npress #-14\n") + kSaveAndQuit), 0)
        << run.transcript();
    const std::map<std::string, Labels> printed = Printed_Labels(testsupport::Pdf_Words(run.componentFile("-.pdf")));
    ASSERT_FALSE(printed.empty()) << "no printed diagram";

    // The window: it calculates the beam as it opens; a click opens the
    // result list, its last entry (check 1's envelopes) is chosen by the
    // keyboard.
    const std::string log_path = run.file("ui.log");
    std::remove(log_path.c_str());
    auto log = [&] { return Read_Text(log_path); };
    WindowRun w(BREL_EXE, run.componentFile(""), run.environment());
    ASSERT_TRUE(w.start(kGuardMs)) << "no window: " << w.early_ends();
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "sheet: (ohne Titel)"); }, kGuardMs)) << log();
    ASSERT_TRUE(Wait_Until([&] { return Has_Line(log(), "progress: close"); }, kGuardMs)) << log();
    const WindowDump shown = Settled(w);
    ASSERT_TRUE(shown.ok());
    const size_t before = log().size();
    ASSERT_TRUE(w.click(340, 24));
    ASSERT_TRUE(Wait_Until([&] { return WindowDump(w.window()).differing(shown, 300, 45, 440, 120) > 0; }, kGuardMs))
        << "the list opens over the system view";
    // the list's last entry: the Down key stops there
    ASSERT_TRUE(Wait_Until([&] { return log().find("\nlist: ", before ? before - 1 : 0) != std::string::npos; },
                           kGuardMs));
    {
        const std::string all = log();
        const size_t at = all.find("\nlist: ", before ? before - 1 : 0) + 1;
        const std::string line = all.substr(at, all.find('\n', at) - at), last = " | Nachw. 1";
        ASSERT_GT(line.size(), last.size());
        EXPECT_EQ(line.substr(line.size() - last.size()), last) << line;
    }
    for (int k = 0; k < 6; ++k) ASSERT_TRUE(w.key("Down"));
    ASSERT_TRUE(w.key("Return"));
    ASSERT_TRUE(Wait_Until([&] { return log().find("\ncode: 12\n", before ? before - 1 : 0) != std::string::npos; },
                           kGuardMs))
        << log();
    ASSERT_TRUE(Settled(w).ok());
    const std::string t = log();
    const std::map<std::string, Labels> screen = Screen_Labels(t, t.find("\ncode: 12\n", before ? before - 1 : 0));

    // Every printed diagram of the check stands on the screen with the
    // same labels.
    int compared = 0;
    for (const auto& [range, labels] : printed) {
        const auto on_screen = screen.find(range);
        if (on_screen == screen.end()) continue;   // a diagram of another result
        SCOPED_TRACE("the diagram of the range " + range);
        EXPECT_EQ(Joined(on_screen->second), Joined(labels));
        compared += labels.empty() ? 0 : 1;
    }
    EXPECT_GE(compared, 3) << t;

    // The moment envelope "Mη": three-moment equation of spans 1 to 3 under
    // 1.35 G, with A hinged and D carrying the cantilever's moment.
    const double q = kGammaG * kQ;
    const double md = -q * kCantilever * kCantilever / 2;
    // 4 L M_B + L M_C = -q L^3 / 2 and L M_B + 4 L M_C = -q L^3 / 2 - L M_D,
    // solved for M_B
    const double r1 = -q * kL * kL * kL / 2, r2 = r1 - kL * md;
    const double mb = (4 * r1 - r2) / (15 * kL);
    const double x1 = kL / 2 + mb / (q * kL);
    const double m1 = q * x1 * (kL - x1) / 2 + mb * x1 / kL;
    EXPECT_NEAR(md, -27.0, 1e-9);
    EXPECT_NEAR(mb, -35.55, 0.005);
    EXPECT_NEAR(m1, 26.285, 0.001);
    // the envelope that runs from M_B to the field moment of span 1
    auto moment = screen.end();
    for (auto it = screen.begin(); it != screen.end(); ++it) {
        double lo = 0, hi = 0;
        // the field moment's peak lies between two result points: the
        // diagram's largest value is up to 0.01 below it
        if (std::sscanf(it->first.c_str(), "%lf %lf", &lo, &hi) == 2 && std::fabs(lo - mb) < 0.005 &&
            std::fabs(hi - m1) < 0.01)
            moment = it;
    }
    std::string ranges;
    for (const auto& [range, labels] : screen) ranges += range + "; ";
    ASSERT_NE(moment, screen.end()) << "no moment envelope on the screen among " << ranges << "\n" << t;
    ASSERT_EQ(printed.count(moment->first), 1u);
    char text[32];
    for (const double v : {md, m1, mb}) {
        std::snprintf(text, sizeof text, "%.2f", v);
        SCOPED_TRACE(text);
        EXPECT_EQ(moment->second.count(text), 1u) << Joined(moment->second);
        EXPECT_EQ(printed.at(moment->first).count(text), 1u) << Joined(printed.at(moment->first));
    }

    ASSERT_EQ(kill(w.pid(), SIGTERM), 0);
    EXPECT_EQ(w.wait_exit(kGuardMs), 128 + SIGTERM) << log();
}
