#include "host/terrain/pathPlanner.h"

#include "host/terrain/obstacleMap.h"
#include "host/terrain/shape.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include <algorithm>

namespace Dorvane {
namespace {

constexpr double openGroundCost = 2;
/// So high that a path gives up no more of the buffers than it must.
constexpr double bufferCost = 2000;
/// The least buffer that makes walls of an obstacle without an area.
constexpr double bareBuffer = 1e-3;
/// How far apart the places are at which a path may join or leave a way.
constexpr double junctionSpacing = 40;
/// On one piece of a way. The map stretches a way on the far side of the earth over thousands of kilometres.
constexpr double mostJunctions = 50;

double distance(DtVector64 const& from, DtVector64 const& to)
{
    return std::hypot(to.x() - from.x(), to.y() - from.y());
}

/// A* over the corners of the obstacles and the junctions of the ways. Any two that see each other are neighbours,
/// but finding that out is the costly part, so a vertex gets those edges only when the search reaches it.
class Search {
public:
    Search(DtObstacleMap const& obstacles, DtAlgorithmManager const& manager)
        : obstacles_(obstacles), manager_(manager), places_(obstacles.corners()), graph_(places_.size())
    {
    }

    void addWay(std::vector<DtVector64> const& way)
    {
        cheapestCost_ = 1;
        Vertex last = addPlace(way.front());
        for (std::size_t i = 1; i < way.size(); ++i) {
            double const steps = std::min(std::ceil(distance(way[i - 1], way[i]) / junctionSpacing), mostJunctions);
            for (int step = 1; step <= steps; ++step) {
                Vertex const next = addPlace(way[i - 1] + (way[i] - way[i - 1]) * (step / steps));
                if (!obstacles_.crossesWall(places_[last], places_[next])) {
                    boost::add_edge(last, next, distance(places_[last], places_[next]), graph_);
                    boost::add_edge(next, last, distance(places_[last], places_[next]), graph_);
                }
                last = next;
            }
        }
    }

    std::vector<DtVector64> run(DtVector64 const& from, DtVector64 const& to)
    {
        Vertex const start = addPlace(from);
        goal_ = addPlace(to);
        costs_.resize(places_.size());
        std::vector<Vertex> previous(places_.size());
        auto const estimate = [this](Vertex vertex) {
            return cheapestCost_ * distance(places_[vertex], places_[goal_]);
        };
        try {
            boost::astar_search(
                graph_, start, estimate,
                boost::visitor(Visitor{{}, this}).predecessor_map(previous.data()).distance_map(costs_.data()));
        } catch (Finished const&) {
        }
        if (previous[goal_] == goal_ || manager_.isCancelled())
            return {};

        std::vector<DtVector64> path{to};
        for (Vertex vertex = goal_; vertex != start; vertex = previous[vertex])
            path.push_back(places_[previous[vertex]]);
        std::ranges::reverse(path);
        return path;
    }

    /// The path may also lead through the buffers, round the bare obstacles in them.
    std::vector<DtVector64> runThroughBuffers(DtVector64 const& from, DtVector64 const& to, DtObstacleMap const& bare)
    {
        for (auto const& places : {bare.corners(), obstacles_.exits(from), obstacles_.exits(to)})
            for (DtVector64 const& place : places)
                addPlace(place);
        bare_ = &bare;
        auto path = run(from, to);
        bare_ = nullptr;
        return path;
    }

private:
    using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                        boost::property<boost::edge_weight_t, double>>;
    using Vertex = Graph::vertex_descriptor;

    /// Throwing is how Boost.Graph lets a visitor end a search.
    struct Finished {};
    struct Visitor : boost::default_astar_visitor {
        void examine_vertex(Vertex vertex, Graph const&) const { search->reach(vertex); }
        Search* search;
    };

    Vertex addPlace(DtVector64 const& place)
    {
        places_.push_back(place);
        return boost::add_vertex(graph_);
    }

