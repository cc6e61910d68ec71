// scan.cpp - number readers that take exactly what fscanf/sscanf take.
//
// A number is read in two steps, as the C library does: first the longest
// run of characters that can begin a number of the conversion is collected
// (one character of look-ahead is given back), then the collected text is
// converted.  A read fails when nothing could be collected or when the
// conversion takes none of it; a collected tail that the conversion does not
// take ("1e", "1e+", "0x1p") stays consumed.
#include "kwxlib/scan.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_xdigit(int c) { return is_digit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); }
// Lower case of a letter; other characters never compare equal to a letter.
int lower(int c) { return c == EOF ? EOF : (c | 0x20); }

struct FileSource {
    FILE *f;
    int get() { return getc_unlocked(f); }
    void unget(int c)
    {
        if (c != EOF) std::ungetc(c, f);
    }
};

struct TextSource {
    const char *p;
    int get() { return *p ? static_cast<unsigned char>(*p++) : EOF; }
    void unget(int c)
    {
        if (c != EOF) --p;
    }
};

// The collected text: short numbers stay on the stack.
class Collected {
public:
    void add(int c)
    {
        if (n_ < sizeof small_ - 1) [[likely]] {
            small_[n_++] = static_cast<char>(c);
            return;
        }
        add_long(c);
    }
    size_t size() const { return n_; }
    char last() const { return n_ < sizeof small_ ? small_[n_ - 1] : big_.back(); }
    const char *text()
    {
        if (n_ >= sizeof small_) return big_.c_str();
        small_[n_] = '\0';
        return small_;
    }

private:
    // Past the stack buffer every character goes to the string.
    [[gnu::noinline]] void add_long(int c)
    {
        if (n_ == sizeof small_ - 1) big_.assign(small_, n_);
        big_.push_back(static_cast<char>(c));
        ++n_;
    }
    char small_[64];
    size_t n_ = 0;
    std::string big_;
};

// The first character after white space (consumed), EOF at the end.
template <class Src>
int skip_space(Src &s)
{
    int c;
    do c = s.get();
    while (is_space(c));
    return c;
}

// Collects an integer of the given base (0: by its prefix); the base used,
// 0 when no number was found.
template <class Src>
int collect_int(Src &s, int base, Collected &b)
{
    int c = skip_space(s);
    if (c == EOF) return 0;
    if (c == '-' || c == '+') {
        b.add(c);
        c = s.get();
    }
    if (c == '0') {
        b.add(c);
        c = s.get();
        if (base == 0 && lower(c) == 'x') {
            base = 16;
            c = s.get();
        } else if (base == 0) {
            base = 8;
        }
    }
    if (base == 0) base = 10;
    for (;;) {
        const bool in = base == 16 ? is_xdigit(c) : is_digit(c) && c - '0' < base;
        if (!in) break;
        b.add(c);
        c = s.get();
    }
    s.unget(c);
    if (b.size() == 0 || (b.size() == 1 && (b.last() == '+' || b.last() == '-'))) return 0;
    return base;
}

// The value of collected digits as the library's strtol gives it, cut to int
// as the scanf family stores it.
bool convert_int(Collected &b, int base, int *value)
{
    const char *t = b.text();
    if (base == 10 && b.size() <= 18) {
        const bool neg = *t == '-';
        if (*t == '-' || *t == '+') ++t;
        long v = 0;
        for (; *t; ++t) v = v * 10 + (*t - '0');
        *value = static_cast<int>(neg ? -v : v);
        return true;
    }
    char *end;
    const int saved = errno;
    const long v = std::strtol(t, &end, base);
    errno = saved;
    if (end == t) return false;
    *value = static_cast<int>(v);
    return true;
}

template <class Src>
int scan_int(Src &s, int base, int *value)
{
    Collected b;
    const int used = collect_int(s, base, b);
    return used && convert_int(b, used, value) ? 1 : 0;
}

// Collects a floating-point number; false when the read has failed already.
template <class Src>
bool collect_real(Src &s, Collected &b)
{
    int c = skip_space(s);
    if (c == EOF) return false;
    bool got_sign = false;
    if (c == '-' || c == '+') {
        got_sign = true;
        b.add(c);
        c = s.get();
        if (c == EOF) return false;
    }
    auto word = [&](const char *rest) {
        for (; *rest; ++rest) {
            c = s.get();
            if (lower(c) != *rest) return false;
            b.add(c);
        }
        return true;
    };
    if (lower(c) == 'n') {
        b.add(c);
        return word("an");
    }
    if (lower(c) == 'i') {
        b.add(c);
        if (!word("nf")) return false;
        c = s.get();
        if (lower(c) != 'i') {
            s.unget(c);
            return true;
        }
        b.add(c);
        return word("nity");
    }
    bool got_digit = false, got_dot = false, got_e = false, hex = false;
    int exp_char = 'e';
    if (c == '0') {
        b.add(c);
        c = s.get();
        if (lower(c) == 'x') {
            b.add(c);
            hex = true;
            exp_char = 'p';
            c = s.get();
        } else {
            got_digit = true;
        }
    }
    for (;;) {
        if (is_digit(c) || (!got_e && hex && is_xdigit(c))) {
            b.add(c);
            got_digit = true;
        } else if (got_e && b.last() == exp_char && (c == '-' || c == '+')) {
            b.add(c);
        } else if (got_digit && !got_e && lower(c) == exp_char) {
            b.add(exp_char);
            got_e = got_dot = true;
        } else if (!got_dot && c == '.') {
            b.add(c);
            got_dot = true;
        } else {
            s.unget(c);
            break;
        }
        c = s.get();
        if (c == EOF) break;
    }
    const size_t sign = got_sign ? 1 : 0;
    return b.size() != sign && !(hex && b.size() == 2 + sign);
}

