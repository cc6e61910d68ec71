// A table format read from the body of a definition entry (everything after
// its "#name" line), for the tests of the table writers.
#pragma once

#include <cstdio>
#include <string>

#include "feview/tabformat.h"

namespace testsupport {

struct FormatFromBody {
    explicit FormatFromBody(const std::string& body)
    {
        FILE* f = std::tmpfile();
        std::fputs(body.c_str(), f);
        std::rewind(f);
        format = new TableFormat(f);
        std::fclose(f);
    }
    ~FormatFromBody() { delete format; }
    FormatFromBody(const FormatFromBody&) = delete;
    FormatFromBody& operator=(const FormatFromBody&) = delete;
    TableFormat* format;
};

}  // namespace testsupport
