/*
 * Updates and deletes the graphics that a task shows, from a name, a kind and a Lua table of
 * options. The kind picks one instantiation of update, which looks the graphic up by task and
 * name, applies the colour and offset common to all kinds, then the options of that kind. Options
 * that are missing or unsuitable leave the graphic as it was, so a script can pass just what it
 * wants to change.
 */
#include "zyrLua/luaScriptInterfaceImpl.h"

#include "host/sim/scripting/scriptServices.h"
#include "host/sim/simManager.h"
#include "runtime/table.h"

using namespace zyrLua;

namespace {

/// A script's option table. An option that is absent or of another type leaves its target as it is.
class Options {
public:
    explicit Options(luabind::object const& table)
    {
        for (auto const& [key, value] : Pairs(table)) {
            // Array-style entries have number keys and are dropped here, since options are looked
            // up by name alone.
            if (typeOf(key) == LUA_TSTRING)
                values_.emplace(luabind::object_cast<std::string>(key), value);
        }
    }

    template <class Value>
    void apply(char const* key, Value& target) const
    {
        // A failed cast gives an empty optional, and value_or then writes the target's own value
        // back.
        if (luabind::object const value = find(key); value.is_valid())
            target = luabind::object_cast_nothrow<Value>(value).value_or(target);
    }

    void applyColorAndOffset(DtTaskGraphic& graphic) const
    {
        // The numbers are gathered first and copied only if their count matches the graphic's
        // colour, so a list with a component missing leaves the old colour whole instead of half
        // replaced.
        std::vector<int> color;
        for (auto const& [key, value] : Pairs(find("color"))) {
            if (typeOf(value) == LUA_TNUMBER)
                color.push_back(luabind::object_cast<int>(value));
        }
        if (color.size() == graphic.color.size())
            std::ranges::copy(color, graphic.color.begin());
        if (auto const* const offset = instanceOf<DtVector3D>(find("offset")))
            graphic.offset = offset->nedVector();
    }

    void applyLocation(DtVector64& target) const
    {
        if (auto const* const location = instanceOf<DtLocation3D>(find("location")))
            target = location->getGeocentric();
    }

    std::vector<DtGraphicVertex> vertices() const
    {
        std::vector<DtGraphicVertex> vertices;
        for (auto const& [key, value] : Pairs(find("locations"))) {
            if (auto const* const location = instanceOf<DtLocation3D>(value))
                vertices.push_back({location->getGeocentric()});
        }
        return vertices;
    }

private:
    luabind::object find(char const* key) const
    {
        auto const found = values_.find(key);
        // An invalid object stands for a missing key; apply tests for it before casting.
        return found == values_.end() ? luabind::object() : found->second;
    }

    // The transparent comparison lets find search with a char const* without building a
    // std::string.
    std::map<std::string, luabind::object, std::less<>> values_;
};

void applyOptions(Options const& options, DtPointGraphic& point)
{
    options.applyLocation(point.location);
    options.apply("size", point.size);
}

void applyOptions(Options const& options, DtLineGraphic& line)
{
    // An empty result means no usable location was given, so the line keeps its present vertices.
    if (auto vertices = options.vertices(); !vertices.empty())
        line.vertices = std::move(vertices);
    options.apply("start_arrow", line.startArrow);
    options.apply("end_arrow", line.endArrow);
    options.apply("size", line.size);
}

void applyOptions(Options const& options, DtAreaGraphic& area)
{
    // Counts usable locations only: three of them set vertices 0 to 2, and this loop touches no
    // others.
    std::size_t index = 0;
    for (DtGraphicVertex const& vertex : options.vertices())
        area.setVertex(index++, vertex);
}

void applyOptions(Options const& options, DtTextGraphic& text)
{
    options.applyLocation(text.location);
    options.apply("text", text.text);
}

// False means there is no such graphic for this task; true does not promise that an option was
// applied.
template <class Graphic>
bool update(DtScriptInterface const& script, DtString const& name, Options const& options)
{
    auto const graphic = script.simManager().scriptServices().graphic<Graphic>(script.taskId(), name);
    if (!graphic)
        return false;
    options.applyColorAndOffset(*graphic);
    applyOptions(options, *graphic);
    return true;
}

struct Kind {
    std::string_view name;
    bool (*update)(DtScriptInterface const&, DtString const&, Options const&);
};

// The names must be lower case, because the kind is lowered before the search: "Line" finds
// "line".
constexpr Kind kinds[] = {
    {"point", update<DtPointGraphic>},
    {"line", update<DtLineGraphic>},
    {"area", update<DtAreaGraphic>},
    {"text", update<DtTextGraphic>},
};

} // namespace

bool DtLuaScriptInterfaceImpl::luaUpdateTaskVisualization(std::string const& name, std::string const& kind,
                                                          luabind::object const& options)
{
    Kind const* const found = std::ranges::find(kinds, std::string_view(DtString(kind).toLower()), &Kind::name);
    // The end test comes first, so an unknown kind returns false before its entry is read or the
    // options table is parsed.
    return found != std::end(kinds) && found->update(*this, name, Options(options));
}

void DtLuaScriptInterfaceImpl::luaDeleteTaskVisualization(std::string const& name)
{
    simManager().scriptServices().deleteGraphic(taskId(), name);
}
