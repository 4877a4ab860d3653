/*
 * Splits checkpoint text into fields and joins them again, and logs a warning for what cannot be
 * read. The constructor undoes what firstField() did, so callers find the same field at the same
 * index whether or not the first one was escaped.
 */
#include "jobs/jobText.h"

#include "host/util/log.h"
#include "zyrLua/luaClassNames.h"

#include <span>

namespace zyrLua {
namespace {

/// Neither a number nor a location, which is what the second field is otherwise.
constexpr char escapeMarker[] = "%";

std::nullopt_t refusePoints(std::string const& what)
{
    refuseText(className::pathJob, "previously generated path point " + what);
    return std::nullopt;
}

} // namespace

DtString JobText::firstField(std::string const& text)
{
    // "a" stays as it is, while "a;b" becomes its escaped form followed by ";%", which splits into
    // two fields.
    return text.find(';') == std::string::npos ? text : DtEscapeField(text, ";") + ';' + escapeMarker;
}

JobText::JobText(DtString const& text) : fields_(text.tokenize(';'))
{
    if (size() > 1 && fields_[1] == escapeMarker) {
        fields_[0] = DtUnescapeField(fields_[0]);
        fields_.erase(fields_.begin() + 1);
    }
}

DtString JobText::from(std::size_t index) const
{
    // The limit keeps an index past the end within the span, and the result is then empty.
    return DtJoin(std::span(fields_).subspan(std::min(index, size())), ";");
}

bool JobText::hasFields(std::size_t count, DtString const& jobType) const
{
    return size() >= count || refuseDamagedText(jobType);
}

std::optional<std::vector<DtLocation3D>> JobText::points(std::size_t index) const
{
    auto const count = (*this)[index].toUInt();
    if (!count)
        return refusePoints("count " + (*this)[index]);

    // Grows point by point, so an absurd count in a damaged text ends at the first missing token
    // instead of reserving memory for it.
    std::vector<DtLocation3D> points;
    while (points.size() < *count) {
        // Steps past the count first: with a count of 2 in field 3, the points are read from
        // fields 4 and 5.
        std::string const number = std::to_string(++index);
        if (index == size())
            return refusePoints(number + ", no more tokens");
        if (!points.emplace_back().deserialize(fields_[index]))
            return refusePoints(fields_[index] + " (token " + number + "), failed to parse point");
    }
    return points;
}

bool refuseText(DtString const& jobType, std::string const& what)
{
    DtWarn << jobType << " failed to deserialize " << what << '\n';
    return false;
}

bool refuseDamagedText(DtString const& jobType)
{
    return refuseText(jobType, "a text that is incomplete or damaged");
}

} // namespace zyrLua
