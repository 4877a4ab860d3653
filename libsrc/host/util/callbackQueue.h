// A batch of independent jobs that run side by side.
#pragma once

#include <memory>
#include <string>
#include <vector>

class DtZyrCallbackQueue {
public:
    class CallbackInterface {
    public:
        virtual ~CallbackInterface() = default;
        virtual void run() = 0;
    };

    DtZyrCallbackQueue(std::string name, unsigned threads);

    void add_back(std::unique_ptr<CallbackInterface> callback);

    /// Runs every callback, on the calling thread alone when told to keep their order, and empties the queue.
    /// A callback that throws is logged and does not keep the others from running.
    void runAll(bool inOrder);

private:
    std::string name_;
    unsigned threads_;
    std::vector<std::unique_ptr<CallbackInterface>> callbacks_;
};
