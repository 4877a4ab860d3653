/*
 * Builds one small terrain, in topocentric and in geocentric coordinates, and checks what can be
 * asked of it: surfaces, lines of sight, roads, dynamic features, feature queries and planned
 * paths. The expected values follow from the layout in slope(), so changing a coordinate there
 * means working out the figures in the tests again. Queries run as jobs on the terrain's job
 * manager, and the last tests cover that manager itself, with jobs that wrap a function.
 */
#include "host/terrain/terrain.h"
#include "host/terrain/pathPlanner.h"
#include "host/terrain/terrainInterface.h"

#include <gmock/gmock.h>

#include <thread>

using namespace Dorvane;
using Kind = DtCoordinateConverter::Kind;
using Shape = DtFeatureGeometry::Type;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Rises to the east, with a house to the north of the origin, a walled yard to the south and a road to the west.
DtTerrainDescription slope(Kind kind)
{
    // Ground altitude is 50 + east / 100, and the water stands at 50 - 5 = 45, so the ground is
    // under water west of -500. The three walls are thin triangles that meet at (-30, -300), (30,
    // -300) and (0, -350), which leaves the yard between them without a gap.
    return {
        .origin = {0.82, 0.14, 50},
        .kind = kind,
        .size = 2000,
        .height = [](double east, double) { return east / 100; },
        .waterLevel = -5,
        .features =
            {
                {"building", Shape::Area, {{-20, 90}, {30, 90}, {30, 110}, {-20, 110}}, {{"Height", 10}}},
                {"building", Shape::Area, {{-30, -300}, {30, -300}, {0, -290}}, {{"use", "wall"}}},
                {"building", Shape::Area, {{-30, -300}, {0, -350}, {-25, -340}}, {{"use", "wall"}}},
                {"building", Shape::Area, {{30, -300}, {0, -350}, {25, -340}}, {{"use", "wall"}}},
                {"road", Shape::Path, {{-60, -100}, {-60, 600}}, {{"width", 6.5}}},
                {"tree", Shape::Point, {{200, 0}}, {}},
            },
        .dynamicFeatures = {{"door", "closed", {0, 90}}, {"door", "closed", {0, 110}}, {"light", "off", {0, 90}}},
    };
}

class Terrain : public testing::TestWithParam<Kind> {
protected:
    DtLocation3D at(double east, double north, double aboveGround = 0) const
    {
        // The height is added to the ground at that spot, not to the origin: at(100, 0, 10) is at
        // altitude 61.
        DtLocation3D location = terrain.locationAt(east, north);
        location.setAlt(location.getAlt() + aboveGround);
        return location;
    }

    DtFeatureGeometry::Handle<0> point(double east, double north) const
    {
        return DtFeatureGeometry::Handle<0>::Make(at(east, north).getGeocentric(), DtProj::Geocentric());
    }

    DtTerrain terrain{slope(GetParam())};
    // Has to stay below terrain, because members are initialized in the order of their declaration
    // and this refers into it.
    DtTerrainInterface& features = terrain.terrainInterface();
};

class FeatureSetLoading : public Terrain {
protected:
    std::size_t count(std::string const& type, DtQuery const& query, std::optional<DtFeatureGeometry> const& area = {})
    {
        std::size_t found = 0;
        // The query has only just been started here, so the count relies on forEachFeature to wait
        // for the features.
        features.featureSource(type)->startQuery(query, area)->forEachFeature([&](DtFeature const&) { ++found; });
        return found;
    }
};

class Planner : public Terrain {
protected:
    std::vector<DtPoint> plan(DtFeatureGeometry::Handle<0> const& from, DtFeatureGeometry::Handle<0> const& to,
                              std::string const& ways = "")
    {
        // Buildings are to be kept 5 metres away from, while ways names the type of feature whose
        // graph the path may follow.
        return DtPathPlanner(features.localProj())
            .planPath(from, to, features.areaFeatureSet({"building", 5}), features.graph(ways), manager);
    }

    DtFeatureGeometry line(std::vector<DtPoint> const& path) const
    {
        return DtFeatureGeometry::MakePath(path, features.localProj());
    }

    // Shared by the plans of one test, so a cancel() also reaches the plans made after it.
    DtAlgorithmManager manager;
    // Relies on the house being the first building that slope() lists.
    DtFeatureGeometry house = features.areaFeatureSet({"building"}).geometries.at(0);
};

