// What kind of thing an object is: seven integers, written "kind:domain:country:category:subcategory:specific:extra".
#pragma once

#include "host/util/text.h"

#include <array>
#include <compare>

class DtEntityType {
public:
    /// In a pattern, the field that matches every value.
    static constexpr int any = -1;
    static constexpr int aggregateKind = 11;

    constexpr DtEntityType() = default;
    constexpr DtEntityType(int kind, int domain, int country, int category, int subcategory, int specific, int extra)
        : fields_{kind, domain, country, category, subcategory, specific, extra}
    {
    }
    /// Fields that are missing or are no numbers read as 0.
    explicit DtEntityType(DtString const& text);

    int kind() const { return fields_[0]; }
    int domain() const { return fields_[1]; }
    int category() const { return fields_[3]; }

    bool matchPattern(DtEntityType const& pattern) const;
    DtString string() const;

    auto operator<=>(DtEntityType const&) const = default;

private:
    std::array<int, 7> fields_{};
};

/// An entity type, and whether the object is an individual or an aggregate.
class DtObjectType {
public:
    static constexpr int individual = 1;
    static constexpr int aggregate = 3;

    constexpr DtObjectType() = default;
    constexpr DtObjectType(int superType, DtEntityType const& entityType)
        : superType_(superType), entityType_(entityType)
    {
    }

    /// An aggregate when the entity type's kind says so, otherwise an individual.
    static DtObjectType forEntityType(DtEntityType const& entityType);
    /// The pattern that every type matches.
    static DtObjectType anyType();

    int superType() const { return superType_; }
    DtEntityType const& entityType() const { return entityType_; }

    bool matchPattern(DtObjectType const& pattern) const;
    /// Eight fields: the super type, then the entity type.
    DtString string() const;

    auto operator<=>(DtObjectType const&) const = default;

private:
    int superType_ = 0;
    DtEntityType entityType_;
};
