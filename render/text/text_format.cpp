// Laying paragraphs out: lines wrapped at spaces outside markup to a
// width in pixels, then aligned with a pen command or justified with
// offsets at their gaps; the last line of a paragraph is never justified.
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

size_t LastSpace(const string& line)
{
    const std::vector<bool> markup = MarkupMask(line);
    for (size_t i = line.size(); i-- > 0;)
        if (line[i] == ' ' && !markup[i])
            return i;
    return string::npos;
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
    std::vector<string> lines = Lines(text);
    for (size_t i = 0; i + 1 < lines.size();) {
        if (!lines[i].empty() && !lines[i + 1].empty() && !Indented(lines[i + 1])) {
            lines[i] += ' ' + lines[i + 1];
            lines.erase(lines.begin() + std::ptrdiff_t(i) + 1);
        } else {
            ++i;
        }
    }
    eParser parser(style.c_str());
    auto measure = [&](const string& line) { return parser.Parse(line).Size().x; };
    string result;
    bool first = true;
    for (size_t k = 0; k < lines.size(); ++k) {
        string line = lines[k], rest;
        for (;;) {
            int measured = measure(line);
            while (measured > width) {
                const size_t space = LastSpace(line);
                if (space == string::npos)
                    break;
                rest = line.substr(space) + rest;
                line.erase(space);
                measured = measure(line);
            }
            if (!rest.empty() && rest[0] == ' ')
                rest.erase(0, 1);
            const int spare = width - measured;
            if (!justify) {
                if (spare != 0 && align == AL_CENTER)
                    line.insert(0, format("<x(%1%)>") % (spare / 2));
                else if (spare != 0 && align == AL_RIGHT)
                    line.insert(0, format("<x(%1%)>") % spare);
            } else {
                const string& next = !rest.empty() ? rest : k + 1 < lines.size() ? lines[k + 1] : string();
                if (!line.empty() && !next.empty() && !Indented(next))
                    Justify(line, spare);
            }
            if (!first)
                result += '\n';
            result += line;
            first = false;
            if (rest.empty())
                break;
            line = std::move(rest);
            rest.clear();
        }
    }
    return result;
}

}  // namespace xRender::xText
