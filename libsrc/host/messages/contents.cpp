/*
 * Builds one factory for each kind of content and fills it with the built-in prototypes. Each is a
 * local static, made on the first call and shared by later callers, so types added elsewhere are
 * found through the same reference.
 */
#include "host/messages/contents.h"

#include "host/messages/builtInContents.h"

#include <atomic>

namespace {

template <class Content, class... Prototypes>
DtContentFactory<Content> factoryOf(Prototypes const&... prototypes)
{
    DtContentFactory<Content> factory;
    (factory.addPermanently(prototypes), ...);
    return factory;
}

} // namespace

DtContentFactory<DtSimTask>& DtSimTask::factory()
{
    static auto theFactory = factoryOf<DtSimTask>(DtMoveToTask(), DtWaitTask());
    return theFactory;
}

DtContentFactory<DtSetDataRequest>& DtSetDataRequest::factory()
{
    static auto theFactory = factoryOf<DtSetDataRequest>(DtSetSpeed(), DtSetHeading(), DtSetReactiveTaskEnabled());
    return theFactory;
}

DtContentFactory<DtSimReport>& DtSimReport::factory()
{
    static auto theFactory = factoryOf<DtSimReport>(DtTextReport(), DtSpotReport());
    return theFactory;
}

void DtSimReport::assignSerialNumber()
{
    // Starts at zero and is incremented before use, so the first number is 1. Being atomic, it
    // gives concurrent callers different numbers.
    static std::atomic<unsigned> theLastNumber;
    serialNumber = ++theLastNumber;
}

DtContentFactory<DtSimCommand>& DtSimCommand::factory()
{
    static auto theFactory = factoryOf<DtSimCommand>();
    return theFactory;
}
