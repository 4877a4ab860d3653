// The reflective data model that carries parameters, message contents and properties. A reader-writer is a named
// value that knows its type's name, and may own a registry of children. Copies are deep.
#pragma once

#include "host/util/text.h"

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

class DtReaderWriter;
class DtReaderWriterFactory;

/// The children of a reader-writer, in the order in which they were added. Names need not be unique.
class DtReaderWriterRegistry {
public:
    DtReaderWriterRegistry() = default;
    DtReaderWriterRegistry(DtReaderWriterRegistry const& other);
    DtReaderWriterRegistry& operator=(DtReaderWriterRegistry const& other);
    ~DtReaderWriterRegistry();

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    auto begin() const { return children().begin(); }
    auto end() const { return children().end(); }
    DtReaderWriter& operator[](std::size_t index) const { return *children()[index]; }

    /// The first child of that name, or null. Constant time, also among many.
    DtReaderWriter* find(DtString const& name) const;

    DtReaderWriter& add(std::unique_ptr<DtReaderWriter> child);
    template <class Child, class... Arguments>
    Child& emplace(Arguments&&... arguments)
    {
        return static_cast<Child&>(add(std::make_unique<Child>(std::forward<Arguments>(arguments)...)));
    }

    /// Hands the child over, or null when it is not one. Constant time on average, wherever it stands.
    std::unique_ptr<DtReaderWriter> remove(DtReaderWriter const& child);
    /// Destroys all but the first children.
    void truncate(std::size_t size);
    void clear() { truncate(0); }

private:
    friend class DtReaderWriter;

    struct Namesakes {
        DtReaderWriter* first = nullptr;
        std::size_t count = 0;
    };
    using Index = std::unordered_map<std::string_view, Namesakes>;

    std::span<std::unique_ptr<DtReaderWriter> const> children() const
    {
        if (firstSlot_ + size_ != slots_.size())
            closeGaps();
        return std::span(slots_).subspan(firstSlot_);
    }
    void closeGaps() const;
    void addToIndex(DtReaderWriter& child) const;
    void removeFromIndex(DtReaderWriter const& child);

    /// A child that leaves empties its slot. The others move up only when their positions are asked for, or when
    /// half of the slots are empty.
    mutable std::vector<std::unique_ptr<DtReaderWriter>> slots_;
    mutable std::size_t firstSlot_ = 0; ///< All before it are empty.
    std::size_t size_ = 0;
    /// Built by a search among many, and dropped by a change after which only a search could mend it.
    mutable std::unique_ptr<Index> index_;
};

/// A reader-writer as an object's parameter or state property.
class DtPropertyInterface {
public:
    virtual ~DtPropertyInterface() = default;

    virtual DtReaderWriter& readerWriter() = 0;
    virtual DtReaderWriter const& readerWriter() const = 0;

    DtString const& propertyName() const;
    void setPropertyName(DtString const& name);
    DtString const& propertyType() const;

    DtPropertyInterface* findPropertyInterface(DtString const& name);
    DtPropertyInterface const* findPropertyInterface(DtString const& name) const;
    void addProperty(std::unique_ptr<DtReaderWriter> child);
    /// Destroys the child.
    void removeProperty(DtPropertyInterface const& child);
};

/// By itself, a record: nothing but its children.
class DtReaderWriter : public DtPropertyInterface {
public:
    explicit DtReaderWriter(DtString name = {}) : name_(std::move(name)) {}
    DtReaderWriter(DtReaderWriter const& other);
    DtReaderWriter& operator=(DtReaderWriter const&) = delete;

    static DtReaderWriterFactory& factory();

    virtual DtString const& readerWriterType() const;
    virtual std::unique_ptr<DtReaderWriter> clone() const;
    /// The value, for people to read.
    virtual DtString prettyPrint() const;
    DtString toXml() const;

    DtString const& name() const { return name_; }
    void setName(DtString const& name);
    std::vector<DtString> const& aliases() const { return aliases_; }
    void addAlias(DtString alias) { aliases_.push_back(std::move(alias)); }

    /// Whether someone gave the value, as against its being the default.
    bool valueSpecified() const { return specified_; }
    void setValueSpecified(bool specified) { specified_ = specified; }

    DtReaderWriterRegistry& registry() { return registry_; }
    DtReaderWriterRegistry const& registry() const { return registry_; }

    /// The child of that name, when it is of that class.
    template <class Child>
    Child* child(DtString const& name)
    {
        return dynamic_cast<Child*>(registry_.find(name));
    }
    template <class Child>
    Child const* child(DtString const& name) const
    {
        return dynamic_cast<Child const*>(registry_.find(name));
    }

    /// Null for a type that cannot serve as a property.
    virtual DtPropertyInterface* property() { return this; }
    DtPropertyInterface const* property() const { return const_cast<DtReaderWriter*>(this)->property(); }
    DtReaderWriter& readerWriter() final { return *this; }
    DtReaderWriter const& readerWriter() const final { return *this; }

private:
    friend class DtReaderWriterRegistry;

    DtString name_;
    std::vector<DtString> aliases_;
    DtReaderWriterRegistry registry_;
    DtReaderWriterRegistry* owner_ = nullptr;
    std::size_t slot_ = 0; ///< In the owner.
    bool specified_ = false;
};

/// Gives a class its type name, which it states as `typeName`, and its clone.
template <class Self, class Base = DtReaderWriter>
class DtRwTyped : public Base {
public:
    using Base::Base;

    DtString const& readerWriterType() const override
    {
        static DtString const name = Self::typeName;
        return name;
    }

    std::unique_ptr<DtReaderWriter> clone() const override
    {
        return std::make_unique<Self>(static_cast<Self const&>(*this));
    }
};

/// A copy that keeps the static type as well.
template <class Rw>
std::unique_ptr<Rw> DtClone(Rw const& original)
{
    return std::unique_ptr<Rw>(static_cast<Rw*>(original.clone().release()));
}
