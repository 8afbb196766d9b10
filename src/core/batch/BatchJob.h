// Planning a batch on a worker thread: the job starts the planning, can be
// cancelled (the best plans found so far are kept) and tells its observer
// of progress and of the finished plan, on the worker thread. The window
// that observes passes what it is told to its own thread; nothing here
// touches a window.
#pragma once

#include "core/batch/Batch.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace kvistborg::batch {

class BatchJobObserver {
public:
    virtual ~BatchJobObserver() = default;
    // On the worker thread.
    virtual void JobProgress(int done, int total, int boards) = 0;
    virtual void JobFinished(const BatchPlan& plan) = 0;
};

class BatchJob : private BatchProgress {
public:
    explicit BatchJob(BatchJobObserver* observer) : m_observer(observer) {}
    // Cancels a running planning and waits for it to end.
    ~BatchJob();
    BatchJob(const BatchJob&) = delete;
    BatchJob& operator=(const BatchJob&) = delete;

    // Plans `items` on a new worker thread, `perPlan` for each joint plan's
    // search. A planning still running is cancelled and waited for first.
    void Start(std::vector<BatchItem> items, std::chrono::milliseconds perPlan);
    // Asks the running planning to stop at its next step.
    void Cancel() { m_cancel = true; }
    // Waits for the worker thread to end (after it told JobFinished).
    void Wait();

private:
    void Planned(int done, int total, int boards) override;

    BatchJobObserver* m_observer;
    std::atomic<bool> m_cancel{false};
    std::thread m_thread;
};

}  // namespace kvistborg::batch
