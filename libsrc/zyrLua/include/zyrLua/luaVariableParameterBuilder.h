// Reads a script's table of named options, such as
//
//     zyr:createWaypoint{object_name = "Ford", location = ford}
//
// Add the parameters, preset any of them, process the table, then ask for the values.
#pragma once

#include "zyrLua/luaVariableParameter.h"

class ZYRLUA_API DtVariableParameterBuilder {
public:
    DtVariableParameterBuilder();
    DtVariableParameterBuilder(DtVariableParameterBuilder const&) = delete;
    DtVariableParameterBuilder& operator=(DtVariableParameterBuilder const&) = delete;
    virtual ~DtVariableParameterBuilder();

    /// Keeps a clone, in place of any parameter of that name.
    void addVariableParameter(std::string const& name, DtVariableParameterInterface const& parameter);
    void removeVariableParameter(std::string const& name);

    virtual bool valueIsSpecified(std::string const& name) const;
    /// Reads every option, in the order of their names, and throws what they throw. Then throws one
    /// std::runtime_error that names all required options that are missing.
    virtual void process(luabind::object const& table);

    /// The default until it is specified, and T() when there is no parameter of that name and type.
    template <class T>
    T parameterValue(std::string const& name) const
    {
        auto const* const parameter = dynamic_cast<DtVariableParameter<T> const*>(find(name));
        return parameter ? parameter->value() : T();
    }

    /// Presets an option. The script need not give it then, but may still overrule it.
    template <class T>
    void setParameterValue(std::string const& name, T const& value)
    {
        if (auto* const parameter = dynamic_cast<DtVariableParameter<T>*>(find(name)))
            parameter->setValue(value);
    }

private:
    DtVariableParameterInterface* find(std::string const& name) const;

    std::map<std::string, std::unique_ptr<DtVariableParameterInterface>> parameters_;
};
