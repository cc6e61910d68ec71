// The worker pool: workers take items of a batch from the shared region and
// answer them as the parent would; a worker that is killed or hangs in a
// batch, or throws, is ended and its items are left to the parent; what a worker
// prints stays in the worker; no worker outlives the pool.
#include "platform/process/worker_pool.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kItems = 400;

struct Region {
    uint32_t next;
    int count;
    int input[kItems];
    uint32_t state[kItems];  // 0 free, 1 taken, 2 answered
    double output[kItems];
    long printed[8];
    uint32_t fault_taken;  // the faulty worker has an item in hand
    int descriptor_open_at_start[8];
    int descriptor_open_in_batch[8];
    uint32_t escaped;  // a worker came back out of the pool's start
};

// What every item is answered with: something that takes a while.
double answer(int x)
{
    double v = x;
    for (int k = 0; k < 2000; ++k) v = v * 0.999 + (k % 7) * 1e-3;
    return v;
}

enum Fault { kNone, kDies, kHangs, kThrows, kPrints };
Fault g_fault = kNone;
int g_pipe[2] = {-1, -1};

int g_open_at_start = -1;  // in a worker

int start(int, void*)
{
    g_open_at_start = fcntl(g_pipe[0], F_GETFD) >= 0 ? 1 : 0;
    return 1;
}

void work(void* region, int w, uint32_t, void*)
{
    auto* r = static_cast<Region*>(region);
    r->descriptor_open_at_start[w] = g_open_at_start;
    r->descriptor_open_in_batch[w] = fcntl(g_pipe[0], F_GETFD) >= 0 ? 1 : 0;
    const bool faulty = g_fault == kDies || g_fault == kHangs || g_fault == kThrows;
    // The others start when the faulty worker has taken its item.
    if (faulty && w != 1)
        for (int k = 0; k < 5000 && !std::atomic_ref<uint32_t>(r->fault_taken).load(); ++k) usleep(1000);
    for (;;) {
        const uint32_t i = std::atomic_ref<uint32_t>(r->next).fetch_add(1);
        if (i >= uint32_t(r->count)) return;
        uint32_t expected = 0;
        if (!std::atomic_ref<uint32_t>(r->state[i]).compare_exchange_strong(expected, 1)) continue;
        if (w == 1 && faulty) {
            std::atomic_ref<uint32_t>(r->fault_taken).store(1);
            if (g_fault == kDies) _exit(1);
            if (g_fault == kThrows) throw std::runtime_error("worker");
            for (;;) pause();
        }
        if (g_fault == kPrints) std::printf("item %u\n", i);
        r->output[i] = answer(r->input[i]);
        r->printed[w] = Worker_Pool_Printed();
        std::atomic_ref<uint32_t>(r->state[i]).store(2, std::memory_order_release);
    }
}

class WorkerPoolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_fault = kNone;
        ASSERT_EQ(pipe(g_pipe), 0);
    }
    void TearDown() override
    {
        pool_.End();
        close(g_pipe[0]);
        close(g_pipe[1]);
    }
    Region* Start(int workers, Worker_Pool::Start_Fn with = nullptr)
    {
        int forked = 0;
        try {
            forked = pool_.Start(workers, sizeof(Region), with, work, nullptr);
        } catch (...) {
        }
        auto* r = static_cast<Region*>(pool_.Region());
        if (Worker_Pool_In_Worker()) {
            // Only a worker whose exception was let out gets here.
            if (r) std::atomic_ref<uint32_t>(r->escaped).store(1);
            _exit(0);
        }
        return forked == workers ? r : nullptr;
    }
    // One batch of `n` items from `seed`; the parent answers what no worker
    // answered and the answers are compared with the serial ones.
    void Batch(Region* r, int n, int seed, double limit, int expect_alive)
    {
        for (int i = 0; i < n; ++i) {
            r->input[i] = seed + 3 * i;
            r->state[i] = 0;
        }
        r->count = n;
        r->next = 0;
        pool_.Begin_Batch();
        EXPECT_EQ(pool_.Wait(limit), expect_alive);
        int by_workers = 0;
        for (int i = 0; i < n; ++i) {
            if (std::atomic_ref<uint32_t>(r->state[i]).load(std::memory_order_acquire) == 2) ++by_workers;
            else r->output[i] = answer(r->input[i]);
            EXPECT_EQ(r->output[i], answer(seed + 3 * i)) << i;
        }
        if (expect_alive > 0) {
            EXPECT_GT(by_workers, 0);
        }
    }
    Worker_Pool pool_;
};

}  // namespace

