// A host that gives every script a function of its own, and runs a script that calls it.
#include <embed/builtInWorld.h>
#include <host/sim/tasks/taskController.h>
#include <zyrLua/luaScriptInterfaceExtension.h>
#include <zyrLua/luaScriptInterfaceImpl.h>

#include <luabind/luabind.hpp>

namespace {

/// The global `odometer`, which tells a script how far its object is from where the script began.
class Odometer : public DtLuaScriptInterfaceExtension {
public:
    static DtLuaScriptInterfaceExtension* create(void* /*userData*/) { return new Odometer; }

    void attach(DtZyrObject* entity, DtString const& /*scriptId*/, lua_State* state) override
    {
        entity_ = entity;
        start_ = entity->stateRepository().location();
        // Restoring a checkpoint attaches a new extension to a state that has had one.
        if (luabind::type(luabind::rawget(luabind::globals(state), "Odometer")) == LUA_TNIL)
            luabind::module(state)[luabind::class_<Odometer>("Odometer").def("distance", &Odometer::distance)];
        luabind::globals(state)["odometer"] = this;
    }

    void detach() override { entity_ = nullptr; }

    double distance() const { return start_.distanceToLocation3D(entity_->stateRepository().location()); }

private:
    DtZyrObject* entity_ = nullptr;
    DtLocation3D start_;
};

constexpr char script[] = R"(
    function init()
        local goal = this:getLocation3D():addVector3D(Vector3D(0, 25, 0))
        move = zyr:startSubtask("move-to", {location = goal})
    end

    function tick()
        if zyr:isSubtaskComplete(move) then
            zyr:printInfo(("The odometer reads %.0f m"):format(odometer:distance()))
            zyr:endTask(math.abs(odometer:distance() - 25) < 1)
        end
    end
)";

} // namespace

int main()
{
    DtLuaScriptInterfaceImpl::addLuaScriptInterfaceExtension(Odometer::create, nullptr);

    DtBuiltInWorld world;
    DtZyrObject& entity = *world.ownship().get();
    int const task = world.startScript(entity, {.scriptId = DtScriptId("walk"), .text = script});
    for (int step = 0; step < 100; ++step)
        world.step();
    return entity.taskController().subtask(task, DtTaskController::application)->result() ? 0 : 1;
}
