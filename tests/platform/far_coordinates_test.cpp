// Drawing with coordinates that no surface holds: points far beyond the int
// range (a huge section depth, a zoomed view), infinities and values that
// are no number, mixed with ordinary points.  On the screen and on the
// printed page the visible part of a shape is drawn as it is, the rest is
// cut off, and what has no number is left out; nothing else changes.
#include <cairo.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/device_clip.h"
#include "platform/joxview/jox_render.h"
#include "support/scratch.h"
#include "ui_fixture.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::nan("");

class FarCoordinates : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Clear();
  }
  void TearDown() override {
    pxSetRotation(PX_UNIT_ROTATION);
    UiTest::TearDown();
  }
  static void Clear() {
    pxBuff(0);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxSBop(0);
    pxSLn(0);
    pxSetRotation(PX_UNIT_ROTATION);
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  }
  static int Changed_Pixels() {
    int n = 0;
    for (int y = 0; y < NPIXEL_Y; y += 2)
      for (int x = 0; x < NPIXEL_X; x += 2)
        if (Screen_Pixel(x, y) != 0xFFFFFFu) ++n;
    return n;
  }
};

// Values a drawing may compute, and the device coordinates they become:
// the guarded conversions of infinities, 1e30 and the values just past the
// int range, and the ends of the int range themselves.
struct Far {
  const char* name;
  int px;
};
std::vector<Far> Far_Coordinates() {
  return {{"+inf", Device_Px(kInf)},
          {"-inf", Device_Px(-kInf)},
          {"1e30", Device_Px(1e30)},
          {"-1e30", Device_Px(-1e30)},
          {"just past INT_MAX", Device_Px(2147483648.0)},
          {"just past INT_MIN", Device_Px(-2147483649.0)},
          {"INT_MAX", INT_MAX},
          {"INT_MIN", INT_MIN}};
}

}  // namespace

TEST(DeviceClip, ConversionsStayInsideTheDeviceRangeAndTruncateElsewhere) {
  const struct {
    double value;
    int px;
  } cases[] = {{0.0, 0},           {12.9, 12},       {-12.9, -12},
               {1e30, 16777216},  {-1e30, -16777216}, {kInf, 16777216},
               {-kInf, -16777216}, {2147483648.0, 16777216}, {kNan, 0}};
  for (const auto& c : cases) EXPECT_EQ(Device_Px(c.value), c.px) << c.value;
  const double ok[3] = {1, 2, 3}, nan_in[3] = {1, kNan, 3}, inf_in[3] = {-kInf, 2, 3};
  EXPECT_TRUE(Device_Values_Finite(ok, 3));
  EXPECT_FALSE(Device_Values_Finite(nan_in, 3));
  EXPECT_FALSE(Device_Values_Finite(inf_in, 3));
}

TEST(DeviceClip, PolygonsKeepTheirVisiblePartAndLoseTheRest) {
  // a triangle reaching 1e12 above: inside 0..100 it is the wedge
  // between x = 40 + 20 y / 1e12 and x = 60 - 20 y / 1e12
  const double tri[6] = {40, 0, 60, 0, 50, 1e12};
  const std::vector<double> cut = Clip_Polygon(tri, 3, 0, 0, 100, 100);
  ASSERT_GE(cut.size(), 8u);
  double lo = 100, hi = 0, top = 0;
  for (size_t i = 0; i < cut.size(); i += 2) {
    lo = std::min(lo, cut[i]);
    hi = std::max(hi, cut[i]);
    top = std::max(top, cut[i + 1]);
    EXPECT_TRUE(cut[i] >= 0 && cut[i] <= 100 && cut[i + 1] >= 0 && cut[i + 1] <= 100);
  }
  EXPECT_DOUBLE_EQ(lo, 40);
  EXPECT_DOUBLE_EQ(hi, 60);
  EXPECT_DOUBLE_EQ(top, 100);
  const double outside[6] = {200, 200, 300, 200, 250, 300};
  EXPECT_TRUE(Clip_Polygon(outside, 3, 0, 0, 100, 100).empty());
  const double with_nan[6] = {40, 0, 60, 0, 50, kNan};
  EXPECT_TRUE(Clip_Polygon(with_nan, 3, 0, 0, 100, 100).empty());
  double x0 = -1e300, y0 = 50, x1 = 1e300, y1 = 50;
  ASSERT_TRUE(Clip_Segment(x0, y0, x1, y1, 0, 0, 100, 100));
  EXPECT_EQ(x0, 0);
  EXPECT_EQ(x1, 100);
  double a = kNan, b = 0, c = 10, d = 10;
  EXPECT_FALSE(Clip_Segment(a, b, c, d, 0, 0, 100, 100));
}

