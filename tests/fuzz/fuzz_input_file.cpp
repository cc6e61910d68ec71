// The component input file (-.INP), all its blocks, as the program reads it
// at start.
#include "app/input/input_file.h"
#include "app/window/shell_state.h"
#include "brellib/system/ctrlpts.h"
#include "brellib/loads/load.h"
#include "brellib/system/system0.h"
#include "fuzz_support.h"
#include "kalkextr/model/kalknchw.h"
#include "kwxlib/workfile.h"
#include "nad/nad_active.h"
#include "platform/ui_runtime/kwxui.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = [] {
        Set_Workfile_Prefix((fuzz::scratchDir() + "/B0001").c_str());
        Init_Grafik_Mode();
        Init_RFont();
        Init_Prop_Sheets();
        Reset_Shell_State(1280, 1024);
        Set_Lastfall_Default_Hooks(Get_Load_Model_Hooks());
        Init_Control_Points();
        // A file naming a missing annex falls back to "Deutschland"; the
        // warning sheet would wait for a user.
        Set_NAD_Warning_Function(nullptr);
        return true;
    }();
    (void)started;
    FILE* f = fuzz::openBytes(data, size);
    Read_Input_File(f);
    std::fclose(f);
    Free_All_Sections();
    Free_Einwirkungsgruppe(Current_Einwirkungsgruppe);
    Current_Einwirkungsgruppe = nullptr;
    Free_Nachweisgruppe(Current_Nachweisgruppe);
    Current_Nachweisgruppe = nullptr;
    return 0;
}
