// Composing a block's text into lines that fit its control's width.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

#include "game/guikit/controls/guikit_visual_component.h"
#include "game/guikit/guikit_text_block.h"

namespace GUI::TaggedText {
namespace {

// Narrower blocks get no lines.
constexpr int32_t kMinComposedWidth = 20;

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Composes the text from p up to the piece's end (cuts[piece], or the text's
// end past the last cut) into lines starting s pixels down; the height used.
// Removing blanks moves the cuts after them down. Every character's share
// of a line's width is measured once: a candidate line's width is kept up
// to date as the candidate shrinks and as blanks leave the text.
class LineBreaker {
public:
    LineBreaker(TextBlock& block, std::vector<int32_t>& cuts) : block_(block), cuts_(cuts)
    {
        GlyphContext at = *block.context;
        advances_.reserve(block.text.size());
        for (size_t i = 0; i < block.text.size(); ++i) {
            at.position = static_cast<int32_t>(i);
            advances_.push_back(GlyphLine::Advance(*CharacterGlyhp::Get(block.text[i]), at));
        }
    }

    int32_t Compose(int32_t s, int32_t p, size_t piece)
    {
        TextBlock& b = block_;
        b.height = b.params.topMargin + s;
        int32_t q = End(piece);
        bool fresh = true;  // a new candidate: its width is summed anew
        int64_t w = 0;
        for (;;) {
            removed_ = 0;
            Trim(p, q);
            w = fresh ? Sum(p, q) : w - removed_;
            fresh = false;
            const int32_t indent = b.lines.empty() ? b.params.indent : 0;
            // A character wider than the block alone stands on a line of its own.
            if (w + indent <= b.width || q - p == 1) {
                auto line = std::make_shared<GlyphLine>(b.text.substr(static_cast<size_t>(p), static_cast<size_t>(q - p)));
                line->indent = indent;
                b.context->position = p;
                const int h = line->GetHeight(*b.context);
                const int step = static_cast<int>(std::trunc((b.params.lineInterval - 1.0f) * static_cast<float>(h))) + h;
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
                fresh = true;
                continue;
            }
            if (q == p)
                break;
            int32_t lastBlank = q - 1;
            while (lastBlank > p && b.text[static_cast<size_t>(lastBlank)] != ' ')
                --lastBlank;
            const int32_t shorter = lastBlank > p ? lastBlank : q - 1;
            w -= Sum(shorter, q);
            q = shorter;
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
    int64_t Sum(int32_t from, int32_t to) const
    {
        return std::accumulate(advances_.begin() + from, advances_.begin() + to, int64_t{0});
    }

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
        removed_ += Sum(from, to);
        advances_.erase(advances_.begin() + from, advances_.begin() + to);
        block_.RemoveText(from, to - 1);
        for (int32_t& cut : cuts_)
            if (cut > from)
                cut = std::max(from, cut - (to - from));
    }

    TextBlock& block_;
    std::vector<int32_t>& cuts_;
    std::vector<int> advances_;  // of every position of the block's text
    int64_t removed_ = 0;        // the width the last trim took from the candidate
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
