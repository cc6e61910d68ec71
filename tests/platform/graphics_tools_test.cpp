// Graphics tools: output-list tables, tree views, XY-plot frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/graphics_tools/gtools.h"
#include "ui_fixture.h"

class GraphicsToolsTest : public UiTest {
 protected:
  FILE* Open(const std::string& text) {
    Write("table.jox", text);
    return std::fopen(Path("table.jox").c_str(), "rb");
  }
};

// The form the environment library's text display writes: header, one
// blank before every line, closing line.
TEST_F(GraphicsToolsTest, ReadsTheTableThatShowTextWrites) {
  FILE* f = Open("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n abc\n def\n Gr\x94\xE1" "e\tWert\n#END_OF_TEXT\n");
  ASSERT_NE(f, nullptr);
  JOXTable* t = readJOXTableFromFILE(f);
  std::fclose(f);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->rows, (std::vector<std::string>{"abc", "def", "Gr\x94\xE1" "e\tWert"}));
  EXPECT_EQ(t->layout[2], -1);
  KWXUI_Use_Script_Text("");
  int frame[12] = {768, 20, 20, NPIXEL_X - 21, NPIXEL_Y - 21, 0, 0, 0, 1, 0, 0, 0};
  EXPECT_EQ(JOXTablePropSheet("Fehlermeldungen und Warnungen", 0, t, frame), 1);
  deleteJOXTable(t);
  EXPECT_TRUE(Has_Line("table: Fehlermeldungen und Warnungen"));
  EXPECT_TRUE(Has_Line("row: Größe\tWert"));
  EXPECT_EQ(Current_Prop_Sheet(), 0);
}

TEST_F(GraphicsToolsTest, EmptyAndDamagedTablesAreRefusedOrEmpty) {
  struct Case {
    const char* text;
    bool table;
    size_t rows;
  } cases[] = {
      {"#SHOWTABLE\n0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n", true, 0},
      {"Kopf\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n x\n#END_OF_TEXT\n", true, 1},
      {"#SHOWTABLE\n0 0 0\n0 0 -1 -1\n abc\n", false, 0},      // truncated: no closing line
      {"#SHOWTABLE\n0 0\n0 0 -1 -1\n#END_OF_TEXT\n", false, 0}, // short header
      {"", false, 0},
      {"kein Tabellenblock\n", false, 0},
      // As the table formats write it: header texts, the layout record over
      // two lines, the column widths, titles, rows and footers.
      {"#SHOWTABLE\n 1 0 1\n Titel\n Raster\n 1 0\n -1 0 2 1 0 0 0 0 0 2 0\n 10.0 20.0\n Pkt x\n A 0.0\n"
       " min 0.0\n max 0.0\n#END_OF_TEXT\n", true, 6},
      // A table of fixed length ends without a closing line.
      {"#SHOWTABLE\n0 0 0\n0 0 2 0\n a\n b\n", true, 2},
      {"#SHOWTABLE\n0 0 0\n0 0 3 0\n a\n b\n", false, 0},
      {"#SHOWTABLE\n 2 0 0\n nur eine Zeile\n", false, 0},
      {"#SHOWTABLE\n 0 0 999999999\n", false, 0},
      {"#SHOWTABLE\n 0 0 0\n 0 0 x -1\n#END_OF_TEXT\n", false, 0},
  };
  for (const Case& c : cases) {
    FILE* f = Open(c.text);
    JOXTable* t = readJOXTableFromFILE(f);
    std::fclose(f);
    EXPECT_EQ(t != nullptr, c.table) << c.text;
    if (t) {
      EXPECT_EQ(t->rows.size(), c.rows) << c.text;
    }
    deleteJOXTable(t);
  }
  EXPECT_EQ(readJOXTableFromFILE(nullptr), nullptr);
}

