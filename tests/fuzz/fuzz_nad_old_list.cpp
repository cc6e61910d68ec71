// The older annex list NADs-EC2.DEF of the user data folder and the block
// of an older component file matched against it.
#include <cstdlib>

#include "fuzz_support.h"
#include "nad/nad_old.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        ::setenv("DRAM", fuzz::scratchDir().c_str(), 1);
        return true;
    }();
    (void)ready;
    fuzz::writeFile("NADs-EC2.DEF", data, size);
    Free_Old_NAD_List();
    Load_Old_NAD_List();
    FILE* f = fuzz::openBytes(data, size);
    Read_Activ_NAD_EC2_Block(f);
    std::fclose(f);
    Free_Old_NAD_List();
    return 0;
}
