// The binary result-point file of a check run.
#include "fuzz_support.h"
#include "kalkextr/run/extrrun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ExtrRunContext* c = Extr_Run_Context();
    // The first byte chooses the reals per point and per node of the run.
    c->floats_per_point = size ? 1 + data[0] % 4 : 1;
    c->floats_per_node = size ? 1 + (data[0] / 4) % 4 : 2;
    FILE* f = fuzz::openBytes(size ? data + 1 : data, size ? size - 1 : 0);
    Read_Result_Point_File(f);
    std::fclose(f);
    Free_Result_Point_Sets();
    return 0;
}