TEST_F(GraphicsToolsTest, TreeItemsAreFoundByObjectAndWalkedInOrder) {
  int a = 1, b = 2, c = 3;
  TreeView* tree = newTreeView();
  TreeViewItem* root = addTreeViewItem(tree, nullptr, nullptr);
  TreeViewItem* ia = addTreeViewItem(tree, root, &a);
  TreeViewItem* ib = addTreeViewItem(tree, root, &b);
  TreeViewItem* ic = addTreeViewItem(tree, ib, &c);
  setTreeViewItemText(ia, "Abschnitte");
  EXPECT_EQ(searchTreeViewItemID(tree, nullptr, &c), ic);
  EXPECT_EQ(searchTreeViewItemID(tree, ia, &c), nullptr);
  EXPECT_EQ(searchTreeViewItemID(tree, ib, &c), ic);
  std::vector<void*> seen;
  EXPECT_EQ(applyToTreeViewElements(tree, [](TreeViewItem* it, void* u) {
    static_cast<std::vector<void*>*>(u)->push_back(it->object);
    return 1;
  }, &seen), 4);
  EXPECT_EQ(seen, (std::vector<void*>{nullptr, &a, &b, &c}));
  // a walk stops when the function answers 0
  int calls = applyToTreeViewElements(tree, [](TreeViewItem* it, void*) { return it->object ? 0 : 1; }, nullptr);
  EXPECT_EQ(calls, 2);
  deleteTreeView(tree);
}

TEST_F(GraphicsToolsTest, TreeStatesFollowChildrenAndCopyToANewTree) {
  int a = 1, b = 2;
  TreeView* old_tree = newTreeView();
  TreeViewItem* folder = addTreeViewItem(old_tree, nullptr, nullptr);
  TreeViewItem* ia = addTreeViewItem(old_tree, folder, &a);
  TreeViewItem* ib = addTreeViewItem(old_tree, folder, &b);
  TreeViewItem* placeholder = addTreeViewItem(old_tree, folder, nullptr);
  folder->state = 0x8002;
  ia->state = ib->state = 0x8010;  // leaves that can be marked
  placeholder->state = 0x8018;     // does not count
  setTreeViewItemState(ia, 1, 1);
  updateTreeViewState(old_tree);
  EXPECT_EQ(folder->state & 1, 0);
  setTreeViewItemState(ib, 1, 1);
  updateTreeViewState(old_tree);
  EXPECT_EQ(folder->state & 1, 1);
  ia->open = 0;
  TreeView* new_tree = newTreeView();
  TreeViewItem* nb = addTreeViewItem(new_tree, nullptr, &b);
  TreeViewItem* na = addTreeViewItem(new_tree, nullptr, &a);
  copyTreeViewState(new_tree, old_tree, nullptr);
  EXPECT_EQ(na->state & 1, 1);
  EXPECT_EQ(na->open, 0);
  EXPECT_EQ(nb->state & 1, 1);
  clearTreeViewItemState(new_tree, nullptr, 1);
  EXPECT_EQ(na->state & 1, 0);
  setTreeViewRect(old_tree, 10, 10, 200, 300);
  activateTreeView(old_tree);
  TreeView* shown = switchTreeView(old_tree, new_tree);
  EXPECT_EQ(shown, new_tree);
  deleteTreeView(old_tree);
  deleteTreeView(new_tree);
}

TEST_F(GraphicsToolsTest, XYPlotDrawsCurvesFromTheSegmentCallback) {
  pxBuff(0);
  pxFgc(WHITE_CI);
  pxRect(0, 0, 300, 300);
  XYPlotSimple p{};
  p.left = 10; p.top = 10; p.right = 110; p.bottom = 110;
  p.lastPoint = 1; p.curveCount = 1;
  p.beamLength = 1; p.yMin = -1; p.yMax = 1;
  p.segmentValues = [](int row, int point, void*, double* a, double* b) {
    if (row == 0) { *a = point; *b = point + 1; }
    else { *a = 0.5; *b = 0.5; }  // a flat curve at half the height above zero
  };
  EXPECT_EQ(drawXYPlotSimpleFrame(&p), 1);
  EXPECT_EQ(Screen_Pixel(10, 10), Color_To_Pixel(BLACK_CI));    // frame
  EXPECT_EQ(Screen_Pixel(60, 60), Color_To_Pixel(BLACK_CI));    // zero line
  EXPECT_EQ(Screen_Pixel(60, 35), Color_To_Pixel(RED_CI));      // the curve
  EXPECT_EQ(XYPlot_Value_Y(&p, 1.0), 10);                       // yMax at the top edge
  EXPECT_EQ(XYPlot_Value_Y(&p, -1.0), 110);
}

