// The result-view file: header, case codes and a window of values.
#include "fuzz_support.h"
#include "kalkextr/run/resultview.h"
#include "kwxlib/workfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool prefixed = (Set_Workfile_Prefix((fuzz::scratchDir() + "/F").c_str()), true);
    (void)prefixed;
    fuzz::writeFile("Fview.bin", data, size);
    ResultView v{};
    if (Open_Result_View_File_Default("view.bin", &v) == 1 && v.file) {
        const int points = v.n_point < 4 ? v.n_point : 4;
        Load_Result_View_Window(v.n_comp, 0, points, &v, nullptr);
        Free_Result_View_Window(&v);
    }
    Close_Result_View_File(&v);
    return 0;
}
