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

void logNotConvertible(char const* operation, DtPropertyInterface const& property, DtString const& typeName)
{
    DtInfo << operation << "(): Cannot convert property " << property.propertyName() << " from a ReaderWriter type of "
           << property.propertyType() << " to a value of type " << typeName << '\n';
}

} // namespace zyrLua
