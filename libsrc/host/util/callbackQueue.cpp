/*
 * Collects jobs and runs them as one batch, either in a loop on the caller's thread or through
 * DtRunSideBySide, then destroys them. Both ways use the same function, which catches a job's
 * std::exception so that the rest still run.
 */
#include "host/util/callbackQueue.h"

#include "host/util/handOver.h"
#include "host/util/log.h"
#include "host/util/workers.h"

DtZyrCallbackQueue::DtZyrCallbackQueue(std::string name, unsigned threads) : name_(std::move(name)), threads_(threads)
{
}

void DtZyrCallbackQueue::add_back(std::unique_ptr<CallbackInterface> callback)
{
    callbacks_.push_back(std::move(callback));
}

void DtZyrCallbackQueue::runAll(bool inOrder)
{
    // Static, so that the lambda can use it without a capture.
    static DtHandOver theHandOver;
    auto const run = [](void* self, std::size_t index) {
        theHandOver.acquire();
        auto const& queue = *static_cast<DtZyrCallbackQueue const*>(self);
        try {
            queue.callbacks_[index]->run();
        } catch (std::exception const& error) {
            DtWarn << queue.name_ << ": " << error.what() << '\n';
        }
        theHandOver.release();
    };

    if (inOrder) {
        for (std::size_t index = 0; index < callbacks_.size(); ++index)
            run(this, index);
    } else {
        // Pairs with the acquire() in each job, as the jobs' release() does with the acquire()
        // below.
        theHandOver.release();
        DtRunSideBySide(threads_, callbacks_.size(), run, this);
        theHandOver.acquire();
    }
    callbacks_.clear();
}