TEST_F(WorkerPoolTest, WorkersAnswerEveryBatchAsTheParentWould)
{
    Region* r = Start(3);
    ASSERT_NE(r, nullptr);
    for (int b = 0; b < 20; ++b) Batch(r, kItems - 7 * b, 11 * b, 10.0, 3);
    EXPECT_EQ(pool_.Alive_Count(), 3);
}

TEST_F(WorkerPoolTest, AWorkerThatDiesOrHangsIsEndedAndTheParentAnswersItsItems)
{
    for (Fault f : {kDies, kHangs, kThrows}) {
        g_fault = f;
        Region* r = Start(3);
        ASSERT_NE(r, nullptr);
        Batch(r, kItems, 5, 1.0, 2);
        EXPECT_FALSE(pool_.Alive(1));
        EXPECT_EQ(pool_.Pid(1), -1);
        EXPECT_EQ(std::atomic_ref<uint32_t>(r->escaped).load(), 0u) << f;
        // The other two go on with the next batches.
        for (int b = 0; b < 3; ++b) Batch(r, kItems, 100 + b, 10.0, 2);
        pool_.End();
    }
}

TEST_F(WorkerPoolTest, AWorkerKilledFromOutsideIsNoticed)
{
    Region* r = Start(2);
    ASSERT_NE(r, nullptr);
    Batch(r, kItems, 1, 10.0, 2);
    ASSERT_EQ(kill(pool_.Pid(0), SIGKILL), 0);
    Batch(r, kItems, 2, 10.0, 1);
    EXPECT_FALSE(pool_.Alive(0));
    EXPECT_TRUE(pool_.Alive(1));
}

TEST_F(WorkerPoolTest, WhatAWorkerPrintsIsCountedAndStaysInTheWorker)
{
    g_fault = kPrints;
    std::fflush(stdout);
    const long before = std::ftell(stdout);
    Region* r = Start(2);
    ASSERT_NE(r, nullptr);
    Batch(r, kItems, 3, 10.0, 2);
    EXPECT_GT(r->printed[0] + r->printed[1], 0);
    std::fflush(stdout);
    EXPECT_EQ(std::ftell(stdout), before);
    EXPECT_EQ(Worker_Pool_Printed(), 0);
    EXPECT_EQ(Worker_Pool_In_Worker(), 0);
}

TEST_F(WorkerPoolTest, InheritedDescriptorsAreClosedAfterTheStartFunction)
{
    Region* r = Start(1, start);
    ASSERT_NE(r, nullptr);
    Batch(r, 10, 0, 10.0, 1);
    EXPECT_EQ(r->descriptor_open_at_start[0], 1);
    EXPECT_EQ(r->descriptor_open_in_batch[0], 0);
    EXPECT_GE(fcntl(g_pipe[0], F_GETFD), 0);  // the parent's stays open
}

TEST_F(WorkerPoolTest, NoWorkerOutlivesThePool)
{
    std::vector<pid_t> pids;
    {
        Worker_Pool pool;
        ASSERT_EQ(pool.Start(3, sizeof(Region), nullptr, work, nullptr), 3);
        for (int w = 0; w < 3; ++w) pids.push_back(pool.Pid(w));
    }
    for (pid_t p : pids) {
        errno = 0;
        EXPECT_EQ(waitpid(p, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
        EXPECT_EQ(kill(p, 0), -1);
    }
}
