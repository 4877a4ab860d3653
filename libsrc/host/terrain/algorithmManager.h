// A long computation's link to whoever started it: it reports through this, and learns when to give up.
#pragma once

#include <atomic>
#include <string>

class DtAlgorithmManager {
public:
    enum Severity { Error, Warning, Information };

    virtual ~DtAlgorithmManager() = default;

    /// Writes to the log.
    virtual void message(Severity severity, std::string const& text) const;

    /// Any thread may ask.
    virtual void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }

private:
    std::atomic<bool> cancelled_{false};
};