    void reach(Vertex vertex)
    {
        if (vertex == goal_ || manager_.isCancelled())
            throw Finished{};
        bool const isOpen = !bare_ || obstacles_.isOpen(places_[vertex]);
        // A way that lies within a buffer crosses none of its walls, though it may cross the obstacle.
        if (!isOpen)
            boost::clear_out_edges(vertex, graph_);
        for (Vertex other = 0; other < places_.size(); ++other) {
            bool const isJoined = isOpen && join(vertex, other, obstacles_, openGroundCost);
            if (!isJoined && bare_)
                join(vertex, other, *bare_, bufferCost);
        }
    }

    /// Adds the edge if it is a gain and no wall of that map is in the way.
    bool join(Vertex from, Vertex to, DtObstacleMap const& map, double costOfMetre)
    {
        double const cost = costOfMetre * distance(places_[from], places_[to]);
        if (!(costs_[from] + cost < costs_[to]) || map.crossesWall(places_[from], places_[to]))
            return false;
        boost::add_edge(from, to, cost, graph_);
        return true;
    }

    DtObstacleMap const& obstacles_;
    DtObstacleMap const* bare_ = nullptr; ///< Null while the buffers are closed.
    DtAlgorithmManager const& manager_;
    std::vector<DtVector64> places_;
    Graph graph_;
    std::vector<double> costs_;
    Vertex goal_ = 0;
    double cheapestCost_ = openGroundCost;
};

/// Those between the two ends, or nothing when there is no path.
std::optional<std::vector<DtVector64>> findTurns(DtVector64 const& from, DtVector64 const& to,
                                                 DtAreaFeatureSetAdapter const& obstacles, DtAStarGraph const& graph,
                                                 DtMapPlane const& plane, DtAlgorithmManager const& manager)
{
    DtObstacleMap const map(obstacles, plane);
    Search search(map, manager);
    for (DtFeatureGeometry const& way : graph.ways)
        search.addWay(way.shapeOn(plane).vertices);

    // The nearest way out of a buffer mostly serves, and spares the much larger search through the buffers.
    auto const first = map.wayOut(from), last = map.wayOut(to);
    auto turns = first && last ? search.run(*first, *last) : std::vector<DtVector64>();
    if (turns.empty() && obstacles.buffer > bareBuffer) {
        DtObstacleMap const bare({obstacles.geometries, bareBuffer}, plane);
        if (bare.isOpen(from) && bare.isOpen(to))
            turns = search.runThroughBuffers(from, to, bare);
    }
    if (turns.empty())
        return std::nullopt;
    std::erase_if(turns, [&](DtVector64 const& turn) { return distance(turn, from) == 0 || distance(turn, to) == 0; });
    return turns;
}

} // namespace

std::vector<DtPoint> DtPathPlanner::planPath(DtFeatureGeometry::Handle<0> const& start,
                                             DtFeatureGeometry::Handle<0> const& destination,
                                             DtAreaFeatureSetAdapter const& obstacles, DtAStarGraph const& graph,
                                             DtAlgorithmManager const& manager) const
{
    DtGeodeticCoord const from = start.projection().toGeodetic(start.points().front());
    DtGeodeticCoord const to = destination.projection().toGeodetic(destination.points().front());
    DtMapPlane const plane(from);
    auto const turns = findTurns(plane.toMap(from), plane.toMap(to), obstacles, graph, plane, manager);
    if (!turns) {
        manager.message(DtAlgorithmManager::Information, "The path planner found no path");
        return {};
    }

    std::vector<DtPoint> path{projection_->fromGeodetic(from)};
    for (DtVector64 const& turn : *turns) {
        DtGeodeticCoord place = plane.fromMap(turn);
        place.alt = graph.ground(place.lat, place.lon).value_or(from.alt);
        path.push_back(projection_->fromGeodetic(place));
    }
    path.push_back(projection_->fromGeodetic(to));
    return path;
}

} // namespace Dorvane
