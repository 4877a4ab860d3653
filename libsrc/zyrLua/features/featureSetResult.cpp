// Reading the features that a feature set's query found.
#include "zyrLua/luaFeatureSet.h"

#include "features/hostGeometry.h"
#include "runtime/value.h"

#include <boost/make_shared.hpp>

using namespace Dorvane;
using namespace zyrLua;

namespace {

constexpr char attributeValueAccessor[] = "getFeatureAttributeValue";

struct AttributeValueConverter {
    luabind::object operator()(double number) const { return luabind::object(state, number); }
    luabind::object operator()(std::string const& text) const
    {
        // "Nan" and "Infinity" are names.
        bool const hasPlus = text.starts_with('+') && !text.starts_with("+-");
        auto const number = DtString(text.substr(hasPlus ? 1 : 0)).toDouble();
        return number && std::isfinite(*number) ? (*this)(*number) : luabind::object(state, text);
    }

    lua_State* state;
};

} // namespace

bool DtLuaFeatureSet::getIsLoaded() const
{
    return result_ && result_->isLoaded(0.0);
}

void DtLuaFeatureSet::gatherFeatures(DtFeature const& feature)
{
    gathered_.features.push_back(boost::make_shared<DtFeature>(feature));
}

void DtLuaFeatureSet::testLoaded()
{
    if (gathered_.complete)
        return;
    if (!getIsLoaded())
        throw std::runtime_error("Feature set is not yet loaded.");
    result_->forEachFeature([this](DtFeature const& feature) { gatherFeatures(feature); });
    gathered_.complete = true;
}

int DtLuaFeatureSet::getFeatureCount()
{
    testLoaded();
    return static_cast<int>(gathered_.features.size());
}

DtLuaFeatureSet::FeaturePointer DtLuaFeatureSet::featureNumbered(long long number, char const* accessor)
{
    if (int const count = getFeatureCount(); number < 1 || number > count)
        throw std::runtime_error(std::string("Index is out of range in ") + accessor);
    return gathered_.features[static_cast<std::size_t>(number - 1)];
}

DtLuaFeatureSet::FeaturePointer DtLuaFeatureSet::feature(int index)
{
    return featureNumbered(index + 1LL, attributeValueAccessor);
}

bool DtLuaFeatureSet::getIsPointFeature(int index)
{
    return featureNumbered(index, "getIsPointFeature")->geometry().isPoint();
}

bool DtLuaFeatureSet::getIsArealFeature(int index)
{
    return featureNumbered(index, "getIsArealFeature")->geometry().isArea();
}

bool DtLuaFeatureSet::getIsLinearFeature(int index)
{
    return featureNumbered(index, "getIsLinearFeature")->geometry().isPath();
}

std::string DtLuaFeatureSet::getFeatureType(int index)
{
    DtFeatureGeometry const geometry = featureNumbered(index, "getFeatureType")->geometry();
    return geometry.isPoint() ? "point" : geometry.isArea() ? "area" : geometry.isPath() ? "line" : "unknown";
}

std::vector<std::string> DtLuaFeatureSet::getFeatureAttributeNames(int index)
{
    FeaturePointer const feature = featureNumbered(index, "getFeatureAttributeNames");
    std::vector<std::string> names;
    for (auto const& [key, value] : feature->attributes())
        names.push_back(key.text());
    return names;
}

luabind::object DtLuaFeatureSet::getFeatureAttributeValue(DtLuaFeatureSet& set, int index, std::string const& name,
                                                          lua_State* state)
{
    FeaturePointer const feature = set.featureNumbered(index, attributeValueAccessor);
    DtFeature::Value const* const value = feature->attribute(name);
    return value ? std::visit(AttributeValueConverter{state}, *value) : nil(state);
}

bool DtLuaFeatureSet::getHasAttributeNamed(int index, std::string const& name)
{
    return featureNumbered(index, "getHasAttributeNamed")->hasAttribute(name);
}

std::vector<DtLocation3D> DtLuaFeatureSet::verticesOf(int index, char const* accessor)
{
    DtFeatureGeometry const geometry = featureNumbered(index, accessor)->geometry();
    if (geometry.isEmpty())
        throw std::runtime_error(std::string("Feature does not have geometry in ") + accessor);
    return locationsOf(geometry.points(), geometry.projection());
}

DtLocation3D DtLuaFeatureSet::getLocation3D(int index)
{
    return verticesOf(index, "getLocation3D").front();
}

std::vector<DtLocation3D> DtLuaFeatureSet::getLocations3D(int index)
{
    return verticesOf(index, "getLocations3D");
}

DtLuaFeatureGeometry DtLuaFeatureSet::geometry(int index)
{
    return {localProj(scenario()), featureNumbered(index, "getGeometry")->geometry()};
}
