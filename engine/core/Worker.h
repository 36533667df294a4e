// The engine's one thread besides the main loop. It turns file bytes into pixels and pixels into files, and
// touches nothing of the scene: what it makes goes back to the main thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "core/Ref.h"

namespace engine {

class Worker : Pinned {
public:
    Worker();

    /// Drops the work that has not begun.
    ~Worker();

    /// For a result that the main thread takes when it wants it.
    template <typename Work>
    auto run(Work work) -> std::future<std::invoke_result_t<Work&>> {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work&>()>>(std::move(work));
        auto result = task->get_future();
        post([task] { (*task)(); });
        return result;
    }

    /// Hands the result of `work` to `then` on the main thread, at the first frame after it is done. Such
    /// work is not lost: `finish` waits for it.
    template <typename Work, typename Then>
    void run(Work work, Then then) {
        auto result = std::make_shared<decltype(run(std::move(work)))>(run(std::move(work)));
        handovers.push_back({[result] { return isReady(*result); },
                             [result, then = std::move(then)]() mutable { then(result->get()); }});
    }

    /// Runs `job` on the main thread at the first frame after this one, in its turn among the work above.
    void atNextFrame(std::function<void()> job) {
        handovers.push_back({[] { return true; }, std::move(job)});
    }

    /// Runs the `then` of the work that is done, in the order in which the work was given.
    void deliver();

    /// Waits for the work that hands something over, and hands it over, until none is left.
    void finish();

    /// Waits until no work is left or running, and hands nothing over.
    void wait();

    template <typename Result>
    static bool isReady(const std::future<Result>& result) {
        return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

private:
    struct Handover {
        std::function<bool()> isDone;
        std::function<void()> hand;
    };

    void post(std::function<void()> job);
    void serve();

    std::deque<Handover> handovers;  // the main thread's alone

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> queue;
    bool busy = false;
    bool stopping = false;
    std::thread thread;  // last, so that it starts when the rest is ready
};

Worker& worker();

}  // namespace engine
