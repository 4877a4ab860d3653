// The fixture for geometry in Lua: `round` makes measured values fit to compare as text, and `at` names places.
//
//     expectShown({{"round(this:getOffsetOfLocation(at(10, 0, 2)))", "{10, 0, 2}"}});
#pragma once

#include "support/scriptTest.h"

class GeometryTest : public ScriptTest {
protected:
    void SetUp() override
    {
        setGlobal("centre", world.groundAt(0, 0));
        run(helpers);
    }

    /// Functions do not survive a checkpoint, so a test that makes one runs this again.
    static constexpr auto helpers = R"(
        -- Metres north of, east of and above the world's centre.
        function at(north, east, up) return centre:addVector3D(Vector3D(north, east, -(up or 0))) end

        -- Numbers to two places. A vector becomes an array of its components, a location one of at()'s arguments.
        function round(v, ...)
            local class = type(v) == "userdata" and v:dataType()
            if type(v) == "number" then
                v = math.floor(v * 100 + 0.5) / 100
            elseif class == "Location3D" then
                v = centre:vectorToLoc3D(v)
                v = {round(v:getNorth(), v:getEast(), -v:getDown())}
            elseif class == "Vector3D" then
                v = {round(v:getNorth(), v:getEast(), v:getDown())}
            elseif class == "VectorOffset3D" then
                v = {round(v:getForward(), v:getRight(), v:getUp())}
            end
            if select("#", ...) == 0 then return v end
            return v, round(...)
        end)";
};
