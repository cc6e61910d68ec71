// The number readers against the C library: on any bytes, reading number
// after number with Scan_Int/Scan_Double/Scan_Float and with fscanf gives
// the same results, the same values bit for bit and the same stream
// positions; the text readers agree with sscanf the same way.
#include "fuzz_support.h"
#include "kwxlib/scan.h"

#include <cstring>
#include <string>

namespace {

template <class T>
bool same_bits(T a, T b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Reads the stream to its end, a number at a time, by both ways (a failed
// read steps over one character).
void compare_streams(const uint8_t* data, size_t size, int kind)
{
    FILE* ours = fuzz::openBytes(data, size);
    FILE* lib = fuzz::openBytes(data, size);
    for (int guard = 0; guard < 100000; ++guard) {
        int a = 0, b = 0;
        if (kind == 0) {
            int x = 7, y = 7;
            a = Scan_Int(ours, &x);
            b = std::fscanf(lib, " %d", &y) == 1;
            if (a != b || x != y) std::abort();
        } else if (kind == 1) {
            double x = 7, y = 7;
            a = Scan_Double(ours, &x);
            b = std::fscanf(lib, " %lf", &y) == 1;
            if (a != b || !same_bits(x, y)) std::abort();
        } else {
            float x = 7, y = 7;
            a = Scan_Float(ours, &x);
            b = std::fscanf(lib, " %f", &y) == 1;
            if (a != b || !same_bits(x, y)) std::abort();
        }
        if (std::ftell(ours) != std::ftell(lib)) std::abort();
        if (!a) {
            const int c1 = std::getc(ours), c2 = std::getc(lib);
            if (c1 != c2) std::abort();
            if (c1 == EOF) break;
        }
    }
    std::fclose(ours);
    std::fclose(lib);
}

void compare_texts(const std::string& text)
{
    for (size_t at = 0; at < text.size(); ++at) {
        const char* s = text.c_str() + at;
        for (int base : {0, 10}) {
            int x = 7, y = 7, used = -1;
            const char* end = s;
            const int a = Scan_Text_Int(s, base, &x, &end);
            const int b = std::sscanf(s, base ? "%d%n" : "%i%n", &y, &used) >= 1;
            if (a != b || x != y || (a && end - s != used)) std::abort();
        }
        double x = 7, y = 7;
        int used = -1;
        const char* end = s;
        const int a = Scan_Text_Double(s, &x, &end);
        const int b = std::sscanf(s, "%lf%n", &y, &used) >= 1;
        if (a != b || !same_bits(x, y) || (a && end - s != used)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (int kind = 0; kind < 3; ++kind) compare_streams(data, size, kind);
    compare_texts(std::string(reinterpret_cast<const char*>(data), size > 256 ? 256 : size));
    return 0;
}
