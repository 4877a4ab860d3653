// An object's place in a tree of objects, such as the chain of command. An object that is deleted leaves the tree,
// and its children become roots.
#pragma once

#include <map>
#include <vector>

class DtZyrObject;

class DtObjectTree {
public:
    explicit DtObjectTree(DtZyrObject& object) : object_(object) {}
    DtObjectTree(DtObjectTree const&) = delete;
    DtObjectTree& operator=(DtObjectTree const&) = delete;
    ~DtObjectTree();

    /// Null for a root.
    DtZyrObject* parent() const { return parent_ ? &parent_->object_ : nullptr; }
    /// Null makes it a root. False, with nothing changed, when that would close a circle.
    bool setParent(DtObjectTree* parent);

    /// The oldest first.
    std::vector<DtZyrObject*> children() const;
    /// The children, then theirs, and so on.
    std::vector<DtZyrObject*> descendants() const;
    /// How many generations there are below it.
    int height() const;

private:
    using Generation = std::vector<DtObjectTree const*>;

    static Generation childrenOf(Generation const& parents);

    DtZyrObject& object_;
    DtObjectTree* parent_ = nullptr;
    std::map<int, DtObjectTree*> children_; ///< By object id.
};
