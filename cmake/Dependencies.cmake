# Debian packages the program is built against (installed by scripts/setup).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(CMINPACK REQUIRED IMPORTED_TARGET cminpack)
# OpenBLAS: dgemm for the combination of load cases (its cblas.h; the library
# is loaded at run time) and for two benchmarks.
pkg_check_modules(OPENBLAS REQUIRED IMPORTED_TARGET openblas)

# lp_solve 5.5: Debian ships only the static archive.
find_path(LPSOLVE_INCLUDE_DIR lpsolve/lp_lib.h REQUIRED)
find_library(LPSOLVE_LIBRARY NAMES liblpsolve55.a lpsolve55 PATHS /usr/lib /usr/lib/lp_solve REQUIRED)
find_library(COLAMD_LIBRARY NAMES colamd REQUIRED)
add_library(lpsolve::lpsolve INTERFACE IMPORTED)
target_include_directories(lpsolve::lpsolve INTERFACE ${LPSOLVE_INCLUDE_DIR})
target_link_libraries(lpsolve::lpsolve INTERFACE ${LPSOLVE_LIBRARY} ${COLAMD_LIBRARY} m dl)

# The test and benchmark libraries only for the trees that build them; a
# tree without them says how to configure without the tests or benchmarks.
if(BREL_TESTS)
  find_package(GTest QUIET)
  if(NOT GTest_FOUND)
    message(FATAL_ERROR "GoogleTest was not found: the tests need it (Debian: googletest, libgtest-dev; "
                        "scripts/setup test installs it).  To build the program without the tests, "
                        "configure with -DBREL_TESTS=OFF (and -DBREL_BENCH=OFF without the benchmarks).")
  endif()
endif()
if(BREL_BENCH)
  find_package(benchmark QUIET)
  if(NOT benchmark_FOUND)
    message(WARNING "Google Benchmark was not found: the benchmarks are not built (Debian: libbenchmark-dev; "
                    "scripts/setup test installs it).  Configure with -DBREL_BENCH=OFF to build without them.")
  endif()
endif()
