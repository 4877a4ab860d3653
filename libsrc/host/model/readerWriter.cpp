#include "host/model/readerWriter.h"

#include <algorithm>

namespace {

/// Up to this many children, looking at each is quicker than keeping an index.
constexpr std::size_t fewChildren = 16;

DtString xmlEscaped(DtString text)
{
    for (auto const& [special, entity] : {std::pair{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}})
        text = DtReplaceAllSubstrings(text, special, entity);
    return text;
}

} // namespace

DtReaderWriterRegistry::DtReaderWriterRegistry(DtReaderWriterRegistry const& other)
{
    *this = other;
}

DtReaderWriterRegistry& DtReaderWriterRegistry::operator=(DtReaderWriterRegistry const& other)
{
    if (this != &other) {
        clear();
        children_.reserve(other.size());
        for (auto const& child : other)
            add(child->clone());
    }
    return *this;
}

DtReaderWriterRegistry::~DtReaderWriterRegistry() = default;

DtReaderWriter* DtReaderWriterRegistry::find(DtString const& name) const
{
    if (size() <= fewChildren) {
        auto const found = std::ranges::find(children_, name, &DtReaderWriter::name_);
        return found == end() ? nullptr : found->get();
    }
    if (!index_) {
        index_ = std::make_unique<Index>(size());
        for (auto const& child : children_)
            index_->try_emplace(child->name_, child.get());
    }
    auto const found = index_->find(name);
    return found == index_->end() ? nullptr : found->second;
}

DtReaderWriter& DtReaderWriterRegistry::add(std::unique_ptr<DtReaderWriter> child)
{
    DtReaderWriter& added = *children_.emplace_back(std::move(child));
    added.owner_ = this;
    if (index_)
        index_->try_emplace(added.name_, &added);
    return added;
}

std::unique_ptr<DtReaderWriter> DtReaderWriterRegistry::remove(DtReaderWriter const& child)
{
    auto const found = std::ranges::find(children_, &child, &std::unique_ptr<DtReaderWriter>::get);
    if (found == children_.end())
        return nullptr;
    auto removed = std::move(*found);
    children_.erase(found);
    index_.reset();
    removed->owner_ = nullptr;
    return removed;
}

void DtReaderWriterRegistry::truncate(std::size_t size)
{
    if (size < children_.size()) {
        index_.reset();
        children_.resize(size);
    }
}

DtString const& DtPropertyInterface::propertyName() const
{
    return readerWriter().name();
}

void DtPropertyInterface::setPropertyName(DtString const& name)
{
    readerWriter().setName(name);
}

DtString const& DtPropertyInterface::propertyType() const
{
    return readerWriter().readerWriterType();
}

DtPropertyInterface* DtPropertyInterface::findPropertyInterface(DtString const& name)
{
    DtReaderWriter* const child = readerWriter().registry().find(name);
    return child ? child->property() : nullptr;
}

DtPropertyInterface const* DtPropertyInterface::findPropertyInterface(DtString const& name) const
{
    return const_cast<DtPropertyInterface*>(this)->findPropertyInterface(name);
}

void DtPropertyInterface::addProperty(std::unique_ptr<DtReaderWriter> child)
{
    readerWriter().registry().add(std::move(child));
}

void DtPropertyInterface::removeProperty(DtPropertyInterface const& child)
{
    readerWriter().registry().remove(child.readerWriter());
}

DtReaderWriter::DtReaderWriter(DtReaderWriter const& other)
    : DtPropertyInterface(other), name_(other.name_), aliases_(other.aliases_), registry_(other.registry_),
      specified_(other.specified_)
{
}

DtString const& DtReaderWriter::readerWriterType() const
{
    static DtString const name = "DtReaderWriter";
    return name;
}

std::unique_ptr<DtReaderWriter> DtReaderWriter::clone() const
{
    return std::make_unique<DtReaderWriter>(*this);
}

DtString DtReaderWriter::prettyPrint() const
{
    std::vector<DtString> children;
    children.reserve(registry_.size());
    for (auto const& child : registry_)
        children.push_back(child->prettyPrint());
    return DtJoin(children, ", ");
}

DtString DtReaderWriter::toXml() const
{
    DtString xml = "<" + readerWriterType() + " name=\"" + xmlEscaped(name_) + "\">";
    if (registry_.empty())
        xml += xmlEscaped(prettyPrint());
    for (auto const& child : registry_)
        xml += child->toXml();
    return xml + "</" + readerWriterType() + ">";
}

void DtReaderWriter::setName(DtString const& name)
{
    if (name == name_)
        return;
    if (owner_)
        owner_->index_.reset();
    name_ = name;
}
