// The exchange file that the cross-section program answers with, taken
// into an imported-section record and written into the working file.
#include <sys/stat.h>

#include <string>

#include "fuzz_support.h"
#include "kalkextr/profil/qimport.h"
#include "kalkextr/profil/qimport_xchg.h"
#include "kwxlib/workfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        Set_Workfile_Prefix((fuzz::scratchDir() + "/K001").c_str());
        const std::string exec = fuzz::scratchDir() + "/exec";
        ::mkdir(exec.c_str(), 0700);
        ::mkdir((exec + "/9T-MOLT").c_str(), 0700);
        std::fclose(std::fopen((exec + "/9T-MOLT/Q.EXE").c_str(), "w"));
        std::fclose(std::fopen((exec + "/9T-MOLT/Sorbakule.exe").c_str(), "w"));
        ::setenv("EXEC", exec.c_str(), 1);
        return true;
    }();
    (void)ready;
    fuzz::writeFile("K001XPRT.TMP", data, size);
    QImportSection* r = New_Imported_Section();
    if (!r)
        return 0;
    Read_QImport_Exchange_File(r);
    if (r->text && (r->kind == 1 || r->kind == 2)) {
        // The record is in the list: into the working file as the section
        // store writes it, with the rows of the newer program.
        Write_Sonderquerschnitt_File();
    }
    Purge_Imported_Sections();
    return 0;
}
