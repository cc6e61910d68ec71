// BRELTAB.DEF as a whole file: every "#name" entry in turn, each into a
// format of its own (the program-wide map would keep every input's entries).
#include <cstring>

#include "feview/tabformat.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* f = fuzz::openBytes(data, size);
    char line[100];
    while (std::fgets(line, sizeof line, f)) {
        if (line[0] == '\n' || (line[0] == '\r' && line[1] == '\n'))
            continue;
        if (line[0] != '#')
            break;
        TableFormat format;
        if (!format.readBody(f))
            break;
        FILE* sink = std::fopen("/dev/null", "w");
        for (int i = 0; i < format.rowCount; ++i)
            format.writeRow(i, sink, 1, 2.5, "x");
        std::fclose(sink);
    }
    std::fclose(f);
    return 0;
}
