// The result descriptor lists: the twelve lists of the program with their
// rows and definitions, effective ids and the selection operations.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "feview/resultdesc.h"

TEST(ResultDescriptors, TheProgramsTwelveLists)
{
    const int counts[13] = {0, 5, 13, 6, 6, 17, 6, 6, 19, 6, 6, 1, 2};
    for (int n = 1; n <= 12; ++n) {
        ViewSelectionList* l = Result_Descriptor_List(n);
        ASSERT_NE(l, nullptr) << n;
        EXPECT_STREQ(l->title, "BRELS");
        EXPECT_EQ(l->visibleLines, 20);
        EXPECT_EQ(l->popupX, 100);
        EXPECT_EQ(l->popupY, 50);
        EXPECT_EQ(l->count, counts[n]) << n;
    }
    EXPECT_EQ(Result_Descriptor_List(13), nullptr);
    int total = 0;
    for (int n = 1; n <= 12; ++n) total += Result_Descriptor_List(n)->count;
    EXPECT_EQ(total, 93);

    // List 8 holds the two collective tables after the line bedding.
    ViewSelectionList* l8 = Result_Descriptor_List(8);
    EXPECT_EQ(l8->rows[12]->id, 0x8031);
    EXPECT_EQ(l8->rows[13]->id, 0x803C);
    EXPECT_EQ(l8->rows[14]->id, 0x803D);
    auto* t = static_cast<const TableDesc*>(l8->rows[13]->data);
    EXPECT_STREQ(t->formatName, "B_LKOM_XSCHNI");
    EXPECT_EQ(t->flags, 0x20u);

    const ColumnList* c = Result_Table_Columns(0x8002);
    ASSERT_NE(c, nullptr);
    const std::vector<int> want = {2007, 2008, 2009, 2010, 2011, 2012, 2014, 2015, 2013};
    EXPECT_EQ(std::vector<int>(c->ids, c->ids + c->count), want);
    const ColumnList* reactions = Result_Table_Columns(0x10003);
    ASSERT_NE(reactions, nullptr);
    EXPECT_EQ(reactions->count, 8);
    EXPECT_EQ(reactions->ids[0], 100);
    EXPECT_EQ(Result_Table_Columns(0x7fff), nullptr);

    // The principal-axis diagram of the collectives has eleven curves.
    const ViewSelectionListRow* sh = Result_Descriptor_List(4)->rows[3];
    auto* plot = static_cast<const XYPlotDesc*>(sh->data);
    EXPECT_STREQ(plot->formatName, "XY_BEAM_Schni");
    EXPECT_EQ(plot->curveCount, 11);
    EXPECT_EQ(plot->curves[1].valueIndex, 2011);
    EXPECT_STREQ(plot->curves[1].formatName, "XY_BEAM_FRM_MY");
    // A compound curve of the extremes: MIN and MAX sub-curves.
    auto* xplot = static_cast<const XYPlotDesc*>(Result_Descriptor_List(7)->rows[0]->data);
    EXPECT_EQ(xplot->curves[0].valueIndex, -1);
    ASSERT_EQ(xplot->curves[0].subCount, 2);
    EXPECT_EQ(xplot->curves[0].subCurves[1].valueIndex, 2057);
    EXPECT_STREQ(xplot->curves[0].subCurves[0].formatName, "XY_BEAM_FRM_MIN");
}

TEST(ResultDescriptors, EffectiveIdsAndSelection)
{
    ViewSelectionList list("T", 0, 20, 0, 0);
    std::vector<std::unique_ptr<ViewSelectionListRow>> rows;
    for (int i = 0; i < 3; ++i)
        rows.emplace_back(new ViewSelectionListRow(&list, nullptr, "x", -1, 1, nullptr, nullptr, -1));
    EXPECT_EQ(rows[0]->effectiveId(&list), 1000000000);
    EXPECT_EQ(rows[2]->effectiveId(&list), 1000000002);
    list.selectById(1000000001);
    EXPECT_EQ(list.current, 1);

    rows[0]->state = rows[1]->state = 0;
    list.selectShownFrom(-5);
    EXPECT_EQ(list.current, 2);
    rows[2]->state = -1; // greyed still counts
    list.selectShownFrom(0);
    EXPECT_EQ(list.current, 2);
    rows[1]->state = 1;
    list.setState(2, 0);
    EXPECT_EQ(list.current, 1); // wrapped past the end
    rows[1]->state = 0;
    list.selectShownFrom(0);
    EXPECT_EQ(list.current, 0);

    ViewSelectionList grow("G", 0, 20, 0, 0);
    for (int i = 0; i < 21; ++i)
        rows.emplace_back(new ViewSelectionListRow(&grow, "k", "t", i, 1, nullptr, nullptr, -1));
    EXPECT_EQ(grow.capacity, 40);
    ViewSelectionList empty("E", 0, 20, 0, 0);
    empty.selectShownFrom(3);
    EXPECT_EQ(empty.current, -1);
}
