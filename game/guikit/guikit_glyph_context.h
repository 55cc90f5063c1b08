#pragma once
// Styles of tagged text: a resolved style (font, colour, letter spacing),
// the tree of nested character ranges that gives each position of a
// block's text its style, and the context a block is measured and drawn in.
//
//     GUI::TaggedText::GlyphContext context(length, baseInfo);
//     context.tree->InsertRange(4, 9, boldInfo);
//     GUI::TaggedText::GlyphContext::GlyphInfo style = context.FindStyle(6);   // boldInfo
//     context.tree->RemoveRange(0, 0);   // a dropped blank; later positions move down by one
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/game_api.h"
#include "game/guikit/guikit_gui_records.h"

namespace GUI {
class Font;
}

namespace GUI::TaggedText {
namespace Detail {

// A span of positions, first and last inclusive, with its info and the
// ranges nested in it, kept sorted by first.
template <class Info, class Position>
class range {
public:
    range(Position first, Position last, const Info& info) : info(info), first(first), last(last) {}

    // Places [a, b] in the subtree. A range covering this whole node only
    // replaces the node's info and answers false, so that the caller adds
    // a child of its own for the same span, ahead of this node.
    bool InsertRange(Position a, Position b, const Info& with)
    {
        if (!Contains(a) && !Contains(b))
            return false;
        if (a <= first && b >= last) {
            info = with;
            return false;
        }
        if (a > b)
            std::swap(a, b);
        a = std::max(a, first);
        b = std::min(b, last);
        for (const auto& child : children)
            if (child->InsertRange(a, b, with))
                return true;
        // Ahead of the children starting where it does or later: where a
        // stable sort by first would put a child added at the front.
        const auto at = std::lower_bound(children.begin(), children.end(), a,
                                         [](const auto& child, Position first) { return child->first < first; });
        children.insert(at, std::make_shared<range>(a, b, with));
        return true;
    }

    // The info of the innermost range holding the position; outside this
    // node, the default info.
    Info FindStyle(Position position) const
    {
        if (!Contains(position))
            return Info{};
        const range* node = this;
        for (bool descended = true; descended;) {
            descended = false;
            for (const auto& child : node->children) {
                if (child->Contains(position)) {
                    node = child.get();
                    descended = true;
                    break;
                }
            }
        }
        return node->info;
    }

    // Drops the positions a..b: ranges wholly inside go, the rest close up
    // so that every remaining position keeps its info. This node stays.
    void RemoveRange(Position a, Position b)
    {
        if (a > b)
            std::swap(a, b);
        a = std::max(a, first);
        b = std::min(b, last);
        if (a > b)
            return;
        Shrink(a, b);
    }

    bool Contains(Position position) const { return position >= first && position <= last; }

    Info info;
    Position first;
    Position last;
    std::vector<std::shared_ptr<range>> children;

private:
    void Shrink(Position a, Position b)
    {
        const Position removed = b - a + 1;
        first = first < a ? first : first > b ? first - removed : a;
        last = last < a ? last : last > b ? last - removed : a - 1;
        if (last < first)  // only this node can get here: its children inside are gone
            last = first;
        std::erase_if(children, [&](const auto& child) { return child->first >= a && child->last <= b; });
        // A child ending before the removed positions, and all inside it, stays as it is.
        for (const auto& child : children)
            if (child->last >= a)
                child->Shrink(a, b);
    }
};

}  // namespace Detail

class GAME_API GlyphContext {
public:
    // A resolved style; the default has no font and draws white.
    struct GlyphInfo {
        Font* font = nullptr;
        Color colour{255, 255, 255, 255};
        int32_t kerning = 0;
    };
    using GlyphInfoTree = Detail::range<GlyphInfo, int32_t>;

    // Position 0 and a root range [0, length] holding the base style.
    GlyphContext(int32_t length, const GlyphInfo& base)
        : length(length), tree(std::make_shared<GlyphInfoTree>(0, length, base))
    {
    }
    GlyphInfo FindStyle(int32_t at) const { return tree->FindStyle(at); }

    int32_t position = 0;
    int32_t length = 0;
    std::shared_ptr<GlyphInfoTree> tree;  // shared by copies
};

}  // namespace GUI::TaggedText
