// The reader-writers that hold several values: as children, or as plain elements.
#pragma once

#include "host/model/values.h"

struct DtRwList : DtRwTyped<DtRwList> {
    // DtRwPropertiesList states this same name, which is how it takes this class's place in the
    // property factory. The two must change together, and so must the names of the map and the
    // structure below and their property counterparts.
    static constexpr auto typeName = "DtRwList";
    using DtRwTyped::DtRwTyped;
};

/// Its children's names are its keys.
struct DtRwMap : DtRwTyped<DtRwMap> {
    static constexpr auto typeName = "DtRwMap";
    using DtRwTyped::DtRwTyped;
};

struct DtRwStructure : DtRwTyped<DtRwStructure> {
    static constexpr auto typeName = "DtRwStructure";
    using DtRwTyped::DtRwTyped;
};

/// The named values that a script is started with.
struct DtRwVariableBindings : DtRwTyped<DtRwVariableBindings> {
    static constexpr auto typeName = "DtRwVariableBindings";
    using DtRwTyped::DtRwTyped;
    // Takes ownership of a variable of whatever reader-writer class. A second one of the same name
    // is kept too, but a search by name goes on finding the first.
    void addVariable(std::unique_ptr<DtReaderWriter> variable) { registry().add(std::move(variable)); }
};

/// Children of the class Item.
template <class ItemType>
struct DtRwListOf : DtReaderWriter {
    using Item = ItemType;
    using DtReaderWriter::DtReaderWriter;

    // The value becomes a child with a name of its own, so the registry can find it, unlike an
    // element of DtRwElements.
    template <class Value>
    void add(DtString name, Value const& value)
    {
        registry().template emplace<Item>(std::move(name), value);
    }

    // The pointers are in the order of the children, which the registry still owns; a pointer
    // dangles once its child is removed.
    std::vector<Item const*> items() const
    {
        std::vector<Item const*> items;
        for (auto const& child : registry()) {
            // The registry also accepts children of other classes, for example through
            // addProperty(). They are skipped, so there can be fewer items than children.
            if (auto const* const item = dynamic_cast<Item const*>(child.get()))
                items.push_back(item);
        }
        return items;
    }
};

struct DtRwIntegerList : DtRwTyped<DtRwIntegerList, DtRwListOf<DtRwInt>> {
    static constexpr auto typeName = "DtRwIntegerList";
    using DtRwTyped::DtRwTyped;
};

struct DtRwVectorList : DtRwTyped<DtRwVectorList, DtRwListOf<DtRwVector>> {
    static constexpr auto typeName = "DtRwVectorList";
    using DtRwTyped::DtRwTyped;
};

struct DtRwOffsetVectorList : DtRwTyped<DtRwOffsetVectorList, DtRwListOf<DtRwOffsetVector>> {
    static constexpr auto typeName = "DtRwOffsetVectorList";
    using DtRwTyped::DtRwTyped;
};

template <class Data>
struct DtAttribute {
    // Part of the value, and separate from the name of the reader-writer that holds it. A registry
    // searches by that name, not by this key.
    DtString key;
    Data data{};

    // The key "lanes" with the integer 4 gives "lanes=4".
    DtString string() const { return key + "=" + DtString(data); }
};
using DtStringAttribute = DtAttribute<DtString>;
using DtIntegerAttribute = DtAttribute<int>;
using DtRealAttribute = DtAttribute<double>;

// The three attribute classes are not among the types that factory() registers itself. The lists
// of them are, and make their items directly in add().
struct DtRwStringAttribute : DtRwTyped<DtRwStringAttribute, DtRwValue<DtStringAttribute>> {
    static constexpr auto typeName = "DtRwStringAttribute";
    using DtRwTyped::DtRwTyped;
};

struct DtRwIntegerAttribute : DtRwTyped<DtRwIntegerAttribute, DtRwValue<DtIntegerAttribute>> {
    static constexpr auto typeName = "DtRwIntegerAttribute";
    using DtRwTyped::DtRwTyped;
};

struct DtRwRealAttribute : DtRwTyped<DtRwRealAttribute, DtRwValue<DtRealAttribute>> {
    static constexpr auto typeName = "DtRwRealAttribute";
    using DtRwTyped::DtRwTyped;
};

struct DtRwStringAttributeList : DtRwTyped<DtRwStringAttributeList, DtRwListOf<DtRwStringAttribute>> {
    static constexpr auto typeName = "DtRwStringAttributeList";
    using DtRwTyped::DtRwTyped;
};

struct DtRwIntegerAttributeList : DtRwTyped<DtRwIntegerAttributeList, DtRwListOf<DtRwIntegerAttribute>> {
    static constexpr auto typeName = "DtRwIntegerAttributeList";
    using DtRwTyped::DtRwTyped;
};

struct DtRwRealAttributeList : DtRwTyped<DtRwRealAttributeList, DtRwListOf<DtRwRealAttribute>> {
    static constexpr auto typeName = "DtRwRealAttributeList";
    using DtRwTyped::DtRwTyped;
};

/// Named texts, as children.
struct DtRwKeyValueList : DtRwTyped<DtRwKeyValueList, DtRwListOf<DtRwString>> {
    static constexpr auto typeName = "DtRwKeyValueList";
    using DtRwTyped::DtRwTyped;
};

/// Plain elements in place of children.
template <class ElementType>
class DtRwElements : public DtReaderWriter {
public:
    using Element = ElementType;
    using DtReaderWriter::DtReaderWriter;

    std::vector<Element> const& elements() const { return elements_; }
    void add(Element element) { elements_.push_back(std::move(element)); }
    void clear() { elements_.clear(); }

    DtString prettyPrint() const override
    {
        std::vector<DtString> texts;
        texts.reserve(elements_.size());
        // Each element is wrapped in a nameless DtRwValue, so that it reads as it would alone.
        // toXml() writes the joined text too, as long as there are no children.
        for (Element const& element : elements_)
            texts.push_back(DtRwValue<Element>({}, element).prettyPrint());
        return DtJoin(texts, ", ");
    }

private:
    // Outside the registry, so its find() and size() know nothing of them. The implicit copy
    // constructor copies them, which keeps clone() complete.
    std::vector<Element> elements_;
};

struct DtRwStringList : DtRwTyped<DtRwStringList, DtRwElements<DtString>> {
    static constexpr auto typeName = "DtRwStringList";
    using DtRwTyped::DtRwTyped;
};

// Holds the same elements as DtRwStringList but is a class of its own: a cast to one fails on the
// other, and each is created under its own type name.
struct DtRwNLengthStringVector : DtRwTyped<DtRwNLengthStringVector, DtRwElements<DtString>> {
    static constexpr auto typeName = "DtRwNLengthStringVector";
    using DtRwTyped::DtRwTyped;
};

struct DtRwNLengthUUIDVector : DtRwTyped<DtRwNLengthUUIDVector, DtRwElements<DtUUID>> {
    static constexpr auto typeName = "DtRwNLengthUUIDVector";
    using DtRwTyped::DtRwTyped;
};
