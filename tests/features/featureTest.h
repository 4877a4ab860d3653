// The fixture of the feature tests: a script with a few functions for laying out geometry round the centre.
#pragma once

#include "host/sim/services/terrainService.h"
#include "host/terrain/terrainInterface.h"
#include "support/scriptTest.h"

class FeatureTest : public ScriptTest {
protected:
    explicit FeatureTest(DtCoordinateConverter::Kind kind = DtCoordinateConverter::Kind::Topocentric) : ScriptTest(kind)
    {
        // The Lua function at() looks this global up on each call, so a test that assigns another
        // location to centre moves all later geometry with it.
        setGlobal("centre", world.groundAt(0, 0));
        // The helpers take east before north, while the vector takes north first: at(10, 20) adds
        // Vector3D(20, 10, 0). The corners run counterclockwise from the south-west. A set has to
        // pass through loaded() before its features are counted, which names() does itself; a set
        // that stays unloaded fails the assert after about 60 seconds.
        run(R"(
            function at(east, north) return centre:addVector3D(Vector3D(north, east, 0)) end
            function corners(west, south, east, north)
                return {at(west, south), at(east, south), at(east, north), at(west, north)}
            end
            function box(...) return zyr:makeAreaGeometry(corners(...)) end
            function point(east, north) return zyr:makePointGeometry(at(east, north)) end
            function round(number) return math.floor(number + 0.5) end

            function loaded(set)
                local deadline = os.time() + 60
                while not set:isLoaded() do assert(os.time() < deadline, "the set never loaded") end
                return set
            end
            function names(set)
                local all = {}
                for i = 1, loaded(set):getFeatureCount() do
                    all[i] = set:getFeatureAttributeValue(i, "name") or set:getFeatureAttributeValue(i, "species")
                end
                return table.concat(all, ", ")
            end
        )");
    }

    DtAsyncJobManager& workers() { return sim().terrain().terrainInterface().jobManager(); }
};
