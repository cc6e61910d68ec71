// Output lists (.JOX) as the viewer parses them.
#include "fuzz_support.h"
#include "platform/joxview/jox_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::writeFile("L-.JOX", data, size);
    joxview::parseList(path, fuzz::scratchDir() + "/L");
    return 0;
}
