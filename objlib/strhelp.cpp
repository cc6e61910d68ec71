// String helpers: shared empty string, copies, binary string form, line
// readers of numbers.
#include "objlib/strhelp.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <istream>
#include <new>

#include "objlib/objstream.h"

namespace {
const char emptyText[1] = {0};
}

const char* const sharedEmptyString = emptyText;

char* dupStr(const char* s)
{
    if (!s || s == sharedEmptyString)
        return const_cast<char*>(sharedEmptyString);
    return dupStrOrNull(s);
}

char* dupStrOrNull(const char* s)
{
    if (!s)
        return nullptr;
    size_t n = std::strlen(s) + 1;
    char* d = new char[n];
    std::memcpy(d, s, n);
    return d;
}

void freeStr(const char* s)
{
    if (s && s != sharedEmptyString)
        delete[] s;
}

void freeStrOrNull(const char* s) { delete[] s; }

void writeStrBin(std::streambuf& out, const char* s)
{
    int n = s ? int(std::strlen(s)) : 0;
    writeBinInt(out, &n);
    if (n > 0)
        writeBinBytes(out, s, n);
}

namespace {
char* readStr(std::streambuf& in, char* fallback)
{
    int n = 0;
    readBinInt(in, &n);
    if (!binaryOk() || n <= 0)
        return fallback;
    char* s = new (std::nothrow) char[size_t(n) + 1];
    if (!s) {
        clearBinaryOk();
        return fallback;
    }
    if (!readBinBytes(in, s, n)) {
        delete[] s;
        return fallback;
    }
    s[n] = 0;
    return s;
}
} // namespace

char* readStrBin(std::streambuf& in) { return readStr(in, const_cast<char*>(sharedEmptyString)); }
char* readStrBinOrNull(std::streambuf& in) { return readStr(in, nullptr); }

namespace {
template <class T> int readLine(std::istream& in, T* values, int n, const char* format)
{
    char buf[200];
    in.getline(buf, sizeof buf);
    if (!in.good()) {
        for (int i = 0; i < n; ++i)
            values[i] = 0;
        return 0;
    }
    if (n <= 0)
        return 1;
    const char* p = buf;
    int i = 0;
    for (; i < n; ++i) {
        while (*p && std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        T v{};
        if (std::sscanf(p, format, &v) != 1)
            break;
        while (*p && !std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        values[i] = v;
    }
    for (; i < n; ++i)
        values[i] = 0;
    return 1;
}

template <class T> int extract(std::istream& in, T* values, int n)
{
    if (!values)
        return 0;
    for (int i = 0; i < n; ++i) {
        in >> values[i];
        if (!in.good()) {
            for (int j = i; j < n; ++j)
                values[j] = 0;
            return i;
        }
    }
    return n;
}
} // namespace

int readDoubleLine(std::istream& in, double* values, int n) { return readLine(in, values, n, "%lf"); }
int readIntLine(std::istream& in, int* values, int n) { return readLine(in, values, n, "%i"); }
int extractDoubles(std::istream& in, double* values, int n) { return extract(in, values, n); }
int extractInts(std::istream& in, int* values, int n) { return extract(in, values, n); }

namespace {
Workfile_Name_Fct g_workfile_name = nullptr;
} // namespace

void Set_Workfile_Name_Function(Workfile_Name_Fct fct) { g_workfile_name = fct; }

std::ifstream& openWorkIfstream(std::ifstream& stream, const char* name, std::ios::openmode mode)
{
    char full[261];
    if (!g_workfile_name || !g_workfile_name(full, name, sizeof full)) return stream;
    if (stream.rdbuf()->open(full, mode | std::ios::in)) stream.clear();
    else stream.setstate(std::ios::failbit);
    return stream;
}
