// Laying paragraphs out: lines wrapped at spaces outside markup to a
// width in pixels, then aligned with a pen command or justified with
// offsets at their gaps; the last line of a paragraph is never justified.
#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "render/text/text_parser.h"

namespace xRender::xText {

namespace {

// Every line, carriage returns dropped; a last line without a line feed
// counts too.
std::vector<string> Lines(const string& text)
{
    std::vector<string> lines(1);
    for (const char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    if (!text.empty() && text.back() == '\n')
        lines.pop_back();
    return lines;
}

bool Indented(const string& line) { return !line.empty() && (line[0] == ' ' || line[0] == '\t'); }

// Whether index i of the line lies inside markup ("<" ... ">").
std::vector<bool> MarkupMask(const string& line)
{
    std::vector<bool> inside(line.size(), false);
    bool in = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (!in && line[i] == '<') {
            if (i + 1 < line.size() && line[i + 1] == '<') {
                ++i;
                continue;
            }
            in = true;
        }
        inside[i] = in;
        if (in && line[i] == '>')
            in = false;
    }
    return inside;
}

// The spaces outside markup, in order: where a line may be cut.
std::vector<size_t> BreakSpaces(const string& line)
{
    const std::vector<bool> markup = MarkupMask(line);
    std::vector<size_t> spaces;
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == ' ' && !markup[i])
            spaces.push_back(i);
    return spaces;
}

// The lines of the text joined into paragraphs: a line that is empty, or
// follows an empty one, or is indented, starts a new one.
std::vector<string> Paragraphs(const string& text)
{
    std::vector<string> paragraphs;
    for (string& line : Lines(text)) {
        if (!paragraphs.empty() && !paragraphs.back().empty() && !line.empty() && !Indented(line)) {
            paragraphs.back() += ' ';
            paragraphs.back() += line;
        } else {
            paragraphs.push_back(std::move(line));
        }
    }
    return paragraphs;
}

// The longest piece of the paragraph from start that fits the width: it
// ends at one of the spaces from spaces[first] on, or at the paragraph's
// end (candidate m, m being the spaces left); the first candidate when
// none fits. A piece measures no less than any shorter one, so the
// candidates are searched by doubling, then halving: a line costs a few
// measures of about its own length, not one for each word that follows.
size_t LongestFit(const string& paragraph, size_t start, const std::vector<size_t>& spaces, size_t first,
                  const std::function<int(std::string_view)>& measure, int width, int& measured)
{
    const size_t m = spaces.size() - first;
    const auto end = [&](size_t j) { return j < m ? spaces[first + j] : paragraph.size(); };
    const auto fits = [&](size_t j, int& w) {
        w = measure(std::string_view(paragraph).substr(start, end(j) - start));
        return w <= width;
    };
    size_t good = 0, bad = m + 1;
    if (!fits(0, measured))
        return end(0);
    for (size_t step = 1; good < m; step *= 2) {
        const size_t j = std::min(good + step, m);
        int w = 0;
        if (!fits(j, w)) {
            bad = j;
            break;
        }
        good = j;
        measured = w;
    }
    while (bad <= m && bad - good > 1) {
        const size_t mid = good + (bad - good) / 2;
        int w = 0;
        if (fits(mid, w)) {
            good = mid;
            measured = w;
        } else {
            bad = mid;
        }
    }
    return end(good);
}

void Justify(string& line, int spare)
{
    const std::vector<bool> markup = MarkupMask(line);
    std::vector<size_t> gaps;
    for (size_t i = 0; i + 1 < line.size(); ++i)
        if (line[i] == ' ' && !markup[i] && line[i + 1] != ' ')
            gaps.push_back(i + 1);
    float remaining = float(spare), sum = 0;
    size_t shift = 0;
    const size_t n = gaps.size();
    for (size_t i = 0; i < n; ++i) {
        const float share = remaining / float(n - i);
        remaining -= share;
        sum += share;
        if (sum >= 1.0f) {
            const int whole = int(sum);
            const string command = format("<x(+%1%)>") % whole;
            line.insert(gaps[i] + shift, command);
            shift += command.size();
            sum -= float(whole);
        }
    }
}

}  // namespace

string Format(const string& text, const string& style, int width, eAlign align, bool justify)
{
    const std::vector<string> paragraphs = Paragraphs(text);
    eParser parser(style.c_str());
    string piece;
    const std::function<int(std::string_view)> measure = [&](std::string_view line) {
        piece.assign(line);
        return parser.Parse(piece).Size().x;
    };
    string result;
    bool first = true;
    for (size_t k = 0; k < paragraphs.size(); ++k) {
        const string& paragraph = paragraphs[k];
        const std::vector<size_t> spaces = BreakSpaces(paragraph);
        size_t start = 0, firstSpace = 0;
        for (;;) {
            while (firstSpace < spaces.size() && spaces[firstSpace] < start)
                ++firstSpace;
            int measured = 0;
            const size_t cut = LongestFit(paragraph, start, spaces, firstSpace, measure, width, measured);
            string line = paragraph.substr(start, cut - start);
            // What follows the line, its first space dropped.
            const size_t next = cut < paragraph.size() ? cut + 1 : cut;
            const bool more = next < paragraph.size();
            const int spare = width - measured;
            if (!justify) {
                if (spare != 0 && align == AL_CENTER)
                    line.insert(0, format("<x(%1%)>") % (spare / 2));
                else if (spare != 0 && align == AL_RIGHT)
                    line.insert(0, format("<x(%1%)>") % spare);
            } else {
                const bool following = more ? !Indented(paragraph.substr(next, 1))
                                            : k + 1 < paragraphs.size() && !paragraphs[k + 1].empty() &&
                                                  !Indented(paragraphs[k + 1]);
                if (!line.empty() && following)
                    Justify(line, spare);
            }
            if (!first)
                result += '\n';
            result += line;
            first = false;
            if (!more)
                break;
            start = next;
        }
    }
    return result;
}

}  // namespace xRender::xText
