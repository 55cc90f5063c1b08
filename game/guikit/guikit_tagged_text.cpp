// A tagged-text document and its blocks: composing, scrolling, fading and
// drawing them.
#include "game/guikit/guikit_tagged_text.h"

#include "game/guikit/controls/guikit_visual_component.h"
#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_render_interface.h"
#include "game/guikit/internal/guikit_pixel_math.h"

namespace GUI {

// Each search resumes where the last tag was cut, because the next tag may have moved up to that
// very place. "a<b>c</b>d" becomes "acd", while "a < b" stays as it is.
void RemoveTags(string& text)
{
    size_t open = text.find('<');
    while (open != string::npos) {
        const size_t close = text.find('>', open);
        if (close == string::npos)
            return;
        text.erase(open, close - open + 1);
        open = text.find('<', open);
    }
}

}  // namespace GUI

namespace GUI::TaggedText {
namespace {

// Lines whose top lies further above the control are not drawn.
constexpr int32_t kDrawnAbove = 72;

// The nested blocks, each one's own nested blocks before it.
void ComposeNested(TextBlock& block, const VisualComponent& control)
{
    for (const auto& child : block.children) {
        ComposeNested(*child, control);
        child->compositor->Compose(*child, control);
    }
}

void SetBlockAlpha(TextBlock& block, float alpha)
{
    // Alpha is stored per line and not in the block, so it reaches just the lines that exist at
    // the time of the call.
    for (const auto& line : block.lines)
        line->alpha = alpha;
    for (const auto& child : block.children)
        SetBlockAlpha(*child, alpha);
}

void Frame(RenderInterface& render, int32_t left, int32_t top, int32_t right, int32_t bottom, Color colour)
{
    render.DrawFrame(Internal::BoxQuad(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                                       static_cast<float>(bottom)),
                     colour);
}

}  // namespace

TextBlock::~TextBlock() = default;

// Lines and nested blocks carry positions of their own on the same scale as the block's, so all of
// them move by the same amount; leaving one out would tear the block apart.
void TextBlock::Offset(int dx, int dy)
{
    x += dx;
    y += dy;
    for (const auto& line : lines) {
        line->x += dx;
        line->y += dy;
    }
    for (const auto& child : children)
        child->Offset(dx, dy);
}

// Both ends are included: 3 to 5 removes three characters. The style tree's ranges count
// characters of this text, so the two are cut together, and first must not lie beyond the end of
// the text.
void TextBlock::RemoveText(int32_t first, int32_t last)
{
    text.erase(static_cast<size_t>(first), static_cast<size_t>(last - first + 1));
    context->tree->RemoveRange(first, last);
}

void TextBlock::Draw(const VisualComponent& control)
{
    RenderInterface& render = DriversRegistry::Instance().GetRender();
    // A copy, since GetClip returns a reference to the driver's own rectangle, which SetClipRect
    // may overwrite.
    const ClipRect kept = render.GetClip();
    const ScreenRect area = control.GetScreenRect();
    render.SetClipRect(ClipRect{area.x, area.y, area.width, area.height});
    // A copy, so that moving the position from line to line leaves the block's own context
    // unchanged.
    GlyphContext at = *context;
    for (const auto& line : lines) {
        // Leaving the loop here relies on the lines being ordered from top to bottom. For an area
        // at y 100 with height 50, a line at 149 or lower ends the loop, and lines above 28 are
        // skipped one by one.
        if (line->y >= area.y + area.height - 1)
            break;
        if (line->y >= area.y - kDrawnAbove) {
            at.position = line->position;
            line->Draw(at);
        }
    }
    // Restored before the debug frames and the nested blocks, each of which sets and restores the
    // clip for itself.
    render.SetClipRect(kept);
    if (GetTaggedTextSettings().debugDrawEnabled) {
        Frame(render, x, y + params.topMargin, x + width - 1, y + height - 1 - params.bottomMargin,
              Color{255, 255, 255, 192});
        Frame(render, x, y, x + width - 1, y + height - 1, Color{255, 255, 180, 0});
    }
    for (const auto& child : children)
        child->Draw(control);
}

TaggedTextBase::~TaggedTextBase() = default;

void TaggedTextBase::Clear()
{
    height = 0;
    scrollX = 0;
    scrollY = 0;
    // The blocks go to the store, from which Parse takes its next ones. The scroll is zeroed
    // without moving them back, as they leave the document.
    for (auto& block : blocks)
        store_.Keep(std::move(block));
    blocks.clear();
}

void TaggedTextBase::ComposeAll(const VisualComponent& control)
{
    // Must come before composing, while scrollX and scrollY still tell how far the present blocks
    // were moved.
    ResetScroll();
    height = 0;
    for (const auto& block : blocks) {
        // The store is lent for the composition alone; blocks are shared and could outlive this
        // document, so none keeps the pointer.
        block->store_ = &store_;
        ComposeNested(*block, control);
        block->compositor->Compose(*block, control);
        block->store_ = nullptr;
        // Moved down by the height of the blocks before it: with heights 40 and 30 the second
        // block moves by 40 and the total becomes 70.
        block->Offset(0, height);
        height += block->height;
    }
}

bool TaggedTextBase::Fits(const VisualComponent& control) const
{
    return blocks.empty() || height <= control.GetScreenRect().height;
}

void TaggedTextBase::Scroll(int dx, int dy)
{
    if (blocks.empty() || (dx == 0 && dy == 0))
        return;
    // The sums record the moves so that ResetScroll can take them back; no limit is applied here.
    scrollX += dx;
    scrollY += dy;
    for (const auto& block : blocks)
        block->Offset(dx, dy);
}

bool TaggedTextBase::SetScroll(const VisualComponent& control, int offset)
{
    if (blocks.empty())
        return false;
    // The offset is a place and not a step. With the control at 100, the first block at 100 and
    // offset 30, d is -30 and the block moves to 70; a second call with 30 gives 0 and moves
    // nothing.
    const int32_t d = control.GetScreenRect().y - blocks.front()->y - offset;
    if (d != 0) {
        scrollY += d;
        for (const auto& block : blocks)
            block->Offset(0, d);
    }
    return height > offset;
}

void TaggedTextBase::ResetScroll()
{
    if (blocks.empty() || (scrollX == 0 && scrollY == 0))
        return;
    for (const auto& block : blocks)
        block->Offset(-scrollX, -scrollY);
    scrollX = 0;
    scrollY = 0;
}

void TaggedTextBase::SetAlpha(float alpha)
{
    for (const auto& block : blocks)
        SetBlockAlpha(*block, alpha);
}

void TaggedTextBase::Draw(const VisualComponent& control)
{
    for (const auto& block : blocks)
        block->Draw(control);
}

}  // namespace GUI::TaggedText
