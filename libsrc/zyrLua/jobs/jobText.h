// The checkpoint text of the navigation and path jobs: fields joined by ";", of which the first is free text.
// A first field that holds ";" is escaped, and followed by a marker field that says so. No other text is touched.
#pragma once

#include "host/geo/location.h"

#include <optional>

namespace zyrLua {

class JobText {
public:
    static DtString firstField(std::string const& text);
    /// The count and then each point.
    template <class Points>
    static DtString pointFields(Points const& points)
    {
        DtString text(static_cast<unsigned>(points.size()));
        for (DtLocation3D const& point : points)
            text += ';' + point.serialize();
        return text;
    }

    explicit JobText(DtString const& text);

    std::size_t size() const { return fields_.size(); }
    DtString const& operator[](std::size_t index) const { return fields_.at(index); }
    /// The text from that field on, separators and all.
    DtString from(std::size_t index) const;

    // These warn of what they cannot read.
    bool hasFields(std::size_t count, DtString const& jobType) const;
    /// The field holds the count, and the points follow it.
    std::optional<std::vector<DtLocation3D>> points(std::size_t index) const;

private:
    std::vector<DtString> fields_;
};

/// Warns, and returns false.
bool refuseText(DtString const& jobType, std::string const& what);
/// The same, for a text that stops early or holds something else than it should.
bool refuseDamagedText(DtString const& jobType);

} // namespace zyrLua
