// Something that stands on the terrain, such as a building, a road or a tree: a geometry with attributes.
#pragma once

#include "host/terrain/featureGeometry.h"

#include <map>
#include <variant>

namespace Dorvane {

class DtFeature {
public:
    /// The name of an attribute. Case plays no part in it.
    class Key {
    public:
        Key(std::string const& name) : text_(DtString(name).toLower()) {}
        Key(char const* name) : Key(std::string(name)) {}

        std::string const& text() const { return text_; }
        auto operator<=>(Key const&) const = default;

    private:
        std::string text_;
    };
    using Value = std::variant<std::string, int, double>;
    using Attributes = std::map<Key, Value>;

    /// The attribute that holds a feature's type.
    static constexpr char const* typeKey = "type";

    DtFeature(std::string const& type, DtFeatureGeometry geometry, Attributes attributes = {})
        : geometry_(std::move(geometry)), attributes_(std::move(attributes))
    {
        attributes_.insert_or_assign(typeKey, type);
    }

    DtFeatureGeometry const& geometry() const { return geometry_; }
    Attributes const& attributes() const { return attributes_; }
    bool hasAttribute(Key const& key) const { return attributes_.contains(key); }
    /// Null when the feature has no such attribute.
    Value const* attribute(Key const& key) const
    {
        auto const found = attributes_.find(key);
        return found == attributes_.end() ? nullptr : &found->second;
    }

private:
    DtFeatureGeometry geometry_;
    Attributes attributes_;
};

} // namespace Dorvane
