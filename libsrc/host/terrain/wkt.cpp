#include "host/terrain/wkt.h"

#include "host/util/exception.h"

namespace Dorvane {
namespace {

using DtGeos::context;

/// GEOS's reader recurses for each bracket, and the text may come from a damaged file.
void checkNesting(std::string const& text)
{
    constexpr int deepest = 32;
    int depth = 0;
    for (char const character : text) {
        depth += (character == '(') - (character == ')');
        if (depth > deepest)
            throw DtException("Geometry text is nested too deeply");
    }
}

template <class Object, class Destroy>
auto owned(Object* object, Destroy destroy)
{
    if (!object)
        DtGeos::throwLastError();
    auto const deleter = [destroy](Object* doomed) { destroy(context(), doomed); };
    return std::unique_ptr<Object, decltype(deleter)>(object, deleter);
}

} // namespace

DtShape DtReadWkt(std::string const& text)
{
    checkNesting(text);
    auto const reader = owned(GEOSWKTReader_create_r(context()), GEOSWKTReader_destroy_r);
    auto const geometry = DtGeos::own(GEOSWKTReader_read_r(context(), reader.get(), text.c_str()));
    return DtShape::fromGeos(geometry.get()).transformed([](DtVector64 const& vertex) {
        return DtVector64(vertex.x(), vertex.y(), std::isnan(vertex.z()) ? 0 : vertex.z());
    });
}

std::string DtWriteWkt(DtShape const& shape)
{
    // An upper limit: the writer uses no more digits than it needs to be exact.
    constexpr int decimals = 40;
    auto const writer = owned(GEOSWKTWriter_create_r(context()), GEOSWKTWriter_destroy_r);
    GEOSWKTWriter_setOutputDimension_r(context(), writer.get(), 3);
    GEOSWKTWriter_setTrim_r(context(), writer.get(), 1);
    GEOSWKTWriter_setRoundingPrecision_r(context(), writer.get(), decimals);
    return owned(GEOSWKTWriter_write_r(context(), writer.get(), shape.toGeos().get()), GEOSFree_r).get();
}

} // namespace Dorvane
