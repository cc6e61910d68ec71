// The plastic methods of the member check on every hollow section of the
// profile table (square, rectangular and circular, hot finished and cold
// formed) under pure bending about either axis: the utilisation of the
// strain iteration and of the extended partial-internal-forces method is
// never below M / (W_pl f_y) with the table's plastic modulus by more than
// 0.5 %.  The methods work on the wall mid-lines; with sharp corners those
// hold more plastic modulus than the real outline of a section with corner
// radii, which the table's values describe.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/dwqb_method.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/profil.h"
#include "kalkextr/stabnw/membcheck.h"
#include "kalkextr/tsv/plo.h"
#include "kalkextr/tsv/tsv_ex.h"
#include "support/scratch.h"

namespace {

struct Hollow {
    std::string name;
    char family;  // 'R' rectangular or square, 'K' circular
};

// Every hollow section of the committed table.
std::vector<Hollow> Hollow_Sections()
{
    const std::string table = testsupport::readFile(std::string(BREL_SOURCE_DIR) + "/data/data/PROFIL");
    std::vector<Hollow> out;
    for (size_t at = 0; at + 160 <= table.size(); at += 160) {
        const char family = table[at + 159];
        if (family != 'R' && family != 'K') continue;
        std::string name = table.substr(at, 16);
        name = name.substr(0, name.find(' '));
        out.push_back({name, family});
    }
    return out;
}

class HollowPlastic : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("DATA", (std::string(BREL_SOURCE_DIR) + "/data/data").c_str(), 1);
        Set_Linienmodell_Value_Options(30);
        DWQB_Switch_Extended_Geometry_On();
        DWQB_Set_Extended_Method(1);
        Select_TSV_Ex_Method(0, 3);  // the program's plastic method word
    }
    void TearDown() override
    {
        Reset_Linienmodell_Cache();
        DWQB_Reset_Section();
        Clear_Linienmodell();
    }
    // The utilisation of the method (4 strain iteration, 5 extended method)
    // under M_y or M_z (kNm) on the named section.
    double Utilisation(const std::string& name, int method, double My, double Mz, float* values)
    {
        Reset_Linienmodell_Cache();
        char type[8];
        CalcSection sec{};
        sec.kind = CALC_SECTION_ROLLED;
        sec.profile = Get_Profil_Values(name.c_str(), values, type);
        sec.grade = 5;
        std::snprintf(sec.name, sizeof sec.name, "    %s", name.c_str());
        if (sec.profile <= 0) return -1.0;
        CalcSectionValues val{};
        const int w[4] = {method, 0, 0, 0};
        for (int i = 0; i < 4; ++i) val.check_options[i] = static_cast<float>(w[i] | (w[i] << 16));
        if (method == 4) {
            double params[PLO_POINT_PARAMS];
            PLO_Point_Params(0, 0.001, params);
            if (PLO_Prepare_Point(params, &sec, &val, &val) != 4) return -2.0;
        } else {
            const int word = 0;
            if (TSV_Ex_Prepare_Point(&word, &sec, &val, sec.name) != 5) return -3.0;
        }
        const double f[8] = {0, 0, 0, 0, My, Mz, 0, 0};
        const MemberCheckPair pair{1, 0};
        MemberCheckResults r{};
        const int flags = Calc_Member_Check_Point(&pair, f, &sec, sec.name, &val, 1.0, &r, 1.0, nullptr, 0,
                                                  Mz != 0.0 ? 1 : 0, nullptr, nullptr, nullptr);
        if ((flags & 0x4800) != 0x4800 || (flags & MRES_METHOD_FAILED)) return -4.0;
        return r.U;
    }
};

TEST_F(HollowPlastic, NeverBelowTheTablesPlasticModulus)
{
    const std::vector<Hollow> sections = Hollow_Sections();
    ASSERT_GT(sections.size(), 100u);
    int checked = 0;
    for (const Hollow& h : sections)
        for (int method : {4, 5})
            for (int axis : {0, 1}) {
                if (h.family == 'K' && axis == 1) continue;  // the same either way
                SCOPED_TRACE(h.name + (method == 4 ? " strain iteration" : " extended method") +
                             (axis ? " about z" : " about y"));
                float t[35] = {};
                // A moment of half the table's plastic one (S 235, kNm).
                char type[8];
                Get_Profil_Values(h.name.c_str(), t, type);
                const double W = axis ? t[21] : t[16];  // cm3
                ASSERT_GT(W, 0.0);
                const double M = 0.5 * W * 23.5 / 100.0;
                const double U = Utilisation(h.name, method, axis ? 0.0 : M, axis ? M : 0.0, t);
                ASSERT_GT(U, 0.0);
                EXPECT_GE(U, 0.995 * 0.5) << "U = " << U;
                ++checked;
            }
    EXPECT_GT(checked, 300);
}

}  // namespace
