// Descriptors of the FE view objects and their stream forms.
#include "feview/fedesc.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <istream>
#include <ostream>

#include "geometry/geostream.h"
#include "objlib/strhelp.h"

namespace {
[[maybe_unused]] ToolErrInit toolErrUse;

void writeQuotedNumber(std::ostream& out, int32_t n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    writeQuotedString(out, text);
    out << '\n';
}
} // namespace

bool readLenientNumber(std::istream& in, int32_t* value)
{
    in >> std::ws;
    if (in.peek() != static_cast<unsigned char>(kGuillemetOpen)) {
        long v = 0;
        in >> v;
        if (in.fail())
            return false;
        *value = int32_t(v);
        return true;
    }
    char text[100];
    if (!readQuotedString(in, text, sizeof text))
        return false;
    const char* p = text;
    while (*p && !std::isdigit(static_cast<unsigned char>(*p)))
        ++p;
    if (!*p) {
        *value = 0;
        return true;
    }
    bool negative = p > text && p[-1] == '-';
    long v = 0;
    while (std::isdigit(static_cast<unsigned char>(*p)) && v < 100000000000L)
        v = v * 10 + (*p++ - '0');
    while (*p == ' ')
        ++p;
    if (*p || v > 2147483647L)
        v = 0;
    *value = int32_t(negative ? -v : v);
    return true;
}

char* numberDisplayName(int32_t number, char* buffer, int length)
{
    if (!buffer || length <= 0)
        return nullptr;
    std::snprintf(buffer, size_t(length), "%d", number);
    return buffer;
}

char* FEViewObjectDesc::getDisplayName(char* buffer, int length, const char* prefix) const
{
    if (!buffer || length <= 0)
        return nullptr;
    if (!prefix || !*prefix)
        return numberDisplayName(number, buffer, length);
    int n = int(std::strlen(prefix));
    if (n + 2 >= length) {
        std::snprintf(buffer, size_t(length), "%.*s", length - 1, prefix);
        return buffer;
    }
    std::snprintf(buffer, size_t(length), "%s %d", prefix, number);
    return buffer;
}

void FEViewObjectDesc::storeDescText(std::ostream& out) const { writeQuotedNumber(out, number); }

void FEViewObjectDesc::storeDescBinary(std::streambuf& out) const
{
    int n = number;
    writeBinInt(out, &n);
}

void FEViewObjectDesc::readDescText(std::istream& in)
{
    owner = nullptr;
    int32_t n = -1;
    number = readLenientNumber(in, &n) ? n : -1;
}

void FEViewObjectDesc::readDescBinary(std::streambuf& in)
{
    owner = nullptr;
    int n = -1;
    readBinInt(in, &n);
    number = binaryOk() ? n : -1;
}

FEViewPartDesc::FEViewPartDesc() : name(dupStr(nullptr)) {}

FEViewPartDesc::FEViewPartDesc(const FEViewPartDesc& other)
    : FEViewObjectDesc(other), name(dupStr(other.name))
{
}

FEViewPartDesc& FEViewPartDesc::operator=(const FEViewPartDesc& other)
{
    if (this != &other)
        setName(other.name);
    return *this;
}

FEViewPartDesc::~FEViewPartDesc() { freeStr(name); }

void FEViewPartDesc::setName(const char* text)
{
    char* copy = dupStr(text);
    freeStr(name);
    name = copy;
}

void FEViewPartDesc::storeDescText(std::ostream& out) const
{
    FEViewObjectDesc::storeDescText(out);
    writeQuotedString(out, name);
    out << '\n';
}

void FEViewPartDesc::storeDescBinary(std::streambuf& out) const
{
    FEViewObjectDesc::storeDescBinary(out);
    writeStrBin(out, name);
}

void FEViewPartDesc::readDescText(std::istream& in)
{
    FEViewObjectDesc::readDescText(in);
    char text[100];
    setName(readQuotedString(in, text, sizeof text) ? text : nullptr);
}

void FEViewPartDesc::readDescBinary(std::streambuf& in)
{
    FEViewObjectDesc::readDescBinary(in);
    char* text = readStrBin(in);
    freeStr(name);
    name = text;
}

void FEViewValueNodeDesc::storeDescText(std::ostream& out) const
{
    FEViewObjectDesc::storeDescText(out);
    out << index << '\n';
}

void FEViewValueNodeDesc::storeDescBinary(std::streambuf& out) const
{
    FEViewObjectDesc::storeDescBinary(out);
    int i = index;
    writeBinInt(out, &i);
}

void FEViewValueNodeDesc::readDescText(std::istream& in)
{
    FEViewObjectDesc::readDescText(in);
    int i = -1;
    in >> i;
    index = in.fail() ? -1 : i;
}

void FEViewValueNodeDesc::readDescBinary(std::streambuf& in)
{
    FEViewObjectDesc::readDescBinary(in);
    int i = -1;
    readBinInt(in, &i);
    index = binaryOk() ? i : -1;
}

FEViewNamedNumber::FEViewNamedNumber() : name(dupStr(nullptr)) {}
FEViewNamedNumber::~FEViewNamedNumber() { freeStr(name); }

void FEViewNamedNumber::storeText(std::ostream& out) const
{
    out << number << '\n';
    writeQuotedString(out, name);
    out << '\n';
}

void FEViewNamedNumber::storeBinary(std::streambuf& out) const
{
    BinaryTransfer t;
    int n = number;
    writeBinInt(out, &n);
    writeStrBin(out, name);
}

bool FEViewNamedNumber::readFromText(std::istream& in)
{
    int n = 0;
    in >> n;
    char text[100];
    bool ok = !in.fail() && readQuotedString(in, text, sizeof text);
    number = ok ? n : 0;
    freeStr(name);
    name = dupStr(ok ? text : nullptr);
    return ok;
}

bool FEViewNamedNumber::readFromBinary(std::streambuf& in)
{
    BinaryTransfer t;
    int n = 0;
    readBinInt(in, &n);
    char* text = readStrBin(in);
    freeStr(name);
    name = text;
    number = n;
    return binaryOk();
}

FEViewNamedNumber* FEViewNamedNumber::constructFromText(std::istream& in)
{
    auto* r = new FEViewNamedNumber();
    if (!r->readFromText(in)) {
        delete r;
        return nullptr;
    }
    return r;
}

FEViewNamedNumber* FEViewNamedNumber::constructFromBinary(std::streambuf& in)
{
    auto* r = new FEViewNamedNumber();
    if (!r->readFromBinary(in)) {
        delete r;
        return nullptr;
    }
    return r;
}
