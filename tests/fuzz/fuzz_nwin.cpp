// NWIN.TMP, the check input file: actions, load-case groups, load cases and
// the checks with their combinations.
#include "fuzz_support.h"
#include "kalkextr/model/loadcase.h"
#include "kalkextr/store/nwin.h"
#include "kalkextr/run/nwinread.h"

namespace {
int g_ids[3] = {10, 20, 30};
NachweisTyp g_typ{0, nullptr, 3, g_ids, nullptr, nullptr, nullptr, nullptr, 0, nullptr};
NachweisTyp* lookup(int) { return &g_typ; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* f = fuzz::openBytes(data, size);
    Einwirkungsgruppe* set = nullptr;
    Nachweisgruppe* checks = nullptr;
    const int kinds[] = {2};
    if (Read_Einwirkungen(f, &set))
        Read_Nachweise(f, set, &checks, lookup, nullptr, kinds, 1, 0, 1, nullptr, nullptr);
    std::fclose(f);
    if (checks) {
        Free_Check_Data_Records(checks);
        Free_Nachweisgruppe(checks);
    }
    if (set) Free_Einwirkungsgruppe(set);
    return 0;
}
