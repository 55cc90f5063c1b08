// Composing a block's text into lines that fit its control's width.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string_view>

#include "game/guikit/controls/guikit_visual_component.h"
#include "game/guikit/guikit_font.h"
#include "game/guikit/guikit_text_block.h"
#include "game/guikit/internal/guikit_text_store.h"

namespace GUI::TaggedText {
namespace {

// Narrower blocks get no lines.
constexpr int32_t kMinComposedWidth = 20;

// The white space of the C locale, the one the process keeps: what
// std::isspace answers there, without a call for every character.
constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The widths of the characters of the fonts a block's text uses, each asked
// of its font once.
class CharacterWidths {
public:
    // The advances of the characters [first, last) of one style: each
    // character's width and the style's kerning.
    void Measure(const GlyphContext::GlyphInfo& style, const char* first, const char* last, int* advances)
    {
        Font* const font = style.font;
        if (!font) {
            std::fill(advances, advances + (last - first), style.kerning);
            return;
        }
        int* const widths = TableOf(font);
        const auto* const codes = reinterpret_cast<const unsigned char*>(first);
        const auto count = static_cast<size_t>(last - first);
        // The kerning held apart from what the loop writes.
        const int kerning = style.kerning;
        for (size_t i = 0; i < count; ++i) {
            int& width = widths[codes[i]];
            if (width == kUnknown) [[unlikely]]
                width = font->CharWidth(first[i]);
            advances[i] = width + kerning;
        }
    }

private:
    static constexpr int kUnknown = INT_MIN;
    struct Table {
        Font* font = nullptr;
        std::array<int, 256> widths;
    };

    int* TableOf(Font* font)
    {
        for (size_t i = 0; i < used_; ++i)
            if (Used(i).font == font)
                return Used(i).widths.data();
        Table& table = used_ < kInline ? inline_[used_] : more_.emplace_back();
        ++used_;
        table.font = font;
        table.widths.fill(kUnknown);
        return table.widths.data();
    }

    Table& Used(size_t i) { return i < kInline ? inline_[i] : more_[i - kInline]; }

    // Blocks seldom use more fonts than these.
    static constexpr size_t kInline = 4;
    std::array<Table, kInline> inline_;
    std::vector<Table> more_;
    size_t used_ = 0;
};

// Measures the positions [lo, hi] that node holds in node's style, then its
// children's in theirs, the first child last: what remains at a position is
// the advance in the style FindStyle answers there, found for the whole text
// in one walk.
void PaintAdvances(const GlyphContext::GlyphInfoTree& node, int32_t lo, int32_t hi, const string& text,
                   CharacterWidths& widths, std::vector<int>& advances)
{
    lo = std::max(lo, node.first);
    hi = std::min(hi, node.last);
    if (lo > hi)
        return;
    widths.Measure(node.info, text.data() + lo, text.data() + hi + 1, advances.data() + lo);
    for (auto child = node.children.rbegin(); child != node.children.rend(); ++child)
        PaintAdvances(**child, lo, hi, text, widths, advances);
}

// Composes the text from p up to the piece's end (cuts[piece], or the text's
// end past the last cut) into lines starting s pixels down; the height used.
// Removing blanks moves the cuts after them down. Every character's share
// of a line's width is measured once, in the style of its run.
//
// A line is the longest candidate that fits, the candidates being, from the
// longest: the rest of the text up to the next nested block; the text before
// each run of white space holding a blank, last run first; then, before the
// first such run, the text shortened by one character at a time. White space
// at a candidate's end leaves the text when the candidate is tried, whether
// it fits or not. One forward pass over the widths finds the line and the
// white space that the longer candidates took with them.
class LineBreaker {
public:
    // Lines come from the store when there is one.
    LineBreaker(TextBlock& block, std::vector<int32_t>& cuts, GUI::Internal::TextStore* store)
        : block_(block), cuts_(cuts), store_(store)
    {
        const string& text = block.text;
        // Positions outside the style tree have no font: their advances are 0.
        advances_.resize(text.size());
        if (!text.empty()) {
            CharacterWidths widths;
            PaintAdvances(*block.context->tree, 0, static_cast<int32_t>(text.size()) - 1, text, widths, advances_);
        }
        // A negative kerning lets a longer candidate fit where a shorter one
        // does not: then every candidate is weighed. (The sign bits of all
        // the advances together, without a branch a position, in the walk
        // that sums the width the lines will share.)
        int signs = 0;
        for (const int advance : advances_) {
            signs |= advance;
            width_ += std::max(advance, 0);
        }
        growing_ = signs >= 0;
        // White space other than single blanks leaves with the candidates it ends.
        plain_ = SingleBlanksOnly(text);
    }

