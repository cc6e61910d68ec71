// The typed formatter of table formats: parsing of field descriptions and
// the printing of integers, reals and texts under them.  The C library only
// ever sees the literal formats of this file.
#include "feview/tabformat_print.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "feview/real_print.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a decimal number of at most a few digits; false when it exceeds limit.
bool readNumber(const char*& p, int limit, int* out)
{
    long value = 0;
    while (isDigit(*p)) {
        value = value * 10 + (*p - '0');
        if (value > limit)
            return false;
        p++;
    }
    *out = int(value);
    return true;
}

// Pads body (the sign or prefix already split off into lead) to the width;
// the field is put together first and appended whole.
void appendPadded(std::string& out, const TableConversion& c, std::string_view lead, std::string_view body,
                  bool zeroAllowed)
{
    const size_t used = lead.size() + body.size();
    const size_t fill = c.width > 0 && size_t(c.width) > used ? size_t(c.width) - used : 0;
    char field[kTableFieldWidthLimit + kTablePrecisionLimit + 400];
    if (used + fill > sizeof field) {
        const std::string whole = std::string(lead) + std::string(body);
        if (c.left) {
            out += whole;
            out.append(fill, ' ');
        } else if (c.zero && zeroAllowed) {
            out += lead;
            out.append(fill, '0');
            out += body;
        } else {
            out.append(fill, ' ');
            out += whole;
        }
        return;
    }
    char* p = field;
    auto put = [&p](std::string_view s) {
        for (char ch : s)
            *p++ = ch;
    };
    auto pad = [&p, fill](char ch) {
        for (size_t i = 0; i < fill; ++i)
            *p++ = ch;
    };
    if (c.left) {
        put(lead);
        put(body);
        pad(' ');
    } else if (c.zero && zeroAllowed) {
        put(lead);
        pad('0');
        put(body);
    } else {
        pad(' ');
        put(lead);
        put(body);
    }
    out.append(field, size_t(p - field));
}

const char* signOf(bool negative, const TableConversion& c)
{
    if (negative)
        return "-";
    if (c.plus)
        return "+";
    if (c.space)
        return " ";
    return "";
}

std::string digitsOf(unsigned long long value, unsigned base, bool upper)
{
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char buffer[72];
    int n = 0;
    do {
        buffer[n++] = digits[value % base];
        value /= base;
    } while (value != 0);
    std::string s;
    while (n > 0)
        s += buffer[--n];
    return s;
}

bool appendInteger(std::string& out, const TableConversion& c, long long value)
{
    bool isSigned = c.conversion == 'd' || c.conversion == 'i';
    unsigned long long magnitude = 0;
    bool negative = false;
    if (isSigned) {
        negative = value < 0;
        magnitude = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    } else {
        // An unsigned conversion shows the bits of the value's own width.
        magnitude = c.wide ? static_cast<unsigned long long>(value)
                           : static_cast<unsigned long long>(static_cast<unsigned int>(value));
    }
    unsigned base = c.conversion == 'o' ? 8 : (c.conversion == 'x' || c.conversion == 'X') ? 16 : 10;
    std::string body = c.precision == 0 && magnitude == 0 ? std::string() : digitsOf(magnitude, base, c.conversion == 'X');
    if (c.precision > 0 && body.size() < size_t(c.precision))
        body.insert(0, size_t(c.precision) - body.size(), '0');
    std::string lead = isSigned ? signOf(negative, c) : std::string();
    if (c.alternate) {
        if (base == 8 && (body.empty() || body[0] != '0'))
            body.insert(body.begin(), '0');
        else if (base == 16 && magnitude != 0)
            lead = c.conversion == 'X' ? "0X" : "0x";
    }
    appendPadded(out, c, lead, body, c.precision < 0);
    return true;
}