// A triangle with two ordinary corners and one far away, filled plainly and
// through a half turn about (200, 200) (whose screen points then lie up to
// one int range further out): the visible part is the strip between its
// ordinary corners running to the screen's edge, and nothing beside it.
TEST_F(FarCoordinates, FillsWithAFarCornerDrawTheirVisibleStrip) {
  const int half_turn[6] = {200, 200, 200, 200, 2, 0};
  for (int turned = 0; turned < 2; ++turned)
    for (const Far& f : Far_Coordinates()) {
      SCOPED_TRACE(std::string(f.name) + (turned ? ", turned" : ""));
      Clear();
      pxFgc(RED_CI);
      bool up;
      if (turned) {
        // the half turn maps (x, y) to (400 - x, 400 - y): the ordinary
        // corners land on (100, 500) and (200, 500), the far one on
        // (150, 400 - far)
        const int tri[6] = {300, -100, 200, -100, 250, f.px};
        pxSetRotation(half_turn);
        pxRotFill(tri, 3);
        pxSetRotation(PX_UNIT_ROTATION);
        up = f.px > 0;
      } else {
        const int tri[6] = {100, 500, 200, 500, 150, f.px};
        pxFill(tri, 3);
        up = f.px < 0;
      }
      const int edge = up ? 0 : NPIXEL_Y - 1, beyond = up ? 510 : 490;
      EXPECT_EQ(Screen_Pixel(150, edge), 0xFF0000u);
      EXPECT_EQ(Screen_Pixel(150, up ? 300 : 700), 0xFF0000u);
      EXPECT_EQ(Screen_Pixel(104, up ? 400 : 600), 0xFF0000u);
      EXPECT_EQ(Screen_Pixel(196, up ? 400 : 600), 0xFF0000u);
      EXPECT_EQ(Screen_Pixel(98, up ? 300 : 700), 0xFFFFFFu);
      EXPECT_EQ(Screen_Pixel(202, up ? 300 : 700), 0xFFFFFFu);
      EXPECT_EQ(Screen_Pixel(150, beyond), 0xFFFFFFu);
    }
}

// Lines and polylines from an ordinary point to a far one, and between
// two far points across the screen: their visible parts lie where the
// exact lines run.
TEST_F(FarCoordinates, LinesToFarPointsDrawTheirVisiblePart) {
  for (const Far& f : Far_Coordinates()) {
    if (f.px < 0) continue;
    SCOPED_TRACE(f.name);
    Clear();
    const int far = f.px;
    pxFgc(RED_CI);
    pxLine(100, 200, far, 200);                 // to the right edge
    pxLine(-far, -far, far, far);               // the diagonal y = x
    const int poly[6] = {300, 600, far, 600, 300, 900};
    pxPolyline(poly, 3);                        // out to the right and back
    const int half_turn[6] = {200, 200, 200, 200, 2, 0};
    pxSetRotation(half_turn);
    pxRotLine(100, 100, 100, far);              // from screen (300, 300) upwards
    pxSetRotation(PX_UNIT_ROTATION);
    EXPECT_EQ(Screen_Pixel(NPIXEL_X - 1, 200), 0xFF0000u);
    EXPECT_EQ(Screen_Pixel(99, 200), 0xFFFFFFu);
    EXPECT_EQ(Screen_Pixel(500, 500), 0xFF0000u);
    EXPECT_EQ(Screen_Pixel(501, 500), 0xFFFFFFu);
    EXPECT_EQ(Screen_Pixel(NPIXEL_X - 1, 600), 0xFF0000u);
    // the way back from far right to (300, 900) rises 300 pixels over
    // the whole far distance: on the screen it runs at y 900
    const int y_back = 900 - int(std::lround(300.0 * (NPIXEL_X - 1 - 300) / (double(far) - 300)));
    EXPECT_EQ(Screen_Pixel(NPIXEL_X - 1, y_back), 0xFF0000u);
    EXPECT_EQ(Screen_Pixel(800, 890), 0xFFFFFFu);
    EXPECT_EQ(Screen_Pixel(300, 0), 0xFF0000u);
    EXPECT_EQ(Screen_Pixel(300, 299), 0xFF0000u);
    EXPECT_EQ(Screen_Pixel(300, 301), 0xFFFFFFu);
  }
}

