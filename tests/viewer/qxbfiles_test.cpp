// The result viewer's system file and result files for a two-span beam
// whose sections are flat plates of one line each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "brelcalc/clcbrel.h"
#include "brelcalc/plncalc.h"
#include "brelcalc/sectdata.h"
#include "brellib/results/resultpts.h"
#include "brellib/system/system0.h"
#include "kalkextr/store/appresult.h"
#include "kwxlib/workfile.h"
#include "support/scratch.h"
#include "viewer/qxbfiles.h"
#include "viewer/qxbsection.h"

namespace {

int plateMarker;  // the cross-section record of the test sections

void freeRecord(SectionData *record) { record->cross_section = nullptr; }
int copyAt(SectionData *target, const SectionData *source, double) {
  target->cross_section = source->cross_section;
  return 1;
}
const SectionDataOps plateOps = {7, nullptr, nullptr, freeRecord, nullptr, nullptr, nullptr, nullptr,
                                 copyAt, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// A plate 20 cm wide and 1 cm thick, lying in y, moved by the placement.
ViewerSectionLine plateLine;
int plateValues(const SectionData *, double, const ViewerSectionPlacement *placement, int,
                ViewerSectionValues *out) {
  double dy = placement ? placement->dy : 0.0, dz = placement ? placement->dz : 0.0;
  plateLine = {float(-10.0 + dy), float(dz), float(10.0 + dy), float(dz), 1.0f, 0.0, 0.0};
  *out = {0, 1, &plateLine, dy, dz, dy, dz};
  return 1;
}

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l)) lines.push_back(l);
  return lines;
}

std::string Q(const std::string &text) { return "\xAE" + text + "\xAF"; }

// Beam of spans 3 m and 4 m, the engine's result points every metre at most;
// each span's axis lies 5 cm below the reference line.
class ViewerFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    Set_Workfile_Prefix((dir_.path() + "/B0001-").c_str());
    old_ = Set_Viewer_Section_Values(plateValues);
    a_ = Insert_Section_After(nullptr);
    a_->length = 3.0;
    b_ = Insert_Section_After(a_);
    b_->length = 4.0;
    Insert_Section_After(b_);
    Renumber_Sections();
    for (BeamSection *s : {a_, b_}) {
      s->data->ops = &plateOps;
      s->data->cross_section = &plateMarker;
      s->data->ecc_start[2] = s->data->ecc_end[2] = 5.0;
      SectionData_Update_Origins(s->data);
    }
    static const int map[2] = {2, 4};
    ClcBrel_DofDescription desc{2, 0, map, 7.0};
    ClcBrel_Callbacks cb{};
    ASSERT_NE(ClcBrel_Init(&desc, &cb), nullptr);
    ASSERT_EQ(ClcBrel_DefineSection_Ex(0.0, 3.0, a_), 1);
    ASSERT_EQ(ClcBrel_DefineSection_Ex(3.0, 7.0, b_), 1);
    ASSERT_EQ(ClcBrel_Alloc_Point_Results(1.0), 1);
    count_ = ClcBrel_Count_PointResults();
    ASSERT_GT(count_, 4);
    for (int i = 0; i < count_; i++) {
      double x = 0;
      BeamSection *s = Member_Result_Point_Section(i, &x, nullptr, nullptr);
      (s == a_ ? runA_ : runB_).push_back(x);
    }
  }
  void TearDown() override {
    Clear_Result_Blocks();
    ClcBrel_Free_Results();
    ClcBrel_Free_Sections();
    Free_All_Sections();
    Set_Viewer_Section_Values(old_);
  }
  static int Steps(const std::vector<double> &run) {
    int steps = 0;
    for (size_t k = 1; k < run.size(); k++) steps += std::fabs(run[k] - run[k - 1]) > 2.5e-6;
    return steps;
  }
  std::string Work(const char *name) const { return testsupport::readFile(dir_.file(std::string("B0001-") + name)); }

  testsupport::ScratchDir dir_{"viewer-files"};
  ViewerSectionValuesFn old_ = nullptr;
  BeamSection *a_ = nullptr, *b_ = nullptr;
  int count_ = 0;
  std::vector<double> runA_, runB_;
};