TEST_F(GraphicsToolsTest, XYPlotLabelsTheLowestPointOfACurveInsideItsFrame) {
  pxBuff(0);
  pxFgc(WHITE_CI);
  pxRect(0, 0, 300, 300);
  XYPlotSimple p{};
  p.left = 10; p.top = 10; p.right = 210; p.bottom = 110;
  p.lastPoint = 2; p.curveCount = 1; p.flags = XYPLOT_LABEL_EXTREMES;
  p.beamLength = 2; p.yMin = -2; p.yMax = 0.5;
  p.segmentValues = [](int row, int point, void*, double* a, double* b) {
    static const double v[3] = {0.0, -2.0, 0.0};
    if (row == 0) { *a = point; *b = point + 1; }
    else { *a = v[point]; *b = v[point + 1]; }
  };
  drawXYPlotSimpleFrame(&p);
  // The lowest point lies on the frame's bottom edge (x 110, y 110): the
  // text "-2.00" stands inside the frame above it, and nothing is drawn
  // below the frame, where the panel's title goes.
  int inside = 0, below = 0;
  for (int x = 90; x < 130; ++x) {
    for (int y = 92; y < 108; ++y) inside += Screen_Pixel(x, y) != Color_To_Pixel(WHITE_CI);
    for (int y = 112; y < 130; ++y) below += Screen_Pixel(x, y) != Color_To_Pixel(WHITE_CI);
  }
  EXPECT_GT(inside, 10);
  EXPECT_EQ(below, 0);
}

// Curves of a plot given point by point over the beam 0 .. 2 (three points).
struct LabelCase {
  const char* name;
  int curves;
  double v[3][3];             // v[curve][point]
  float low, high;            // value range of the frame
  std::vector<std::string> labels;   // the texts labelled, in any order
};

struct LabelBox {
  std::string text;
  int x0, y0, x1, y1;
};

TEST_F(GraphicsToolsTest, XYPlotLabelsStayApartInsideTheFrameOrAreLeftOut) {
  const std::vector<LabelCase> cases = {
      // two maxima at the same point a few pixels apart: the larger one has
      // no room above its point and the other curve just below it, and
      // still stands inside the frame, as the print shows it;
      // the smaller one stands below its own point
      {"near maxima", 2, {{0, 8.54, 0}, {0, 9.46, 0}}, -1, 10, {"8.54", "9.46"}},
      // a maximum and a minimum at the same point: one above, one below
      {"maximum and minimum", 2, {{0, 4, 0}, {0, -4, 0}}, -5, 5, {"4.00", "-4.00"}},
      // the same minimum of two curves: one label
      {"same minimum", 2, {{0, -0.05, 0}, {0, -0.05, 0}}, -0.1f, 0.1f, {"-0.05"}},
      // values that print as zero get none
      {"zero values", 2, {{0, 0.001, -0.002}, {0, -0.004, 0.003}}, -0.1f, 0.1f, {}},
      // extremes on both edges of the frame: their texts inside it
      {"edges", 1, {{-3, 3, -3}}, -3, 3, {"3.00", "-3.00"}},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    Transcript_Set_Path(nullptr);
    std::remove(log_.c_str());
    Transcript_Set_Path(log_.c_str());
    pxBuff(0);
    XYPlotSimple p{};
    p.left = 10; p.top = 10; p.right = 210; p.bottom = 60;
    p.lastPoint = 2; p.curveCount = c.curves; p.flags = XYPLOT_LABEL_EXTREMES;
    p.beamLength = 2; p.yMin = c.low; p.yMax = c.high;
    p.userData = const_cast<LabelCase*>(&c);
    p.segmentValues = [](int row, int point, void* user, double* a, double* b) {
      const LabelCase& lc = *static_cast<const LabelCase*>(user);
      if (row == 0) { *a = point; *b = point + 1; }
      else if (row > 0) { *a = lc.v[row - 1][point]; *b = lc.v[row - 1][point + 1]; }
      else *a = *b = -1;
    };
    drawXYPlotSimpleFrame(&p);
    std::vector<LabelBox> boxes;
    for (const std::string& l : Transcript()) {
      LabelBox b;
      char word[8], text[40];
      int x, y;
      if (std::sscanf(l.c_str(), "xyplot: %7s %39s at %d %d in %d %d %d %d", word, text, &x, &y, &b.x0, &b.y0,
                      &b.x1, &b.y1) == 8) {
        b.text = text;
        boxes.push_back(b);
      }
    }
    std::vector<std::string> texts;
    for (const LabelBox& b : boxes) texts.push_back(b.text);
    std::vector<std::string> want = c.labels;
    std::sort(texts.begin(), texts.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(texts, want);
    for (size_t i = 0; i < boxes.size(); ++i) {
      const LabelBox& b = boxes[i];
      // clear of the frame's lines at x 10, 210 and y 10, 60
      EXPECT_TRUE(b.x0 > 10 && b.x1 < 210 && b.y0 > 10 && b.y1 < 60)
          << b.text << " " << b.x0 << " " << b.y0 << " " << b.x1 << " " << b.y1;
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const LabelBox& o = boxes[j];
        EXPECT_FALSE(b.x0 < o.x1 && o.x0 < b.x1 && b.y0 < o.y1 && o.y0 < b.y1) << b.text << " on " << o.text;
      }
    }
  }
}

