// Reads a screenshot PNG that a script run saved, for tests that look for
// pixels of a given colour at positions they compute.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace e2e {

class Screenshot {
public:
    explicit Screenshot(const std::string& path) : s_(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Screenshot() { cairo_surface_destroy(s_); }
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    bool ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
    int width() const { return ok() ? cairo_image_surface_get_width(s_) : 0; }
    int height() const { return ok() ? cairo_image_surface_get_height(s_) : 0; }
    // 0xRRGGBB; 0xFF000000 outside the picture.
    uint32_t at(int x, int y) const
    {
        if (!ok() || x < 0 || y < 0 || x >= width() || y >= height()) return 0xFF000000u;
        const unsigned char* row = cairo_image_surface_get_data(s_) + size_t(y) * cairo_image_surface_get_stride(s_);
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFFu;
    }
    // Pixels of the colour inside the rectangle (both corners inclusive).
    int count(uint32_t rgb, int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += at(x, y) == rgb;
        return n;
    }

    // Pixels inside the rectangle for which the test on 0xRRGGBB holds
    // (text is drawn smoothed, so its pixels are shades of its colour).
    template <class Test>
    int count_if(Test test, int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += at(x, y) != 0xFF000000u && test(at(x, y));
        return n;
    }
    static int red(uint32_t c) { return int(c >> 16) & 255; }
    static int green(uint32_t c) { return int(c >> 8) & 255; }
    static int blue(uint32_t c) { return int(c) & 255; }

private:
    cairo_surface_t* s_;
};

}  // namespace e2e