// Texts and glyphs anchored far outside, plainly or through a turn that
// moves them further, draw nothing at all.
TEST_F(FarCoordinates, TextsAndGlyphsAnchoredFarAwayDrawNothing) {
  static const unsigned char kBlock[2] = {0xFF, 0xFF};
  const int turns[2][6] = {{0, 0, 0, 0, 0, 0}, {200, 200, 200, 200, 2, 0}};
  for (const auto& turn : turns)
    for (const Far& f : Far_Coordinates()) {
      SCOPED_TRACE(std::string(f.name) + (turn[4] ? ", turned" : ""));
      const int at = f.px;
      pxFgc(BLACK_CI);
      pxSetRotation(turn);
      pxRotBTxt(at, 100, "Kennung", 212, 1);
      pxRotBTxX(100, at, "Kennung", 210, 1);
      pxRotMask(at, at, 0, 0, 8, 2, kBlock, 1);
      pxRotAlignMask(100, at, 0, 0, 8, 2, kBlock, 1, 0x400);
      pxSetRotation(PX_UNIT_ROTATION);
      pxText(at, 100, "Kennung");
      pxMask(100, at, 0, 0, 8, 2, kBlock, 1);
      Draw_Text_Anchored(at, at, "Kennung", -1, 0x10000 | 210);
      EXPECT_EQ(Changed_Pixels(), 0);
    }
  // an ordinary text still draws
  pxFgc(BLACK_CI);
  pxText(100, 100, "Kennung");
  EXPECT_GT(Changed_Pixels(), 0);
}

namespace {

// Whether the page image is dark at a page point (points, y downwards).
bool Dark(cairo_surface_t* page, double x, double y) {
  const int px = int(x * 150.0 / 72.0), py = int(y * 150.0 / 72.0);
  if (px < 0 || py < 0 || px >= cairo_image_surface_get_width(page) || py >= cairo_image_surface_get_height(page))
    return false;
  const unsigned char* row = cairo_image_surface_get_data(page) + size_t(py) * size_t(cairo_image_surface_get_stride(page));
  const uint32_t v = reinterpret_cast<const uint32_t*>(row)[px];
  return int((v >> 16) & 255) + int((v >> 8) & 255) + int(v & 255) < 3 * 140;
}

}  // namespace

