#include "features/featureTest.h"
#include "zyrLua/luaFeatureGeometry.h"

class FeatureGeometry : public FeatureTest {
protected:
    FeatureGeometry()
    {
        run("field = box(0, 0, 40, 20); lane = zyr:makePathGeometry{at(-10, 5), at(20, 6), at(50, 5)}");
    }
};

TEST_F(FeatureGeometry, DescribesItself)
{
    run(R"(
        function facts(g)
            return g:getType(), g:getDimension(), g:getNumberOfPoints(), g:getNumberOfGeometries(), g:isValid(),
                   g:isPoint(), g:isPath(), g:isArea(), g:isUnknown(), g:isEmpty()
        end
        pieces = lane:getDifferenceWith(field)
    )");
    expectShown({
        {"facts(point(0, 0))", R"("point", 0, 1, 1, true, true, false, false, false, false)"},
        {"facts(lane)", R"("path", 1, 3, 1, true, false, true, false, false, false)"},
        {"facts(field)", R"("area", 2, 4, 1, true, false, false, true, false, false)"},
        {"facts(pieces)", R"("collection", 1, 4, 2, true, false, false, false, false, false)"},
        {"facts(field:getBuffered(-30))", R"("unknown", 0, 0, 0, false, false, false, false, true, true)"},
        {"field:getDescription(), round(pieces:getSubGeometries()[2]:getLength())", R"("area with 4 vertices", 10)"},
        {"field:getPoints()[3]:isNearLocation3D(at(40, 20), 1e-6), #field:getPointsWithHeight()", "true, 4"},
        {"round(field:getPointsWithoutHeight()[3]:getAlt())", "0"},
        {"select(2, point(3, 4):getSinglePointWithHeight()), select(2, lane:getSinglePointWithHeight())",
         "true, false"},
    });
    EXPECT_THAT(show("point(0, 0):getWKT()"), StartsWith(R"("POINT Z (43153)")) << "geocentric";
}

TEST_F(FeatureGeometry, MeasuresAndDerivesInMetres)
{
    run("nearest, distance = field:getClosestPointTo(point(10, 50))");
    expectShown({
        {"round(field:getArea()), round(field:getLength()), round(field:getDistanceTo(point(43, 24)))", "800, 120, 5"},
        {"nearest:getSinglePointWithHeight():isNearLocation3D(at(10, 20), 0.01), round(distance)", "true, 30"},
        {"field:getCentroid():getSinglePointWithHeight():isNearLocation3D(at(20, 10), 0.01)", "true"},
        {"round(field:getUnionWith(box(30, 0, 60, 10)):getArea())", "1000"},
        {"round(field:getIntersectionWith(box(30, 0, 60, 10)):getArea())", "100"},
        {"round(field:getBuffered(-5):getArea()), round(field:getBoundary():getArea())", "300, 0"},
        {"lane:getSimplified(2):getNumberOfPoints(), lane:getSimplified(0.5):getNumberOfPoints()", "2, 3"},
        {"round(lane:getExtent():getArea()), round(lane:getConvexHull():getArea()), round(lane:asArea():getArea())",
         "60, 30, 30"},
    });
}

TEST_F(FeatureGeometry, TellsItsRelationsApart)
{
    run(R"(
        field:prepare()
        function relations(other)
            local found = {}
            for name in ("equals intersects overlaps crosses covers within touches contains"):gmatch("%a+") do
                found[#found + 1] = field[name](field, other) and name or nil
            end
            return table.concat(found, " ")
        end
    )");
    expectShown({
        {"relations(box(0, 0, 40, 20))", R"("equals intersects covers within contains")"},
        {"relations(box(30, 10, 60, 30))", R"("intersects overlaps")"},
        {"relations(box(-5, -5, 50, 50))", R"("intersects within")"},
        {"relations(lane)", R"("intersects crosses")"},
        {"relations(point(5, 5))", R"("intersects covers contains")"},
        {"relations(point(5, 20))", R"("intersects covers touches")"},
        {"relations(zyr:makePointGeometry(Location3D(-0.8, -3, 0)))", R"("")"},
    });
}

TEST_F(FeatureGeometry, EveryMethodAnswersOrRaisesForDegenerateInput)
{
    expectErrors({
        {"zyr:makeAreaGeometry{at(0, 0), at(1, 1), 'no location'}", "An area needs at least 3 points"},
        {"zyr:makePointGeometry(Location3D(0/0, 0, 0))", "Geometry needs finite coordinates and distances"},
        {"zyr:makePointGeometry(Location3D(0.8, 0.8, 1.1e15))", "Geometry needs finite coordinates and distances"},
    });
    run(R"(
        local shapes = {
            field, lane, point(0, 0), field:getBuffered(-30), field:getUnionWith(point(90, 90)), lane:getBoundary(),
            zyr:makePathGeometry{centre, centre}, zyr:makeAreaGeometry{centre, centre, centre},
            zyr:makeAreaGeometry{at(0, 0), at(9, 9), at(9, 0), at(0, 9)}, box(0, 0, 1e-4, 1e-4),
            zyr:makeAreaGeometry{Location3D(2, 0, 1e14), Location3D(-2, 3, -6378137), Location3D(0, 1e14, 0)},
        }
        for _, shape in ipairs(shapes) do
            for name in ([[isValid getWKT getDimension getPointsWithoutHeight getSubGeometries getExtent getLength
                           getArea getCentroid getConvexHull getBoundary asArea prepare]]):gmatch("%a+") do
                pcall(shape[name], shape)
            end
            for name in ([[equals intersects overlaps crosses covers within touches contains getClosestPointTo
                           getUnionWith getIntersectionWith getDifferenceWith]]):gmatch("%a+") do
                for _, other in ipairs(shapes) do pcall(shape[name], shape, other) end
            end
            for _, number in ipairs{0, -1, 1e-300, 1e7, 1e15, -1e15, 1/0, 0/0} do
                pcall(shape.getBuffered, shape, number)
                pcall(shape.getSimplified, shape, number)
            end
        end
    )");
}

TEST_F(FeatureGeometry, ComesBackFromItsTextAsTheSameGeometry)
{
    run("yard = field:getDifferenceWith(box(5, 5, 10, 10))");
    DtString const text = luabind::object_cast<DtLuaFeatureGeometry>(value("yard")).serialize();
    EXPECT_THAT(text, StartsWith("POLYGON Z ((0.1396")) << "longitude first, in radians";

    DtLuaFeatureGeometry restored;
    restored.init(&sim());
    ASSERT_TRUE(restored.deserialize(text));
    EXPECT_FALSE(restored.deserialize(text.substr(0, 60)));
    EXPECT_EQ(log.warnings(), "Error parsing WKT\n");
    EXPECT_EQ(restored.serialize(), text);

    setGlobal("restored", restored);
    expectShown({{"restored:equals(yard), round(restored:getArea()), round(restored:getDistanceTo(point(7, 7)))",
                  "true, 775, 2"}});
}
