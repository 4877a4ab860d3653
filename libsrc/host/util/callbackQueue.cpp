#include "host/util/callbackQueue.h"

#include "host/util/handOver.h"
#include "host/util/log.h"

#include <oneapi/tbb/parallel_for_each.h>
#include <oneapi/tbb/task_arena.h>

DtZyrCallbackQueue::DtZyrCallbackQueue(std::string name, unsigned threads) : name_(std::move(name)), threads_(threads)
{
}

void DtZyrCallbackQueue::add_back(std::unique_ptr<CallbackInterface> callback)
{
    callbacks_.push_back(std::move(callback));
}

void DtZyrCallbackQueue::runAll(bool inOrder)
{
    static DtHandOver theHandOver;
    auto const run = [this](std::unique_ptr<CallbackInterface> const& callback) {
        theHandOver.acquire();
        try {
            callback->run();
        } catch (std::exception const& error) {
            DtWarn << name_ << ": " << error.what() << '\n';
        }
        theHandOver.release();
    };

    if (inOrder || callbacks_.size() < 2) {
        std::for_each(callbacks_.begin(), callbacks_.end(), run);
    } else {
        theHandOver.release();
        tbb::task_arena(static_cast<int>(threads_)).execute([&] { tbb::parallel_for_each(callbacks_, run); });
        theHandOver.acquire();
    }
    callbacks_.clear();
}
