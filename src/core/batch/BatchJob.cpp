/*
 * Runs PlanBatch on one worker thread at a time, passing the job as progress sink and its atomic
 * flag as cancel signal.
 */
#include "core/batch/BatchJob.h"

namespace kvistborg::batch {

BatchJob::~BatchJob()
{
    Cancel();
    Wait();
}

void BatchJob::Start(std::vector<BatchItem> items, std::chrono::milliseconds perPlan)
{
    Cancel();
    Wait();
    // Cleared only after the join, so the old run stops before the new one starts.
    m_cancel = false;
    m_thread = std::thread([this, items = std::move(items), perPlan] {
        BatchControl control;
        control.perPlan = perPlan;
        control.cancel = &m_cancel;
        control.progress = this;
        const BatchPlan plan = PlanBatch(items, control);
        m_observer->JobFinished(plan);
    });
}

void BatchJob::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

void BatchJob::Planned(int done, int total, int boards)
{
    m_observer->JobProgress(done, total, boards);
}

}  // namespace kvistborg::batch