// A printed drawing of 10 x 10 cm whose shapes reach to 1e30 and infinity
// or hold a value that is no number, between ordinary shapes and texts.
TEST(FarCoordinatesInPrint, VisiblePartsArePrintedAndShapesWithoutANumberLeftOut) {
  testsupport::ScratchDir dir("far-print");
  const std::string list = dir.write(
      "far.JOX",
      "#SHOWGRAFIC\n1 0 0\n Weit\n0 0 0\n-1\n0 10 10 0\n"
      "21 1\n51 0 0 0\n50 0 0 0\n6 0.1\n"
      "18 4 -1e30 2 1e30 2 1e30 3 -1e30 3\n"   // a band across at y 2..3
      "18 3 4 5 6 5 5 1e30\n"                   // a strip above x 4..6 from y 5
      "18 3 7.5 5 9.5 5 8.5 inf\n"               // no number: left out
      "18 3 0.5 5 2.5 5 1.5 nan\n"
      "1 -1e30 1 5 1\n"
      "1 -inf 7 9 7\n"
      "1 nan 4 9 4\n"
      "2 1e30 1 \xAEWeitweg\xAF\n"
      "2 nan 1 \xAE" "Nirgends\xAF\n"
      "7 1e30\n"                                  // a size code beyond the int range
      "9 4 0.3 4 0.3 nan \xAE" "Code\xAF\n"      // an alignment code that is no number
      "2 1 0.3 \xAE" "Ende\xAF\n"
      "0\n#END_OF_TEXT\n");
  joxview::RenderResult pdf = joxview::renderListToPdf(list, dir.path() + "/", dir.file("far.pdf"));
  ASSERT_EQ(pdf.pages, 1) << pdf.firstError;
  const std::string words = testsupport::commandOutput("pdftotext -bbox '" + dir.file("far.pdf") + "' - 2>/dev/null");
  EXPECT_EQ(words.find("Weitweg"), std::string::npos);
  EXPECT_EQ(words.find("Nirgends"), std::string::npos);
  const size_t end = words.find(">Ende<");
  ASSERT_NE(end, std::string::npos) << "the drawing goes on after the far shapes";
  EXPECT_NE(words.find(">Code<"), std::string::npos);
  // The page place of the drawing from the word's box: its left end stands
  // at x 1 cm, its base line at y 0.3 cm.
  const size_t tag = words.rfind("<word ", end);
  auto attr = [&](const char* name) {
    const size_t at = words.find(std::string(name) + "=\"", tag);
    return std::stod(words.substr(at + std::strlen(name) + 2));
  };
  const double cm = 72.0 / 2.54;
  const double left = attr("xMin") - 1 * cm, base = attr("yMax") - 2.0;
  auto X = [&](double x) { return left + x * cm; };
  auto Y = [&](double y) { return base - (y - 0.3) * cm; };
  joxview::RenderResult png = joxview::renderListToPng(list, dir.path() + "/", dir.file("far"));
  ASSERT_EQ(png.pages, 1);
  cairo_surface_t* page = cairo_image_surface_create_from_png(png.files[0].c_str());
  ASSERT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
  const struct {
    double x, y;
    bool dark;
    const char* what;
  } points[] = {
      {5, 2.5, true, "band, middle"},       {0.5, 2.5, true, "band, left"},
      {9.5, 2.5, true, "band, right"},      {5, 1.5, false, "below the band"},
      {5, 9.5, true, "strip near its top"}, {5, 6, true, "strip near its foot"},
      {3.5, 8, false, "left of the strip"}, {6.5, 8, false, "right of the strip"},
      {8.5, 6, false, "inf triangle"},      {1.5, 6, false, "nan triangle"},
      {2, 1, true, "line from -1e30"},      {6, 4, false, "line with nan"},
      {9, 7, false, "line from -inf"},
  };
  for (const auto& p : points) EXPECT_EQ(Dark(page, X(p.x), Y(p.y)), p.dark) << p.what;
  cairo_surface_destroy(page);
}

// A point count that is no number, or none a polygon can have, is the
// list's error; the list is read no further than its line.
TEST(FarCoordinatesInPrint, APolygonOfNoPointCountIsRefused) {
  testsupport::ScratchDir dir("far-count");
  for (const char* count : {"nan", "inf", "-1", "1e30"}) {
    SCOPED_TRACE(count);
    const std::string list = dir.write("count.JOX", std::string("#SHOWGRAFIC\n1 0 0\n Punkte\n0 0 0\n-1\n0 10 10 0\n18 ") +
                                                        count + " 1 1 2 2 3 1\n0\n#END_OF_TEXT\n");
    const joxview::RenderResult r = joxview::renderListToPdf(list, dir.path() + "/", dir.file("count.pdf"));
    EXPECT_NE(r.firstError.find("Punktzahl"), std::string::npos) << r.firstError;
  }
}
