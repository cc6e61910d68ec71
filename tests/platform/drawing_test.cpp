// Drawing into the screen: plain and rotated calls, text, pictures, and the
// screenshot that a script saves.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/ui_runtime/numfmt.h"
#include "ui_fixture.h"

namespace {

// The pixels of a PNG file, read once.
struct Png {
  int width = 0, height = 0;
  std::vector<uint32_t> px;
  explicit Png(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << path;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
      cairo_surface_flush(s);
      width = cairo_image_surface_get_width(s);
      height = cairo_image_surface_get_height(s);
      int stride = cairo_image_surface_get_stride(s) / 4;
      const uint32_t* d = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) px.push_back(d[y * stride + x] & 0xFFFFFF);
    }
    cairo_surface_destroy(s);
  }
  uint32_t operator()(int x, int y) const {
    return (x >= 0 && y >= 0 && x < width && y < height) ? px[size_t(y) * width + x] : 0xDEADBEEF;
  }
};

// A 24-bit BMP of 2 x 2 pixels: top row red, green; bottom row blue, white.
std::string Small_Bmp() {
  std::string b = "BM";
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xFF); };
  auto u16 = [&](uint16_t v) { b += char(v & 0xFF); b += char(v >> 8); };
  u32(54 + 16); u32(0); u32(54);
  u32(40); u32(2); u32(2); u16(1); u16(24); u32(0); u32(16); u32(2835); u32(2835); u32(0); u32(0);
  // rows bottom-up, each padded to 8 bytes (BGR)
  b += std::string("\xFF\x00\x00" "\xFF\xFF\xFF" "\0\0", 8);
  b += std::string("\x00\x00\xFF" "\x00\xFF\x00" "\0\0", 8);
  return b;
}

}  // namespace

class DrawingTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    pxBuff(0);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxSBop(0);
    pxSLn(0);
    pxSetRotation(PX_UNIT_ROTATION);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 399, 399);
  }
};

TEST_F(DrawingTest, LinesRectanglesAndPaletteColoursLandOnTheirPixels) {
  pxSCR(20, 10, 20, 30);
  pxFgc(20);
  pxRect(10, 10, 19, 19);
  pxFgc(RED_CI);
  pxLine(30, 5, 30, 50);
  pxFgc(Nearest_RGB_Color(1, 2, 3));
  pxLine(40, 40, 60, 60);
  EXPECT_EQ(Screen_Pixel(10, 10), 0x0A141Eu);
  EXPECT_EQ(Screen_Pixel(19, 19), 0x0A141Eu);
  EXPECT_EQ(Screen_Pixel(20, 20), 0xFFFFFFu);
  EXPECT_EQ(Screen_Pixel(30, 5), 0xFF0000u);
  EXPECT_EQ(Screen_Pixel(30, 50), 0xFF0000u);
  EXPECT_EQ(Screen_Pixel(31, 20), 0xFFFFFFu);
  EXPECT_EQ(Screen_Pixel(50, 50), 0x010203u);
  EXPECT_EQ(Nearest_Color_Index(255, 0, 0), RED_CI);
}

TEST_F(DrawingTest, BufferedDrawingShowsOnlyAfterFlush) {
  int old = pxBuff(-1);
  pxFgc(BLACK_CI);
  pxRect(100, 100, 110, 110);
  EXPECT_EQ(Screen_Pixel(105, 105), 0xFFFFFFu);
  EXPECT_EQ(Buffer_Pixel(105, 105), 0x000000u);
  pxFlsh();
  EXPECT_EQ(Screen_Pixel(105, 105), 0x000000u);
  pxBuff(old);
}

TEST_F(DrawingTest, FlushWhileBufferedShowsTheBufferAsItWasThen) {
  int old = pxBuff(-1);
  pxFgc(BLACK_CI);
  pxRect(120, 100, 130, 110);
  pxFlsh();
  pxFgc(RED_CI);
  pxRect(120, 100, 130, 110);  // still buffered: not shown
  EXPECT_EQ(Screen_Pixel(125, 105), 0x000000u);
  EXPECT_EQ(Buffer_Pixel(125, 105), 0xFF0000u);
  pxBuff(0);
  EXPECT_EQ(Screen_Pixel(125, 105), 0xFF0000u);
  // Direct drawing after it shows at once; a later buffered start keeps it.
  pxFgc(BLUE_CI);
  pxRect(120, 100, 130, 110);
  pxBuff(-1);
  pxFgc(GREEN_CI);
  pxRect(120, 100, 130, 110);
  EXPECT_EQ(Screen_Pixel(125, 105), 0x000081u);
  pxBuff(old);
}

