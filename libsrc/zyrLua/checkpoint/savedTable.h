// A table as it stands in a checkpoint's text, for looking ahead of the reader. It refers to that text, splits it only
// as far as it is asked to, and stops quietly where it is malformed: the reader will say what is wrong.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zyrLua {

class SavedTable {
public:
    /// Each is a whole value, type name and all.
    struct Entry {
        std::string_view key;
        std::string_view value;
    };

    /// The globals.
    explicit SavedTable(char const* text);

    /// What stands between the braces.
    std::string_view body() const { return body_; }
    std::string_view key() const { return key_; }
    int depth() const { return depth_; }

    std::vector<Entry> entries() const;
    /// The values that are tables.
    std::vector<SavedTable> const& tables() const;

    /// Whether one table can have given both texts. They need not be equal, since a cycle is cut where it closes, and
    /// that depends on the path by which the table was reached.
    bool couldBe(SavedTable const& other) const { return matches(other, *this, other); }

    static bool isTable(std::string_view value);

private:
    class Braces;

    SavedTable(SavedTable const& outer, Entry const& entry);

    /// The body without that of any table in it.
    std::string const& shape() const;
    /// This and the other lie at the same place within the two tables that are being compared.
    bool matches(SavedTable const& other, SavedTable const& top, SavedTable const& otherTop) const;
    /// Whether the other is one of the tables around this one, written from within this one.
    bool liesWithin(SavedTable const& other) const;
    /// What is to the other as this is to its ancestor, or the cut that comes before it. Null where the two differ.
    SavedTable const* counterpart(SavedTable const& ancestor, SavedTable const& other) const;

    std::string_view body_;
    std::string_view key_;
    SavedTable const* outer_ = nullptr;
    int depth_ = 0;
    /// Where those of the whole text are closed, for all of its tables.
    std::shared_ptr<Braces> braces_;
    mutable std::optional<std::vector<SavedTable>> tables_;
    mutable std::optional<std::string> shape_;
};

} // namespace zyrLua
