/*
 * Looks up components and attributes of an object's systems by name, and sets attributes without
 * changing their type. A failed lookup gives null, and setAttribute() passes that null on to the
 * casts, which turn it into false.
 */
#include "host/sim/objects/componentSystem.h"

#include "host/model/values.h"

namespace {

template <class Rw>
bool assignAlike(DtReaderWriter* attribute, DtReaderWriter const& value)
{
    // Both sides must be of the type tried, or nothing is written. The cast of a null attribute is
    // null as well.
    auto* const target = dynamic_cast<Rw*>(attribute);
    auto const* const source = dynamic_cast<Rw const*>(&value);
    if (target && source)
        target->setValue(source->value());
    return target && source;
}

/// Scripts have no integers, so a real that is one must do.
bool assignWholeNumber(DtReaderWriter* attribute, DtReaderWriter const& value)
{
    auto const* const real = dynamic_cast<DtRwReal const*>(&value);
    auto const whole = real ? DtString(real->value()).toInt() : std::nullopt;
    return whole && assignAlike<DtRwInt>(attribute, DtRwInt({}, *whole));
}

} // namespace

DtReaderWriter const* DtScriptEnableControllerDescriptor::scriptAttribute(DtString const& scriptId,
                                                                          DtString const& name) const
{
    auto const found = scriptAttributes.find(scriptId);
    return found == scriptAttributes.end() ? nullptr : found->second.find(name);
}

DtComponentDescriptor const* DtComponentSystem::componentDescriptor(DtString const& componentName) const
{
    auto const found = components.find(componentName);
    return found == components.end() ? nullptr : found->second.get();
}

bool DtComponentSystem::setAttribute(DtString const& attributeName, DtReaderWriter const& value)
{
    DtReaderWriter* const attribute = attributes.find(attributeName);
    // The first type that fits both sides ends the chain. Whole numbers come last, for the case of
    // a real meant for an integer attribute.
    return assignAlike<DtRwBoolean>(attribute, value) || assignAlike<DtRwReal>(attribute, value) ||
           assignAlike<DtRwString>(attribute, value) || assignAlike<DtRwInt>(attribute, value) ||
           assignWholeNumber(attribute, value);
}
