// Bow imperfections in the second-order analysis through the program: a
// single span of HEB 300 in S 235, 6 m, on fork supports (warping free),
// built from the sections and check frame of the three-span-design example,
// with elements of 0.1 m unless said otherwise.  One EN 1993 check of second order
// (type 212) whose generation rule gives 1.35 G with the bow either way; the
// load case holds the design load divided by 1.35.  The list of the rule's
// envelopes (_ERG.JOX) is read back.
//  - A lateral bow of L/400 (end slopes 1/100 and -1/100, the stored form of
//    the imperfection dialog): the bending moment acts on the bow as a torque
//    once, and the mid-span bimoment and twist and both torsion parts follow
//    the torsion equation with the lateral-torsional term within 1 %; on the
//    program's default division and on coarse elements as well, at the
//    fork support too.
//  - The same span as a pinned column under N with the bow in the plane of
//    bending: the mid-span moment is N e0 / (1 - N / N_cr).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/brel_run.h"
#include "e2e/profile_run_util.h"
#include "e2e/single_span_check.h"
#include "support/bow_twist_reference.h"
#include "support/text_lines.h"

namespace {

using namespace profile_run;

constexpr double kL = 6.0, kE0 = kL / 400.0;
constexpr double kE = 2.1e8, kG = 8.1e7;  // kN/m2: the example's S 235, nominal stiffness
constexpr double kPi = 3.14159265358979323846;

// A value of the HEB 300 record of the profile table (slot k of its floats).
double Heb300(int k)
{
    const int record = Profil_Record("HEB300");
    if (record < 1) return 0.0;
    float v = 0.0f;
    std::memcpy(&v, Table().data() + (record - 1) * 160 + 16 + 4 * k, 4);
    return v;
}

using testsupport::Join;
using testsupport::Lines;

std::string Number(const char* format, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, format, v);
    return b;
}

// Elements of 0.1 m and result points every 0.05 m, so that the middle of
// every element is a result point; elements of 1.5 m (the span's two
// sections of 3 m are cut into an even count of elements each; the same
// points).
const std::string kFineDivision = "0 3 1.000000E-01 1.000000E+00 5.000000E-01 1.000000E+00 5.000000E-02\n";
const std::string kCoarseDivision = "0 3 1.500000E+00 1.000000E+00 5.000000E-01 1.000000E+00 5.000000E-02\n";

// The component's input: the example's global data with the DIVISION line
// (empty: the example's own, the program's default) and the line-table
// settings of the two-span example, one span
// of 6 m and the end node, the action G with LOADS (one load case), the
// imperfection action with one bow of KIND (60 lateral, 52 in the plane of
// bending, end form, length-related), the check and a detail point at
// mid-span.  Empty when the example's input is not as expected.
std::string Single_Span_Input(int load_count, const std::string& loads, int bow_kind,
                              const std::string& division = kFineDivision)
{
    const std::vector<std::string> l =
        Lines(testsupport::readFile(e2e::sourceRoot() + "/examples/three-span-design/B0004-.INP"));
    size_t count = 0, nad = 0, checks = 0;
    while (count < l.size() && l[count] != "4") ++count;
    while (nad < l.size() && l[nad] != "#NAD_END") ++nad;
    while (checks < l.size() && l[checks] != "107") ++checks;
    // The design code, the line tables with their intermediate values (seven
    // lines), then the editor code.
    const size_t editor = nad + 9;
    if (count + 1 + 4 * 23 > l.size() || editor >= count || checks + 8 > l.size()) return "";
    if (l[nad + 1] != "1" || l[nad + 3] != "2" || l[nad + 4] != "1 0xa 0x0 0x401070" || l[editor] != "1") return "";
    std::string s = Join(l, 0, editor);
    for (size_t i = editor; i < count; ++i) {
        if (l[i].rfind("1 3 ", 0) == 0 && !division.empty())  // the division
            s += division;
        else
            s += l[i] + "\n";
    }
    s += "2\n6.000000\n" + Join(l, count + 2, count + 24) + Join(l, count + 1 + 3 * 23, count + 1 + 4 * 23);
    s += "2\n0x0 1 \xAEG\xAF 1 0\n0 1 1 1 0\n0\n1\n0x1 1 \xAELast\xAF 1 0\n-1\n0\n" + std::to_string(load_count) +
         "\n" + loads;
    s += Single_Span_Check_Tail(bow_kind, Join(l, checks + 2, checks + 8));
    return s;
}

