/*
 * Keeps items in the order a comparator gives them, in a balanced tree held in one vector whose
 * indices serve as links and handles. Inserting hangs a red leaf below the root and repairs
 * colours upward; erasing relinks nodes and repairs the black count from the gap. Slot 0 stands
 * for an absent child and for the root's parent and stays black, so the repairs can read its
 * colour without a test. Erased slots are handed out again, so a handle is good only until its
 * item is erased or the line cleared.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace dz::polygon {

/// The segments that the sweep crosses, bottom to top: a red-black tree whose nodes link to their parents, so that an
/// item is reached, stepped from and taken out through the handle that `insert` gave it, and the comparator is asked
/// only while inserting. Nearly collinear segments can compare inconsistently; that can only misplace a new item,
/// never lose one or break the tree.
template <class T, class Compare>
class SweepLine {
public:
    using Handle = std::int32_t;
    static constexpr Handle NONE = 0;

    explicit SweepLine(Compare compare) : compare_(std::move(compare)) { nodes_.push_back({}); }

    /// Places the item and returns its handle; `NONE`, with the line unchanged, when an item comparing equal to it is
    /// met on the way down.
    Handle insert(T item) {
        Handle parent = NONE, at = root_;
        bool right = false;
        while (at != NONE) {
            const int order = compare_(item, nodes_[at].item);
            if (order == 0) return NONE;
            parent = at;
            right = order > 0;
            at = right ? nodes_[at].right : nodes_[at].left;
        }
        // Allocation can move `nodes_`, so the parent is held as a handle and looked up afresh
        // afterwards.
        const Handle node = allocate(std::move(item), parent);
        if (parent == NONE) {
            root_ = node;
        } else if (right) {
            nodes_[parent].right = node;
        } else {
            nodes_[parent].left = node;
        }
        ++size_;
        insertFixup(node);
        return node;
    }

    // The handle must belong to an item in the line. Nodes are relinked and no item changes slot,
    // so the other handles stay good.
    void erase(Handle node) {
        Handle moved = node, child;
        bool movedWasRed = nodes_[moved].red;
        if (nodes_[node].left == NONE) {
            child = nodes_[node].right;
            transplant(node, child);
        } else if (nodes_[node].right == NONE) {
            child = nodes_[node].left;
            transplant(node, child);
        } else {
            // With two children, the next item up takes over the node's position and colour. It
            // has no left child, so only its right child, if any, needs a new parent.
            moved = leftmost(nodes_[node].right);
            movedWasRed = nodes_[moved].red;
            child = nodes_[moved].right;
            if (nodes_[moved].parent == node) {
                // `child` may be `NONE`; its parent is recorded all the same, because the repair
                // climbs from there.
                nodes_[child].parent = moved;
            } else {
                transplant(moved, child);
                nodes_[moved].right = nodes_[node].right;
                nodes_[nodes_[moved].right].parent = moved;
            }
            transplant(node, moved);
            nodes_[moved].left = nodes_[node].left;
            nodes_[nodes_[moved].left].parent = moved;
            nodes_[moved].red = nodes_[node].red;
        }
        // Losing a red node changes no path's black count; losing a black one leaves the paths
        // through `child` one short.
        if (!movedWasRed) eraseFixup(child);
        // Drops the parent link lent to slot 0 during the removal.
        nodes_[NONE] = {};
        free_.push_back(node);
        --size_;
    }

    /// The neighbour above or below, or `NONE` at the end.
    Handle next(Handle node) const {
        if (nodes_[node].right != NONE) return leftmost(nodes_[node].right);
        // With nothing to the right, the next item is the first ancestor reached from its left
        // subtree; climbing past the root gives `NONE`.
        Handle parent = nodes_[node].parent;
        while (parent != NONE && node == nodes_[parent].right) node = std::exchange(parent, nodes_[parent].parent);
        return parent;
    }
    Handle prev(Handle node) const {
        if (nodes_[node].left != NONE) return rightmost(nodes_[node].left);
        Handle parent = nodes_[node].parent;
        while (parent != NONE && node == nodes_[parent].left) node = std::exchange(parent, nodes_[parent].parent);
        return parent;
    }
    Handle min() const { return root_ == NONE ? NONE : leftmost(root_); }
    Handle max() const { return root_ == NONE ? NONE : rightmost(root_); }

    // `NONE` gives a default item, which is null for pointers. An insert can move the storage and
    // leave the reference dangling.
    const T& operator[](Handle node) const { return nodes_[node].item; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    void clear() {
        nodes_.resize(1);
        free_.clear();
        root_ = NONE;
        size_ = 0;
    }

private:
    struct Node {
        T item{};
        Handle left = NONE, right = NONE, parent = NONE;
        bool red = false;
    };

    Handle allocate(T item, Handle parent) {
        // A red leaf adds no black node to a path, so all that can need repair is a red parent or
        // a red root.
        const Node node{.item = std::move(item), .parent = parent, .red = true};
        if (free_.empty()) {
            nodes_.push_back(node);
            return static_cast<Handle>(nodes_.size() - 1);
        }
        const Handle reused = free_.back();
        free_.pop_back();
        nodes_[reused] = node;
        return reused;
    }

    Handle leftmost(Handle node) const {
        while (nodes_[node].left != NONE) node = nodes_[node].left;
        return node;
    }
    Handle rightmost(Handle node) const {
        while (nodes_[node].right != NONE) node = nodes_[node].right;
        return node;
    }

    Handle& child(Handle node, bool right) { return right ? nodes_[node].right : nodes_[node].left; }

    /// Lifts the child on side `!right` of `node` into its place.
    void rotate(Handle node, bool right) {
        const Handle lifted = child(node, !right);
        child(node, !right) = child(lifted, right);
        if (child(lifted, right) != NONE) nodes_[child(lifted, right)].parent = node;
        nodes_[lifted].parent = nodes_[node].parent;
        replaceChild(nodes_[node].parent, node, lifted);
        child(lifted, right) = node;
        nodes_[node].parent = lifted;
    }

    void replaceChild(Handle parent, Handle old, Handle replacement) {
        if (parent == NONE) {
            root_ = replacement;
        } else if (nodes_[parent].left == old) {
            nodes_[parent].left = replacement;
        } else {
            nodes_[parent].right = replacement;
        }
    }

    void transplant(Handle old, Handle replacement) {
        replaceChild(nodes_[old].parent, old, replacement);
        nodes_[replacement].parent = nodes_[old].parent;
    }

    void insertFixup(Handle node) {
        while (nodes_[nodes_[node].parent].red) {
            const Handle parent = nodes_[node].parent, grand = nodes_[parent].parent;
            const bool parentIsRight = parent == nodes_[grand].right;
            const Handle uncle = child(grand, !parentIsRight);
            // With a red uncle, the grandparent hands its black down to both children, and the
            // clash may reappear two levels up.
            if (nodes_[uncle].red) {
                nodes_[parent].red = nodes_[uncle].red = false;
                nodes_[grand].red = true;
                node = grand;
                continue;
            }
            // An inner grandchild is first turned outward. Inserting 10, 30, 20 comes here with 20
            // left of 30: 30 turns under 20, then 10 does, leaving a black 20 above a red 10 and
            // 30.
            if (node == child(parent, !parentIsRight)) {
                node = parent;
                rotate(node, parentIsRight);
            }
            const Handle top = nodes_[node].parent;
            nodes_[top].red = false;
            nodes_[nodes_[top].parent].red = true;
            rotate(nodes_[top].parent, !parentIsRight);
        }
        nodes_[root_].red = false;
    }

    void eraseFixup(Handle node) {
        while (node != root_ && !nodes_[node].red) {
            const Handle parent = nodes_[node].parent;
            // `node` may be slot 0, yet its side is clear: its paths are one black node short, so
            // the sibling's side has at least one node and is not empty.
            const bool isRight = node == nodes_[parent].right;
            Handle sibling = child(parent, !isRight);
            // A red sibling is rotated above the parent, so that `node` gets a black sibling and a
            // red parent for the cases below.
            if (nodes_[sibling].red) {
                nodes_[sibling].red = false;
                nodes_[parent].red = true;
                rotate(parent, isRight);
                sibling = child(parent, !isRight);
            }
            // Reddening the sibling evens the two sides but leaves the whole subtree one short, so
            // the parent is next. If the parent is red, the loop ends and blackening it makes up
            // the count.
            if (!nodes_[nodes_[sibling].left].red && !nodes_[nodes_[sibling].right].red) {
                nodes_[sibling].red = true;
                node = parent;
                continue;
            }
            // The final rotation needs the nephew farther from `node` to be red, so a red near one
            // is rotated outward first.
            if (!nodes_[child(sibling, !isRight)].red) {
                nodes_[child(sibling, isRight)].red = false;
                nodes_[sibling].red = true;
                rotate(sibling, !isRight);
                sibling = child(parent, !isRight);
            }
            // Adds the missing black node on `node`'s side and keeps the count on the other;
            // moving `node` to the root ends the loop.
            nodes_[sibling].red = nodes_[parent].red;
            nodes_[parent].red = false;
            nodes_[child(sibling, !isRight)].red = false;
            rotate(parent, isRight);
            node = root_;
        }
        nodes_[node].red = false;
    }

    std::vector<Node> nodes_;
    std::vector<Handle> free_;
    Compare compare_;
    Handle root_ = NONE;
    std::size_t size_ = 0;
};

}  // namespace dz::polygon