TEST_F(DrawingTest, FilledRectanglesKeepPatternModeAndScreenEdges) {
  struct Case {
    int x0, y0, x1, y1;  // the rectangle (corners in any order)
    int fill_style;      // 1: every other column of the pattern
    int mode;            // 3: exclusive or over black
    int px, py;          // probe
    uint32_t want;
  };
  const Case cases[] = {
      {210, 10, 200, 0, 0, 0, 200, 0, 0xFF0000u},                // corners swapped
      {200, 0, 210, 10, 0, 0, 211, 5, 0xFFFFFFu},                 // right of it
      {200, 0, 210, 10, 1, 0, 200, 3, 0xFF0000u},                 // pattern bit set (column 0)
      {200, 0, 210, 10, 1, 0, 201, 3, 0xFFFFFFu},                 // pattern bit clear
      {200, 0, 210, 10, 0, 3, 205, 5, 0xFF0000u},                 // black ^ red
      {-50, 300, 5, 310, 0, 0, 0, 305, 0xFF0000u},                // starts left of the screen
      {NPIXEL_X - 3, 0, NPIXEL_X + 40, 5, 0, 0, NPIXEL_X - 1, 2, 0xFF0000u},  // ends past it
  };
  const unsigned char columns[8] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
  for (const Case& c : cases) {
    pxFgc(c.mode == 3 ? BLACK_CI : WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, 399);
    pxSFA(c.fill_style);
    pxSUFA(columns);
    pxSBop(c.mode);
    pxFgc(RED_CI);
    pxRect(c.x0, c.y0, c.x1, c.y1);
    pxSBop(0);
    pxSFA(0);
    EXPECT_EQ(Screen_Pixel(c.px, c.py), c.want) << c.x0 << "," << c.y0 << " probe " << c.px << "," << c.py;
    EXPECT_EQ(Buffer_Pixel(c.px, c.py), c.want);
  }
}

TEST_F(DrawingTest, PolygonFillWithPatternAndClip) {
  const int tri[] = {300, 20, 340, 20, 300, 60};
  const unsigned char rows[8] = {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00};
  pxSUFA(rows);
  pxSFA(1);
  pxView(0, 0, 320, NPIXEL_Y - 1);
  pxFgc(GREEN_CI);
  pxFill(tri, 3);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxSFA(0);
  EXPECT_EQ(Screen_Pixel(305, 24), 0x008B00u);   // even row: pattern on
  EXPECT_EQ(Screen_Pixel(305, 25), 0xFFFFFFu);   // odd row: off
  EXPECT_EQ(Screen_Pixel(325, 24), 0xFFFFFFu);   // right of the clip
  EXPECT_EQ(Screen_Pixel(330, 50), 0xFFFFFFu);   // outside the triangle
}

TEST_F(DrawingTest, ExclusiveOrDrawsAndErases) {
  pxFgc(BLACK_CI);
  pxRect(50, 150, 60, 160);
  pxSBop(3);
  pxFgc(2);  // 255/251/240
  pxLine(45, 155, 65, 155);
  EXPECT_EQ(Screen_Pixel(55, 155), 0xFFFBF0u);          // black ^ colour
  EXPECT_EQ(Screen_Pixel(47, 155), 0xFFFFFFu ^ 0xFFFBF0u);
  pxLine(45, 155, 65, 155);
  pxSBop(0);
  EXPECT_EQ(Screen_Pixel(55, 155), 0x000000u);
  EXPECT_EQ(Screen_Pixel(47, 155), 0xFFFFFFu);
}

TEST_F(DrawingTest, ClipRectangleAndSavedRectangles) {
  int saved = Save_Screen_Rectangle(0, 200, 50, 250);
  pxView(10, 210, 20, 220);
  pxFgc(BLUE_CI);
  pxRect(0, 200, 50, 250);
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  EXPECT_EQ(Screen_Pixel(15, 215), 0x000081u);
  EXPECT_EQ(Screen_Pixel(25, 215), 0xFFFFFFu);
  Restore_Screen_Rectangle(saved);
  EXPECT_EQ(Screen_Pixel(15, 215), 0xFFFFFFu);
}

