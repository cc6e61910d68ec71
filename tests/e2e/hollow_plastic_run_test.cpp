// The plastic methods on cold formed square hollow sections through the
// program: the two-span example with both spans turned into QR200X12.5 or
// QR100X5 and the check options set to the strain iteration or to the
// extended partial-internal-forces method.  At the middle support the beam
// carries M_B = q_d L^2 / 8 (1.35 G + 1.5 Q on both spans), and the
// utilisation of the check protocol is M_B / (W_pl f_y) with the W_pl of
// the profile table (the real outline with the corner radii of EN 10219):
// within 1 % for the strain iteration (the shear of V_B lowers the capacity
// by a few per mille), never below it for either method.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/plastic_reference.h"
#include "e2e/profile_run_util.h"

namespace {

using namespace profile_run;

double Table_W_pl(const std::string& name)
{
    const int record = Profil_Record(name);
    if (record < 1) return 0.0;
    float v = 0.0f;
    std::memcpy(&v, Table().data() + (record - 1) * 160 + 16 + 4 * 16, 4);  // slot 16: W_pl,1
    return v;
}

struct Case {
    const char* name;
    int index;   // position in the series of the section editor
    int method;  // check method of the options: 2 strain iteration, 3 extended method
};

TEST(HollowSectionPlasticRun, UtilisationAtTheSupportIsTheTablesPlasticOne)
{
    const Case cases[] = {
        {"QR200X12.5", 334, 2}, {"QR100X5", 308, 2}, {"QR200X12.5", 334, 3}, {"QR100X5", 308, 3}
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " method " + std::to_string(c.method));
        e2e::BrelRun run;
        const std::string comp = Use_Two_Span(run, [&](std::string& inp) {
            char head[64];
            std::snprintf(head, sizeof head, "1 5 100\n 0 8 %d 0 0 %d 0 0 0 7319", c.index, Profil_Record(c.name));
            inp = Replace_All(inp, Ipe300_Section_Head(), head);
            inp = Replace_All(inp, "\xAEIPE300\xAF", std::string("\xAE") + c.name + "\xAF");
            // The check options: method, then the DIN switches and c/t.
            const std::string options = "\n3 1 1 1 0 1 1 0 1 1\n";
            const size_t at = inp.find(options);
            if (at == std::string::npos) return false;
            inp[at + 1] = static_cast<char>('0' + c.method);
            return true;
        });
        ASSERT_FALSE(comp.empty());
        ASSERT_EQ(run.run(testsupport::readFile(e2e::sourceRoot() + "/examples/two-span/calculate.script")), 0)
            << run.transcript();
        const std::string nwlb = testsupport::readFile(comp + "NWLB.JOX");
        const std::string at_b = e2e::point_section(nwlb, " Abschnitt 1 bei x = 6.00 m");
        ASSERT_FALSE(at_b.empty()) << nwlb;
        const std::string collectives = at_b.substr(0, at_b.find("Zusammenfassung:"));
        std::vector<double> u = e2e::values_after(collectives, "Max. Ausnutzung:  U = ");
        ASSERT_EQ(u.size(), 6u) << at_b;
        double governing = 0.0;
        for (double v : u) governing = std::fmax(governing, v);
        // S 235 (t <= 40 mm), gamma_M0 = 1.00 of the example's annex.
        const double L = 6.0, q_d = 1.35 * 10.0 + 1.5 * 5.0, M = q_d * L * L / 8.0;
        const double W_pl = Table_W_pl(c.name);
        ASSERT_GT(W_pl, 0.0);
        const double reference = M * 100.0 / (W_pl * 23.5);  // kNcm / (cm3 kN/cm2)
        EXPECT_GE(governing, 0.995 * reference);
        if (c.method == 2) {
            EXPECT_NEAR(governing, reference, 0.01 * reference);
            // The method ran with its parameters: the factor search to the
            // accuracy of the options and the steel law's limit strain.
            EXPECT_NE(at_b.find("Dehnungsiteration, Iteration der Schubausnutzung (tol = 0.001)"), std::string::npos)
                << at_b;
            EXPECT_NE(at_b.find("Grenzdehnungen des Querschnitts (plast.):  \xBE\xCE\\min\xCEr = -150.00"),
                      std::string::npos)
                << at_b;
        } else {
            EXPECT_LT(governing, 1.03 * reference);
        }
        // The line model's mid-line box holds more than the section: the
        // method works with the strength lowered to the table's moduli.
        EXPECT_NE(at_b.find("Linienmodell begrenzt auf die plastischen Querschnittswerte der Profiltabelle"),
                  std::string::npos)
            << at_b;
        EXPECT_EQ(at_b.find("Fehler"), std::string::npos) << at_b;
    }
}

}  // namespace
