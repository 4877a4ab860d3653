#include "zyrLua/luaVariableParameter.h"

#include "convert/luaReaderWriterConversion.h"
#include "convert/nesting.h"
#include "host/model/factory.h"
#include "host/model/values.h"
#include "runtime/table.h"

using namespace zyrLua;

namespace {

void requireWalkable(std::string const& what, luabind::object const& table)
{
    if (char const* const fault = nestingFault(table))
        throw std::runtime_error(what + fault);
}

} // namespace

DtVariableParameterInterface::DtVariableParameterInterface() = default;
DtVariableParameterInterface::DtVariableParameterInterface(DtVariableParameterInterface const&) = default;
DtVariableParameterInterface& DtVariableParameterInterface::operator=(DtVariableParameterInterface const&) = default;
DtVariableParameterInterface::~DtVariableParameterInterface() = default;

template <class T>
std::unique_ptr<DtVariableParameterInterface> DtVariableParameter<T>::clone() const
{
    return std::make_unique<DtVariableParameter>(*this);
}

template <class T>
void DtVariableParameter<T>::process(std::string const& name, luabind::object const& table)
{
    if (luabind::object const option = getField(table, name); !isNil(option))
        setValue(luabind::object_cast<T>(option));
}

std::unique_ptr<DtVariableParameterInterface> DtVariableParameterNumberOrString::clone() const
{
    return std::make_unique<DtVariableParameterNumberOrString>(*this);
}

void DtVariableParameterNumberOrString::process(std::string const& name, luabind::object const& table)
{
    luabind::object const option = getField(table, name);
    if (typeOf(option) == LUA_TNUMBER)
        setValue(DtString(luabind::object_cast<double>(option)));
    else if (!isNil(option))
        setValue(luabind::object_cast<DtString>(option));
}

std::unique_ptr<DtVariableParameterInterface> DtVariableParameterSimObject::clone() const
{
    return std::make_unique<DtVariableParameterSimObject>(*this);
}

template <class Element>
std::unique_ptr<DtVariableParameterInterface> DtVariableParameterVector<Element>::clone() const
{
    return std::make_unique<DtVariableParameterVector>(*this);
}

template <class Element>
void DtVariableParameterVector<Element>::process(std::string const& name, luabind::object const& table)
{
    luabind::object const option = getField(table, name);
    if (!isTable(option))
        return;
    for (auto const& [key, element] : Pairs(option))
        this->value_.push_back(luabind::object_cast<Element>(element));
    this->specified_ = true;
}

template <class Rw>
DtVariableParameterReaderWriter<Rw>::DtVariableParameterReaderWriter(DtVariableParameterReaderWriter const& other)
    : DtVariableParameter<Rw*>(other)
{
    if (other.value_)
        this->value_ = Rw::factory().copy(other.value_->name(), *other.value_).release();
}

template <class Rw>
DtVariableParameterReaderWriter<Rw>::~DtVariableParameterReaderWriter()
{
    delete this->value_;
}

template <class Rw>
std::unique_ptr<DtVariableParameterInterface> DtVariableParameterReaderWriter<Rw>::clone() const
{
    return std::make_unique<DtVariableParameterReaderWriter>(*this);
}

template <class Rw>
void DtVariableParameterReaderWriter<Rw>::process(std::string const& name, luabind::object const& table)
{
    delete std::exchange(this->value_, nullptr);
    luabind::object const option = getField(table, name);
    if (!isTable(option))
        return;
    requireWalkable(name, option);
    this->setValue(createReaderWriter(nullptr, option));
}

template <class Rw>
Rw* DtVariableParameterReaderWriter<Rw>::createReaderWriter(Rw* parent, luabind::object const& table)
{
    requireWalkable("The table", table);
    DtReaderWriterRegistry discarded;
    DtReaderWriterRegistry& registry = parent ? parent->registry() : discarded;

    Rw* result = nullptr;
    for (auto const& [key, value] : Pairs(table)) {
        auto const name = luabind::object_cast<DtString>(key);
        result = nullptr;
        if (auto typed = Rw::factory().create(name, {})) {
            result = &registry.add(std::move(typed));
            setRwFromLua(value, result);
        } else if (typeOf(value) == LUA_TSTRING) {
            result = &registry.emplace<DtRwString>(name, luabind::object_cast<DtString>(value));
        } else if (typeOf(value) == LUA_TNUMBER) {
            result = &registry.emplace<DtRwReal>(name, luabind::object_cast<double>(value));
        } else if (isTable(value)) {
            // A table inside another stands for the first reader-writer that it makes.
            Rw nested;
            createReaderWriter(&nested, value);
            if (!nested.registry().empty())
                registry.add(Rw::factory().copy(name, nested.registry()[0]));
        }
    }
    return result && !parent ? discarded.remove(*result).release() : result;
}

template class DtVariableParameter<double>;
template class DtVariableParameter<bool>;
template class DtVariableParameter<std::string>;
template class DtVariableParameter<DtString>;
template class DtVariableParameter<DtLocation3D>;
template class DtVariableParameter<DtScriptZyrObject>;
template class DtVariableParameter<std::vector<DtLocation3D>>;
template class DtVariableParameter<DtReaderWriter*>;
template class DtVariableParameter<luabind::object>;
template class DtVariableParameterVector<DtLocation3D>;
template class DtVariableParameterReaderWriter<DtReaderWriter>;
