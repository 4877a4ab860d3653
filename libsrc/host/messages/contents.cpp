#include "host/messages/contents.h"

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
    static auto theFactory = factoryOf<DtSimTask>();
    return theFactory;
}

DtContentFactory<DtSetDataRequest>& DtSetDataRequest::factory()
{
    static auto theFactory = factoryOf<DtSetDataRequest>();
    return theFactory;
}

DtContentFactory<DtSimReport>& DtSimReport::factory()
{
    static auto theFactory = factoryOf<DtSimReport>(DtTextReport());
    return theFactory;
}

DtContentFactory<DtSimCommand>& DtSimCommand::factory()
{
    static auto theFactory = factoryOf<DtSimCommand>();
    return theFactory;
}
