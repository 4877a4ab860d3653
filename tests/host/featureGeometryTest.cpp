/*
 * Checks geometry operations against figures that can be worked out by hand, on shapes laid out in
 * metres east and north of one origin. The helpers build each shape in geocentric coordinates and
 * in() converts it, so that the same shape can meet itself in different projections. The tests
 * cover measurements and predicates, the height of results, the round trip through text, and the
 * input that has to be refused.
 */
#include "host/terrain/featureGeometry.h"
#include "host/terrain/mapPlane.h"

#include <gmock/gmock.h>

using namespace Dorvane;
using Geometry = DtFeatureGeometry;

namespace {

DtGeodeticCoord const origin{0.82, 0.14, 0};
constexpr double altitude = 30;

DtPoint at(double east, double north)
{
    // The map plane turns metres into a position at the fixed altitude of 30, which
    // ResultsKeepTheirHeight later expects to find again.
    return DtMapPlane(origin).fromMap({east, north, altitude}).geocentric();
}

Geometry point(double east, double north)
{
    return Geometry::Handle<0>::Make(at(east, north), DtProj::Geocentric());
}

Geometry square(double west, double south, double side)
{
    // Corners run counterclockwise from the south-west and the ring is not closed by hand:
    // square(50, 50, 100) lists (50, 50), (150, 50), (150, 150) and (50, 150).
    return Geometry::MakeArea(
        {at(west, south), at(west + side, south), at(west + side, south + side), at(west, south + side)},
        DtProj::Geocentric());
}

Geometry in(DtProj const& projection, Geometry geometry)
{
    // The geometry came in by value, so converting it leaves the caller's own as it was.
    geometry.convert(projection);
    return geometry;
}

} // namespace

TEST(FeatureGeometry, AnswersAreTheSameInEveryPairOfProjections)
{
    auto const local = DtProj::MakeLocal(DtCoordinateConverter(origin));
    std::array const projections{&DtProj::Geocentric(), &DtProj::Geodetic(), local.get()};
    for (DtProj const* mine : projections) {
        for (DtProj const* theirs : projections) {
            Geometry field = in(*mine, square(0, 0, 100));
            Geometry const overlapping = in(*theirs, square(50, 50, 100));
            Geometry const diagonal = in(*theirs, Geometry::MakePath({at(-10, 20), at(110, 70)}, DtProj::Geocentric()));

            // The square measures 100 by 100. Shrinking it by 10 on each side leaves 80 by 80, or
            // 6400. The other square shares 50 by 50 with it, so the union is 20,000 - 2500 and
            // the difference 10,000 - 2500. The point (130, 140) lies 30 and 40 from the corner
            // (100, 100), hence 50.
            EXPECT_NEAR(field.area(), 10'000, 0.01);
            EXPECT_NEAR(field.length(), 400, 0.001);
            EXPECT_NEAR(field.buffer(-10).area(), 6400, 0.01);
            EXPECT_NEAR(field.unionWith(overlapping).area(), 17'500, 0.01);
            EXPECT_NEAR(field.differenceWith(overlapping).area(), 7500, 0.01);
            EXPECT_NEAR(field.distanceTo(in(*theirs, point(130, 140)), *local), 50, 0.001);

            // The measurements above ran on the unprepared geometry, the predicates below run on
            // the prepared one.
            field.prepare();
            EXPECT_TRUE(field.equals(in(*theirs, square(0, 0, 100))));
            EXPECT_TRUE(field.touches(in(*theirs, square(100, 30, 20))));
            EXPECT_TRUE(field.overlaps(overlapping));
            EXPECT_TRUE(diagonal.crosses(field));
            EXPECT_TRUE(diagonal.covers(field.intersectionWith(diagonal)));
            // The point lies on the eastern edge, which tells the two predicates apart: covers
            // counts the boundary, contains does not. One centimetre further east, even intersects
            // has to be false.
            EXPECT_TRUE(field.covers(in(*theirs, point(100, 37))));
            EXPECT_FALSE(field.contains(in(*theirs, point(100, 37))));
            EXPECT_FALSE(field.intersects(in(*theirs, point(100.01, 37))));
        }
    }
}

TEST(FeatureGeometry, ResultsKeepTheirHeight)
{
    Geometry const field = square(0, 0, 100);
    for (Geometry const& result : {field.buffer(5), field.centroid(), field.extent(), field.convexHull(),
                                   field.simplify(1), field.boundary(), field.intersectionWith(square(50, 50, 100))}) {
        ASSERT_FALSE(result.isEmpty());
        for (DtPoint const& vertex : result.points())
            EXPECT_NEAR(result.projection().toGeodetic(vertex).alt, altitude, 1e-6) << result.toWKT();
    }
    EXPECT_NEAR(DtGeodeticCoord::fromGeocentric(field.pointsWithoutHeight().at(2)).alt, 0, 1e-6);
}

TEST(FeatureGeometry, TextReadsBackExactly)
{
    Geometry const withHole = square(0, 0, 100).differenceWith(square(40, 40, 10));
    EXPECT_EQ(withHole.asArea().numberOfHoles(), 1u);
    // One case for each structure the text has to carry: a point, an area with a hole, the two
    // rings of its boundary, an area together with a distant point, and nothing at all.
    for (Geometry const& geometry :
         {point(1, 2), withHole, withHole.boundary(), withHole.unionWith(point(500, 0)), Geometry()}) {
        Geometry const written = in(DtProj::Geodetic(), geometry);
        Geometry const read = Geometry::FromWKT(written.toWKT(), DtProj::Geodetic());
        EXPECT_EQ(read.type(), geometry.type());
        // Compared with the converted geometry, not the first one, because the conversion itself
        // may round while the text must not.
        EXPECT_EQ(read.points(), written.points()) << written.toWKT();
    }
}

TEST(FeatureGeometry, RefusesWhatIsNoGeometry)
{
    double const nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(Geometry::Handle<0>::Make({0, nan, 0}, DtProj::Geocentric()), DtException);
    EXPECT_THROW(Geometry::MakePath({at(0, 0)}, DtProj::Geocentric()), DtException);
    EXPECT_THROW(point(0, 0).asArea(), DtException);
    EXPECT_THROW(point(0, 0).distanceTo(Geometry(), DtProj::Geocentric()), DtException);
    for (double const distance : {nan, 1e9, 1e300})
        EXPECT_THROW(point(0, 0).buffer(distance), DtException) << distance;

    // Nesting this deep would exhaust the stack of a parser that recursed once for each level
    // without a limit; the test wants an exception instead.
    std::string nested;
    for (int i = 0; i < 100'000; ++i)
        nested += "GEOMETRYCOLLECTION(";
    for (std::string const& text : {std::string("POINT (1"), std::string("POINT (inf 0)"), std::string(), nested})
        EXPECT_THROW(Geometry::FromWKT(text, DtProj::Geodetic()), DtException);

    // The edges (0, 0) to (9, 9) and (9, 0) to (0, 9) cross at (4.5, 4.5). Such an area can be
    // made without an exception, and only isValid tells.
    EXPECT_FALSE(Geometry::MakeArea({at(0, 0), at(9, 9), at(9, 0), at(0, 9)}, DtProj::Geocentric()).isValid());
}