// An envelope (flag 0x4, two curves) over three spans of a beam 0 .. 6 with
// section nodes at 0, 2, 4 and 6: the max curve's field value of every span
// and the min curve's support values, each label by its own curve; the same
// plot without the flag labels each curve's lowest and highest value.
TEST_F(GraphicsToolsTest, XYPlotEnvelopeLabelsEverySpanByItsOwnCurve) {
  struct Env {
    double v[2][7];
  };
  static const Env env = {{{0, 3, -8, 0.5, -8, 3, 0}, {0, 5, -2, 7, -2, 5, 0}}};
  struct Run {
    int flags;
    std::vector<std::string> labels;   // text and curve, sorted
  };
  const Run runs[] = {
      {XYPLOT_LABEL_EXTREMES | XYPLOT_NODE_NUMBERS | XYPLOT_ENVELOPE,
       {"-8.00 1", "-8.00 1", "5.00 2", "5.00 2", "7.00 2"}},
      {XYPLOT_LABEL_EXTREMES | XYPLOT_NODE_NUMBERS, {"-2.00 2", "-8.00 1", "3.00 1", "7.00 2"}},
  };
  for (const Run& r : runs) {
    SCOPED_TRACE(r.flags);
    Transcript_Set_Path(nullptr);
    std::remove(log_.c_str());
    Transcript_Set_Path(log_.c_str());
    pxBuff(0);
    XYPlotSimple p{};
    p.left = 10; p.top = 10; p.right = 610; p.bottom = 110;
    p.lastPoint = 6; p.curveCount = 2; p.flags = r.flags;
    p.beamLength = 6; p.yMin = -10; p.yMax = 10;
    p.userData = const_cast<Env*>(&env);
    p.segmentValues = [](int row, int point, void* user, double* a, double* b) {
      const Env& e = *static_cast<const Env*>(user);
      if (row == -1) { *a = point % 2 == 0 ? point / 2 + 1 : -1; *b = (point + 1) % 2 == 0 ? (point + 1) / 2 + 1 : -1; }
      else if (row == 0) { *a = point; *b = point + 1; }
      else { *a = e.v[row - 1][point]; *b = e.v[row - 1][point + 1]; }
    };
    drawXYPlotSimpleFrame(&p);
    std::vector<std::string> got;
    for (const std::string& l : Transcript()) {
      char word[8], text[40];
      int x, y, x0, y0, x1, y1, curve;
      if (std::sscanf(l.c_str(), "xyplot: %7s %39s at %d %d in %d %d %d %d curve %d", word, text, &x, &y, &x0, &y0,
                      &x1, &y1, &curve) != 9)
        continue;
      got.push_back(std::string(text) + " " + std::to_string(curve));
      // the label reads as its own curve's value at its point, and its text
      // stands beside that point
      const int point = (x - 10) / 100;
      EXPECT_EQ((x - 10) % 100, 0) << l;
      EXPECT_NEAR(env.v[curve - 1][point], std::stod(text), 1e-9) << l;
      EXPECT_TRUE(x0 <= x + 3 && x1 >= x - 3 && (std::abs(y0 - y) <= 4 || std::abs(y1 - y) <= 4)) << l;
      // and clear of the other curve's points between its neighbours
      const double* other = env.v[2 - curve];
      for (int k = std::max(point - 1, 0); k < std::min(point + 1, 6); ++k)
        for (int step = 0; step <= 50; ++step) {
          const double t = k + step / 50.0, v = other[k] + (other[k + 1] - other[k]) * step / 50.0;
          const double px = 10 + t * 100, py = 110 - (v + 10) / 20 * 100;
          EXPECT_FALSE(px > x0 + 0.5 && px < x1 - 0.5 && py > y0 + 0.5 && py < y1 - 0.5) << l << " over x " << t;
        }
    }
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, r.labels);
  }
}

