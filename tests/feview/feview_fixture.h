// Helpers of the FE view tests: stream round trips and an error handler
// that records reports instead of ending the program.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "objlib/objstream.h"
#include "objlib/toolerr.h"

namespace fvtest {

inline std::string textOf(const Thing* t)
{
    std::ostringstream out;
    storeThing(out, t);
    return out.str();
}

inline std::string binaryOf(const Thing* t)
{
    std::stringbuf buf;
    storeThingBin(buf, t);
    return buf.str();
}

struct RecordingErrors {
    static int& count()
    {
        static int n = 0;
        return n;
    }
    static uint32_t& lastCode()
    {
        static uint32_t c = 0;
        return c;
    }
    RecordingErrors()
    {
        count() = 0;
        old = setErrorHandler([](ErrorEvent* e) -> int32_t {
            ++count();
            lastCode() = e->code;
            return 0;
        });
    }
    ~RecordingErrors() { setErrorHandler(old); }
    ErrorHandler old;
};

} // namespace fvtest
