// The property conversion's converters, by the property's type name or, for a new one, by the value's Lua type.
#pragma once

#include "convert/converters.h"

namespace zyrLua {

using PropertySetterFunction = convert::Setter<DtPropertyInterface>;
using PropertyGetterFunction = convert::Getter<DtPropertyInterface>;
/// Adds a property to the parent and returns it. Null, with the parent as it was, when it cannot.
using PropertyCreatorFunction = DtPropertyInterface* (*)(DtString const& name, luabind::object const& value,
                                                         DtRwProperties* parent);

convert::Table<PropertySetterFunction> const& propertySetterMap();
convert::Table<PropertyGetterFunction> const& propertyGetterMap();
std::map<int, PropertyCreatorFunction> const& propertyCreatorMap();

bool setPropertyListOrMapFromLua(DtString const& name, luabind::object const& value, DtPropertyInterface* property);

template <>
struct convert::Unit<DtPropertyInterface> {
    static constexpr auto noun = "property";
    static auto const& setters() { return propertySetterMap(); }
    static auto const& getters() { return propertyGetterMap(); }
    static DtPropertyInterface* viewOf(DtReaderWriter& child) { return child.property(); }
};

} // namespace zyrLua
