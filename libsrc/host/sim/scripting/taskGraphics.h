// What a task draws on the displays. Positions are geocentric, sizes are in pixels.
#pragma once

#include "host/geo/frames.h"
#include "host/util/entityIdentifier.h"

#include <array>

struct DtGraphicVertex {
    DtVector64 position = DtVector64::Zero();
    /// The object that the vertex follows, if any.
    DtEntityIdentifier attachedTo = {};
};

struct DtTaskGraphic {
    virtual ~DtTaskGraphic() = default;

    std::array<int, 4> color{255, 255, 255, 255}; ///< Red, green, blue and opacity, up to 255.
    DtVector64 offset = DtVector64::Zero();       ///< North, east and down.
};

struct DtPointGraphic : DtTaskGraphic {
    DtVector64 location = DtVector64::Zero();
    int size = 1;
};

struct DtLineGraphic : DtTaskGraphic {
    std::vector<DtGraphicVertex> vertices;
    bool startArrow = false;
    bool endArrow = false;
    int size = 1;
};

struct DtAreaGraphic : DtTaskGraphic {
    /// The outline grows as needed.
    void setVertex(std::size_t index, DtGraphicVertex const& vertex)
    {
        vertices.resize(std::max(vertices.size(), index + 1));
        vertices[index] = vertex;
    }

    std::vector<DtGraphicVertex> vertices;
};

struct DtTextGraphic : DtTaskGraphic {
    DtVector64 location = DtVector64::Zero();
    DtString text;
};