// End moments M (constant M_y) or a uniform load q, both as design values
// of the 1.35-fold load case.
std::string Bending_Loads(bool end_moments, double design, int* count)
{
    const std::string v = Number("%.6f", design / 1.35), minus = Number("%.6f", -design / 1.35);
    const std::string zeros = " 0 0 0 0 0 0\n";
    if (end_moments) {
        *count = 2;
        return "1\n0 0.0 0.0 " + minus + " 0.0 0 0 7 0\n 0 0 0 " + minus + " 0 0\n" + zeros +
               "1\n1 0.0 0.0 " + v + " 6.0 0 0 7 1\n 0 0 0 " + v + " 0 0\n" + zeros;
    }
    *count = 1;
    return "2\n0 1 0.000000 0.000000 " + v + " " + v + " 0.000000 6.000000 5 0 23\n " + v + " 0 0 0 0 0\n" + zeros +
           " " + v + " 0 0 0 0 0\n" + zeros;
}

// Rows of the table TITLE in the rule's envelopes of the list: the fields
// after the support letter, the abscissa first.
std::vector<std::vector<double>> Envelope_Rows(const std::string& erg, const std::string& title)
{
    std::vector<std::vector<double>> rows;
    const size_t rule = erg.find("\n#CONTENTS\n Nachweis 1: Generierungsvorschrift 1: Standardlastkollektive\n");
    const size_t head = rule == std::string::npos ? rule : erg.find("\n " + title + "\n", rule);
    if (head == std::string::npos) return rows;
    const std::string table = erg.substr(head, erg.find("#END_OF_TEXT", head) - head);
    for (const std::string& line : Lines(table)) {
        std::vector<std::string> f = Fields(line);
        if (!f.empty() && (f[0] == "A" || f[0] == "B")) f.erase(f.begin());
        std::vector<double> row;
        for (const std::string& w : f) {
            char* end = nullptr;
            const double d = std::strtod(w.c_str(), &end);
            if (end == w.c_str() || *end) break;
            row.push_back(d);
        }
        if (row.size() == f.size() && row.size() > 2) rows.push_back(row);
    }
    return rows;
}

const std::vector<double>* Row_At(const std::vector<std::vector<double>>& rows, double x)
{
    for (const auto& r : rows)
        if (std::fabs(r[0] - x) < 1e-4) return &r;
    return nullptr;
}

// Calculates the component and prints its list; answers the rule's envelopes.
std::string Calculate(e2e::BrelRun& run, const std::string& input)
{
    run.setComponent(run.file("E0001"));
    std::ofstream(run.componentFile("-.INP"), std::ios::binary) << input;
    const std::string script = "press Berechnung\\nstarten\npress #-14\npress #9\nset #3 no\npress OK\n";
    EXPECT_EQ(run.runWithin(script, 120), 0) << run.transcript();
    EXPECT_FALSE(run.logged("line: Lesefehler !!!"));
    const std::string messages = testsupport::readFile(run.componentFile("CMSG.JOX"));
    EXPECT_EQ(messages.find("Fehler"), std::string::npos) << messages;
    return testsupport::readFile(run.componentFile("_ERG.JOX"));
}

