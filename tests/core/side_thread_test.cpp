#include "core/side_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace qv {

// Jobs run one at a time, in order, each finished when wait() returns; a job's exception
// reaches the caller's wait; the object ends only after the job in hand.
TEST(SideThread, RunsJobsInTurnAndHandsBackWhatTheyThrow) {
    std::vector<int> done;
    {
        SideThread side;
        side.wait(); // nothing handed over yet
        for (int i = 0; i < 200; ++i) {
            ASSERT_TRUE(side.post([&done, i] { done.push_back(i); })); // post waits for the job before
            if (i % 3 == 0) {
                side.wait();
                ASSERT_EQ(done.size(), static_cast<size_t>(i + 1));
            }
        }
        side.wait();
        ASSERT_EQ(done.size(), 200u);
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(done[i], i);

        ASSERT_TRUE(side.post([] { throw std::runtime_error("no"); }));
        EXPECT_THROW(side.wait(), std::runtime_error);
        EXPECT_FALSE(side.busy());
        ASSERT_TRUE(side.post([&done] { done.push_back(-1); }));
        side.wait(); // the thread lives on after a job threw
        EXPECT_EQ(done.back(), -1);
    }
    std::atomic<bool> finished{false};
    {
        SideThread side;
        ASSERT_TRUE(side.post([&finished] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            finished = true;
        }));
    }
    EXPECT_TRUE(finished);
}

} // namespace qv
