// The fixture of the job tests. Its script has a few helpers, also after a checkpoint.
#pragma once

#include "host/sim/objects/objectManager.h"
#include "host/sim/services/terrainService.h"
#include "host/terrain/terrainInterface.h"
#include "support/scriptTest.h"
#include "zyrLua/luaAsyncJob.h"
#include "zyrLua/luaObjectSerializer.h"

class JobTest : public ScriptTest {
protected:
    using ScriptTest::ScriptTest;

    void SetUp() override { defineHelpers(); }

    void defineHelpers()
    {
        run(R"(
            here, carrier = this:getLocation3D(), zyr:getSimObjectByName("Carrier")
            threat = zyr:getSimObjectByName("Hostile"):getLocation3D()
            function at(north, east) return here:addVector3D(Vector3D(north, east, 0)) end
            function round(number) return math.floor(number + 0.5) end
            -- Whole metres north and east of the centre.
            function places(points)
                local texts = {}
                for i, point in ipairs(points) do
                    local vector = here:vectorToLoc3D(point)
                    texts[i] = ("%d,%d"):format(round(vector:getNorth()), round(vector:getEast()))
                end
                return table.concat(texts, " ")
            end
            function status(job) return (select(2, job:getObject())) end)");
    }

    void checkpoint()
    {
        ScriptTest::checkpoint();
        defineHelpers();
    }

    /// Starts `job`, and lets it complete.
    void complete(std::string const& starter)
    {
        run("job = " + starter);
        finish();
    }

    /// Lets `job` complete, and keeps its `result` and its `problem`.
    void finish()
    {
        stepUntil("status(job) == 1");
        run("result, _, problem = job:getObject()");
    }

    DtAsyncJobManager& workers() { return sim().terrain().terrainInterface().jobManager(); }
    DtLuaAsyncJob& job() { return *luabind::object_cast<DtLuaAsyncJob*>(value("job")); }

    /// Makes `job` from a checkpoint text, and tells whether the text was read.
    bool restore(DtString const& type, DtString const& text)
    {
        boost::shared_ptr<DtLuaAsyncJob> const restored(
            static_cast<DtLuaAsyncJob*>(DtLuaObjectSerializer::instance()->createInstance(type, text)));
        setGlobal("job", restored);
        return restored->deserialize(text);
    }

    /// The text of `job`, cut short anywhere after that many characters, must be refused with a warning. Only a cut to
    /// a size from `readable` up to `unreadable` is not looked at.
    void expectTruncationsRefused(std::size_t intact = 0, std::size_t readable = 0, std::size_t unreadable = 0)
    {
        DtString const type = job().objectType(), text = job().serialize();
        for (std::size_t size = intact; size < text.size(); ++size) {
            if (size >= readable && size < unreadable)
                continue;
            EXPECT_FALSE(restore(type, text.substr(0, size))) << text.substr(0, size);
            EXPECT_THAT(log.warnings(), HasSubstr("failed to deserialize"));
            EXPECT_EQ(number("status(job)"), 0);
        }
    }

    long liveJobs()
    {
        run("collectgarbage()");
        return DtLuaAsyncJob::liveInstances();
    }

    void deleteObject(DtString const& name)
    {
        sim().objectManager().deleteObject(object(name).uuid());
        step();
    }
};