TEST_F(ViewerFiles, SystemFileHoldsOnePositionBlockPerSectionLine) {
  ASSERT_EQ(Write_Viewer_System_File(), 1);
  EXPECT_EQ(Viewer_Point_Count(), count_);
  std::vector<std::string> l = Lines(Work("SYST.QXB"));
  ASSERT_GT(l.size(), 12u);
  EXPECT_EQ(l[0], "KORDANTE 200");
  EXPECT_EQ(l[1], Q("FEShellView"));
  EXPECT_EQ(l[2], Q(" "));
  EXPECT_EQ(l[3], Q(" "));
  EXPECT_EQ(l[4], "2");
  // First block: section 1, line 1.
  EXPECT_EQ(l[5], Q("FEShellPosition"));
  EXPECT_EQ(l[6], Q("101"));
  EXPECT_EQ(l[7], Q("Abschnitt 1/1"));
  EXPECT_EQ(l[8], "1 0");
  // The plate spans y: u along the beam, w across it, n vertical; the
  // plane lies 5 cm down, so t_n = -0.05.
  {
    std::istringstream frame(l[9]);
    const double want[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, -0.05};
    for (double w : want) {
      double v = 99;
      frame >> v;
      EXPECT_NEAR(v, w, 1e-9) << l[9];
    }
    EXPECT_EQ(std::count(l[9].begin(), l[9].end(), ' '), 11) << l[9];
  }
  EXPECT_EQ(l[10], std::to_string(runA_.size() * 11) + " " + std::to_string(10 * Steps(runA_)));
  EXPECT_EQ(l[11], "1 0 0.0000000 -0.1000000 0.0500000 0.0000000 -0.1000000 0.0100000 0 0 90 0 90 0 0 0");
  EXPECT_EQ(l[21], "11 10 0.0000000 0.1000000 0.0500000 0.0000000 0.1000000 0.0100000 0 0 90 0 90 0 0 0");
  // After the nodes the quadrilaterals; the first of the first step has the
  // outer edges along the start and its first edge.
  size_t e = 11 + runA_.size() * 11;
  ASSERT_GT(l.size(), e);
  EXPECT_EQ(l[e], "2 0 11 12 1 7 " + std::string(runA_.size() == 2 ? "7" : "1") + " 1 7 0 0 0 0");
  EXPECT_EQ(l[e + 9], "2 9 20 21 10 1 " + std::string(runA_.size() == 2 ? "7" : "1") + " 7 7 0 0 0 0");
  size_t b = e + 10 * Steps(runA_);
  EXPECT_EQ(l[b + 1], Q("201"));
  EXPECT_EQ(l[b + 2], Q("Abschnitt 2/1"));
  EXPECT_EQ(l[b + 5], std::to_string(runB_.size() * 11) + " " + std::to_string(10 * Steps(runB_)));
  // Node numbers go on across blocks; the last line counts them.
  EXPECT_EQ(l[b + 6].substr(0, l[b + 6].find(' ', l[b + 6].find(' ') + 1)),
            std::to_string(runA_.size() * 11 + 1) + " " + std::to_string(runA_.size() * 11));
  EXPECT_EQ(l.back(), std::to_string(count_ * 11) + " 0 0 0");
  EXPECT_EQ(l.size(), 5 + 2 * 6 + count_ * 11 + 10 * (Steps(runA_) + Steps(runB_)) + 1);
  // The node matrix of a node at y maps a rotation about x to (0, -z, y).
  const ViewerPoint &p = Viewer_Points()[0];
  ASSERT_EQ(p.nodeCount, 11);
  EXPECT_NEAR(p.nodeMatrices[0].m[9 + 1], -0.05, 1e-12);
  EXPECT_NEAR(p.nodeMatrices[0].m[9 + 2], -0.1, 1e-12);
  if (!(Fe_Get_Dof_Flags() & 0x10)) {  // without warping the last column is zero
    EXPECT_EQ(std::vector<double>(p.nodeMatrices[0].m + 18, p.nodeMatrices[0].m + 21),
            std::vector<double>(3, 0.0));
  }
}