TEST(BowImperfectionRun, LateralBowTwistsTheSpanOnceUnderBending)
{
    const double EIw = kE * Heb300(24) * 1e-12, GIT = kG * Heb300(23) * 1e-8, EIz = kE * Heb300(10) * 1e-8;
    ASSERT_GT(EIw, 0.0);
    struct Case {
        bool moments;
        double P;  // kNm or kN/m, design value
    } cases[] = {{true, 40.0}, {true, 400.0}, {false, 10.0}, {false, 40.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.moments ? "end moments " : "q ") << c.P);
        int count = 0;
        const std::string loads = Bending_Loads(c.moments, c.P, &count);
        const std::string input = Single_Span_Input(count, loads, 60);
        ASSERT_FALSE(input.empty());
        e2e::BrelRun run;
        const std::string erg = Calculate(run, input);
        const auto forces = Envelope_Rows(erg, "Schnittgr\x94\xE1" "en im Hauptachsensystem");
        const auto torsion = Envelope_Rows(erg, "W\x94lbkrafttorsion im Hauptachsensystem");
        const auto shear_centre = Envelope_Rows(erg, "Verformungen des Schubmittelpunkts");
        ASSERT_FALSE(torsion.empty()) << erg.substr(0, 2000);
        ASSERT_FALSE(shear_centre.empty());
        // The bending moment at mid-span is the load's (max M_y, field 16).
        const std::vector<double>* mid_forces = Row_At(forces, 3.0);
        ASSERT_NE(mid_forces, nullptr);
        ASSERT_EQ(mid_forces->size(), 23u);
        const double My = c.moments ? c.P : c.P * kL * kL / 8;
        EXPECT_NEAR((*mid_forces)[16], My, 1e-3 * My);
        // Mid-span: the bimoment (max B, field 10) and the twist (max phi_x in
        // mrad, field 11).
        const bow_twist::TwistOfBow ref =
            bow_twist::Bow_Twist_Differences(c.moments, c.P, kL, kE0, EIw, GIT, EIz, true, kL / 2);
        const std::vector<double>* mid = Row_At(torsion, 3.0);
        const std::vector<double>* mid_phi = Row_At(shear_centre, 3.0);
        ASSERT_NE(mid, nullptr);
        ASSERT_NE(mid_phi, nullptr);
        ASSERT_EQ(mid->size(), 11u);
        ASSERT_EQ(mid_phi->size(), 15u);
        EXPECT_NEAR((*mid)[10], ref.B, 0.01 * ref.B);
        EXPECT_NEAR((*mid_phi)[11], 1000 * ref.phi, 0.01 * 1000 * ref.phi);
        std::printf("%s %.0f: mid-span B %.3f kNm2 (reference %.4f), phi %.3f mrad (%.4f)\n",
                    c.moments ? "M" : "q", c.P, (*mid)[10], ref.B, (*mid_phi)[11], 1000 * ref.phi);
        std::fflush(stdout);
        // The torsion parts (max T_t and T_w, fields 6 and 7) at the rows in
        // the middle of an element (the support's row and coarser divisions:
        // the next test).
        const bow_twist::TwistOfBow at_end =
            bow_twist::Bow_Twist_Differences(c.moments, c.P, kL, kE0, EIw, GIT, EIz, true, 0.0);
        const double end_torque = at_end.Tt + at_end.Tw;
        int inside = 0;
        for (const auto& r : torsion) {
            const double in_element = std::fmod(r[0] + 1e-6, 0.1);
            if (std::fabs(in_element - 0.05) > 1e-4) continue;
            const bow_twist::TwistOfBow at =
                bow_twist::Bow_Twist_Differences(c.moments, c.P, kL, kE0, EIw, GIT, EIz, true, r[0]);
            // Near mid-span both parts fall to the rounding of the list (0.0005).
            if (std::fabs(at.Tt) + std::fabs(at.Tw) < 0.2 * end_torque) continue;
            ++inside;
            EXPECT_NEAR(r[6], std::fabs(at.Tt), 0.01 * std::fabs(at.Tt) + 0.0005) << r[0];
            EXPECT_NEAR(r[7], std::fabs(at.Tw), 0.01 * std::fabs(at.Tw) + 0.0005) << r[0];
            std::printf("  x %.2f: T_t %.3f kNm (reference %.4f), T_w %.3f kNm (%.4f)\n", r[0], r[6],
                        std::fabs(at.Tt), r[7], std::fabs(at.Tw));
            std::fflush(stdout);
        }
        EXPECT_GE(inside, 1) << erg.substr(erg.find("W\x94lbkrafttorsion im Hauptachsensystem"), 2000);
    }
}

