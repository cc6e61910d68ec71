// The dimension sheets of the welded special shapes and the flat bar driven
// by script input: each sheet writes its rows into the record's start and end
// values at the elements the shape uses and leaves the others alone; the
// exchange of start and end works on every row; cancelling writes nothing.
// The tube sheet takes a designation from the profile manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/sections/steel_special_dialogs.h"
#include "kalkextr/qtyp/qtyp.h"
#include "platform/ui_runtime/kwxui.h"
#include "app/app_test_start.h"

namespace {

class SteelSpecialSheets : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start_App_Test("/tmp/brel-steelsheets-XXXXXX", &dir_)); }
    void TearDown() override { Finish_App_Test(dir_); }
    std::string dir_;
};

// A record whose start value k is k + 1 and end value k is 101 + k.
QTyp Numbered_Record() {
    QTyp q{};
    for (int k = 0; k < 10; ++k) q.start_values[k] = k + 1, q.end_values[k] = 101 + k;
    q.haunch = 1;
    return q;
}

// A haunched record of dimensions the sheets accept at both ends (the
// plates thinner than the height allows): start value k is `start[k]`,
// end value k twice that.
QTyp Valid_Record(const double (&start)[10]) {
    QTyp q{};
    for (int k = 0; k < 10; ++k) q.start_values[k] = start[k], q.end_values[k] = 2 * start[k];
    q.haunch = 1;
    return q;
}

}  // namespace

TEST_F(SteelSpecialSheets, ExchangeOfStartAndEndReachesExactlyTheRowsOfTheShape) {
    // The flanged box: flange t, web s, width b, height h, overhang; the
    // other shapes: the height first, the plates after the widths.
    const double box[10] = {1, 1.2, 30, 40, 5, 6, 7, 8, 9, 10};
    const double plates[10] = {60, 20, 21, 1.0, 1.5, 1.6, 3, 4, 8, 9};
    struct Case {
        void (*sheet)(int, QTyp*);
        const double (&start)[10];
        std::vector<int> used;   // elements of the start and end values the rows edit
    };
    const Case cases[] = {
        {Edit_Steel_Special_Profile_7, box, {0, 1, 2, 3, 4}},
        {Edit_Steel_Special_Profile_8, plates, {0, 1, 2, 3, 4, 5, 6, 7}},
        {Edit_Steel_Special_Profile_9, plates, {0, 1, 2, 3, 4, 5, 6}},
        {Edit_Flat_Steel, plates, {0, 1}},
        {Edit_Steel_Special_Profile_12, plates, {0, 1, 2, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        QTyp q = Valid_Record(c.start);
        KWXUI_Use_Script_Text("press #4\npress OK\n");
        c.sheet(0, &q);
        EXPECT_EQ(q.parametric, 1);
        EXPECT_EQ(q.haunch, 1);
        for (int k = 0; k < 10; ++k) {
            const bool used = std::find(c.used.begin(), c.used.end(), k) != c.used.end();
            EXPECT_DOUBLE_EQ(q.start_values[k], used ? 2 * c.start[k] : c.start[k]) << "element " << k;
            EXPECT_DOUBLE_EQ(q.end_values[k], used ? c.start[k] : 2 * c.start[k]) << "element " << k;
        }
    }
}

TEST_F(SteelSpecialSheets, CancelWritesNothingAndCopyingGoesBothWays) {
    QTyp q = Numbered_Record();
    q.parametric = 0;
    KWXUI_Use_Script_Text("press #5\npress Abbrechen\n");
    Edit_Flat_Steel(10, &q);
    EXPECT_EQ(q.parametric, 0);
    EXPECT_DOUBLE_EQ(q.start_values[0], 1.0);
    KWXUI_Use_Script_Text("press #6\npress OK\n");   // start values to the end
    Edit_Flat_Steel(10, &q);
    EXPECT_DOUBLE_EQ(q.end_values[0], 1.0);
    EXPECT_DOUBLE_EQ(q.end_values[1], 2.0);
    EXPECT_DOUBLE_EQ(q.end_values[2], 103.0);   // not a row of the flat bar
}

TEST_F(SteelSpecialSheets, TubeSheetOnlyForTubesAndWritesItsDiameterAndThickness) {
    QTyp q{};
    q.start_values[0] = 24.45, q.start_values[5] = 0.8, q.haunch = 1, q.parametric = 1;
    std::strcpy(q.name, "R 244.5 x 8.0(w)");
    KWXUI_Use_Script_Text("press OK\n");
    Edit_Steel_Tube_Profile(5, &q);   // not a tube: nothing opens
    EXPECT_EQ(q.haunch, 1);
    KWXUI_Use_Script_Text("press OK\n");
    Edit_Steel_Tube_Profile(6, &q);
    EXPECT_EQ(q.haunch, 0);
    EXPECT_EQ(q.series, 4096);
    EXPECT_DOUBLE_EQ(q.start_values[0], 24.45);
    EXPECT_DOUBLE_EQ(q.start_values[5], 0.8);
    EXPECT_STREQ(q.name, "R 244.5 x 8.0(w)");
}
