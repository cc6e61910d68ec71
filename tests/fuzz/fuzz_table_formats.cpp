// The table definition file BRELTAB.DEF and the typed formatter its texts
// go through.
#include <string>

#include "fuzz_support.h"
#include "feview/tabformat.h"
#include "feview/tabformat_print.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Every text as a format with a few values of each kind.
    const TableArg args[] = {42, -3.25, "kN", 7L, 1e300, 'x'};
    std::string out;
    appendTableFormatted(out, std::string(text.c_str()).c_str(), args, sizeof args / sizeof args[0]);
    // The file itself, read into a format of its own (the program-wide map
    // would keep every entry of every input).
    FILE* f = fuzz::openBytes(data, size);
    char line[100];
    if (std::fgets(line, sizeof line, f)) {
        TableFormat format;
        if (format.readBody(f)) {
            for (int i = 0; i < format.rowCount; ++i) {
                FILE* sink = std::fopen("/dev/null", "w");
                format.writeRow(i, sink, 1, 2.5, "x");
                std::fclose(sink);
            }
            format.formatHeaderText(0, 0, 3.5, "m");
            format.formatFooterText(1, 1, 1, 2, 3);
        }
    }
    std::fclose(f);
    return 0;
}