// Runs a function as a job and counts an exception instead of passing it on. The counter is held
// by reference and has to outlive the job; it is atomic because jobs may fail on several workers
// at once.
class FunctionJob : public DtAsyncManagedJob {
public:
    FunctionJob(std::function<void()> work, std::atomic<int>& failures) : work_(std::move(work)), failures_(failures) {}

private:
    void process() override { work_(); }
    void handleException() override { ++failures_; }

    std::function<void()> work_;
    std::atomic<int>& failures_;
};

auto const bothKinds = testing::Values(Kind::Topocentric, Kind::Geocentric);
std::string nameOf(testing::TestParamInfo<Kind> const& kind)
{
    return kind.param == Kind::Topocentric ? "Topocentric" : "Geocentric";
}

} // namespace

INSTANTIATE_TEST_SUITE_P(In, Terrain, bothKinds, nameOf);
INSTANTIATE_TEST_SUITE_P(In, FeatureSetLoading, bothKinds, nameOf);
INSTANTIATE_TEST_SUITE_P(In, Planner, bothKinds, nameOf);

TEST_P(Terrain, SurfacesAreStacked)
{
    struct Case {
        DtLocation3D location;
        char const* material;
        double altitude;
    };
    // The roof is level, 10 above the lowest ground under the house: 50 - 0.2 + 10 = 59.8. From 5
    // metres up, below that roof, the next surface is the ground. The road is 6.5 wide about -60,
    // so it reaches to -56.75 and takes in -58. At -800 the ground is at 42: 9 metres up is above
    // the water at 45, 1 metre up is beneath it.
    for (auto const& [location, material, altitude] :
         {Case{at(100, 0), "ground", 51}, Case{at(0, 100, 20), "building", 59.8}, Case{at(0, 100, 5), "ground", 50},
          Case{at(-58, 0), "road", 49.42}, Case{at(-800, 0, 9), "water", 45}, Case{at(-800, 0, 1), "ground", 42}}) {
        DtTerrainSurface const surface = terrain.surfaceBelow(location).value();
        EXPECT_EQ(surface.material, material);
        EXPECT_NEAR(surface.altitude, altitude, 1e-6);
    }
    EXPECT_TRUE(terrain.groundAt(at(-800, 0).getLat(), at(-800, 0).getLon())->underWater);
    EXPECT_EQ(terrain.surfaceAt(at(0, 100).getLat(), at(0, 100).getLon())->material, "building");
    // One point is below the ground, the other just outside the terrain, whose size of 2000 ends
    // 1000 from the origin.
    EXPECT_FALSE(terrain.surfaceBelow(at(0, 0, -1)));
    EXPECT_FALSE(terrain.surfaceBelow(at(1001, 0)));
    EXPECT_FALSE(terrain.covers({std::nan(""), 0, 0}));
}

TEST_P(Terrain, LinesStopAtWallsRoofsAndTheGround)
{
    auto const missBy = [&](DtLocation3D const& from, DtLocation3D const& to, DtLocation3D const& expected) {
        // Without a hit, value() throws and fails the test, so a miss is not mistaken for a
        // distance.
        return terrain.intersect(from, to).value().distanceToLocation3D(expected);
    };
    EXPECT_LT(missBy(at(0, 0, 2), at(0, 200, 2), at(0, 90, 2)), 0.01);
    // The roof at 59.8 is 9.8 above the ground at 50. The next line falls 20 metres over a
    // distance of 20, from 10 above level ground, and so lands half way, at north 10.
    EXPECT_LT(missBy(at(0, 100, 1e7), at(0, 100, -5), at(0, 100, 9.8)), 0.01);
    EXPECT_LT(missBy(at(100, 0, 10), at(100, 20, -10), at(100, 10)), 0.01);
    // Passes 1.2 metres above the roof. The lines after it have no length, leave the ground
    // upwards, or end at a height that is huge or no number, and none of them may report a hit.
    EXPECT_FALSE(terrain.intersect(at(0, 0, 11), at(0, 200, 11)));
    EXPECT_FALSE(terrain.intersect(at(100, 0, 1), at(100, 0, 1)));
    EXPECT_FALSE(terrain.intersect(at(100, 0), at(100, 0, 50)));
    EXPECT_FALSE(terrain.intersect(at(0, 0, 1), at(0, 0, 1e300)));
    EXPECT_FALSE(terrain.intersect(at(0, 0, 1), at(0, 0, std::nan(""))));
}

