// The action section (EINWIRK-2003) of the component input file.
#include "fuzz_support.h"
#include "kalkextr/model/einwsect.h"
#include "kalkextr/model/kalknchw.h"
#include "kalkextr/model/loadnchw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Current_Einwirkungsgruppe = nullptr;
    Current_Nachweisgruppe = nullptr;
    FILE* f = fuzz::openBytes(data, size);
    Read_EINWIRK_2003(f);
    std::fclose(f);
    Free_Nachweisgruppe(Current_Nachweisgruppe);
    Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
    Current_Einwirkungsgruppe = nullptr;
    Current_Nachweisgruppe = nullptr;
    return 0;
}
