// The export file (.EX2) a calculation leaves for the other programs: the
// header, the model block, the objects and the parameter sets.
#include "fuzz_support.h"
#include "kwxlib/kwxexport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::writeFile("B.EX2", data, size);
    KWXExport_File file{};   // the reader initialises it
    Read_KWXExport_File(path.c_str(), nullptr, &file, nullptr, nullptr);
    Free_KWXExport_File(&file);
    return 0;
}
