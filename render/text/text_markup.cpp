// The markup reader: "<" opens a tag whose letters are commands, "<<" is a
// literal "<", and a tag without its ">" ends the text. Arguments stand in
// parentheses directly after their letter; one without reads its default.
#include <algorithm>
#include <charconv>
#include <cstring>

#include "render/text/text_parser.h"

namespace xRender::xText {

namespace {

// Integers beyond this are held at it, so that the pen's arithmetic stays
// defined whatever a text says; the pen itself is stored in 16 bits.
constexpr int64_t kMostInt = 1 << 24;
// Word arguments (family and effect names) are cut at this length.
constexpr size_t kMostWord = 255;

// The argument's text up to ")" when "(" follows, the ")" consumed; false
// (nothing consumed) without "(".
bool Argument(const char*& p, std::string_view& text)
{
    if (*p != '(')
        return false;
    const char* start = ++p;
    while (*p != 0 && *p != ')')
        ++p;
    text = std::string_view(start, size_t(p - start));
    if (*p == ')')
        ++p;
    return true;
}

// Decimal or "0x" hexadecimal, optionally signed; what does not parse is 0.
int ToInt(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    int64_t value = 0;
    for (const char c : text) {
        const int digit = c >= '0' && c <= '9' ? c - '0'
                          : base == 16 && (c | 0x20) >= 'a' && (c | 0x20) <= 'f' ? (c | 0x20) - 'a' + 10
                                                                                 : -1;
        if (digit < 0)
            break;
        value = std::min(kMostInt, value * base + digit);
    }
    return int(negative ? -value : value);
}

int ReadInt(const char*& p)
{
    std::string_view text;
    return Argument(p, text) ? ToInt(text) : 0;
}

float ReadFloat(const char*& p)
{
    std::string_view text;
    float value = 0;
    if (Argument(p, text))
        std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

string ReadWord(const char*& p)
{
    std::string_view text;
    if (!Argument(p, text))
        return string();
    return string(text.substr(0, kMostWord));
}

bool SameBlind(const string& a, const char* b)
{
    const size_t n = std::strlen(b);
    if (a.size() != n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if ((a[i] >= 'A' && a[i] <= 'Z' ? a[i] - 'A' + 'a' : a[i]) != b[i])
            return false;
    return true;
}

template <class T>
void Change(T& field, const T& value, uint8_t& changes, uint8_t bit)
{
    if (!(field == value)) {
        field = value;
        changes |= bit;
    }
}

// "+" or nothing: on; "-": off. Another character is not consumed.
uint8_t OnOff(const char*& p)
{
    if (*p == '-')
        return ++p, 0;
    if (*p == '+')
        ++p;
    return 1;
}

int16_t Int16(int value) { return int16_t(std::clamp(value, -32768, 32767)); }

}  // namespace

int eParser::GetNextChar(const char*& p)
{
    for (;;) {
        const char c = *p;
        if (c == 0)
            return 0;
        ++p;
        if (plain_ || c != '<')
            return uint8_t(c);
        if (*p == '<')
            return ++p, '<';
        if (!ScanParams(p, current_))
            return 0;
    }
}

bool eParser::ScanParams(const char*& p, eParserState& s)
{
    bool restore = false;
    while (*p != 0 && *p != '>') {
        const char letter = *p++;
        const bool back = std::exchange(restore, false);
        switch (letter) {
        case '/':
            restore = true;
            break;
        case 'b':
            s.bold = back ? base_.bold : OnOff(p);
            fontsDirty_ = 1;
            break;
        case 'i':
            s.italic = back ? base_.italic : OnOff(p);
            fontsDirty_ = 1;
            break;
        case 'f':
            s.fontName = back ? base_.fontName : ReadWord(p);
            fontsDirty_ = 1;
            break;
        case 's': {
            const int64_t from = back ? base_.size : s.size;
            int64_t size = 0;
            if (*p == '+')
                ++p, size = from + ReadInt(p);
            else if (*p == '-')
                ++p, size = from - ReadInt(p);
            else
                size = ReadInt(p);
            s.size = int32_t(std::clamp<int64_t>(size, -kMostInt, kMostInt));
            fontsDirty_ = 1;
            break;
        }
        case 'c':
            if (back) {
                Change(s.color, base_.color, s.changes, eParserState::CH_COLOR);
            } else if (*p == '*') {
                ++p;
                const float k = std::clamp(ReadFloat(p), 0.01f, 256.0f);
                auto scale = [k](uint8_t v) { return uint8_t(std::min(255.0f, float(v) * k)); };
                const eRGBAColor c = s.color;
                Change(s.color, eRGBAColor(scale(c.r), scale(c.g), scale(c.b), 255), s.changes, eParserState::CH_COLOR);
            } else {
                std::string_view text;
                eRGBAColor color = xColors::WHITE;
                if (Argument(p, text))
                    _FromString(&color, string(text).c_str());
                Change(s.color, color, s.changes, eParserState::CH_COLOR);
            }
            break;
        case 'e': {
            uint32_t effect = base_.effect;
            if (!back) {
                const string word = ReadWord(p);
                const char* names[] = {"shadow", "disabled", "shadow_ex", "highlight"};
                effect = word == "<" ? base_.effect : FX_NONE;
                for (uint32_t n = 0; n < 4; ++n)
                    if (SameBlind(word, names[n]))
                        effect = n + 1;
            }
            Change(s.effect, effect, s.changes, eParserState::CH_EFFECT);
            // The companion font follows the effect.
            fontsDirty_ = 1;
            break;
        }
        case 'p':
            s.spacing = back ? base_.spacing : Int16(ReadInt(p));
            break;
        case 't':
            // A step of 0 would divide the tab by nothing.
            s.tab = std::max<int16_t>(1, back ? base_.tab : Int16(ReadInt(p)));
            break;
        case 'x':
        case 'y': {
            int32_t& pen = letter == 'x' ? s.x : s.y;
            int32_t& offset = letter == 'x' ? s.dx : s.dy;
            int32_t& align = letter == 'x' ? s.horizontalAlign : s.verticalAlign;
            if (*p == '(') {
                const bool relative = p[1] == '+' || p[1] == '-';
                (relative ? offset : pen) = Int16(ReadInt(p));
            } else if (*p == '-' || *p == '.' || *p == '+') {
                align = *p == '-' ? 0 : *p == '.' ? 1 : 2;
                ++p;
            }
            break;
        }
        default:
            break;
        }
    }
    if (*p == 0)
        return false;
    ++p;
    return true;
}

}  // namespace xRender::xText
