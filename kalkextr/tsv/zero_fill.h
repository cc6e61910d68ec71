// zero_fill.h - clearing a plain record of the checks with vector stores.
// Written as `r = T{}`, a record of a hundred bytes or more is cleared by
// the compiler with the string instruction, whose start costs more than the
// stores themselves; the check of a point clears several such records.
// Every byte comes out zero (padding included), as before.
#pragma once

#include <cstddef>
#include <type_traits>

#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#include <emmintrin.h>
#endif

template <class T>
inline void Zero_Fill(T* p) {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>,
                "a plain record, all zero bytes when value-initialised");
#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
  unsigned char* b = reinterpret_cast<unsigned char*>(p);
  constexpr size_t n = sizeof(T);
  size_t i = 0;
  // The zero passes through an empty asm at every store, so that the
  // compiler does not see the stores as one memset and make them the
  // string instruction again.
  __m128i zero = _mm_setzero_si128();
#pragma GCC unroll 64
  for (; i + 16 <= n; i += 16) {
    asm("" : "+x"(zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(b + i), zero);
  }
  if constexpr (n % 16 >= 8) {
    asm("" : "+x"(zero));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(b + i), zero);
    i += 8;
  }
  for (; i < n; ++i) b[i] = 0;
#else
  *p = T{};
#endif
}
