#include "zyrLua/luaVariableParameterBuilder.h"

#include "runtime/value.h"

DtVariableParameterBuilder::DtVariableParameterBuilder() = default;

DtVariableParameterBuilder::~DtVariableParameterBuilder() = default;

void DtVariableParameterBuilder::addVariableParameter(std::string const& name,
                                                      DtVariableParameterInterface const& parameter)
{
    parameters_.insert_or_assign(name, parameter.clone());
}

void DtVariableParameterBuilder::removeVariableParameter(std::string const& name)
{
    parameters_.erase(name);
}

bool DtVariableParameterBuilder::valueIsSpecified(std::string const& name) const
{
    DtVariableParameterInterface const* const parameter = find(name);
    return parameter && parameter->specified();
}

void DtVariableParameterBuilder::process(luabind::object const& table)
{
    // Lua refuses to index the other types, but these would pass for a table without options.
    if (int const type = zyrLua::typeOf(table); type == LUA_TSTRING || type == LUA_TUSERDATA)
        throw std::runtime_error("The options are not a table.");

    std::vector<std::string> missing;
    for (auto const& [name, parameter] : parameters_) {
        parameter->process(name, table);
        if (!parameter->isSatisfied())
            missing.push_back(name);
    }
    if (!missing.empty())
        throw std::runtime_error("The following required parameters have not been specified: " + DtJoin(missing, ", "));
}

DtVariableParameterInterface* DtVariableParameterBuilder::find(std::string const& name) const
{
    auto const found = parameters_.find(name);
    return found == parameters_.end() ? nullptr : found->second.get();
}