const double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
const float kPow10f[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// A whole plain decimal as sign, digits and scale (value = digits * 10^scale);
// false for anything else and for more than 19 significant digits.
bool plain_decimal(const char *t, bool *neg, uint64_t *digits_out, int *scale_out)
{
    *neg = false;
    if (*t == '-' || *t == '+') *neg = *t++ == '-';
    uint64_t m = 0;
    int digits = 0, scale = 0;
    bool any = false;
    auto digit = [&](int d) {
        any = true;
        if (m == 0 && d == 0) return true;
        if (++digits > 19) return false;
        m = m * 10 + uint64_t(d);
        return true;
    };
    for (; is_digit(*t); ++t)
        if (!digit(*t - '0')) return false;
    if (*t == '.')
        for (++t; is_digit(*t); ++t) {
            if (!digit(*t - '0')) return false;
            --scale;
        }
    if (!any) return false;
    if (*t == 'e' || *t == 'E') {
        ++t;
        bool eneg = false;
        if (*t == '-' || *t == '+') eneg = *t++ == '-';
        if (!is_digit(*t)) return false;
        int e = 0;
        for (; is_digit(*t); ++t)
            if (e < 10000) e = e * 10 + (*t - '0');
        scale += eneg ? -e : e;
    }
    if (*t) return false;
    *digits_out = m;
    *scale_out = scale;
    return true;
}

// A plain decimal whose digits and power of ten are both exact in the
// target type: one multiplication or division then gives the correctly
// rounded value, the one strtod/strtof gives.  False for anything else.
bool exact_decimal(const char *t, double *value)
{
    bool neg;
    uint64_t m;
    int scale;
    if (!plain_decimal(t, &neg, &m, &scale) || m > (uint64_t(1) << 53) || scale < -22 || scale > 22)
        return false;
    double v = double(m);
    v = scale >= 0 ? v * kPow10[scale] : v / kPow10[-scale];
    *value = neg ? -v : v;
    return true;
}

bool exact_decimal(const char *t, float *value)
{
    bool neg;
    uint64_t m;
    int scale;
    if (!plain_decimal(t, &neg, &m, &scale) || m > (uint64_t(1) << 24) || scale < -10 || scale > 10)
        return false;
    float v = float(m);
    v = scale >= 0 ? v * kPow10f[scale] : v / kPow10f[-scale];
    *value = neg ? -v : v;
    return true;
}

double to_real(const char *t, char **end, double *) { return std::strtod(t, end); }
float to_real(const char *t, char **end, float *) { return std::strtof(t, end); }

template <class T>
bool convert_real(Collected &b, T *value)
{
    const char *t = b.text();
    if (exact_decimal(t, value)) return true;
    char *end;
    const int saved = errno;
    const T v = to_real(t, &end, value);
    errno = saved;
    if (end == t) return false;
    *value = v;
    return true;
}

template <class Src, class T>
int scan_real(Src &s, T *value)
{
    Collected b;
    return collect_real(s, b) && convert_real(b, value) ? 1 : 0;
}


}  // namespace

int Scan_Int(FILE *file, int *value)
{
    if (!file || !value) return 0;
    Stream_Lock lock(file);
    FileSource s{file};
    return scan_int(s, 10, value);
}

int Scan_Ints(FILE *file, int *values, int n)
{
    if (!file || !values) return 0;
    Stream_Lock lock(file);
    FileSource s{file};
    for (int k = 0; k < n; ++k)
        if (!scan_int(s, 10, &values[k])) return 0;
    return 1;
}

int Scan_Double(FILE *file, double *value)
{
    if (!file || !value) return 0;
    Stream_Lock lock(file);
    FileSource s{file};
    return scan_real(s, value);
}

int Scan_Float(FILE *file, float *value)
{
    if (!file || !value) return 0;
    Stream_Lock lock(file);
    FileSource s{file};
    return scan_real(s, value);
}

int Scan_Text_Int(const char *text, int base, int *value, const char **end)
{
    if (!text || !value || (base != 0 && base != 10)) return 0;
    TextSource s{text};
    const int ok = scan_int(s, base, value);
    if (end) *end = s.p;
    return ok;
}

int Scan_Text_Double(const char *text, double *value, const char **end)
{
    if (!text || !value) return 0;
    TextSource s{text};
    const int ok = scan_real(s, value);
    if (end) *end = s.p;
    return ok;
}