    int32_t Compose(int32_t s, int32_t p, size_t piece)
    {
        TextBlock& b = block_;
        b.height = b.params.topMargin + s;
        for (;;) {
            int32_t q = End(piece);
            Trim(p, q);
            const int32_t indent = b.lines.empty() ? b.params.indent : 0;
            const int64_t room = int64_t{b.width} - indent;
            if (q == p && room < 0)
                break;
            // A character wider than the block alone stands on a line of its own.
            if (q - p > 1)
                q = Break(p, q, room);
            const auto text = std::string_view(b.text).substr(static_cast<size_t>(p), static_cast<size_t>(q - p));
            auto line = store_ ? store_->MakeLine(text) : std::make_shared<GlyphLine>(text);
            line->indent = indent;
            b.context->position = p;
            const int h = line->GetHeight(*b.context);
            const int step = static_cast<int>(std::trunc((b.params.lineInterval - 1.0f) * static_cast<float>(h))) + h;
            line->SetAlign(b.params.align, b.width);
            line->x = b.x;
            line->y = b.y + b.height;
            line->position = p;
            b.lines.push_back(std::move(line));
            b.height += step;
            p = q;
            if (p >= End(piece))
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

    // About as many lines as the text's width fills, and one more for each
// stretch between nested blocks.
    size_t LinesExpected() const
    {
        return static_cast<size_t>(width_ / std::max(block_.width, 1)) * 5 / 4 + cuts_.size() + 1;
    }

private:
    // The end of the line that [p, q) (trimmed, two characters at least)
    // gives in room pixels, the white space of the longer candidates removed.
    int32_t Break(int32_t p, int32_t q, int64_t room)
    {
        if (growing_ && plain_)
            return BreakPlain(p, q, room);
        const string& text = block_.text;
        int32_t best = p + 1;      // the shortest candidate is taken whatever its width
        int32_t firstRun = -1;     // where the first run holding a blank starts
        int64_t width = 0;         // of [p, i)
        for (int32_t i = p; i < q; ++i) {
            if (i > p && IsSpace(text[static_cast<size_t>(i)]) && !IsSpace(text[static_cast<size_t>(i) - 1])) {
                const bool blank = HoldsBlank(i, q);
                if (blank && firstRun < 0)
                    firstRun = i;
                if ((blank || firstRun < 0) && width <= room)
                    best = i;
            } else if (i > p && firstRun < 0 && !IsSpace(text[static_cast<size_t>(i) - 1]) && width <= room) {
                best = i;
            }
            width += advances_[static_cast<size_t>(i)];
            if (width > room && growing_ && plain_)
                return best;
        }
        if (width <= room)
            return q;
        if (!plain_)
            RemoveTried(p, best, q, firstRun < 0 ? q : firstRun);
        return best;
    }

    // Break for a text whose white space is single blanks and whose
    // advances are none negative: the widths grow with the candidates, so
    // the line ends at the last blank up to the first character that does
    // not fit (that one included), or, with no blank there, before that
    // character (one character at least).
    int32_t BreakPlain(int32_t p, int32_t q, int64_t room) const
    {
        const int* const advances = advances_.data();
        int64_t width = 0;
        int32_t over = p;
        // Whole steps of characters while they fit (no advance being
        // negative, none of them then overflows), then one at a time.
        constexpr int32_t kStep = 8;
        while (q - over >= kStep) {
            int64_t step = 0;
            for (int32_t k = 0; k < kStep; ++k)
                step += advances[over + k];
            if (width + step > room)
                break;
            width += step;
            over += kStep;
        }
        for (; over < q; ++over) {
            width += advances[over];
            if (width > room)
                break;
        }
        if (over == q)
            return q;
        const char* const text = block_.text.data();
        for (int32_t i = over; i > p; --i)
            if (text[i] == ' ')
                return i;
        return over > p ? over : p + 1;
    }

    // Whether the text's white space is all blanks, none beside another.
    static bool SingleBlanksOnly(const string& text)
    {
        const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
        // Branch-free, for the compiler to take many characters a step.
        unsigned other = 0;
        for (size_t i = 0; i < text.size(); ++i)
            other |= static_cast<unsigned>(static_cast<unsigned char>(bytes[i] - '\t') < 5);
        unsigned pairs = 0;
        for (size_t i = 1; i < text.size(); ++i)
            pairs |= static_cast<unsigned>(bytes[i] == ' ') & static_cast<unsigned>(bytes[i - 1] == ' ');
        return (other | pairs) == 0;
    }

    // Whether the white space starting at i (before q) holds a blank.
    bool HoldsBlank(int32_t i, int32_t q) const
    {
        const string& text = block_.text;
        for (; i < q && IsSpace(text[static_cast<size_t>(i)]); ++i)
            if (text[static_cast<size_t>(i)] == ' ')
                return true;
        return false;
    }

    // Removes, last first, the white space that the candidates longer than
    // [p, best) took from the text: within each run holding a blank, what
    // comes before its last blank; before firstRun, every white space
    // character from best on.
    void RemoveTried(int32_t p, int32_t best, int32_t q, int32_t firstRun)
    {
        const string& text = block_.text;
        const auto at = [&](int32_t k) { return text[static_cast<size_t>(k)]; };
        int32_t i = q;
        while (i > best) {
            if (!IsSpace(at(i - 1))) {
                --i;
                continue;
            }
            const int32_t runEnd = i;
            while (i > p && IsSpace(at(i - 1)))
                --i;
            if (i < firstRun) {
                Remove(i, runEnd);
                continue;
            }
            int32_t lastBlank = runEnd - 1;
            while (lastBlank > i && at(lastBlank) != ' ')
                --lastBlank;
            if (at(lastBlank) == ' ')
                Remove(i, lastBlank);
        }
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
        advances_.erase(advances_.begin() + from, advances_.begin() + to);
        block_.RemoveText(from, to - 1);
        for (int32_t& cut : cuts_)
            if (cut > from)
                cut = std::max(from, cut - (to - from));
    }

    TextBlock& block_;
    std::vector<int32_t>& cuts_;
    GUI::Internal::TextStore* store_;
    std::vector<int> advances_;  // of every position of the block's text
    int64_t width_ = 0;          // of the whole text as parsed, negative advances as 0
    bool growing_ = true;        // no advance is negative
    bool plain_ = true;          // no white space but blanks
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
    LineBreaker breaker(block, cuts, block.store_);
    block.lines.reserve(block.lines.size() + breaker.LinesExpected());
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
