// Key-file benchmark: opening a key file of 1,000 and 10,000 entries,
// against its anchor, reading the same file line by line with fgets.  The
// open should stay a small multiple of the anchor and grow linearly.
#include "platform/ui_runtime/keyfile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string keyFile(int entries)
{
    static char dir[] = "/tmp/brel-keybenchXXXXXX";
    static const bool made = mkdtemp(dir) != nullptr;
    (void)made;
    const std::string path = std::string(dir) + "/k" + std::to_string(entries) + ".key";
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs("KWX-KEYFILE 1\n", f);
        for (int i = 0; i < entries; ++i) std::fprintf(f, "%d 4E616D65%04X 0102030405060708090A\n", i, i & 0xFFFF);
        std::fclose(f);
    }
    return path;
}

void BM_ReadLinesAnchor(benchmark::State& state)
{
    const std::string path = keyFile(int(state.range(0)));
    char line[4096];
    for (auto _ : state) {
        FILE* f = std::fopen(path.c_str(), "r");
        int n = 0;
        while (std::fgets(line, sizeof line, f)) ++n;
        std::fclose(f);
        benchmark::DoNotOptimize(n);
    }
}

void BM_KeyFileOpen(benchmark::State& state)
{
    const std::string path = keyFile(int(state.range(0)));
    for (auto _ : state) {
        const int h = KWXKeyFileOpen(path.c_str());
        benchmark::DoNotOptimize(h);
        KWXKeyFileClose(h);
    }
}

}  // namespace

BENCHMARK(BM_ReadLinesAnchor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyFileOpen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
