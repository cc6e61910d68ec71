// negzero.cpp - the sign of numbers that print as zero, dropped from a text.
#include "kwxlib/negzero.h"

#include <cstdarg>
#include <cstring>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_word(char c)
{
    return is_digit(c) || c == '.' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// The length of the zero number that starts at p ("0." and zeros), or 0.
size_t zero_number(const char* p)
{
    if (p[0] != '0' || p[1] != '.' || p[2] != '0') return 0;
    size_t n = 2;
    while (p[n] == '0') ++n;
    return is_digit(p[n]) || p[n] == '.' ? 0 : n;
}

}  // namespace

size_t Drop_Negative_Zeros(char* text)
{
    if (!text) return 0;
    size_t len = std::strlen(text);
    for (size_t i = 0; i < len; ++i) {
        if (text[i] != '-' || (i > 0 && is_word(text[i - 1])) || !zero_number(text + i + 1)) continue;
        if (i >= 2 && text[i - 1] == ' ' && text[i - 2] == '=') {
            std::memmove(text + i, text + i + 1, len - i);
            --len;
        } else {
            text[i] = ' ';
        }
    }
    return len;
}

int Print_Unsigned_Zeros(FILE* file, const char* format, ...)
{
    if (!file || !format) return -1;
    char text[1024];
    va_list ap;
    va_start(ap, format);
    const int n = std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    if (n < 0) return -1;
    const size_t len = Drop_Negative_Zeros(text);
    return std::fwrite(text, 1, len, file) == len ? static_cast<int>(len) : -1;
}
