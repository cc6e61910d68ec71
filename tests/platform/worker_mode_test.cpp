// The worker count: the processors a CPU quota allows (cgroup v2 and v1
// texts), the usable processors under an affinity mask, and how many
// workers a pool takes for the size of its work.
#include "platform/process/worker_mode.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(WorkerMode, AQuotaAllowsItsWholeProcessors)
{
    struct Case {
        const char* cpu_max;
        int processors;
    };
    for (const Case& c : {Case{"max 100000\n", 0}, Case{"max", 0}, Case{"100000 100000\n", 1},
                          Case{"150000 100000", 1}, Case{"250000 100000", 2}, Case{"50000 100000", 1},
                          Case{"700000 100000", 7}, Case{"", 0}, Case{"junk 100000", 0}, Case{"-1 100000", 0}})
        EXPECT_EQ(Quota_Processors_V2(c.cpu_max), c.processors) << c.cpu_max;
    EXPECT_EQ(Quota_Processors_V1(-1, 100000), 0);
    EXPECT_EQ(Quota_Processors_V1(300000, 100000), 3);
    EXPECT_EQ(Quota_Processors_V1(20000, 100000), 1);
    EXPECT_EQ(Quota_Processors_V1(200000, 0), 0);
}

// Pinned to one processor the program may use one and takes no workers;
// pinned to two it takes one, and works on the other processor itself.
// Looked at in a child, whose affinity is its own, after it asked once
// before the pin: the count follows the mask the calculation starts under.
TEST(WorkerMode, PinnedToFewProcessorsTheProgramIsOneOfTheirWorkers)
{
    cpu_set_t mine;
    CPU_ZERO(&mine);
    ASSERT_EQ(sched_getaffinity(0, sizeof mine, &mine), 0);
    struct Case {
        int processors, workers;
    };
    for (const Case& c : {Case{1, 0}, Case{2, 1}}) {
        if (CPU_COUNT(&mine) < c.processors) continue;
        const pid_t pid = fork();
        if (pid == 0) {
            unsetenv("BREL_WORKERS");
            Reset_Worker_Processes();
            if (Worker_Count_Is_Set()) _exit(20);
            (void)Worker_Processes();
            cpu_set_t pin;
            CPU_ZERO(&pin);
            for (int cpu = 0, n = 0; cpu < CPU_SETSIZE && n < c.processors; ++cpu)
                if (CPU_ISSET(cpu, &mine)) {
                    CPU_SET(cpu, &pin);
                    ++n;
                }
            if (sched_setaffinity(0, sizeof pin, &pin) != 0) _exit(11);
            // A quota of the control group may allow fewer still.
            if (Usable_Processors() != c.processors) _exit(21);
            _exit(Worker_Processes() == c.workers ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 20) GTEST_SKIP() << "BREL_WORKERS is set";
        if (WEXITSTATUS(status) == 21) continue;
        EXPECT_EQ(WEXITSTATUS(status), 0) << c.processors << " processors";
    }
}

TEST(WorkerMode, APoolTakesTheWorkersItsWorkPaysFor)
{
    Set_Worker_Processes(5);
    // A count that is set is taken whatever the work.
    EXPECT_EQ(Workers_For(1.0, 1000.0), 5);
    Reset_Worker_Processes();
    const int most = Worker_Processes();
    if (Worker_Count_Is_Set() || most < 3) GTEST_SKIP() << "BREL_WORKERS is set or too few processors";
    struct Case {
        double work;
        int workers;
    };
    for (const Case& c : {Case{0.0, 0}, Case{999.0, 0}, Case{1000.0, 1}, Case{2500.0, 2}, Case{1e9, most}})
        EXPECT_EQ(Workers_For(c.work, 1000.0), c.workers) << c.work;
}
