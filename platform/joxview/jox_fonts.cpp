// jox_fonts.cpp - the list faces looked up as the renderer looks them up
// (cairo's face selection through fontconfig), and the face cairo then
// holds compared with the one asked for.
#include "platform/joxview/jox_fonts.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <strings.h>

#include <atomic>

namespace joxview {

namespace {

std::atomic<int> g_holds{0};

// Whether the face cairo opened is the upright face of the weight asked
// for: fontconfig answers a request for a missing face with the nearest
// one of the family (the bold face for the regular one, the regular face
// emboldened for the bold one, a condensed or light cut), which carries the
// family's name all the same.
bool Is_Face(FT_Face face, bool bold) {
  if ((face->style_flags & FT_STYLE_FLAG_ITALIC) != 0) return false;
  if (((face->style_flags & FT_STYLE_FLAG_BOLD) != 0) != bold) return false;
  const char* style = face->style_name ? face->style_name : "";
  if (bold) return strcasecmp(style, "Bold") == 0;
  return strcasecmp(style, "Book") == 0 || strcasecmp(style, "Regular") == 0 || strcasecmp(style, "Normal") == 0;
}

// Whether cairo gives the family's own face for the weight, in a file it
// could open.
bool Face_There(const char* family, bool bold) {
  const FontHold hold;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 10);
  cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
  bool there = false;
  if (cairo_scaled_font_status(font) == CAIRO_STATUS_SUCCESS && cairo_scaled_font_get_type(font) == CAIRO_FONT_TYPE_FT) {
    if (FT_Face face = cairo_ft_scaled_font_lock_face(font)) {
      there = face->family_name && strcasecmp(face->family_name, family) == 0 && Is_Face(face, bold);
      cairo_ft_scaled_font_unlock_face(font);
    }
    // glyphs from a file that opens but is cut short put the font in error
    cairo_text_extents_t e;
    cairo_text_extents(cr, "0123456789 Wert ÃÃÃÃ", &e);
    there = there && cairo_status(cr) == CAIRO_STATUS_SUCCESS && cairo_scaled_font_status(font) == CAIRO_STATUS_SUCCESS;
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return there;
}

}  // namespace

FontHold::FontHold() { ++g_holds; }
FontHold::~FontHold() { --g_holds; }
bool fontsHeld() { return g_holds.load() > 0; }

std::vector<std::string> missingListFonts() {
  std::vector<std::string> missing;
  for (const char* family : {"DejaVu Sans", "DejaVu Sans Mono"}) {
    const bool regular = Face_There(family, false), bold = Face_There(family, true);
    if (!regular && !bold) missing.push_back(family);
    else if (!regular) missing.push_back(std::string(family) + " Book");
    else if (!bold) missing.push_back(std::string(family) + " Bold");
  }
  return missing;
}

}  // namespace joxview
