// National-annex files (.NAD): format line, header and the Eurocode sections.
#include "fuzz_support.h"
#include "nad/nad_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static NADRecord record{};
    FILE* f = fuzz::openBytes(data, size);
    Read_NAD_File(f, &record);
    std::fclose(f);
    record = NADRecord{};
    return 0;
}
