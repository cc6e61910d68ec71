// The print-selection files: the output control (OBJS<n>.PSL), a selection
// definition with its entry list (L000<n>.PSL / X000<n>.PSL) and a
// component's entries file (<component>L000.PSL).  The first byte chooses.
#include "app/outlist/outsel.h"
#include "app/outlist/outsel_load.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int which = data[0] % 3;
    FILE* f = fuzz::openBytes(data + 1, size - 1);
    if (which == 0) {
        if (OutputControl* c = Read_Output_Control(f)) {
            Read_Output_Objects(f, c);
            Free_Output_Control(c);
        }
    } else if (which == 1) {
        OutputSelection* partial = nullptr;
        OutputSelection* sel = Read_Output_Selection_Definition(f, nullptr, 0, &partial);
        if (sel)
            Read_Selection_Entry_List(f, sel);
        Free_Output_Selection(sel ? sel : partial);
    } else {
        OutputSelection* sel = Read_Output_Selection_Definition(nullptr, nullptr, 0);
        static const char kDefinition[] = "\xAE" "A\xAF \xAE" "B\xAF 1\n1 1 0 0 0 \xAE" "K\xAF \xAE" "K\xAF\n0\n";
        FILE* d = fuzz::openBytes(reinterpret_cast<const uint8_t*>(kDefinition), sizeof kDefinition - 1);
        OutputSelection* partial = nullptr;
        sel = Read_Output_Selection_Definition(d, nullptr, 0, &partial);
        std::fclose(d);
        if (sel) {
            const int before = sel->entryCount;
            if (!Read_Selection_Entry_List(f, sel))
                Drop_Selection_Entries(sel, before);
        }
        Free_Output_Selection(sel ? sel : partial);
    }
    std::fclose(f);
    return 0;
}