TEST_P(Terrain, FindsRoadsAndChangesDynamicFeaturesInRange)
{
    // The road is 60 metres away, so a range of 61 finds it and 59 does not.
    DtRoadPoint const road = terrain.closestRoad(at(0, 10), 61).value();
    EXPECT_LT(road.closest.distanceToLocation3D(at(-60, 10)), 0.001);
    EXPECT_LT(road.segmentEnd.distanceToLocation3D(at(-60, 600)), 0.001);
    EXPECT_EQ(road.width, 6.5);
    EXPECT_FALSE(terrain.closestRoad(at(0, 10), 59));

    // The first door is 5 metres away and opens. The second is 25 away, out of range, and the
    // light beside the first door is of another type, so both keep their values.
    terrain.changeDynamicTerrain("door", "open", at(0, 85), 10);
    auto const is = [](char const* value) { return testing::Field(&DtDynamicTerrainFeature::value, value); };
    EXPECT_THAT(terrain.dynamicFeatures(at(0, 100), 20), ElementsAre(is("open"), is("closed"), is("off")));
    EXPECT_THAT(terrain.dynamicFeatures(at(0, 0), 20), IsEmpty());
}

TEST_P(FeatureSetLoading, SelectsByTypeTermsAndArea)
{
    DtQuery const all(true);
    // An empty type takes in all types. The three dynamic features are not part of the count.
    EXPECT_EQ(count("", all), 6u);
    EXPECT_EQ(count("building", all), 4u);
    EXPECT_EQ(count("", DtQuery(false)), 0u);
    // Finds the house and the tree. The attribute is stored as Height with the number 10, so
    // neither the case of the name nor the spelling of the number may matter.
    EXPECT_EQ(count("", DtHasAttributeValue::Create("height", "10.0") || DtHasGeometry::Create(Shape::Point)), 2u);
    EXPECT_EQ(count("", DtHasAttributeValue::Create("USE", "wall")), 3u);
    // The box takes half extents, so it spans 61 to the east and west and 89 to the north and
    // south. That reaches the road at -60 but stops a metre short of the house at 90.
    EXPECT_EQ(count("", all, DtFeatureGeometry::MakeBox(point(0, 0), 61, 89, 0)), 1u);
    EXPECT_EQ(count("", all, DtFeatureGeometry::MakeBox(point(0, 0), 1e300, 1e300, 0)), 6u);
}

TEST_P(FeatureSetLoading, WaitsForAWorker)
{
    features.jobManager().pause();
    auto const set = features.featureSource("")->startQuery(DtQuery(true), std::nullopt);
    // While the manager is paused this has to return with the query still queued; after resume()
    // the same call returns once the query has run.
    features.jobManager().waitForAll();
    EXPECT_FALSE(set->isLoaded(0));
    features.jobManager().resume();
    features.jobManager().waitForAll();
    EXPECT_TRUE(set->isLoaded(0));
}

TEST_P(Planner, TakesTheShorterWayRoundAndKeepsItsDistance)
{
    auto const path = plan(point(0, 0), point(0, 200));
    // The start, two corners and the end. With 5 metres kept, the corners are at -25 in the west
    // or 35 in the east, and at 85 and 115 north. West gives 30 + 2 * 88.6 = 207.2, east 213.8.
    ASSERT_EQ(path.size(), 4u);
    EXPECT_NEAR(line(path).length(), 30 + 2 * std::hypot(25, 85), 0.2);
    EXPECT_GE(line(path).distanceTo(house, features.localProj()), 5);
    // The corner lies on the ground at -25 east, at 50 - 0.25.
    EXPECT_NEAR(features.localProj().toGeodetic(path[1]).alt, 49.75, 0.01);

    EXPECT_EQ(plan(point(100, 0), point(100, 200)).size(), 2u);
    EXPECT_EQ(plan(point(100, 0), point(100, 0)).size(), 2u);
}

TEST_P(Planner, PrefersARoadThatIsWorthTheDetour)
{
    DtFeatureGeometry const road = features.graph("road").ways.at(0);
    // Counts the part of the path within a metre of the road. The road is 60 metres off to the
    // side, which pays over 500 metres but not over the 50 of the next plan.
    EXPECT_GT(line(plan(point(0, 0), point(0, 500), "road")).intersectionWith(road.buffer(1)).length(), 400);
    EXPECT_EQ(plan(point(0, 0), point(0, 50), "road").size(), 2u);
}

