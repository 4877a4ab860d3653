/*
 * Keeps a tree of named values, in which each reader-writer owns its children through a registry.
 * The registry is a vector of slots, where a removed child can leave a gap, with an index by name
 * that is built when a search among many first needs it. A child knows its registry and its slot,
 * so removing it takes no search for its position, and renaming it drops the registry's index. The
 * property calls work on the same registry, and copying, printing and XML output walk down it
 * recursively.
 */
#include "host/model/readerWriter.h"

#include <algorithm>

namespace {

/// Up to this many children, looking at each is quicker than keeping an index.
constexpr std::size_t fewChildren = 16;

DtString xmlEscaped(DtString text)
{
    // The ampersand must go first: "<" becomes "&lt;", which a later pass over ampersands would
    // turn into "&amp;lt;".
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
    // Assigning a registry to itself would otherwise destroy the children before they are copied.
    if (this != &other) {
        clear();
        slots_.reserve(other.size());
        for (auto const& child : other)
            add(child->clone());
    }
    return *this;
}

// Defined here because DtReaderWriter is still incomplete where the header declares the registry,
// and destroying the slots needs the whole class.
DtReaderWriterRegistry::~DtReaderWriterRegistry() = default;

DtReaderWriter* DtReaderWriterRegistry::find(DtString const& name) const
{
    if (size() <= fewChildren) {
        auto const found = std::ranges::find(*this, name, &DtReaderWriter::name_);
        return found == end() ? nullptr : found->get();
    }
    if (!index_) {
        index_ = std::make_unique<Index>(size());
        // Going through the children in order makes the first of several namesakes the one that is
        // found.
        for (auto const& child : *this)
            addToIndex(*child);
    }
    auto const found = index_->find(name);
    return found == index_->end() ? nullptr : found->second.first;
}

DtReaderWriter& DtReaderWriterRegistry::add(std::unique_ptr<DtReaderWriter> child)
{
    DtReaderWriter& added = *slots_.emplace_back(std::move(child));
    added.owner_ = this;
    // Counts emptied slots too, so it can differ from the position that operator[] takes.
    added.slot_ = slots_.size() - 1;
    ++size_;
    if (index_)
        addToIndex(added);
    return added;
}

std::unique_ptr<DtReaderWriter> DtReaderWriterRegistry::remove(DtReaderWriter const& child)
{
    if (child.owner_ != this)
        return nullptr;
    if (index_)
        removeFromIndex(child);
    auto removed = std::move(slots_[child.slot_]);
    removed->owner_ = nullptr;
    --size_;

    // Taking from either end leaves no gap, so a queue or a stack can be read by position in between.
    if (child.slot_ == slots_.size() - 1)
        slots_.pop_back();
    else if (child.slot_ == firstSlot_)
        ++firstSlot_;
    // With 10 slots, 5 remaining children leave the gaps open and 4 close them. The cost of moving
    // the children is thus spread over the removals that came before.
    if (slots_.size() > 2 * size_)
        closeGaps();
    return removed;
}

void DtReaderWriterRegistry::truncate(std::size_t size)
{
    if (size < size_) {
        // The index's keys are views of the children's names, so it goes before any child is
        // destroyed.
        index_.reset();
        // With gaps left in, the first slots would hold fewer children than are to stay.
        closeGaps();
        slots_.resize(size);
        size_ = size;
    }
}

void DtReaderWriterRegistry::closeGaps() const
{
    std::erase(slots_, nullptr);
    firstSlot_ = 0;
    // remove() relies on each child's slot number leading back to that child.
    for (std::size_t slot = 0; slot < slots_.size(); ++slot)
        slots_[slot]->slot_ = slot;
}

void DtReaderWriterRegistry::addToIndex(DtReaderWriter& child) const
{
    // An existing entry stays as it is, so a second namesake raises the count from 1 to 2 and the
    // earlier child remains the first.
    ++index_->try_emplace(child.name_, Namesakes{&child}).first->second.count;
}

void DtReaderWriterRegistry::removeFromIndex(DtReaderWriter const& child)
{
    auto const entry = index_->find(child.name_);
    // The key is a view of the first namesake's name. If that child leaves while others stay, the
    // key would dangle and the next in line is unknown, so the whole index is dropped. When a
    // later namesake leaves, lowering the count is enough.
    if (--entry->second.count == 0)
        index_->erase(entry);
    else if (entry->second.first == &child)
        index_.reset();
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
    // Dropping the returned pointer destroys the child. A property of another parent is left
    // alone.
    readerWriter().registry().remove(child.readerWriter());
}

// The owner and slot keep their defaults, as the copy is in no registry yet. With a copied owner,
// remove() would take the copy for one of its children.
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

// A derived class has to override this, as DtRwTyped does, or its clone is a bare record without
// the derived part.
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
    // The reader-writer's own text is written only when it has no children; otherwise their
    // elements take its place.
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
    // Done before the name changes, since a key of the index may be a view of it.
    if (owner_)
        owner_->index_.reset();
    name_ = name;
}
