/*
 * Gathers each statement's text and passes it on as one record when the line object is destroyed.
 * One mutex guards the sink and stays locked while it runs, so records do not mix, and a sink must
 * not log, as the mutex is not recursive.
 */
#include "host/util/log.h"

#include <iostream>
#include <mutex>
#include <utility>

namespace {

std::mutex theSinkMutex;
DtScopedLogSink::Sink theSink;

void writeToStandardStreams(DtLogRecord const& record)
{
    if (record.level < DtLogLevel::Info)
        std::cerr << record.text;
    else if (record.level == DtLogLevel::Info)
        std::cout << record.text;
}

} // namespace

DtLogLine::DtLogLine(DtLogLevel level, std::string source, std::string channel)
    : record_{level, std::move(source), std::move(channel), {}}
{
    // Keeps numbers free of a global locale's digit grouping.
    text_.imbue(std::locale::classic());
}

DtLogLine::~DtLogLine()
{
    record_.text = std::move(text_).str();
    if (record_.text.empty())
        return;
    std::lock_guard const lock(theSinkMutex);
    if (theSink)
        theSink(record_);
    else
        writeToStandardStreams(record_);
}

DtScopedLogSink::DtScopedLogSink(Sink sink)
{
    std::lock_guard const lock(theSinkMutex);
    // The replaced sink returns in the destructor, so nested sinks must end in reverse order.
    previous_ = std::exchange(theSink, std::move(sink));
}

DtScopedLogSink::~DtScopedLogSink()
{
    std::lock_guard const lock(theSinkMutex);
    theSink = std::move(previous_);
}