TEST_P(Planner, LeavesABufferButNotAnObstacle)
{
    // Both ends are 2 metres from the house, inside the 5 that are normally kept, and still a path
    // has to come out. A goal inside the house or the closed yard yields an empty path instead.
    EXPECT_FALSE(line(plan(point(0, 88), point(0, 112))).intersects(house));
    EXPECT_THAT(plan(point(0, 0), point(0, 100)), IsEmpty());
    EXPECT_THAT(plan(point(0, 0), point(0, -318)), IsEmpty()) << "into the walled yard";
    // Comes last, since the plan after it would succeed with a manager that was not cancelled.
    manager.cancel();
    EXPECT_THAT(plan(point(0, 0), point(0, 200)), IsEmpty());
}

TEST_P(Planner, GoesThroughBuffersOnlyWhereItMust)
{
    // Turns edges into the centre and half extents that MakeBox wants: wall(-120, 34, -116, 140)
    // is centred on (-118, 87) and reaches 2 and 53 from there.
    auto const wall = [&](double west, double south, double east, double north) {
        return DtFeatureGeometry::MakeBox(point((west + east) / 2, (south + north) / 2), (east - west) / 2,
                                          (north - south) / 2, 0);
    };
    // A court whose gate, in the north, is narrower than the buffers. The road runs through its southern wall.
    DtAreaFeatureSetAdapter const court{{wall(-120, 34, -116, 140), wall(0, 34, 4, 140), wall(-120, 34, 4, 38),
                                         wall(-120, 136, -32, 140), wall(-28, 136, 4, 140), wall(-70, 128, -10, 132)},
                                        20};
    DtFeatureGeometry walls;
    for (DtFeatureGeometry const& one : court.geometries)
        walls = walls.unionWith(one);

    struct Case {
        double east, north;
        char const* where;
    };
    auto const outside = point(-60, -80);
    // The pocket is the part of the court outside the buffers, from 58 to 108 north. The second
    // goal is 4 metres from the southern wall, 16 short of the pocket; the third is between the
    // inner wall and the northern one.
    for (auto const& [east, north, where] :
         {Case{-60, 80, "in the pocket"}, Case{-60, 42, "nearest to the pocket"}, Case{-50, 134, "behind two walls"}}) {
        for (auto const& [from, to] : {std::pair{outside, point(east, north)}, {point(east, north), outside}}) {
            auto const path =
                DtPathPlanner(features.localProj()).planPath(from, to, court, features.graph("road"), manager);
            ASSERT_THAT(path, testing::Not(IsEmpty())) << where;
            EXPECT_FALSE(line(path).intersects(walls)) << where;
            // Measured a little inside the 20 metres, so that a path along the very edge of a
            // buffer does not count as being in it.
            EXPECT_LT(line(path).intersectionWith(walls.buffer(19.9)).length(), 110) << where;
        }
    }
}

TEST_P(Planner, PlansSideBySideOnTheWorkers)
{
    auto const expected = plan(point(0, 0), point(0, 500), "road");
    // Sized once before the jobs start, since each job writes through a reference to its own
    // element. That also makes a lock unnecessary, and the paths are read only after waitForAll().
    std::vector<std::vector<DtPoint>> paths(32);
    std::atomic<int> failures = 0;
    for (auto& path : paths)
        features.submit(
            std::make_unique<FunctionJob>([&] { path = plan(point(0, 0), point(0, 500), "road"); }, failures));
    // Throws something that is no std::exception. As the count ends at exactly 1, none of the 32
    // plans has thrown.
    features.submit(std::make_unique<FunctionJob>([] { throw 1; }, failures));
    features.jobManager().waitForAll();
    EXPECT_THAT(paths, testing::Each(expected));
    EXPECT_EQ(failures, 1);
}

TEST(AsyncJobManager, DestructionWaitsForRunningJobsAndDropsTheRest)
{
    std::atomic<int> failures = 0;
    std::promise<void> begun;
    // Needs no atomic: only the first job may change it, and it is read after the manager has been
    // destroyed.
    int finished = 0;
    {
        DtAsyncJobManager jobs;
        auto const slow = [&] {
            begun.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ++finished;
        };
        jobs.submit(std::make_unique<FunctionJob>(slow, failures));
        // Without this wait, pause() could come before a worker has taken the first job, which
        // would then be dropped as well.
        begun.get_future().wait();
        jobs.pause();
        jobs.submit(std::make_unique<FunctionJob>([&] { ++finished; }, failures));
    }
    EXPECT_EQ(finished, 1);
}
