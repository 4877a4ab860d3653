#include "checkpoint/savedTable.h"

#include "zyrLua/luaObjectSerializer.h"

#include <algorithm>
#include <cstring>

namespace zyrLua {
namespace {

constexpr std::string_view tableOpening = "table:{";
constexpr std::size_t none = std::string_view::npos;

/// The position of the first colon that is neither escaped nor between braces.
std::size_t findSeparator(std::string_view text, std::size_t from)
{
    int braces = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (braces > 0 && (i += std::strcspn(&text[i], "\\{}")) >= text.size())
            break;
        if (text[i] == '\\')
            ++i;
        else if (text[i] == ':' && braces == 0)
            return i;
        else
            braces += (text[i] == '{') - (text[i] == '}');
    }
    return none;
}

/// Takes a value and the separator after it off the text.
std::optional<std::string_view> takeValue(std::string_view& text)
{
    // What could not be written has neither type name nor body.
    std::size_t const name = text.find(':');
    std::size_t const end = name == 0 || name == none ? name : findSeparator(text, name + 1);
    if (end == none)
        return std::nullopt;
    std::string_view const value = text.substr(0, end);
    text.remove_prefix(end + 1);
    return value;
}

} // namespace

SavedTable::SavedTable(SavedTable const& outer, Entry const& entry)
    : body_(entry.value.substr(tableOpening.size(), entry.value.size() - tableOpening.size() - 1)), key_(entry.key),
      outer_(&outer), depth_(outer.depth_ + 1)
{
}

bool SavedTable::isTable(std::string_view value)
{
    return value.starts_with(tableOpening) && value.ends_with('}');
}

std::vector<SavedTable::Entry> SavedTable::entries() const
{
    std::vector<Entry> entries;
    for (std::string_view text = body_;; text.remove_prefix(1)) {
        auto const key = takeValue(text);
        auto const value = key ? takeValue(text) : std::nullopt;
        if (!value || !text.starts_with('|'))
            return entries;
        entries.push_back({*key, *value});
    }
}

std::vector<SavedTable> const& SavedTable::tables() const
{
    if (!tables_) {
        tables_.emplace();
        for (Entry const& entry : entries()) {
            if (isTable(entry.value) && depth_ < DtLuaObjectSerializer::maxNesting)
                tables_->push_back({*this, entry});
        }
    }
    return *tables_;
}

std::string const& SavedTable::shape() const
{
    if (!shape_) {
        shape_.emplace();
        char const* from = body_.data();
        for (SavedTable const& table : tables()) {
            shape_->append(from, table.body_.data());
            from = table.body_.data() + table.body_.size();
        }
        shape_->append(from, body_.data() + body_.size());
    }
    return *shape_;
}

bool SavedTable::matches(SavedTable const& other, SavedTable const& top, SavedTable const& otherTop) const
{
    if (body_ == other.body_)
        return true;
    if (body_.empty())
        return top.liesWithin(other);
    if (other.body_.empty())
        return otherTop.liesWithin(*this);
    // Lua goes through one table in one order, so equal entries stand in equal places.
    return shape() == other.shape() &&
           std::ranges::equal(tables(), other.tables(),
                              [&](auto const& mine, auto const& its) { return mine.matches(its, top, otherTop); });
}

bool SavedTable::liesWithin(SavedTable const& other) const
{
    for (SavedTable const* ancestor = outer_; ancestor; ancestor = ancestor->outer_) {
        if (SavedTable const* const found = counterpart(*ancestor, other); found && found->body_.empty())
            return true;
    }
    return false;
}

SavedTable const* SavedTable::counterpart(SavedTable const& ancestor, SavedTable const& other) const
{
    if (this == &ancestor)
        return &other;
    SavedTable const* const outer = outer_->counterpart(ancestor, other);
    if (!outer || outer->body_.empty())
        return outer;
    bool const isAlike = outer->shape() == outer_->shape() && outer->tables().size() == outer_->tables().size();
    return isAlike ? &outer->tables()[this - outer_->tables().data()] : nullptr;
}

} // namespace zyrLua
