// The descriptors every FE view object carries beside its geometric base:
// the enclosing object and a number (FEViewObjectDesc), a name for parts
// (FEViewPartDesc) and an index for vertices and nodes (FEViewValueNodeDesc),
// with their text and binary stream forms.  Also the persistent member set
// of the FE view classes and the numbered name record.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "geometry/geometric.h"
#include "geometry/persistent.h"

struct FEViewObjectDesc {
    Geometric* owner = nullptr; // not owned
    int32_t number = -1;

    // prefix, a blank and the number ("%d"), cut to the buffer; without a
    // prefix the number alone; null for length 0.
    char* getDisplayName(char* buffer, int length, const char* prefix) const;

    // Text: the number between guillemets and a newline; binary: 4 bytes.
    void storeDescText(std::ostream& out) const;
    void storeDescBinary(std::streambuf& out) const;
    // Owner null afterwards; a failed text read leaves the number -1.
    void readDescText(std::istream& in);
    void readDescBinary(std::streambuf& in);
};

struct FEViewPartDesc : FEViewObjectDesc {
    char* name; // own copy; the shared empty string when empty

    FEViewPartDesc();
    FEViewPartDesc(const FEViewPartDesc& other);
    // Replaces the name only.
    FEViewPartDesc& operator=(const FEViewPartDesc& other);
    ~FEViewPartDesc();
    void setName(const char* text);

    void storeDescText(std::ostream& out) const;
    void storeDescBinary(std::streambuf& out) const;
    void readDescText(std::istream& in);
    void readDescBinary(std::streambuf& in);
};

struct FEViewValueNodeDesc : FEViewObjectDesc {
    int32_t index = -1;

    void storeDescText(std::ostream& out) const;
    void storeDescBinary(std::streambuf& out) const;
    void readDescText(std::istream& in);
    void readDescBinary(std::streambuf& in);
};

// A number with a name; text: the number, a newline, «name», a newline.
struct FEViewNamedNumber {
    int32_t number = 0;
    char* name;

    FEViewNamedNumber();
    FEViewNamedNumber(const FEViewNamedNumber&) = delete;
    FEViewNamedNumber& operator=(const FEViewNamedNumber&) = delete;
    ~FEViewNamedNumber();

    void storeText(std::ostream& out) const;
    void storeBinary(std::streambuf& out) const;
    bool readFromText(std::istream& in);
    bool readFromBinary(std::streambuf& in);
    static FEViewNamedNumber* constructFromText(std::istream& in);
    static FEViewNamedNumber* constructFromBinary(std::streambuf& in);
};

// An integer written plainly or as a quoted text read from its first digit
// on (a minus sign right before the digit counts); a quoted text without
// digits, or with anything but blanks behind the number, gives 0.  False
// when nothing could be read.
bool readLenientNumber(std::istream& in, int32_t* value);

// "%d" of number cut to the buffer; null for length 0.
char* numberDisplayName(int32_t number, char* buffer, int length);

// The persistent member set of an FE view class: as the geometry classes,
// and the typed readers beside the class.
#define FEVIEW_PERSISTENT(X) GEOMETRY_PERSISTENT(X)
#define FEVIEW_DEFINE_PERSISTENT(X, Base, Number) GEOMETRY_DEFINE_PERSISTENT(X, Base, #X, Number)
