/*
 * Runs posted jobs one at a time, in order, on a second thread, while their handovers queue up on
 * the main thread. One mutex guards queue, busy and stopping, and one condition variable wakes
 * both serve and wait.
 */
#include "core/Worker.h"

namespace engine {

Worker::Worker() : thread([this] { serve(); }) {}

Worker::~Worker() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
        queue.clear();
    }
    changed.notify_all();
    thread.join();
}

void Worker::post(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex);
        queue.push_back(std::move(job));
    }
    changed.notify_all();
}

void Worker::serve() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [&] { return stopping || !queue.empty(); });
        if (stopping) return;
        const std::function<void()> job = std::move(queue.front());
        queue.pop_front();
        busy = true;
        lock.unlock();
        // The lock is free meanwhile, so post does not have to wait for the job.
        job();
        lock.lock();
        busy = false;
        changed.notify_all();
    }
}

void Worker::deliver() {
    // Stops at the first unfinished one, even if later ones are done, to keep the order.
    while (!handovers.empty() && handovers.front().isDone()) {
        Handover next = std::move(handovers.front());
        handovers.pop_front();
        next.hand();
    }
}

void Worker::finish() {
    while (!handovers.empty()) {
        Handover next = std::move(handovers.front());
        handovers.pop_front();
        // For work still under way, this blocks in result->get() until the job is done.
        next.hand();
    }
}

void Worker::wait() {
    std::unique_lock lock(mutex);
    // busy covers the job that has left the queue but still runs.
    changed.wait(lock, [&] { return queue.empty() && !busy; });
}

}  // namespace engine