TEST_F(DrawingTest, RotationMapsDrawingCoordinatesToTheScreen) {
  int rec[6];
  std::copy(PX_UNIT_ROTATION, PX_UNIT_ROTATION + 6, rec);
  rec[0] = rec[2] = 200;  // p and origin x
  rec[1] = rec[3] = 300;  // q and origin y
  rec[4] = 1;             // a quarter turn
  pxSetRotation(rec);
  int sx, sy;
  pxRotate(210, 300, &sx, &sy);
  EXPECT_EQ(sx, 200);
  EXPECT_EQ(sy, 290);  // along the beam is upwards on the screen
  int x0, y0, x1, y1;
  pxRotateRect(200, 300, 230, 310, &x0, &y0, &x1, &y1);
  int a, b, c, d;
  pxInvRotateRect(x0, y0, x1, y1, &a, &b, &c, &d);
  EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{200, 300, 230, 310}));
  pxFgc(GREEN_CI);
  pxRotLine(200, 300, 220, 300);
  EXPECT_EQ(Screen_Pixel(200, 285), 0x008B00u);
  EXPECT_EQ(Screen_Pixel(215, 300), 0xFFFFFFu);
  pxSetRotation(PX_UNIT_ROTATION);
}

TEST_F(DrawingTest, TextHasFixedMetricsAndTurnsWithItsAlignment) {
  Pop_RFont(0);
  EXPECT_EQ(pxQTxX("abc"), 8 * 3 - 3);
  EXPECT_EQ(pxQTxX(""), 0);
  EXPECT_EQ(pxQTxX(nullptr), 0);
  Push_RFont();
  Pop_RFont(2);
  EXPECT_EQ(pxQTxX("1234"), 6 * 4 - 1);
  Push_RFont();
  // "HHHH" turned by 90 degrees runs upwards from its anchor
  Pop_RFont(0);
  pxFgc(RED_CI);
  pxBTxt(300, 100, 320, 199, "HHHH", -1, 0x100 | 0xD2);
  Push_RFont();
  int red_inside = 0, red_outside = 0;
  for (int y = 0; y < 400; ++y)
    for (int x = 250; x < 400; ++x) {
      bool red = Screen_Pixel(x, y) == 0xFF0000u;
      if (x >= 300 && x <= 320 && y >= 100 && y <= 199) red_inside += red;
      else red_outside += red;
    }
  EXPECT_GT(red_inside, 20);
  EXPECT_EQ(red_outside, 0);
}

// The screen font draws the symbol bytes of the system's texts as their
// signs (as the output-list font does): 0xB8 psi, 0xC0 gamma, 0xF3 <=, not
// the code-page glyphs (copyright sign, box corner, three quarters).
TEST_F(DrawingTest, SymbolBytesAreDrawnAsTheirSigns) {
  // The ink of one character cell: drawn by the screen font at (x, y), and
  // the reference: the sign itself rendered as the font renders a cell.
  const RFontMetrics m = RFont_Metrics(5);
  auto drawn = [&](const char* byte) {
    pxFgc(WHITE_CI);
    pxRect(0, 0, 399, 399);
    Pop_RFont(5);
    pxFgc(BLACK_CI);
    pxText(100, 100, byte);
    Push_RFont();
    std::vector<bool> ink;
    for (int v = 0; v < m.ascent + m.descent; ++v)
      for (int u = 0; u < m.advance; ++u) ink.push_back(Screen_Pixel(100 + u, 100 - m.ascent + v) != 0xFFFFFFu);
    return ink;
  };
  auto reference = [&](const char* utf8) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, m.advance, m.ascent + m.descent);
    cairo_t* cr = cairo_create(s);
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, m.advance / 0.602);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, fo);
    cairo_font_options_destroy(fo);
    cairo_move_to(cr, 0, m.ascent);
    cairo_show_text(cr, utf8);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    std::vector<bool> ink;
    const unsigned char* d = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int v = 0; v < m.ascent + m.descent; ++v)
      for (int u = 0; u < m.advance; ++u) ink.push_back(d[v * stride + u] != 0);
    cairo_surface_destroy(s);
    return ink;
  };
  const struct { const char* byte; const char* sign; const char* code_page; } cases[] = {
      {"\xB8", "\u03C8", "\u00A9"},  // psi, not the copyright sign
      {"\xC0", "\u03B3", "\u2514"},  // gamma, not the box corner
      {"\xF3", "\u2264", "\u00BE"},  // less or equal, not three quarters
  };
  for (const auto& c : cases) {
    const std::vector<bool> ink = drawn(c.byte);
    EXPECT_EQ(ink, reference(c.sign)) << c.sign;
    EXPECT_NE(ink, reference(c.code_page)) << c.sign;
  }
  // Letters stay the code page's: an umlaut is drawn as itself.
  EXPECT_EQ(drawn("\x84"), reference("\u00E4"));
}

