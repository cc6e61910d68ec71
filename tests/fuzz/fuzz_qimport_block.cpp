// A block of the imported special sections' working file, read and built
// into the thin-walled line model (the extended line rows included).
#include <sys/stat.h>

#include <string>

#include "fuzz_support.h"
#include "kalkextr/dwqb/dwqb.h"
#include "kalkextr/dwqb/linienmodell.h"
#include "kalkextr/profil/lmbuild.h"
#include "kalkextr/profil/qimport_xchg.h"
#include "kalkextr/qtyp/qtyp_calc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        // The newer cross-section program is what makes the reader take the
        // extended rows: its two programs only have to exist.
        const std::string exec = fuzz::scratchDir() + "/exec";
        ::mkdir(exec.c_str(), 0700);
        ::mkdir((exec + "/9T-MOLT").c_str(), 0700);
        std::fclose(std::fopen((exec + "/9T-MOLT/Q.EXE").c_str(), "w"));
        std::fclose(std::fopen((exec + "/9T-MOLT/Sorbakule.exe").c_str(), "w"));
        ::setenv("EXEC", exec.c_str(), 1);
        Enable_QImport_Newlines();
        return true;
    }();
    (void)ready;
    std::string text = "#Q000001\n";
    text.append(reinterpret_cast<const char*>(data), size);
    FILE* f = fuzz::openBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    FILE* msg = std::fopen("/dev/null", "w");
    Reset_Linienmodell_Cache();
    CalcSection s{};
    s.kind = CALC_SECTION_IMPORTED;
    Get_Profil_Linienmodell(&s, "    #Q000001", nullptr, 1, f, msg);
    std::fclose(msg);
    std::fclose(f);
    Reset_Linienmodell_Cache();
    DWQB_Reset_Section();
    Clear_Linienmodell();
    return 0;
}
