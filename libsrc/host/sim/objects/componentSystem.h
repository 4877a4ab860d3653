// A system of an object, such as its weapon or its sensor: attributes that can be tuned while it runs, and the
// components that it is built of.
#pragma once

#include "host/model/readerWriter.h"

#include <map>

/// How a component is configured. The objects of one type share it.
class DtComponentDescriptor {
public:
    virtual ~DtComponentDescriptor() = default;
};

/// Configures the scripts that a system brings to its object.
class DtScriptEnableControllerDescriptor : public DtComponentDescriptor {
public:
    static constexpr auto componentName = "script-enable-controller";

    /// Null when that script has no such attribute.
    DtReaderWriter const* scriptAttribute(DtString const& scriptId, DtString const& name) const;

    /// By script identifier.
    std::map<DtString, DtReaderWriterRegistry> scriptAttributes;
};

struct DtComponentSystem {
    /// Null when there is no component of that name.
    DtComponentDescriptor const* componentDescriptor(DtString const& componentName) const;
    /// An attribute keeps its type: false for a value that it cannot hold, and for a name that is no attribute's.
    bool setAttribute(DtString const& attributeName, DtReaderWriter const& value);

    DtString name;
    DtReaderWriterRegistry attributes = {};
    std::map<DtString, std::shared_ptr<DtComponentDescriptor const>> components = {};
};