TEST_F(DrawingTest, PicturesByNameAndTheFrameOfAMissingOne) {
  Write("Bild.bmp", Small_Bmp());
  setenv("KWX_CUROB_PROGRAMPATH", dir_.c_str(), 1);
  EXPECT_EQ(pxDrawDIB("BILD.BMP", 100, 300, 103, 303), 1);  // any letter case, stretched 2x
  EXPECT_EQ(Screen_Pixel(100, 300), 0xFF0000u);
  EXPECT_EQ(Screen_Pixel(103, 300), 0x00FF00u);
  EXPECT_EQ(Screen_Pixel(101, 303), 0x0000FFu);
  // white is the key colour: the pixel under it stays
  pxFgc(BLACK_CI);
  pxRect(200, 300, 203, 303);
  EXPECT_EQ(pxDrawPartialTransparentDIB("bild.bmp", 0, 0, 1, 1, 200, 300, 203, 303, 201, -1, 255, 255, 255), 1);
  EXPECT_EQ(Screen_Pixel(203, 303), 0x000000u);
  EXPECT_EQ(Screen_Pixel(200, 303), 0x0000FFu);
  EXPECT_EQ(pxDrawDIB("fehlt.bmp", 10, 320, 90, 360), 0);
  EXPECT_EQ(Screen_Pixel(10, 320), 0x000000u);
  EXPECT_EQ(Screen_Pixel(90, 360), 0x000000u);
  unsetenv("KWX_CUROB_PROGRAMPATH");
  KWXCloseAllDIBs();
}

TEST_F(DrawingTest, ScriptScreenshotHoldsLinesRectanglesRotatedTextAndAPicture) {
  Write("Bild.bmp", Small_Bmp());
  setenv("KWX_CUROB_PROGRAMPATH", dir_.c_str(), 1);
  std::string png = Path("shot.png");
  KWXUI_Use_Script_Text(("screenshot " + png + "\npress #1\n").c_str());
  Define_Prop_Sheet(0, 0, 399, 399, 0, 0, "", 4, -2);
  Add_Single_Button_to_PS(300, 300, 1, 1, "OK", nullptr, 0);
  Activate_Prop_Sheet();
  pxFgc(RED_CI);
  pxRect(10, 10, 49, 49);
  pxFgc(BLUE_CI);
  pxLine(60, 10, 60, 49);
  // text along a view turned by a quarter: it runs upwards from (150, 200)
  int rec[6] = {150, 200, 150, 200, 1, 0};
  pxSetRotation(rec);
  pxFgc(GREEN_CI);
  Pop_RFont(0);
  pxRotBTxt(150, 200, "HHHHHHHH", 0xE1, 1);
  Push_RFont();
  pxSetRotation(PX_UNIT_ROTATION);
  pxDrawDIB("bild.bmp", 200, 10, 219, 29);
  EXPECT_EQ(Edit_Prop_Sheet(), 1);

  Png shot(png);
  EXPECT_EQ(shot(20, 20), 0xFF0000u);
  EXPECT_EQ(shot(60, 30), 0x000081u);
  EXPECT_EQ(shot(70, 30), 0xFFFFFFu);  // the main sheet leaves the screen as it was
  EXPECT_EQ(shot(205, 15), 0xFF0000u);  // picture: top left quarter red
  EXPECT_EQ(shot(215, 15), 0x00FF00u);
  EXPECT_EQ(shot(205, 25), 0x0000FFu);
  EXPECT_EQ(shot(215, 25), 0xFFFFFFu);
  // the turned text: green pixels above the anchor within the width of one
  // text line, none to its right where unturned text would have gone
  int above = 0, right = 0;
  for (int y = 100; y < 400; ++y)
    for (int x = 100; x < 300; ++x) {
      if (shot(x, y) != 0x008B00u) continue;
      if (x >= 136 && x <= 150 && y >= 200 - 8 * 8 && y <= 200) ++above;
      else ++right;
    }
  EXPECT_GT(above, 40);
  EXPECT_EQ(right, 0);
  EXPECT_TRUE(Has_Line("screenshot: " + png));
  Undefine_Prop_Sheet();
  unsetenv("KWX_CUROB_PROGRAMPATH");
  KWXCloseAllDIBs();
}

