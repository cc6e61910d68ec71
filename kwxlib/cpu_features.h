// What the processor this program runs on can do, asked once.
#pragma once

// True where the build can use AVX2 code and the processor runs it.
bool Processor_Has_Avx2();
