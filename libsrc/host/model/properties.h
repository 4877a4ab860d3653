// The containers of an object's parameter and state properties. Any reader-writer can be a property in them.
#pragma once

#include "host/model/values.h"

using DtRwPropertyBoolean = DtRwBoolean;
using DtRwPropertyReal = DtRwReal;
using DtRwPropertyString = DtRwString;

class DtRwProperties : public DtRwTyped<DtRwProperties> {
public:
    static constexpr auto typeName = "DtRwPropertiesType";
    using DtRwTyped::DtRwTyped;

    /// As DtReaderWriter::factory(), except that its lists, maps and structures are property containers.
    static DtReaderWriterFactory& propertyFactory();

    std::size_t size() const { return registry().size(); }
    DtReaderWriter* findPropertyRw(DtString const& name) { return registry().find(name); }
    DtReaderWriter const* findPropertyRw(DtString const& name) const { return registry().find(name); }
};

struct DtRwPropertiesStructure : DtRwTyped<DtRwPropertiesStructure, DtRwProperties> {
    static constexpr auto typeName = "DtRwStructure";
    using DtRwTyped::DtRwTyped;
};

/// Items in order, and the prototype that a new item starts as.
class DtRwPropertiesList : public DtRwTyped<DtRwPropertiesList, DtRwProperties> {
public:
    static constexpr auto typeName = "DtRwList";
    using DtRwTyped::DtRwTyped;

    DtPropertyInterface const* prototype() const { return prototype_ ? prototype_->property() : nullptr; }
    /// Keeps a copy.
    void setPrototype(DtReaderWriter const& prototype) { prototype_ = prototype.clone(); }

    /// Appends a copy of the prototype under that name. Null without a prototype.
    DtReaderWriter* clonePrototype(DtString const& name)
    {
        if (!prototype_)
            return nullptr;
        auto item = prototype_->clone();
        item->setName(name);
        return &registry().add(std::move(item));
    }

private:
    std::shared_ptr<DtReaderWriter const> prototype_;
};

/// A list whose items are named by the text of their keys.
class DtRwPropertiesMap : public DtRwTyped<DtRwPropertiesMap, DtRwPropertiesList> {
public:
    static constexpr auto typeName = "DtRwMap";
    enum class KeyType { String, Int, Real };

    explicit DtRwPropertiesMap(DtString name = {}, KeyType keyType = KeyType::String)
        : DtRwTyped(std::move(name)), keyType_(keyType)
    {
    }

    bool keyIsString() const { return keyType_ == KeyType::String; }
    bool keyIsInt() const { return keyType_ == KeyType::Int; }
    bool keyIsReal() const { return keyType_ == KeyType::Real; }

    DtPropertyInterface const* findItem(DtString const& key) const { return findPropertyInterface(key); }

private:
    KeyType keyType_;
};