// The digits of |value| through one of the literal formats below (those
// without "#" through the fast road of real_print.h, which writes what
// they write).
bool realDigits(const TableConversion& c, double magnitude, char (&buffer)[kTablePrecisionLimit + 400],
                std::string_view& body)
{
    int precision = c.precision < 0 ? 6 : c.precision;
    int r = -1;
    switch (c.conversion) {
    case 'f':
    case 'F':
        r = c.alternate ? std::snprintf(buffer, sizeof buffer, "%#.*f", precision, magnitude)
                        : Print_Real_Fixed(buffer, sizeof buffer, magnitude, precision);
        break;
    case 'e':
        r = c.alternate ? std::snprintf(buffer, sizeof buffer, "%#.*e", precision, magnitude)
                        : Print_Real_Exponent(buffer, sizeof buffer, magnitude, precision);
        break;
    case 'E':
        r = c.alternate ? std::snprintf(buffer, sizeof buffer, "%#.*E", precision, magnitude)
                        : Print_Real_Exponent(buffer, sizeof buffer, magnitude, precision, true);
        break;
    case 'g':
        r = c.alternate ? std::snprintf(buffer, sizeof buffer, "%#.*g", precision, magnitude)
                        : Print_Real_General(buffer, sizeof buffer, magnitude, precision);
        break;
    case 'G':
        r = c.alternate ? std::snprintf(buffer, sizeof buffer, "%#.*G", precision, magnitude)
                        : Print_Real_General(buffer, sizeof buffer, magnitude, precision, true);
        break;
    default:
        return false;
    }
    if (r < 0 || size_t(r) >= sizeof buffer)
        return false;
    if (c.conversion == 'F')
        for (int i = 0; i < r; ++i)
            if (buffer[i] >= 'a' && buffer[i] <= 'z')
                buffer[i] = char(buffer[i] - 'a' + 'A');
    body = std::string_view(buffer, size_t(r));
    return true;
}

// True when the printed digits of a real (its mantissa, before any
// exponent) are all zero.
bool printsAsZero(std::string_view body)
{
    for (char ch : body) {
        if (ch == 'e' || ch == 'E')
            break;
        if (ch >= '1' && ch <= '9')
            return false;
        if (!(ch == '0' || ch == '.'))
            return false;  // inf, nan
    }
    return true;
}

bool appendReal(std::string& out, const TableConversion& c, double value)
{
    char buffer[kTablePrecisionLimit + 400];
    std::string_view body;
    if (!realDigits(c, std::fabs(value), buffer, body))
        return false;
    // A value that prints as zero prints without a sign: no "-0.000".
    bool negative = std::signbit(value) && !std::isnan(value) && !printsAsZero(body);
    const char* lead = signOf(negative, c);
    if (!c.left && !(c.zero && std::isfinite(value))) {
        // Right-aligned in blanks, the common field of a table: the blanks,
        // the sign and the digits in one growth of out.
        const size_t signs = lead[0] ? 1 : 0, used = signs + body.size();
        const size_t fill = c.width > 0 && size_t(c.width) > used ? size_t(c.width) - used : 0;
        const size_t at = out.size();
        out.append(fill + signs, ' ');
        if (signs)
            out[at + fill] = lead[0];
        out.append(body);
        return true;
    }
    appendPadded(out, c, lead, body, std::isfinite(value));
    return true;
}

bool appendText(std::string& out, const TableConversion& c, const char* text)
{
    if (!text)
        text = "";
    size_t n = std::strlen(text);
    if (c.precision >= 0 && n > size_t(c.precision))
        n = size_t(c.precision);
    appendPadded(out, c, std::string_view(), std::string_view(text, n), false);
    return true;
}

// As strchr over the letters would answer (which finds the NUL too): a
// table asks this at every value of every row.
bool isIntegerConversion(char k)
{
    switch (k) {
    case 'd': case 'i': case 'u': case 'o': case 'x': case 'X': case '\0': return true;
    default: return false;
    }
}
bool isRealConversion(char k)
{
    switch (k) {
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case '\0': return true;
    default: return false;
    }
}

} // namespace

