// The settings texts of the table kinds (area and line tables, contours,
// the two further sets, the kinds without settings), read and written
// back.  The first byte chooses the kind.
#include "fuzz_support.h"
#include "viewer/table_kind_ops.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const TableKindOps* const sets[] = {Get_Table_Kind_Ops(1), Get_Table_Kind_Ops(2), Get_Table_Kind_Ops(30),
                                        Table_Kind_Ops_Flag10(), Table_Kind_Ops_Flag40(),
                                        Default_Table_Kind_Ops()};
    const TableKindOps* ops = sets[data[0] % (sizeof sets / sizeof sets[0])];
    FILE* f = fuzz::openBytes(data + 1, size - 1);
    void* record = ops->read(f, ops->defaults());
    std::fclose(f);
    if (record) {
        FILE* sink = std::fopen("/dev/null", "w");
        ops->write(sink, record);
        std::fclose(sink);
        if (record != ops->defaults())
            ops->free(record);
    }
    return 0;
}
