// The library of saved load schemes Einwirk.def in the user data folder:
// its index and the first schemes loaded from it.
#include <cstdlib>

#include "fuzz_support.h"
#include "nachweise/actions/xeinw.h"
#include "nachweise/actions/xeinw_editor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        ::setenv("DRAM", fuzz::scratchDir().c_str(), 1);
        return true;
    }();
    (void)ready;
    fuzz::writeFile("Einwirk.def", data, size);
    const int n = Index_Einwirk_Def();
    for (int i = 0; i < n && i < 3; ++i)
        Load_Einwirk_Def(i);
    Free_Belastungsstruktur();
    return 0;
}