bool parseTableConversion(const char* at, TableConversion* out)
{
    if (!at || *at != '%' || !out)
        return false;
    TableConversion c;
    const char* p = at + 1;
    for (;; p++) {
        if (*p == '-')
            c.left = true;
        else if (*p == '+')
            c.plus = true;
        else if (*p == ' ')
            c.space = true;
        else if (*p == '#')
            c.alternate = true;
        else if (*p == '0')
            c.zero = true;
        else
            break;
    }
    if (*p == '*') {
        c.width = -2;
        p++;
    } else if (isDigit(*p)) {
        if (!readNumber(p, kTableFieldWidthLimit, &c.width))
            return false;
    }
    if (*p == '.') {
        p++;
        if (*p == '*') {
            c.precision = -2;
            p++;
        } else {
            c.precision = 0;
            if (!readNumber(p, kTablePrecisionLimit, &c.precision))
                return false;
        }
    }
    // Length modifiers: the value's own type decides, only the width of
    // the bits shown by an unsigned conversion follows them.
    if (p[0] == 'h') {
        p += p[1] == 'h' ? 2 : 1;
    } else if (p[0] == 'l') {
        c.wide = true;
        p += p[1] == 'l' ? 2 : 1;
    } else if (p[0] == 'j' || p[0] == 'z' || p[0] == 't') {
        c.wide = true;
        p++;
    } else if (p[0] == 'L' || p[0] == 'q') {
        p++;
    }
    if (*p == '\0' || !std::strchr("diuoxXcsfFeEgG", *p))
        return false;
    c.conversion = *p;
    c.length = size_t(p + 1 - at);
    *out = c;
    return true;
}

bool appendTableValue(std::string& out, const TableConversion& c, const TableArg& value)
{
    if (c.width < -1 || c.precision < -1)
        return false;
    char k = c.conversion;
    if (k == 's')
        return value.kind == TableArg::Kind::Text && appendText(out, c, value.text);
    if (value.kind == TableArg::Kind::Text)
        return false;
    if (k == 'c') {
        if (value.kind != TableArg::Kind::Integer)
            return false;
        char ch = char(static_cast<unsigned char>(value.integer));
        TableConversion plain = c;
        plain.precision = -1;
        return appendText(out, plain, ch ? std::string(1, ch).c_str() : "");
    }
    if (isRealConversion(k))
        return appendReal(out, c, value.kind == TableArg::Kind::Real ? value.real : double(value.integer));
    if (!isIntegerConversion(k))
        return false;
    if (value.kind == TableArg::Kind::Integer)
        return appendInteger(out, c, value.integer);
    // A real under an integer conversion shows its integral part.
    double r = std::trunc(value.real);
    if (!std::isfinite(r) || r < -9.2e18 || r > 9.2e18)
        return false;
    return appendInteger(out, c, static_cast<long long>(r));
}

bool appendTableReal(std::string& out, const TableConversion& c, double value)
{
    if (c.width < -1 || c.precision < -1)
        return false;
    if (!isRealConversion(c.conversion))
        return appendTableValue(out, c, TableArg(value));
    return appendReal(out, c, value);
}

bool appendTableFormatted(std::string& out, const char* format, const TableArg* args, size_t count)
{
    if (!format)
        return true;
    size_t next = 0;
    const char* p = format;
    while (*p) {
        const char* percent = std::strchr(p, '%');
        if (!percent) {
            out += p;
            break;
        }
        out.append(p, size_t(percent - p));
        if (percent[1] == '%') {
            out += '%';
            p = percent + 2;
            continue;
        }
        TableConversion c;
        if (!parseTableConversion(percent, &c))
            return false;
        if (c.width == -2) {
            if (next >= count || args[next].kind != TableArg::Kind::Integer)
                return false;
            long long w = args[next++].integer;
            if (w < 0) {
                c.left = true;
                w = w < -kTableFieldWidthLimit ? kTableFieldWidthLimit + 1 : -w;
            }
            if (w > kTableFieldWidthLimit)
                return false;
            c.width = int(w);
        }
        if (c.precision == -2) {
            if (next >= count || args[next].kind != TableArg::Kind::Integer)
                return false;
            long long pr = args[next++].integer;
            if (pr > kTablePrecisionLimit)
                return false;
            c.precision = pr < 0 ? -1 : int(pr);
        }
        if (next >= count || !appendTableValue(out, c, args[next++]))
            return false;
        p = percent + c.length;
    }
    return true;
}