TEST_F(GraphicsToolsTest, ClicksAndScriptPressesMarkTreeItemsInsideTheSheet) {
  int a = 1, b = 2;
  KWXUI_Use_Script_Text(
      "press Lager B\n"   // by the item's text
      "click 30 24\n"     // the second row (folder at row 0, item a at row 1)
      "press #9\n");
  Define_Prop_Sheet(0, 0, 399, 399, 0, 0, "", 10, -2);
  Add_Single_Button_to_PS(300, 350, 1, 9, "Ende", nullptr, 0);
  Activate_Prop_Sheet();
  TreeView* tree = newTreeView();
  TreeViewItem* folder = addTreeViewItem(tree, nullptr, nullptr);
  setTreeViewItemText(folder, "Lager");
  TreeViewItem* ia = addTreeViewItem(tree, folder, &a);
  setTreeViewItemText(ia, "Lager A");
  TreeViewItem* ib = addTreeViewItem(tree, folder, &b);
  setTreeViewItemText(ib, "Lager B");
  setTreeViewRect(tree, 0, 0, 200, 300);
  activateTreeView(tree);
  EXPECT_EQ(Edit_Prop_Sheet(), 0);
  EXPECT_EQ(updateTreeView(tree), 1);
  EXPECT_EQ(updateTreeView(tree), 0);  // reported once
  EXPECT_EQ(ib->state & 1, 1);
  EXPECT_EQ(getTreeViewSelection(tree), ib);
  EXPECT_EQ(Edit_Prop_Sheet(), 0);
  EXPECT_EQ(updateTreeView(tree), 1);
  EXPECT_EQ(ia->state & 1, 1);
  deactivateTreeView(tree);
  EXPECT_EQ(Edit_Prop_Sheet(), 9);
  deleteTreeView(tree);
  Undefine_Prop_Sheet();
}

// A marked row shows its text on the marked background; a label with
// subscript escapes is drawn styled and pressed by its plain text.
TEST_F(GraphicsToolsTest, MarkedRowsKeepTheirTextVisibleAndSubscriptsAreStyled) {
  int a = 1;
  KWXUI_Use_Script_Text("press 1: von xa = 0.00 m\n");
  Define_Prop_Sheet(0, 0, 399, 399, 0, 0, "", 10, -2);
  Activate_Prop_Sheet();
  pxBuff(0);
  TreeView* tree = newTreeView();
  TreeViewItem* ia = addTreeViewItem(tree, nullptr, &a);
  setTreeViewItemText(ia, "1: von x\xCE\\a\xCEr = 0.00 m");
  int colours[8];
  getTreeViewColours(nullptr, colours);
  colours[0] = Nearest_RGB_Color(255, 251, 240);
  colours[2] = Nearest_RGB_Color(255, 236, 187);
  setTreeViewColours(tree, colours);
  setTreeViewRect(tree, 0, 0, 200, 100);
  activateTreeView(tree);
  int text = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 200; ++x) text += Screen_Pixel(x, y) == Color_To_Pixel(colours[1]);
  EXPECT_GT(text, 20);
  EXPECT_EQ(Edit_Prop_Sheet(), 0);
  ASSERT_EQ(ia->state & 1, 1);
  int marked_bg = 0, dark_text = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 200; ++x) {
      const uint32_t p = Screen_Pixel(x, y);
      marked_bg += p == Color_To_Pixel(colours[2]);
      dark_text += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 240;
    }
  EXPECT_GT(marked_bg, 300);
  EXPECT_GT(dark_text, 20);  // readable on the light mark
  deactivateTreeView(tree);
  deleteTreeView(tree);
  Undefine_Prop_Sheet();
}

