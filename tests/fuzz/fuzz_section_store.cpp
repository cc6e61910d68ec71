// The component's store of the imported special sections (-.VKD) and the
// working file written from what it held.
#include "fuzz_support.h"
#include "kalkextr/profil/qimport.h"
#include "kwxlib/workfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prefixed = (Set_Workfile_Prefix((fuzz::scratchDir() + "/BEAM").c_str()), true);
    (void)prefixed;
    fuzz::writeFile("BEAM-.VKD", data, size);
    if (Load_Imported_Sections(-1) == 1)
        Write_Sonderquerschnitt_File();
    Purge_Imported_Sections();
    return 0;
}
