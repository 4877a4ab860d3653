#include "checkpoint/savedTable.h"

#include "zyrLua/luaObjectSerializer.h"

#include <algorithm>
#include <cstring>

namespace zyrLua {

/// Where each brace that opens a body in the text is closed. A table's entries are found by stepping over the tables in
/// it, and each table would otherwise go again through the text of all those within it.
class SavedTable::Braces {
public:
    /// Null for one that the text never closes.
    char const* closing(char const* opening)
    {
        auto found = std::ranges::lower_bound(closings_, opening, {}, &Closing::opening);
        if (found == closings_.end() || found->opening != opening)
            found = walk(opening);
        return found->closing;
    }

private:
    struct Closing {
        char const* opening;
        char const* closing = nullptr;
    };

    /// Records every brace on the way to where the first is closed, and returns the first.
    std::vector<Closing>::iterator walk(char const* opening)
    {
        auto const first = static_cast<std::ptrdiff_t>(closings_.size());
        std::vector<std::size_t> open;
        for (char const* at = opening;;) {
            if (*at == '\\') {
                if (!*++at)
                    break;
            } else if (*at == '{') {
                open.push_back(closings_.size());
                closings_.push_back({at});
            } else {
                closings_[open.back()].closing = at;
                open.pop_back();
                if (open.empty())
                    break;
            }
            if (!*(at += 1 + std::strcspn(at + 1, "\\{}")))
                break;
        }
        // A walk starts beyond those before it, whose braces are all recorded. Lookups need the order, whatever comes.
        auto const walked = closings_.begin() + first;
        if (walked != closings_.begin() && walked[-1].opening > opening)
            std::ranges::inplace_merge(closings_, walked, {}, &Closing::opening);
        return std::ranges::lower_bound(closings_, opening, {}, &Closing::opening);
    }

    std::vector<Closing> closings_;
};

namespace {

constexpr std::string_view tableOpening = "table:{";
constexpr std::size_t none = std::string_view::npos;

/// The position of the first colon that is neither escaped nor between braces.
std::size_t findSeparator(std::string_view text, std::size_t from, auto& braces)
{
    // A closing brace before any opening one leaves the colons after it between braces.
    int unopened = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == ':' && unopened == 0) {
            return i;
        } else if (text[i] == '{' && unopened == 0) {
            char const* const closing = braces.closing(&text[i]);
            if (!closing || closing >= text.data() + text.size())
                return none;
            i = static_cast<std::size_t>(closing - text.data());
        } else {
            unopened += (text[i] == '}') - (text[i] == '{');
        }
    }
    return none;
}

/// Takes a value and the separator after it off the text.
std::optional<std::string_view> takeValue(std::string_view& text, auto& braces)
{
    // What could not be written has neither type name nor body.
    std::size_t const name = text.find(':');
    std::size_t const end = name == 0 || name == none ? name : findSeparator(text, name + 1, braces);
    if (end == none)
        return std::nullopt;
    std::string_view const value = text.substr(0, end);
    text.remove_prefix(end + 1);
    return value;
}

} // namespace

SavedTable::SavedTable(char const* text) : body_(text), braces_(std::make_shared<Braces>()) {}

SavedTable::SavedTable(SavedTable const& outer, Entry const& entry)
    : body_(entry.value.substr(tableOpening.size(), entry.value.size() - tableOpening.size() - 1)), key_(entry.key),
      outer_(&outer), depth_(outer.depth_ + 1), braces_(outer.braces_)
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
        auto const key = takeValue(text, *braces_);
        auto const value = key ? takeValue(text, *braces_) : std::nullopt;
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
