// The description of a line cut in a header text: the templates of the
// shipped "XY_CUT_DESC" by what is known of the cut (its number and name,
// the part it lies in), the entry's own format for a named cut outside a
// part, and the switch of a format that suppresses part names.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "feview/felinecut.h"
#include "geometry/geogroup.h"
#include "feview/tabformat.h"
#include "viewer/xyplot.h"

namespace {

// Registers the entry "XY_CUT_DESC" of the shipped definition file once.
void registerCutDescription()
{
    if (TableFormat::find("XY_CUT_DESC"))
        return;
    std::ifstream in(std::string(BREL_FIXTURES) + "/../../data/exec/BRELTAB.DEF", std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    const size_t at = text.find("#XY_CUT_DESC\n");
    ASSERT_NE(at, std::string::npos);
    const size_t end = text.find("\n\n", at);
    const std::string entry = text.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
    FILE* f = std::tmpfile();
    std::fputs(entry.c_str(), f);
    std::rewind(f);
    EXPECT_TRUE(TableFormat::addTableFormatFromFILE(f));
    std::fclose(f);
}

// A diagram head with one header text in group 1 that has a format of its own.
TableFormat* diagramHead()
{
    const char* body = "1 1 0 2\n Titel\n\x03\x03 %s%s: (%.1f, %.1f) - (%.1f, %.1f) L = %.2f\n0 0\n0 0\n0\n"
                       "0 0 0 0 0 0 0 0\n";
    FILE* f = std::tmpfile();
    std::fputs(body, f);
    std::rewind(f);
    auto* format = new TableFormat(f);
    std::fclose(f);
    return format;
}

} // namespace

TEST(LineCutDescription, TemplatesByWhatIsKnownOfTheCut)
{
    registerCutDescription();
    FEViewPart plate(4, " Decke");
    struct Case {
        int number;
        bool inPlate;
        bool plateNamed;
        const char* text;
    } cases[] = {
        // Numbered cut in a named part: template 3 with both names.
        {2, true, true, " Schnitt 2  in 4  Decke von (0.000, 1.000) nach (3.000, 5.000), L = 5.000 m"},
        // Cut without a number in a named part: template 2.
        {0, true, true, " Schnitt in 4  Decke von (0.000, 1.000) nach (3.000, 5.000), L = 5.000 m"},
        // Cut without a number outside a part: template 0.
        {0, false, false, " Schnitt von (0.000, 1.000) nach (3.000, 5.000), L = 5.000 m"},
        // A part without a display name counts as none.
        {0, true, false, " Schnitt von (0.000, 1.000) nach (3.000, 5.000), L = 5.000 m"},
        // Numbered cut outside a part: the entry's own format.
        {3, false, false, " Schnitt 3: (0.0, 1.0) - (3.0, 5.0) L = 5.00"},
    };
    for (const Case& c : cases) {
        FEViewLineCut cut;
        cut.FEViewObjectDesc::number = c.number;
        cut.cutStart = Vec3(0, 1, 0);
        cut.cutEnd = Vec3(3, 5, 0);
        GeoGroup unnamed;
        cut.cutReference = c.inPlate ? (c.plateNamed ? static_cast<Geometric*>(&plate) : &unnamed) : nullptr;
        TableFormat* head = diagramHead();
        describeLineCut(head, 1, 0, &cut);
        EXPECT_STREQ(head->headerTexts[1][0].text, c.text) << c.number << c.inPlate << c.plateNamed;
        // A format that suppresses part names empties the entry.
        head->extraNumber1 |= 0x2000;
        describeLineCut(head, 1, 0, &cut);
        EXPECT_STREQ(head->headerTexts[1][0].text, "") << c.number;
        delete head;
    }
}
