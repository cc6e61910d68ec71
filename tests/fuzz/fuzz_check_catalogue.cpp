// The check-type catalogue (nachweis.def: help file, check types, colours,
// structure) and the factor file nachweis.val.  The first byte chooses.
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "nachweise/model/nchwdef.h"
#include "nachweise/model/nchwval.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        ::setenv("KWX_CUROB_DATAPATH", fuzz::scratchDir().c_str(), 1);
        ::setenv("DATA", fuzz::scratchDir().c_str(), 1);
        Set_NachweisDef_Name("nachweis.def");
        return true;
    }();
    (void)ready;
    if (size < 1)
        return 0;
    if (data[0] & 1) {
        FILE* f = fuzz::openBytes(data + 1, size - 1);
        Read_NachweisVal_Stream(f);
        std::fclose(f);
        return 0;
    }
    fuzz::writeFile("nachweis.def", data + 1, size - 1);
    Free_NachweisTypen();
    Read_NachweisDef();
    Free_NachweisTypen();
    return 0;
}
