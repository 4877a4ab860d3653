// How a script finds buildings, roads and the like: it says which, waits for the host, and reads them by number from 1.
//
//     function init() houses = zyr:getFeatures("building"):filter{use = "house"} end
//
//     function tick()
//         if houses:isLoaded() then nearest = houses:getLocation3D(1) end
//     end
//
// Each area narrows the query, and each attribute widens it: a feature needs to match only one.
// A restored set asks the host all over again. For the simulation thread only.
#pragma once

#include "host/terrain/featureSet.h"
#include "host/terrain/query.h"
#include "zyrLua/luaBinding.h"
#include "zyrLua/luaFeatureGeometry.h"

#include <memory>
#include <set>

class DtSimManager;

class ZYRLUA_API DtLuaFeatureSet : public DtAsciiSerializable, public DtObjectDebugger<DtLuaFeatureSet> {
public:
    /// Lower-case keys with their values, in order. A key may have several.
    using Terms = std::set<std::pair<std::string, std::string>>;

    /// The query text is a feature type, and the empty text stands for all. No query runs yet.
    explicit DtLuaFeatureSet(DtSimManager* simManager = nullptr, std::string queryText = {});
    /// The caller owns the result.
    static DtAsciiSerializable* creator();

    DtString objectType() const override;
    DtString serialize() const override;
    /// Runs the query anew. Throws what the filters throw for an area that they would refuse.
    bool deserialize(DtString const& text) override;

    virtual void setSimManager(DtSimManager* simManager);
    virtual void gatherFeatures(Dorvane::DtFeature const& feature);
    /// Throws unless the result is there.
    virtual void testLoaded();

    bool getIsLoaded() const;
    /// Starts the query at most once. Returns a copy.
    DtLuaFeatureSet load();
    /// Runs the query.
    void filterFeatures();

    // Each of these changes this set, runs its query and returns a copy. One that throws has changed nothing.

    DtLuaFeatureSet filter(DtLuaFeatureGeometry const& area, luabind::object const& attributes);
    DtLuaFeatureSet filterGeometry(DtLuaFeatureGeometry const& area);
    DtLuaFeatureSet filterAttributes(luabind::object const& attributes);
    DtLuaFeatureSet getFeaturesWithinArea(luabind::object const& locations, luabind::object const& attributes);
    /// Within the square that reaches that far to the north, east, south and west.
    DtLuaFeatureSet getFeaturesWithinRange(DtLocation3D const& location, double range,
                                           luabind::object const& attributes);

    // These throw until the set is loaded, and for an index that is out of range.

    int getFeatureCount();
    bool getIsPointFeature(int index);
    bool getIsArealFeature(int index);
    bool getIsLinearFeature(int index);
    std::string getFeatureType(int index);
    std::vector<std::string> getFeatureAttributeNames(int index);
    /// A text that is a number comes as that number.
    static luabind::object getFeatureAttributeValue(DtLuaFeatureSet& set, int index, std::string const& name,
                                                    lua_State* state);
    bool getHasAttributeNamed(int index, std::string const& name);
    DtLocation3D getLocation3D(int index);
    std::vector<DtLocation3D> getLocations3D(int index);
    DtLuaFeatureGeometry geometry(int index);
    /// The one whose index counts from 0.
    boost::shared_ptr<Dorvane::DtFeature const> feature(int index);

protected:
    void updateAttributes(luabind::object const& attributes);
    void updatePoints(luabind::object const& locations);
    void updateRange(DtLocation3D const& location, double range);
    void update(Terms const& terms);
    void update(std::vector<DtLocation3D> const& outline);
    void update(Dorvane::DtFeatureGeometry area);

private:
    using FeaturePointer = boost::shared_ptr<Dorvane::DtFeature const>;

    /// Belongs to one set. A copy starts empty and gathers from the shared result when it is first asked.
    struct Gathered {
        Gathered() = default;
        Gathered(Gathered const&) {}
        Gathered& operator=(Gathered const&)
        {
            complete = false;
            features.clear();
            return *this;
        }

        bool complete = false;
        std::vector<FeaturePointer> features;
    };

    template <class UpdateArea>
    DtLuaFeatureSet narrow(UpdateArea updateArea, luabind::object const& attributes);
    /// The area filter is always made from the very numbers that the text holds, so what is accepted can be restored.
    void setOutline(std::vector<DtLocation3D> outline);
    FeaturePointer featureNumbered(long long number, char const* accessor);
    std::vector<DtLocation3D> verticesOf(int index, char const* accessor);

    /// Throws once the scenario has gone, as a host may keep a set while it makes another.
    DtSimManager& scenario() const;

    std::weak_ptr<DtSimManager> simManager_;
    std::vector<DtLocation3D> filterPolygon_; ///< With the terms, all that the text needs.
    Terms terms_;
    boost::shared_ptr<Dorvane::DtFeatureSet> result_;
    Gathered gathered_;
    std::string queryText_;
    std::optional<Dorvane::DtQuery> attributeQuery_;
    std::optional<Dorvane::DtFeatureGeometry> areaFilter_;
};
