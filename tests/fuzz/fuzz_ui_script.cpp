// UI scripts (the test and batch input of the runtime).
#include <string>

#include "fuzz_support.h"
#include "platform/ui_runtime/events_internal.h"

namespace {
void ignore(const kwxui::UIEvent&) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kwxui::Parse_Script(std::string(reinterpret_cast<const char*>(data), size), ignore);
    return 0;
}
