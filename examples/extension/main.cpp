// A host that gives every script an object of its own, and runs a script that uses it across a checkpoint.
#include <embed/builtInWorld.h>
#include <host/sim/tasks/runningScript.h>
#include <host/sim/tasks/taskController.h>
#include <zyrLua/luaObjectSerializer.h>
#include <zyrLua/luaScriptInterfaceExtension.h>
#include <zyrLua/luaScriptInterfaceImpl.h>

#include <luabind/luabind.hpp>

namespace {

/// Tells a script how far its object is from where the script began.
struct Odometer {
    static constexpr auto className = "Odometer";

    double distance() const
    {
        if (!entity.isValid())
            throw std::runtime_error("The odometer's object is gone.");
        return start.distanceToLocation3D(entity->stateRepository().location());
    }

    DtSharedZyrObjectReference entity;
    DtLocation3D start;
};

/// Each state has one. The registry keeps it where a script cannot lose it.
luabind::object odometerOf(lua_State* state)
{
    return luabind::registry(state)[Odometer::className];
}

/// Sets the global `odometer`. Lua owns the value, since a restore deletes the extension while the script holds it.
class OdometerExtension : public DtLuaScriptInterfaceExtension {
public:
    static DtLuaScriptInterfaceExtension* create(void* /*userData*/) { return new OdometerExtension; }

    void attach(DtZyrObject* entity, DtString const& /*scriptId*/, lua_State* state) override
    {
        // A restore attaches a second extension to the state, which has its odometer by then.
        if (odometerOf(state))
            return;
        luabind::module(state)[luabind::class_<Odometer>(Odometer::className).def("distance", &Odometer::distance)];
        luabind::registry(state)[Odometer::className] =
            Odometer{entity->reference(), entity->stateRepository().location()};
        luabind::globals(state)["odometer"] = odometerOf(state);
    }

    void detach() override {}
};

bool saveOdometer(luabind::object const& value, DtString& text)
{
    auto const* const odometer = luabind::object_cast_nothrow<Odometer const*>(value).value_or(nullptr);
    if (odometer)
        text = odometer->start.serialize();
    return odometer != nullptr;
}

/// Into the state's own odometer and not a new one, so that a local which the script's text has set is right too.
luabind::object restoreOdometer(lua_State* state, DtString const& /*typeName*/, DtString const& text)
{
    luabind::object const value = odometerOf(state);
    return luabind::object_cast<Odometer*>(value)->start.deserialize(text) ? value : luabind::object();
}

constexpr char script[] = R"(
    local odo = odometer

    function init()
        local goal = this:getLocation3D():addVector3D(Vector3D(0, 25, 0))
        move = zyr:startSubtask("move-to", {location = goal})
    end

    function tick()
        if zyr:isSubtaskComplete(move) then
            zyr:printInfo(("The odometer reads %.0f m"):format(odo:distance()))
            zyr:endTask(math.abs(odo:distance() - 25) < 1 and odometer:distance() == odo:distance())
        end
    end
)";

void step(DtBuiltInWorld& world, int count)
{
    while (count-- > 0)
        world.step();
}

} // namespace

int main()
{
    DtBuiltInWorld world;
    DtLuaScriptInterfaceImpl::addLuaScriptInterfaceExtension(OdometerExtension::create, nullptr);
    DtLuaObjectSerializer::instance()->registerSerializerFunc(Odometer::className, saveOdometer);
    DtLuaObjectSerializer::instance()->registerDeserializerFunc(Odometer::className, restoreOdometer);

    DtZyrObject& entity = *world.ownship().get();
    DtTaskController& tasks = entity.taskController();
    int const task = world.startScript(entity, {.scriptId = DtScriptId("walk"), .text = script});

    step(world, 25); // about half of the way
    auto* const running = dynamic_cast<DtRunningScript*>(tasks.runningTask(task));
    if (!running || !running->checkpoint())
        return 1;
    step(world, 75);
    return tasks.subtask(task, DtTaskController::application)->result() ? 0 : 1;
}
