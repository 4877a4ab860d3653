/*
 * Links objects into a tree by plain pointers, with each parent listing its children by object
 * number. setParent() changes both ends of a link together and refuses loops, on which the walks
 * up and down rely to come to an end.
 */
#include "host/sim/objects/objectTree.h"

#include "host/sim/objects/object.h"

DtObjectTree::~DtObjectTree()
{
    // Leaves the parent's list first, then makes the children roots, so no pointer to this node
    // remains.
    setParent(nullptr);
    for (auto const& [id, child] : children_)
        child->parent_ = nullptr;
}

bool DtObjectTree::setParent(DtObjectTree* parent)
{
    // Starts at the new parent itself, so an object cannot become its own parent either. A refusal
    // changes nothing.
    for (DtObjectTree const* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == this)
            return false;
    }
    if (parent_)
        parent_->children_.erase(object_.objectId());
    parent_ = parent;
    if (parent_)
        parent_->children_.emplace(object_.objectId(), this);
    return true;
}

std::vector<DtZyrObject*> DtObjectTree::children() const
{
    std::vector<DtZyrObject*> objects;
    for (auto const& [id, child] : children_)
        objects.push_back(&child->object_);
    return objects;
}

std::vector<DtZyrObject*> DtObjectTree::descendants() const
{
    std::vector<DtZyrObject*> objects;
    // Goes level by level, so all children come before any grandchild.
    for (Generation nodes = childrenOf({this}); !nodes.empty(); nodes = childrenOf(nodes)) {
        for (DtObjectTree const* node : nodes)
            objects.push_back(&node->object_);
    }
    return objects;
}

int DtObjectTree::height() const
{
    // Counts the levels below this node: 0 without children, 2 with grandchildren but nothing
    // deeper.
    int height = 0;
    for (Generation nodes = childrenOf({this}); !nodes.empty(); nodes = childrenOf(nodes))
        ++height;
    return height;
}

DtObjectTree::Generation DtObjectTree::childrenOf(Generation const& parents)
{
    Generation children;
    for (DtObjectTree const* parent : parents) {
        for (auto const& [id, child] : parent->children_)
            children.push_back(child);
    }
    return children;
}
