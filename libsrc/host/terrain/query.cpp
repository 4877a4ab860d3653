/*
 * A query is a list of predicates of which one must hold. The Create functions each make a query
 * of one term, and the operator joins queries by appending their terms, so an empty query matches
 * nothing and adds nothing.
 */
#include "host/terrain/query.h"

#include <algorithm>

namespace Dorvane {
namespace {

// Visits an attribute's value: text must agree character for character, while a number is compared
// with the text's numeric value, so "3.0" matches 3.
struct EqualsText {
    bool operator()(std::string const& value) const { return value == text; }
    bool operator()(double value) const { return text.toDouble() == value; }

    DtString text;
};

} // namespace

DtQuery::DtQuery(bool matchesAll)
{
    if (matchesAll)
        terms_.emplace_back([](DtFeature const&) { return true; });
}

bool DtQuery::matches(DtFeature const& feature) const
{
    return std::ranges::any_of(terms_, [&](Term const& term) { return term(feature); });
}

DtQuery operator||(DtQuery first, DtQuery const& second)
{
    first.terms_.insert(first.terms_.end(), second.terms_.begin(), second.terms_.end());
    return first;
}

DtQuery DtHasGeometry::Create(DtFeatureGeometry::Type type)
{
    return DtQuery(DtQuery::Term([type](DtFeature const& feature) { return feature.geometry().type() == type; }));
}

DtQuery DtHasAttributeValue::Create(DtFeature::Key const& key, std::string const& value)
{
    return DtQuery(DtQuery::Term([key, equals = EqualsText{value}](DtFeature const& feature) {
        DtFeature::Value const* const attribute = feature.attribute(key);
        // A null attribute makes the term false before it can be dereferenced.
        return attribute && std::visit(equals, *attribute);
    }));
}

} // namespace Dorvane
