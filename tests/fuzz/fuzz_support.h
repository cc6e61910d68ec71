// What the harnesses share: the input as an open stream or as a file in a
// scratch directory of the process (readers that take a path or a work
// file of the component).
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz {

// An open binary stream over the bytes (a temporary file, so that every
// seek and size query behaves as on disk).
inline FILE* openBytes(const uint8_t* data, size_t size)
{
    FILE* f = std::tmpfile();
    if (!f)
        std::abort();
    if (size && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::rewind(f);
    return f;
}

// The scratch directory of this process, made on first use and removed
// when the harness ends.
inline const std::string& scratchDir()
{
    static const std::string dir = [] {
        char tmpl[] = "/tmp/brel-fuzz-XXXXXX";
        if (!mkdtemp(tmpl))
            std::abort();
        return std::string(tmpl);
    }();
    static const bool removeAtExit = [] {
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchDir(), ignored);
        });
        return true;
    }();
    (void)removeAtExit;
    return dir;
}

// Writes the bytes to `name` in the scratch directory and answers its path.
inline std::string writeFile(const std::string& name, const uint8_t* data, size_t size)
{
    const std::string path = scratchDir() + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    if (size && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);
    return path;
}

}  // namespace fuzz