// Marking a folder marks what it holds; a parent shows bit 0 while all its
// markable items are marked and bit 2 while some are.  A double click on a
// row is handed to the event function only when the owner dispatches it.
TEST_F(GraphicsToolsTest, FolderMarksReachTheItemsAndADoubleClickWaitsForDispatch) {
  int a = 1, b = 2;
  static TreeViewItem* activated = nullptr;
  static int event = 0;
  KWXUI_Use_Script_Text("press Lager\npress Lager A\ndclick 40 40\n");
  Define_Prop_Sheet(0, 0, 399, 399, 0, 0, "", 10, -2);
  Activate_Prop_Sheet();
  TreeView* tree = newTreeView();
  TreeViewItem* folder = addTreeViewItem(tree, nullptr, nullptr);
  setTreeViewItemText(folder, "Lager");
  folder->state = 0x8002;
  TreeViewItem* ia = addTreeViewItem(tree, folder, &a);
  setTreeViewItemText(ia, "Lager A");
  ia->state = 0x8010;
  TreeViewItem* ib = addTreeViewItem(tree, folder, &b);
  setTreeViewItemText(ib, "Lager B");
  ib->state = 0x8010;
  setTreeViewEventFct(tree, [](TreeView*, TreeViewItem* it, int e, int) {
    activated = it;
    event = e;
    return 0;
  });
  setTreeViewRect(tree, 0, 0, 200, 300);
  activateTreeView(tree);
  EXPECT_EQ(Edit_Prop_Sheet(), 0);
  EXPECT_EQ(ia->state & 1, 1);
  EXPECT_EQ(ib->state & 1, 1);
  EXPECT_EQ(folder->state & 5, 5);
  EXPECT_EQ(folder->own_mark, 1);
  EXPECT_EQ(Edit_Prop_Sheet(), 0);
  EXPECT_EQ(ia->state & 1, 0);
  EXPECT_EQ(folder->state & 5, 4);   // some marked, not all
  EXPECT_EQ(folder->own_mark, 0) << "it no longer holds only marked items";
  // all its items marked one by one: the folder shows the mark, but has none of its own
  setTreeViewItemState(ia, 1, 1);
  updateTreeViewState(tree);
  EXPECT_EQ(folder->state & 1, 1);
  EXPECT_EQ(folder->own_mark, 0);
  setTreeViewItemState(ia, 1, 0);
  updateTreeViewState(tree);
  EXPECT_EQ(getTreeViewRoot(tree), folder);
  // rows 16 pixels high from y 2: "Lager B" is the third row
  EXPECT_EQ(Edit_Prop_Sheet(), 0);   // the first click of the pair
  EXPECT_EQ(Edit_Prop_Sheet(), 0);   // the second
  EXPECT_EQ(activated, nullptr);
  EXPECT_EQ(dispatchTreeViewEvent(tree), 1);
  EXPECT_EQ(activated, ib);
  EXPECT_EQ(event, TREE_EVENT_ACTIVATE);
  EXPECT_EQ(ib->state & 1, 0);   // the first click of the pair toggled its mark
  EXPECT_EQ(dispatchTreeViewEvent(tree), 0);
  deactivateTreeView(tree);
  deleteTreeView(tree);
  Undefine_Prop_Sheet();
}