// The same span on the program's own division (the example's line: eight
// elements of 0.75 m), on elements of 1.5 m and of 0.1 m: the torque of the
// bow reaches the fork support through the elements.  At the support the
// warping torque T_w and the whole torque T_t + T_w (fields 7 and 6 + 7 at
// x = 0), at mid-span the bimoment and the twist, against the torsion
// equation E I_w phi'''' - G I_T phi'' - (M_y^2 / E I_z) phi = kappa0 M_y
// with phi = phi'' = 0 at both ends: for the end moments in its closed form
// (support/bow_twist_reference.h: phi = -m / c + A cosh(alpha s) + C cos(beta s)
// about mid-span), for q by differences.
TEST(BowImperfectionRun, LateralBowTorqueReachesTheForkSupportOnTheDefaultDivision)
{
    const double EIw = kE * Heb300(24) * 1e-12, GIT = kG * Heb300(23) * 1e-8, EIz = kE * Heb300(10) * 1e-8;
    ASSERT_GT(EIw, 0.0);
    ASSERT_GT(GIT, 0.0);
    struct Division {
        const char* name;
        std::string line;
    } divisions[] = {{"default", ""}, {"1.5 m", kCoarseDivision}, {"0.1 m", kFineDivision}};
    struct Case {
        bool moments;
        double P;  // kNm or kN/m, design value
    } cases[] = {{true, 40.0}, {true, 400.0}, {false, 10.0}};
    for (const Division& d : divisions)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << d.name << ", " << (c.moments ? "end moments " : "q ") << c.P);
            int count = 0;
            const std::string loads = Bending_Loads(c.moments, c.P, &count);
            const std::string input = Single_Span_Input(count, loads, 60, d.line);
            ASSERT_FALSE(input.empty());
            e2e::BrelRun run;
            const std::string erg = Calculate(run, input);
            const auto torsion = Envelope_Rows(erg, "W\x94lbkrafttorsion im Hauptachsensystem");
            const auto shear_centre = Envelope_Rows(erg, "Verformungen des Schubmittelpunkts");
            const std::vector<double>* end = Row_At(torsion, 0.0);
            const std::vector<double>* mid = Row_At(torsion, kL / 2);
            const std::vector<double>* mid_phi = Row_At(shear_centre, kL / 2);
            ASSERT_NE(end, nullptr) << erg.substr(0, 2000);
            ASSERT_NE(mid, nullptr);
            ASSERT_NE(mid_phi, nullptr);
            ASSERT_EQ(end->size(), 11u);
            ASSERT_EQ(mid->size(), 11u);
            ASSERT_EQ(mid_phi->size(), 15u);
            auto reference = [&](double x) {
                return c.moments ? bow_twist::Bow_Twist_Coupled_End_Moments(c.P, kL, kE0, EIw, GIT, EIz, x)
                                 : bow_twist::Bow_Twist_Differences(false, c.P, kL, kE0, EIw, GIT, EIz, true, x);
            };
            const bow_twist::TwistOfBow at_end = reference(0.0), at_mid = reference(kL / 2);
            const double T = at_end.Tt + at_end.Tw, Tw = (*end)[7], Tall = (*end)[6] + (*end)[7];
            const double B = (*mid)[10], phi = (*mid_phi)[11] / 1000;
            EXPECT_NEAR(Tw, at_end.Tw, 0.05 * at_end.Tw);
            EXPECT_NEAR(Tall, T, 0.05 * T);
            EXPECT_NEAR(B, at_mid.B, 0.02 * at_mid.B);
            EXPECT_NEAR(phi, at_mid.phi, 0.02 * at_mid.phi);
            std::printf("%s, %s %.0f: support T_w %.4f kNm (%+.1f %%), T_t + T_w %.4f kNm (%+.1f %%); "
                        "mid-span B %.4f kNm2 (%+.1f %%), phi %.4f mrad (%+.1f %%)\n",
                        d.name, c.moments ? "M" : "q", c.P, Tw, 100 * (Tw / at_end.Tw - 1), Tall,
                        100 * (Tall / T - 1), B, 100 * (B / at_mid.B - 1), 1000 * phi,
                        100 * (phi / at_mid.phi - 1));
            std::fflush(stdout);
        }
}

TEST(BowImperfectionRun, InPlaneBowOfAColumnIsAmplifiedByTheCriticalForce)
{
    const double EIy = kE * Heb300(9) * 1e-8;
    ASSERT_GT(EIy, 0.0);
    const double N_cr = kPi * kPi * EIy / (kL * kL);
    // On elements of 0.1 m and on the program's default division alike.
    struct Column {
        double N;
        bool fine;
    } columns[] = {{700.0, true}, {1500.0, true}, {700.0, false}, {1500.0, false}};
    for (const Column& col : columns) {
        const double N = col.N;
        const bool fine = col.fine;
        SCOPED_TRACE(testing::Message() << "N " << N << (fine ? "" : ", default division"));
        const std::string v = Number("%.6f", -N / 1.35);
        const std::string loads = "1\n1 0.0 " + v + " 0.0 6.0 0 0 9 1\n " + v + " 0 0 0 0 0\n 0 0 0 0 0 0\n";
        const std::string input = Single_Span_Input(1, loads, 52, fine ? kFineDivision : "");
        ASSERT_FALSE(input.empty());
        e2e::BrelRun run;
        const std::string erg = Calculate(run, input);
        const auto forces = Envelope_Rows(erg, "Schnittgr\x94\xE1" "en im Hauptachsensystem");
        const std::vector<double>* mid = Row_At(forces, 3.0);
        ASSERT_NE(mid, nullptr) << erg.substr(0, 2000);
        ASSERT_EQ(mid->size(), 23u);
        EXPECT_NEAR((*mid)[1], -N, 1e-3 * N);  // min N
        const double reference = N * kE0 / (1 - N / N_cr);
        EXPECT_NEAR((*mid)[16], reference, 0.005 * reference);
        std::printf("N %.0f kN%s: mid-span M_y %.3f kNm, N e0 / (1 - N/N_cr) = %.3f kNm (N_cr %.0f kN)\n", N,
                    fine ? "" : ", default division", (*mid)[16], reference, N_cr);
        std::fflush(stdout);
    }
}

}  // namespace
