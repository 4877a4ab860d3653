// The options that a table of named options can hold. Each is of one type, has a default, and may be one that a
// script must give. DtVariableParameterBuilder reads a whole table into a set of them.
#pragma once

#include "host/model/readerWriter.h"
#include "host/sim/scripting/scriptObject.h"
#include "zyrLua/export.h"
#include "zyrLua/luaBinding.h"

#include <map>

class ZYRLUA_API DtVariableParameterInterface {
public:
    DtVariableParameterInterface();
    DtVariableParameterInterface(DtVariableParameterInterface const& other);
    DtVariableParameterInterface& operator=(DtVariableParameterInterface const& other);
    virtual ~DtVariableParameterInterface();

    virtual std::unique_ptr<DtVariableParameterInterface> clone() const = 0;
    /// Reads the option of that name, unless it is nil. Throws luabind::cast_failed for a value of the wrong kind,
    /// and a std::runtime_error when the table cannot be indexed.
    virtual void process(std::string const& name, luabind::object const& table) = 0;
    /// Given, or not required.
    virtual bool isSatisfied() const = 0;
    virtual bool specified() const = 0;
};

/// For the types that are listed below it.
template <class T>
class ZYRLUA_API DtVariableParameter : public DtVariableParameterInterface {
public:
    explicit DtVariableParameter(T defaultValue = T(), bool required = false)
        : value_(std::move(defaultValue)), required_(required)
    {
    }

    std::unique_ptr<DtVariableParameterInterface> clone() const override;
    void process(std::string const& name, luabind::object const& table) override;
    bool isSatisfied() const override { return !required_ || specified_; }
    bool specified() const override { return specified_; }

    T const& value() const { return value_; }
    /// It then counts as given.
    void setValue(T value)
    {
        value_ = std::move(value);
        specified_ = true;
    }

protected:
    T value_;
    bool required_;
    bool specified_ = false;
};

extern template class ZYRLUA_API DtVariableParameter<double>;
extern template class ZYRLUA_API DtVariableParameter<bool>;
extern template class ZYRLUA_API DtVariableParameter<std::string>;
extern template class ZYRLUA_API DtVariableParameter<DtString>;
extern template class ZYRLUA_API DtVariableParameter<DtLocation3D>;
extern template class ZYRLUA_API DtVariableParameter<DtScriptZyrObject>;
extern template class ZYRLUA_API DtVariableParameter<std::vector<DtLocation3D>>;
extern template class ZYRLUA_API DtVariableParameter<DtReaderWriter*>;
extern template class ZYRLUA_API DtVariableParameter<luabind::object>;

/// A string, or a number as its text.
class ZYRLUA_API DtVariableParameterNumberOrString : public DtVariableParameter<DtString> {
public:
    using DtVariableParameter::DtVariableParameter;

    std::unique_ptr<DtVariableParameterInterface> clone() const override;
    void process(std::string const& name, luabind::object const& table) override;
};

class ZYRLUA_API DtVariableParameterSimObject : public DtVariableParameter<DtScriptZyrObject> {
public:
    explicit DtVariableParameterSimObject(bool required = false)
        : DtVariableParameter(DtScriptZyrObject::nullObject(), required)
    {
    }

    std::unique_ptr<DtVariableParameterInterface> clone() const override;
};

/// The values of a table, which are appended to those it holds. Anything but a table is ignored.
template <class Element>
class ZYRLUA_API DtVariableParameterVector : public DtVariableParameter<std::vector<Element>> {
public:
    using DtVariableParameter<std::vector<Element>>::DtVariableParameter;

    std::unique_ptr<DtVariableParameterInterface> clone() const override;
    void process(std::string const& name, luabind::object const& table) override;
};

extern template class ZYRLUA_API DtVariableParameterVector<DtLocation3D>;

/// A reader-writer that is made from a table, and that the parameter owns. Anything but a table is ignored.
///
///     extended_data = {callsign = "Rover"}     -- a string named "callsign"
///     extended_data = {DtRwInt = 7}            -- a key that names a type makes one of that type
template <class Rw>
class ZYRLUA_API DtVariableParameterReaderWriter : public DtVariableParameter<Rw*> {
public:
    explicit DtVariableParameterReaderWriter(bool required = false) : DtVariableParameter<Rw*>(nullptr, required) {}
    DtVariableParameterReaderWriter(DtVariableParameterReaderWriter const& other);
    DtVariableParameterReaderWriter& operator=(DtVariableParameterReaderWriter const&) = delete;
    ~DtVariableParameterReaderWriter() override;

    std::unique_ptr<DtVariableParameterInterface> clone() const override;
    /// Also throws for a table that contains itself, is nested too deeply, or reaches others by too many paths.
    void process(std::string const& name, luabind::object const& table) override;
    /// Makes a reader-writer of each entry, and returns the last entry's or null. They belong to the parent. Without
    /// one, the caller owns the result and the others are discarded.
    virtual Rw* createReaderWriter(Rw* parent, luabind::object const& table);
};

extern template class ZYRLUA_API DtVariableParameterReaderWriter<DtReaderWriter>;
