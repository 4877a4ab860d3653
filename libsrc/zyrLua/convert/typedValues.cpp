/*
 * Sorts property types into groups that can be read alike, and checks whether a Lua number fits an
 * integer type before it is stored.
 */
#include "convert/typedValues.h"

#include "host/util/log.h"

namespace zyrLua {

ValueGroup valueGroupOf(DtString const& propertyType)
{
    using enum ValueGroup;
    static constexpr std::pair<std::string_view, ValueGroup> theGroups[] = {
        {DtRwReal::typeName, Real},       {DtRwInt::typeName, Integer},        {DtRwString::typeName, String},
        {DtRwBoolean::typeName, Boolean}, {DtRwInt8::typeName, Integer},       {DtRwInt16::typeName, Integer},
        {DtRwInt32::typeName, Integer},   {DtRwUnsigned::typeName, Unsigned},  {DtRwReal32::typeName, Real},
        {DtRwReal64::typeName, Real},     {DtRwRangeRingItem::typeName, Real}, {DtRwObjectName::typeName, ObjectName},
    };
    for (auto const& [type, group] : theGroups) {
        if (type == propertyType)
            return group;
    }
    return Other;
}

// Drops the fraction first and checks the range after, so 127.9 fits an Int8 as 127 while 128
// gives nothing. NaN fails both comparisons and gives nothing too.
std::optional<int> integerFor(DtString const& type, double number)
{
    struct Range {
        std::string_view type;
        double least, greatest;
    };
    // An unsigned is read as a signed number, which must be good to write back.
    static constexpr Range theRanges[] = {{DtRwInt8::typeName, INT8_MIN, INT8_MAX},
                                          {DtRwInt16::typeName, INT16_MIN, INT16_MAX},
                                          {DtRwForceType::typeName, 0, UINT8_MAX},
                                          {DtRwUnsigned::typeName, INT32_MIN, UINT32_MAX}};
    auto const* const found = std::ranges::find(theRanges, std::string_view(type), &Range::type);
    // Types without a row of their own get the full range of an int.
    Range const range = found == std::end(theRanges) ? Range{type, INT32_MIN, INT32_MAX} : *found;

    double const whole = std::trunc(number);
    // The step through 64 bits is needed because converting a double beyond int's range directly
    // is undefined. For an unsigned, 4294967295 passes the check and wraps to -1, which has the
    // same 32 bits.
    if (whole >= range.least && whole <= range.greatest)
        return static_cast<int>(static_cast<std::int64_t>(whole));
    return std::nullopt;
}

void logNotConvertible(char const* operation, DtPropertyInterface const& property, DtString const& typeName)
{
    DtInfo << operation << "(): Cannot convert property " << property.propertyName() << " from a ReaderWriter type of "
           << property.propertyType() << " to a value of type " << typeName << '\n';
}

} // namespace zyrLua
