// The host's log streams. Each statement becomes one record, so any thread may log:
//
//     DtWarn << "No such object: " << name << '\n';
#pragma once

#include <functional>
#include <sstream>
#include <string>

/// From the most to the least severe.
enum class DtLogLevel { Fatal, Error, Warn, Info, Verbose, Debug };

struct DtLogRecord {
    DtLogLevel level = DtLogLevel::Info;
    std::string source;  ///< The object whose stream was written to. Empty for the process's own streams.
    std::string channel; ///< Empty for the default channel.
    std::string text;
};

/// Collects one record, and hands it to the sink when it goes out of scope.
class DtLogLine {
public:
    explicit DtLogLine(DtLogLevel level, std::string source = {}, std::string channel = {});
    DtLogLine(DtLogLine&& other) noexcept = default;
    ~DtLogLine();

    template <class Value>
    DtLogLine& operator<<(Value const& value)
    {
        text_ << value;
        return *this;
    }

private:
    DtLogRecord record_;
    std::ostringstream text_;
};

struct DtLogStream {
    DtLogLevel level;

    template <class Value>
    DtLogLine operator<<(Value const& value) const
    {
        DtLogLine line(level);
        line << value;
        return line;
    }
};

inline constexpr DtLogStream DtFatal{DtLogLevel::Fatal};
inline constexpr DtLogStream DtWarn{DtLogLevel::Warn};
inline constexpr DtLogStream DtInfo{DtLogLevel::Info};
inline constexpr DtLogStream DtVerbose{DtLogLevel::Verbose};

/// Takes every record for as long as it lives, one at a time. Without a sink, information goes to standard
/// output, anything more severe to standard error, and the rest is dropped.
class DtScopedLogSink {
public:
    using Sink = std::function<void(DtLogRecord const&)>;

    explicit DtScopedLogSink(Sink sink);
    DtScopedLogSink(DtScopedLogSink const&) = delete;
    DtScopedLogSink& operator=(DtScopedLogSink const&) = delete;
    ~DtScopedLogSink();

private:
    Sink previous_;
};
