// An object's identifier. Scripts pass identifiers around as text, so any text makes one: a text that no
// object has simply finds nothing.
#pragma once

#include "host/util/text.h"

#include <compare>

class DtUUID {
public:
    DtUUID() = default;
    explicit DtUUID(std::string_view text);

    static DtUUID const& nullUUID();
    /// A random identifier.
    static DtUUID generate();
    /// The same identifier for the same name, in every run.
    static DtUUID fromName(std::string const& name);

    bool isNull() const { return text_.empty(); }
    DtString const& string() const;

    bool operator==(DtUUID const& other) const { return text_ == other.text_; }
    std::strong_ordering operator<=>(DtUUID const& other) const { return text_.compare(other.text_) <=> 0; }

private:
    DtString text_;
};

template <>
struct std::hash<DtUUID> {
    std::size_t operator()(DtUUID const& uuid) const { return std::hash<std::string>()(uuid.string()); }
};