TEST_F(DrawingTest, FarAwayEndsAreCutOffNotLost) {
  // scrolled views hand over coordinates far outside the screen
  pxFgc(RED_CI);
  pxLine(-200000, 100, 200000, 100);
  EXPECT_EQ(Screen_Pixel(0, 100), 0xFF0000u);
  EXPECT_EQ(Screen_Pixel(399, 100), 0xFF0000u);
  pxLine(50, -500000, 50, 500000);
  EXPECT_EQ(Screen_Pixel(50, 0), 0xFF0000u);
  EXPECT_EQ(Screen_Pixel(50, 399), 0xFF0000u);
  const int band[] = {-100000, 300, 100000, 300, 100000, 310, -100000, 310};
  pxFgc(GREEN_CI);
  pxFill(band, 4);
  EXPECT_EQ(Screen_Pixel(5, 305), 0x008B00u);
  EXPECT_EQ(Screen_Pixel(395, 305), 0x008B00u);
  EXPECT_EQ(Screen_Pixel(200, 320), 0xFFFFFFu);
}

TEST_F(DrawingTest, LineAndFillPatterns) {
  pxFgc(BLACK_CI);
  pxSULn(0xF0F0);  // four pixels on, four off
  pxSLn(1);
  pxLine(100, 50, 115, 50);
  pxSLn(0);
  std::vector<int> on;
  for (int x = 100; x <= 115; ++x) on.push_back(Screen_Pixel(x, 50) == 0 ? 1 : 0);
  EXPECT_EQ(on, (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0}));
  const unsigned char stripes[8] = {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00};
  pxSUFA(stripes);
  pxSFA(1);
  pxRect(200, 200, 207, 207);
  pxSFA(0);
  EXPECT_EQ(Screen_Pixel(203, 200), 0x000000u);
  EXPECT_EQ(Screen_Pixel(203, 201), 0xFFFFFFu);
}

// Number texts: mode 3 writes the decimals the value needs (at most three),
// every other mode exactly the given decimals.
TEST(NumberFormat, ModeThreeWritesTheDecimalsTheValueNeeds) {
  struct Case {
    double value;
    int mode, decimals;
    const char* text;
  };
  const Case cases[] = {{0.5, 3, 0, "0.5"},  {1.5, 3, 0, "1.5"},   {10.0, 3, 0, "10"}, {-2.125, 3, 0, "-2.125"},
                        {0.00049, 3, 0, "0"}, {-0.0001, 3, 0, "0"}, {2.0, 3, 1, "2.0"}, {0.5, 0, 0, "0"},
                        {1.25, 0, 2, "1.25"}};
  for (const Case& c : cases) {
    char buffer[32];
    EXPECT_STREQ(formatNumber(c.value, 352, 13, c.mode, c.decimals, buffer), c.text) << c.value;
  }
}

TEST_F(DrawingTest, MarksOverCapitalsAreDrawnAboveTheCell) {
  // "Ä" and "A" at the same place in every font size: the dots stand in
  // the rows above the capital's top, which the plain letter leaves white.
  for (int font : {0x1000, 0x1002, 2}) {
    SCOPED_TRACE(font);
    Pop_RFont(font);
    pxFgc(WHITE_CI);
    pxRect(0, 0, 399, 399);
    pxFgc(BLACK_CI);
    pxText(100, 100, "A");
    pxText(200, 100, "\x8E");
    const int ascent = RFont_Metrics(font).ascent;
    int plain = 0, marked = 0;
    for (int y = 100 - ascent - 6; y < 100 - ascent + 2; ++y)
      for (int x = 0; x < 20; ++x) {
        if (Screen_Pixel(100 + x, y) != 0xFFFFFFu) ++plain;
        if (Screen_Pixel(200 + x, y) != 0xFFFFFFu) ++marked;
      }
    Push_RFont();
    EXPECT_GT(marked, plain + 1);
  }
}