// An item shows the image of its kind left of its text, the marked image
// while it is marked; kinds without an image and trees without tables show none.
TEST_F(GraphicsToolsTest, ItemsShowTheImageOfTheirKind) {
  int a = 1, b = 2;
  Define_Prop_Sheet(0, 0, 399, 399, 0, 0, "", 10, -2);
  Activate_Prop_Sheet();
  pxBuff(0);
  static const int red[1] = {Nearest_RGB_Color(255, 0, 0)}, green[1] = {Nearest_RGB_Color(0, 200, 0)};
  static const char square[] = "0000" "0..0" "0..0" "0000";
  const TreeViewImage images[2] = {{4, 4, square, red}, {4, 4, square, green}};
  const int kinds[2][4] = {{0, 1, 0, 0}, {-1, -1, -1, -1}};
  TreeView* tree = newTreeView();
  TreeViewItem* ia = addTreeViewItem(tree, nullptr, &a);
  setTreeViewItemText(ia, "mit Bild");
  ia->kind = ia->image = 0;
  TreeViewItem* ib = addTreeViewItem(tree, nullptr, &b);
  setTreeViewItemText(ib, "ohne Bild");
  ib->kind = ib->image = 1;
  setTreeViewImages(tree, 2, kinds, 2, images);
  setTreeViewRect(tree, 0, 0, 200, 100);
  activateTreeView(tree);
  auto count = [](uint32_t pixel, int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = 0; x < 200; ++x) n += Screen_Pixel(x, y) == pixel;
    return n;
  };
  // rows 16 pixels high from y 2; the square's 12 outline pixels
  EXPECT_EQ(count(Color_To_Pixel(red[0]), 2, 17), 12);
  EXPECT_EQ(count(Color_To_Pixel(red[0]), 18, 33), 0);
  setTreeViewItemState(ia, 1, 1);
  redrawTreeView(tree);
  EXPECT_EQ(count(Color_To_Pixel(green[0]), 2, 17), 12);
  setTreeViewImages(tree, 2, kinds, 2, nullptr);
  redrawTreeView(tree);
  EXPECT_EQ(count(Color_To_Pixel(green[0]), 2, 17), 0);
  deactivateTreeView(tree);
  deleteTreeView(tree);
  Undefine_Prop_Sheet();
}

TEST_F(GraphicsToolsTest, InfoTextRowsKeepLevelsAndEscapes) {
  InfoText* info = newEmptyInfoText();
  addInfoTextRow(info, 0, "\xCE" "bQUERSCHNITT%s\xCE" "r", " (Anfang)");
  addInfoText(info, "I\xCE\\T\xCEr = %s cm\xCE/4\xCEr", "12.50");
  appendInfoText(info, " (S = M)");
  EXPECT_EQ(countInfoTextRows(info), 2);
  EXPECT_EQ(info->rows[0].level, 0);
  EXPECT_EQ(plainInfoTextRow(info, 0), "QUERSCHNITT (Anfang)");
  EXPECT_EQ(plainInfoTextRow(info, 1), "IT = 12.50 cm4 (S = M)");
  pxBuff(0);
  activateInfoText(info, 10, 10, 300, 100, nullptr);
  bool drawn = false;
  for (int y = 10; y < 40 && !drawn; ++y)
    for (int x = 10; x < 120 && !drawn; ++x) drawn = Screen_Pixel(x, y) == Color_To_Pixel(BLUE_CI);
  EXPECT_TRUE(drawn);  // the heading in its colour
  truncateInfoTextRows(info, 0);
  EXPECT_EQ(countInfoTextRows(info), 0);
  deactivateInfoText(info);
  deleteInfoText(info);
}

TEST_F(GraphicsToolsTest, ATableSheetLeavesScriptLinesOfOtherSheetsAlone) {
  KWXUI_Use_Script_Text("press #5\n");
  JOXTable t;
  t.rows = {"eine Zeile"};
  EXPECT_EQ(JOXTablePropSheet("Informationen", 0, &t, nullptr), 1);
  Define_Prop_Sheet(0, 0, 300, 200, 1, 1, "Haupt", 4, 1);
  Add_Single_Button_to_PS(10, 40, 1, 5, "Ergebnisse", nullptr, 0);
  Activate_Prop_Sheet();
  EXPECT_EQ(Edit_Prop_Sheet(), 5);
  Undefine_Prop_Sheet();
  KWXUI_Use_Script_Text("press OK\npress #5\n");  // a line meant for the table closes it
  EXPECT_EQ(JOXTablePropSheet("Informationen", 0, &t, nullptr), 1);
  EXPECT_EQ(KWXUI_Input_Used_Up(), 0);
}
