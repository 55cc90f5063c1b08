#pragma once
// Outside XML text read in one pass into a flat tree of elements, texts and
// the other marks between them (declaration, comments, processing
// instructions, document types), for the graph reader. Names and values
// point into the text, which must outlive the tree; texts and attribute
// values with entities point into the tree's own decoded copy. Texts keep
// their blanks; a text of blanks alone is dropped, as are blanks between
// elements.
//
//     XMLNotes::Internal::MarkupTree tree;
//     if (!tree.Parse(text, 256)) throw ...;                 // not well formed, or nesting too deep
//     for (const auto* n = tree.FirstChild(*tree.First()); n; n = tree.NextSibling(*n)) ...
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/string.h"

namespace XMLNotes::Internal {

struct MarkupNode {
    enum Kind : uint8_t { kElement, kText, kOther };
    static constexpr int32_t kNone = -1;

    Kind kind = kOther;
    // An element's name, a text's characters, the inside of another mark.
    std::string_view value;
    int32_t firstChild = kNone;
    int32_t nextSibling = kNone;
    int32_t firstAttribute = 0;
    int32_t attributeCount = 0;
};

struct MarkupAttribute {
    std::string_view name;
    std::string_view value;
};

class MarkupTree {
public:
    // Reads the whole text: false when it holds no mark, is not well formed
    // (an element not closed by its own name, an attribute twice, a mark
    // without its end, a broken character reference) or nests elements
    // deeper than maxDepth. Anything after the last top-level mark that
    // does not open another is passed over.
    bool Parse(std::string_view text, int maxDepth);

    // The first top-level mark (the declaration of most documents), or null.
    const MarkupNode* First() const { return At(first_); }
    const MarkupNode* FirstChild(const MarkupNode& node) const { return At(node.firstChild); }
    const MarkupNode* NextSibling(const MarkupNode& node) const { return At(node.nextSibling); }
    // The next sibling whose value is the name, or null.
    const MarkupNode* NextSibling(const MarkupNode& node, std::string_view name) const;
    // The attribute's value; null when the node has none of that name.
    const std::string_view* Attribute(const MarkupNode& node, std::string_view name) const;

private:
    const MarkupNode* At(int32_t index) const { return index < 0 ? nullptr : &nodes_[size_t(index)]; }

    std::vector<MarkupNode> nodes_;
    std::vector<MarkupAttribute> attributes_;
    string decoded_;
    int32_t first_ = MarkupNode::kNone;

    friend class MarkupReader;
};

}  // namespace XMLNotes::Internal
