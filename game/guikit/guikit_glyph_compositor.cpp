// Composing a block's text into lines that fit its control's width.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "game/guikit/controls/guikit_visual_component.h"
#include "game/guikit/guikit_text_block.h"

namespace GUI::TaggedText {
namespace {

// Narrower blocks get no lines.
constexpr int32_t kMinComposedWidth = 20;

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Composes the text from p up to the piece's end (cuts[piece], or the text's
// end past the last cut) into lines starting s pixels down; the height used.
// Removing blanks moves the cuts after them down.
class LineBreaker {
public:
    LineBreaker(TextBlock& block, std::vector<int32_t>& cuts) : block_(block), cuts_(cuts) {}

    int32_t Compose(int32_t s, int32_t p, size_t piece)
    {
        TextBlock& b = block_;
        b.height = b.params.topMargin + s;
        int32_t q = End(piece);
        for (;;) {
            Trim(p, q);
            auto line = std::make_shared<GlyphLine>(b.text.substr(static_cast<size_t>(p), static_cast<size_t>(q - p)));
            if (b.lines.empty())
                line->indent = b.params.indent;
            b.context->position = p;
            const int w = line->GetWidth(*b.context);
            const int h = line->GetHeight(*b.context);
            const int step = static_cast<int>(std::trunc((b.params.lineInterval - 1.0f) * static_cast<float>(h))) + h;
            // A character wider than the block alone stands on a line of its own.
            if (w <= b.width || q - p == 1) {
                line->SetAlign(b.params.align, b.width);
                line->x = b.x;
                line->y = b.y + b.height;
                line->position = p;
                b.lines.push_back(line);
                b.height += step;
                p = q;
                q = End(piece);
                if (p >= q)
                    break;
                continue;
            }
            if (q == p)
                break;
            int32_t lastBlank = q - 1;
            while (lastBlank > p && b.text[static_cast<size_t>(lastBlank)] != ' ')
                --lastBlank;
            q = lastBlank > p ? lastBlank : q - 1;
            if (q == p)
                break;
        }
        if (!b.lines.empty() && b.params.align == "TAL_WIDTH")
            b.lines.back()->SetAlign("TAL_LEFT", b.width);
        b.height += b.params.bottomMargin;
        return b.height - s;
    }

    int32_t End(size_t piece) const
    {
        return piece < cuts_.size() ? cuts_[piece] : static_cast<int32_t>(block_.text.size());
    }

private:
    // Drops the white space at both ends of [p, q) from the text and its styles.
    void Trim(int32_t p, int32_t& q)
    {
        int32_t end = q;
        while (end > p && IsSpace(block_.text[static_cast<size_t>(end - 1)]))
            --end;
        Remove(end, q);
        q = end;
        int32_t begin = p;
        while (begin < q && IsSpace(block_.text[static_cast<size_t>(begin)]))
            ++begin;
        Remove(p, begin);
        q -= begin - p;
    }

    void Remove(int32_t from, int32_t to)
    {
        if (from >= to)
            return;
        block_.RemoveText(from, to - 1);
        for (int32_t& cut : cuts_)
            if (cut > from)
                cut = std::max(from, cut - (to - from));
    }

    TextBlock& block_;
    std::vector<int32_t>& cuts_;
};

}  // namespace

GlyphCompositor::~GlyphCompositor() = default;

void GlyphCompositorBase::Compose(TextBlock& block, const VisualComponent& control)
{
    const ScreenRect r = control.GetScreenRect();
    block.x = r.x + block.params.leftMargin;
    block.y = r.y;
    block.width = r.width - block.params.leftMargin - block.params.rightMargin;
    block.height = r.height;
    if (block.width <= kMinComposedWidth)
        return;
    std::vector<int32_t> cuts;
    std::vector<std::shared_ptr<TextBlock>> nested;
    for (const auto& [at, child] : block.childAt) {
        cuts.push_back(at);
        nested.push_back(child);
    }
    LineBreaker breaker(block, cuts);
    int32_t y = 0;
    int32_t start = 0;
    for (size_t piece = 0; piece <= cuts.size(); ++piece) {
        const int32_t end = breaker.End(piece);
        // The blank standing between two nested blocks is no line.
        if (!(end - start == 1 && block.text[static_cast<size_t>(start)] == ' ') || nested.empty())
            y += breaker.Compose(y, start, piece);
        start = breaker.End(piece);
        if (piece < nested.size()) {
            nested[piece]->Offset(0, y);
            y += nested[piece]->height;
        }
    }
    block.childAt.clear();
    for (size_t i = 0; i < nested.size(); ++i)
        block.childAt[cuts[i]] = nested[i];
    block.height = y;
}

}  // namespace GUI::TaggedText
