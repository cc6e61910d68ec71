// Section records as the input file stores them: a record with springs of
// all three lists and its support read from a fixture and written back to
// the same bytes, and an older file with short spring records written back
// in the long form.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "brelcalc/beambond.h"
#include "brelcalc/sectdata.h"
#include "brelcalc/textfile_fixture.h"
#include "brellib/supports/bondutil.h"

namespace {

std::string fixture(const char *name) {
    std::ifstream in(std::string(BREL_FIXTURES) + "/beam/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SectionFixture : public TextFileTest {
protected:
    // Reads a section record and its support; writes both back.
    std::string round_trip(const std::string &text, SectionData *data, Support *support) {
        FILE *f = with_text(text);
        EXPECT_EQ(SectionData_Read(f, data, nullptr), 1);
        EXPECT_EQ(Support_Read(f, support, nullptr), 1);
        std::fclose(f);
        f = for_writing();
        EXPECT_EQ(SectionData_Write(f, data), 1);
        EXPECT_EQ(Support_Write(f, support), 1);
        std::fclose(f);
        return contents();
    }
};

}  // namespace

TEST_F(SectionFixture, StoredRecordReadsAndWritesBackUnchanged) {
    const std::string text = fixture("section.txt");
    ASSERT_FALSE(text.empty());
    SectionData data{};
    Support support{};
    EXPECT_EQ(round_trip(text, &data, &support), text);
    EXPECT_DOUBLE_EQ(data.angle, 0.1);
    EXPECT_EQ(data.ref_y_start, 3);
    EXPECT_EQ(data.ops, nullptr);               // "-1": no cross-section table
    EXPECT_DOUBLE_EQ(data.origin_start[1], 1.5); // without a table the origin is the eccentricity
    EXPECT_EQ(data.end_codes_start[0], 1);
    EXPECT_DOUBLE_EQ(data.end_values_end[6], -1.0);
    ASSERT_NE(data.springs, nullptr);
    EXPECT_EQ(Count_Point_Springs(&data), 1);
    EXPECT_EQ(Count_Line_Springs(&data), 1);
    ASSERT_EQ(Count_Hinge_Springs(&data), 1);
    EXPECT_EQ(Get_Point_Spring(&data, 0)->kind, 3);
    EXPECT_EQ(Get_Hinge_Spring(&data, 0)->kind, 5);
    EXPECT_EQ(Get_Hinge_Spring(&data, 0)->side, 1);
    EXPECT_NEAR(Get_Line_Spring(&data, 0)->start.angle, 1.570796, 1e-12);
    EXPECT_EQ(support.type, 3);
    EXPECT_DOUBLE_EQ(support.restraint[2], -1.0);
    EXPECT_DOUBLE_EQ(support.geometry[1], 0.05);
    SectionData_Destroy(&data);
}

TEST_F(SectionFixture, ShortSpringRecordsAreWrittenBackInTheLongForm) {
    SectionData data{};
    Support support{};
    std::string out = round_trip(fixture("old_springs.txt"), &data, &support);
    EXPECT_NE(out.find("\n3 1 0\n65539\n500.000000 0.500000 0.000000 1.000000 2.000000 "
                       "0.000000 0.000000 0.000000 3 4\n0\n"),
              std::string::npos)
        << out;
    const PointSpring *p = Get_Point_Spring(&data, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->end.x_offset, 0.0);
    EXPECT_EQ(p->end.ref_z, 4);
    EXPECT_EQ(support.type, 0);
    SectionData_Destroy(&data);
}

TEST_F(SectionFixture, EveryCutOfTheStoredRecordFailsAndKeepsTheRecord) {
    const std::string text = fixture("section.txt");
    // cut at every line end before the spring set has been read completely
    const size_t springs_end = text.find("\n3\n");
    ASSERT_NE(springs_end, std::string::npos);
    for (size_t cut = text.find('\n'); cut < springs_end; cut = text.find('\n', cut + 1)) {
        SectionData data{};
        SectionData_Init(&data, nullptr, nullptr);
        data.angle = 0.7;
        FILE *f = with_text(text.substr(0, cut + 1));
        EXPECT_EQ(SectionData_Read(f, &data, nullptr), 0) << cut;
        std::fclose(f);
        EXPECT_DOUBLE_EQ(data.angle, 0.7) << cut;
        EXPECT_EQ(data.springs, nullptr);
        SectionData_Destroy(&data);
    }
}
