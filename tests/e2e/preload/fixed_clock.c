/* fixed_clock.c - preloaded into the program by the tests that compare two
 * runs: a wall clock that stands at BREL_CLOCK_AT (seconds since 1970, UTC),
 * so that a test can place each run's saves in the minute it wants, e.g.
 * two runs on either side of a minute's end.  time(), gettimeofday() and
 * clock_gettime() of the realtime clocks answer that second; the other
 * clocks (the monotonic ones that every wait and timer of the program
 * uses, the processor clocks) go on as they are.  Without BREL_CLOCK_AT
 * every call goes through. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <sys/time.h>
#include <time.h>

typedef time_t (*time_fn)(time_t*);
typedef int (*gettimeofday_fn)(struct timeval*, void*);
typedef int (*clock_gettime_fn)(clockid_t, struct timespec*);

/* The standing second, or -1 without (or with a wrong) BREL_CLOCK_AT. */
static long long standing(void)
{
    const char* at = getenv("BREL_CLOCK_AT");
    if (!at || !*at) return -1;
    char* end = NULL;
    const long long s = strtoll(at, &end, 10);
    return *end == '\0' && s >= 0 ? s : -1;
}

time_t time(time_t* t)
{
    const long long s = standing();
    if (s < 0) {
        time_fn real = (time_fn)dlsym(RTLD_NEXT, "time");
        if (!real) {
            errno = ENOSYS;
            return (time_t)-1;
        }
        return real(t);
    }
    if (t) *t = (time_t)s;
    return (time_t)s;
}

int gettimeofday(struct timeval* tv, void* tz)
{
    const long long s = standing();
    if (s < 0) {
        gettimeofday_fn real = (gettimeofday_fn)dlsym(RTLD_NEXT, "gettimeofday");
        if (!real) {
            errno = ENOSYS;
            return -1;
        }
        return real(tv, tz);
    }
    tv->tv_sec = (time_t)s;
    tv->tv_usec = 0;
    return 0;
}

int clock_gettime(clockid_t clock, struct timespec* ts)
{
    const long long s = standing();
    if (s >= 0 && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE)) {
        ts->tv_sec = (time_t)s;
        ts->tv_nsec = 0;
        return 0;
    }
    clock_gettime_fn real = (clock_gettime_fn)dlsym(RTLD_NEXT, "clock_gettime");
    if (!real) {
        errno = ENOSYS;
        return -1;
    }
    return real(clock, ts);
}
