// The name of a message type, held in lower case. The number keeps the families of names apart.
#pragma once

#include "host/util/text.h"

#include <compare>
#include <ostream>

// Wraps a message name that is put in lower case on construction, so that comparing, ordering and
// printing all work on one spelling. The family number is not stored: it only makes each family a
// distinct type, so a task type cannot be compared with a report type.
template <int Family>
class DtZyrObjectMessageTypeTemplate {
public:
    DtZyrObjectMessageTypeTemplate() = default;
    explicit DtZyrObjectMessageTypeTemplate(DtString const& name) : name_(name.toLower()) {}

    DtString const& name() const { return name_; }

    bool operator==(DtZyrObjectMessageTypeTemplate const& other) const { return name_ == other.name_; }
    std::strong_ordering operator<=>(DtZyrObjectMessageTypeTemplate const& other) const
    {
        // Turns the sign of compare into an ordering, which lets the type be a key in std::map.
        return name_.compare(other.name_) <=> 0;
    }

    friend std::ostream& operator<<(std::ostream& stream, DtZyrObjectMessageTypeTemplate const& type)
    {
        return stream << type.name_;
    }

private:
    DtString name_;
};

using DtScriptId = DtZyrObjectMessageTypeTemplate<-1>;
using DtTaskType = DtZyrObjectMessageTypeTemplate<1>;
using DtReportType = DtZyrObjectMessageTypeTemplate<2>;
using DtSetDataType = DtZyrObjectMessageTypeTemplate<3>;
using DtAdminType = DtZyrObjectMessageTypeTemplate<4>;
using DtSimCommandType = DtZyrObjectMessageTypeTemplate<10001>;
