// A choice among features, made of alternatives:
//
//     DtHasAttributeValue::Create("use", "barn") || DtHasGeometry::Create(DtFeatureGeometry::Type::Point)
#pragma once

#include "host/terrain/feature.h"

#include <functional>

namespace Dorvane {

class DtQuery {
public:
    using Term = std::function<bool(DtFeature const&)>;

    /// Matches everything, or nothing.
    explicit DtQuery(bool matchesAll);
    explicit DtQuery(Term term) : terms_{std::move(term)} {}

    /// It has no term that could match.
    bool isFalse() const { return terms_.empty(); }
    bool matches(DtFeature const& feature) const;

    friend DtQuery operator||(DtQuery first, DtQuery const& second);

private:
    std::vector<Term> terms_;
};

struct DtHasGeometry {
    static DtQuery Create(DtFeatureGeometry::Type type);
};

struct DtHasAttributeValue {
    /// A text attribute must be that text, and a numeric one the number that the text stands for.
    static DtQuery Create(DtFeature::Key const& key, std::string const& value);
};

} // namespace Dorvane
