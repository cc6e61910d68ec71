// Object streams in binary form: any geometric object by class number.
#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "geometry/geometric.h"
#include "objlib/objstream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = (registerGeometryClasses(), true);
    (void)registered;
    std::stringbuf in(std::string(reinterpret_cast<const char*>(data), size));
    delete readThingBin(in);
    return 0;
}