TEST_F(ViewerFiles, LoadCaseAndCollectiveFilesCarryTheNodeDisplacements) {
  ASSERT_EQ(Write_Viewer_System_File(), 1);
  for (int kind : {2, 11, 11}) {
    ResultBlock *block = Create_Result_Block(1, kind, count_, 1, 0, 33, 1);
    ASSERT_NE(block, nullptr);
    int base = kind == 2 ? 26 : 18;
    for (int i = 0; i < count_; i++) {
      block->values[i * block->row_stride + base] = 0.001;      // u_x
      block->values[i * block->row_stride + base + 3] = 0.01;   // phi_x
    }
  }
  ASSERT_NE(Create_Result_Block(2, 2, 3, 1, 0, 33, 1), nullptr);   // supports: no file
  ASSERT_EQ(Write_Viewer_Result_Files(), 1);
  std::vector<std::string> l = Lines(Work("L000.QXB"));
  ASSERT_EQ(l.size(), 4 + count_ * 11 + 1u);
  EXPECT_EQ(l[0], "KORDANTE 200");
  EXPECT_EQ(l[1], Q("0"));
  EXPECT_EQ(l[2], Q("?????"));
  EXPECT_EQ(l[3], Q(" "));
  const std::string zeros = " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
  // Node 1 at y = -0.1, z = 0.05: u = (0.001, -0.01 z, 0.01 y).
  EXPECT_EQ(l[4], "1 1.000000E-03 -5.000000E-04 -1.000000E-03" + zeros);
  EXPECT_EQ(l[4 + 10], "11 1.000000E-03 -5.000000E-04 1.000000E-03" + zeros);
  EXPECT_EQ(l.back(), "0 0 0 0 0 0 0 0 0");
  std::vector<std::string> k = Lines(Work("K000.QXB"));
  ASSERT_EQ(k.size(), l.size());
  EXPECT_EQ(k[4], "1 0.0010 -0.0005 -0.0010" + zeros);
  EXPECT_FALSE(Work("K001.QXB").empty());
  EXPECT_TRUE(Work("L001.QXB").empty());
  // A new walk starts the numbers at 0 again.
  std::remove(dir_.file("B0001-K001.QXB").c_str());
  ASSERT_EQ(Write_Viewer_Result_Files(), 1);
  EXPECT_FALSE(Work("K001.QXB").empty());
  EXPECT_TRUE(Work("K002.QXB").empty());
}

TEST_F(ViewerFiles, APointOutsideItsBlockStopsTheWalk) {
  ASSERT_EQ(Write_Viewer_System_File(), 1);
  ASSERT_NE(Create_Result_Block(1, 2, count_ - 1, 1, 0, 33, 2), nullptr);
  EXPECT_EQ(Write_Viewer_Result_Files(), 0);
  EXPECT_TRUE(Work("L000.QXB").empty());   // nothing half-written is left
  EXPECT_TRUE(Work("L001.QXB").empty());
}

TEST_F(ViewerFiles, WithoutSectionValuesNoMeshIsWritten) {
  Set_Viewer_Section_Values(nullptr);
  ASSERT_EQ(Write_Viewer_System_File(), 1);
  std::vector<std::string> l = Lines(Work("SYST.QXB"));
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(l[4], "0");
  EXPECT_EQ(l[5], "0 0 0 0");
}

TEST(ViewerFilesEmpty, WithoutResultPointsOnlyTheFrameIsWrittenAndResultsAreRefused) {
  testsupport::ScratchDir dir("viewer-empty");
  Set_Workfile_Prefix((dir.path() + "/B0002-").c_str());
  ASSERT_EQ(Write_Viewer_System_File(), 1);
  EXPECT_EQ(Viewer_Point_Count(), 0);
  EXPECT_EQ(testsupport::readFile(dir.file("B0002-SYST.QXB")),
            "KORDANTE 200\n\xAE" "FEShellView\xAF\n\xAE \xAF\n\xAE \xAF\n0\n0 0 0 0\n");
  ResultBlock *block = Create_Result_Block(1, 11, 4, 1, 0, 33, 1);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(Write_Viewer_Result_File(block), 0);
  EXPECT_EQ(Write_Viewer_Result_Files(), 0);
  Clear_Result_Blocks();
  // A prefix without a writable directory: the file cannot be opened.
  Set_Workfile_Prefix((dir.path() + "/fehlt/B0002-").c_str());
  EXPECT_EQ(Write_Viewer_System_File(), 0);
}

}  // namespace
