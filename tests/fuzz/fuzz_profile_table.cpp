// The binary profile table PROFIL: record count, bisection by name and the
// block of the circular hollow sections.
#include "fuzz_support.h"
#include "kalkextr/profil/profil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* f = fuzz::openBytes(data, size);
    const int count = Get_Profil_File_Count(f);
    float values[35];
    char type[8];
    for (const char* wanted : {"IPE300", "HEB200", "R168.3X5", "ZZZ", "A"}) {
        char name[40];
        std::snprintf(name, sizeof name, "%s", wanted);
        Search_Profil_File(name, f, count, values, type);
    }
    Find_Profil_Rohr_Block(f);
    std::fclose(f);
    return 0;
}
