// numfmt.cpp - fixed-notation number texts.
#include "platform/ui_runtime/numfmt.h"

#include <cmath>
#include <cstdio>
#include <cstring>

char *formatNumber(double value, int, int width, int, int decimals, char *buffer) {
    if (!buffer) return buffer;
    const int size = (width > 0 ? width : 31) + 1;
    if (decimals < 0) decimals = 0;
    if (decimals > 12) decimals = 12;
    if (!std::isfinite(value)) value = 0.0;
    std::snprintf(buffer, size, "%.*f", decimals, value);
    // "-0.000" reads as a sign that the value does not have
    if (buffer[0] == '-' && std::strspn(buffer + 1, "0.") == std::strlen(buffer + 1))
        std::memmove(buffer, buffer + 1, std::strlen(buffer));
    return buffer;
}
