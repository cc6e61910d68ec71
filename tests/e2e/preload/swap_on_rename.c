/* swap_on_rename.c - preloaded into the program by the rename tests: a
 * process that writes the component's folder during a save.  The first
 * rename whose source name ends with BREL_SWAP_SUFFIX finds its source
 * swapped just before it runs: the written file moved aside (to the name
 * with ".aside" added) and a symbolic link to BREL_SWAP_LINK in its place.
 * Every other rename goes through as it is. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef int (*rename_fn)(const char*, const char*);

static int g_swapped = 0;

static int ends_with(const char* text, const char* tail)
{
    const size_t n = strlen(text), m = strlen(tail);
    return m > 0 && n >= m && strcmp(text + n - m, tail) == 0;
}

int rename(const char* from, const char* to)
{
    rename_fn real = (rename_fn)dlsym(RTLD_NEXT, "rename");
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    const char* suffix = getenv("BREL_SWAP_SUFFIX");
    const char* link = getenv("BREL_SWAP_LINK");
    if (!g_swapped && suffix && link && from && ends_with(from, suffix)) {
        g_swapped = 1;
        char aside[4200];
        snprintf(aside, sizeof aside, "%s.aside", from);
        if (real(from, aside) == 0) (void)!symlink(link, from);
    }
    return real(from, to);
}
