// Key files of the UI runtime.
#include "fuzz_support.h"
#include "platform/ui_runtime/keyfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::writeFile("K.key", data, size);
    const int h = KWXKeyFileOpen(path.c_str());
    if (h >= 0) {
        KWXKeyFileEntry e;
        KWXKeyFileSearch(h, 1, "A", &e);
        KWXKeyFileClose(h);
    }
    return 0;
}
