// The factorisation table: the value column, the combination behind it and
// the frame of the table.
#include "kalkextr/run/extrfactor.h"
#include "kalkextr/combine/extrinfo.h"
#include "kalkextr/model/loadcase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string text_of(FILE* f)
{
    std::rewind(f);
    std::string s;
    for (int ch; (ch = std::fgetc(f)) != EOF;) s.push_back(char(ch));
    return s;
}

}  // namespace

TEST(FactorTable, ValuesWithTheirCombination)
{
    Einwirkungsgruppe* set = Create_Einwirkungsgruppe();
    Einwirkung* g = Add_New_Einwirkung(set, 0, 1, 1, 1, 1, "G", 0, nullptr);
    Lastfall* lf = Add_New_Lastfall(g, 1, 4, 4, "L", 0, nullptr, nullptr);
    ExtrInfo* info = ExtrInfo_Create(1, 2, 0);
    const ExtrInfoTerm t{EXTRINFO_LASTFALL, 1.35f, 1.0f, lf, -1};
    ExtrInfo_Add_Single_Term(&t, ExtrInfo_Get_Cell(info, 0, 1, 1));
    const double mn[] = {-1, 0, 0, -2}, mx[] = {3, 0, 0, 8};
    const SourceRef map[] = {{5, 1}, {4, 0}, {4, 1}};
    const char* const formats[] = {"M = %.2f", "N = %.2f", nullptr};
    const FactorTable table{4 | 2, 0, mn, mx, 3, nullptr, info, map, formats, 3, 0, 0, 2, nullptr};
    FILE* f = std::tmpfile();
    ASSERT_EQ(Print_Faktorisierung_Table(f, 0, &table), 1);
    // Value width 9 ("N = -1.00"); the cell of N is empty, so only M carries a combination.
    EXPECT_EQ(text_of(f), "\n#SHOWTABLE\n0 0 0\n1 0 -1 -1 0 1\n \xCE" "b\xCE_Faktorisierung der Nachweisergebnisse\xCEr\n"
                          "  M = 8.00    1.35*Lf4\n  N = -1.00\n#END_OF_TEXT\n");
    std::fclose(f);
    EXPECT_EQ(Print_Faktorisierung_Table(nullptr, 0, &table), 0);
    EXPECT_EQ(Displayed_Length("\xCE" "bab\xCEr"), 2);
    ExtrInfo_Free(info);
    Free_Einwirkungsgruppe(set);
}
