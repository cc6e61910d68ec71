// numfmt.cpp - fixed-notation number texts.
#include "platform/ui_runtime/numfmt.h"

#include "platform/ui_runtime/font.h"
#include "platform/ui_runtime/screen.h"
#include "platform/ui_runtime/transcript.h"

#include <cmath>
#include <cstdio>
#include <cstring>

char *formatNumber(double value, int, int width, int mode, int decimals, char *buffer) {
    if (!buffer) return buffer;
    const int size = (width > 0 ? width : 31) + 1;
    if (decimals < 0) decimals = 0;
    if (decimals > 12) decimals = 12;
    if (!std::isfinite(value)) value = 0.0;
    if (mode == 3) {
        // as many decimals as the value needs, at most three, at least the
        // given number
        std::snprintf(buffer, size, "%.3f", value);
        char *point = std::strchr(buffer, '.');
        if (point) {
            char *end = buffer + std::strlen(buffer);
            while (end > point + 1 + decimals && end[-1] == '0') *--end = '\0';
            if (end == point + 1) *point = '\0';
        }
    } else {
        std::snprintf(buffer, size, "%.*f", decimals, value);
    }
    // "-0.000" reads as a sign that the value does not have
    if (buffer[0] == '-' && std::strspn(buffer + 1, "0.") == std::strlen(buffer + 1))
        std::memmove(buffer, buffer + 1, std::strlen(buffer));
    return buffer;
}

void Draw_Aligned_Float(int x, int y, double value, int flags, int width, int min_decimals,
                        int decimals, int fg, int bg, int align) {
    char text[64];
    formatNumber(value, flags, width > 0 && width < 60 ? width : 32, 0,
                 decimals > min_decimals ? decimals : min_decimals, text);
    const char *t = text;
    while (*t == ' ') ++t;
    Transcript_Printf("value", "%s at %d %d", t, x, y);
    Draw_Aligned_Text(x, y, t, int(std::strlen(t)), align, fg, bg);
}
