#include "io/sdl_parser.h"

#include <algorithm>
#include <cstring>

#include "base/convert.h"
#include "base/debug.h"
#include "base/format.h"
#include "io/internal/sdl_scan.h"
#include "io/internal/sdl_lex_table.h"
#include "io/internal/sdl_next.h"
#include "io/internal/sdl_number.h"
#include "io/internal/sdl_reader_source.h"
#include "io/stream.h"

namespace xIo::xSdl {

namespace {

constexpr xDebug::eWhere kUnusedParameters{"sdl_parser", 312};

// The runs over comments and plain string text stop where the table does.
constexpr bool RunsMatchTable()
{
    for (int i = 0; i < 256; ++i) {
        const auto c = static_cast<unsigned char>(i);
        const bool comment = c != 0 && xLex::Is(1, c, xLex::skip, 1);
        if (xScan::IsPlainStringChar(c) != xLex::IsPlainStringChar(c) || xScan::IsCommentChar(c) != comment)
            return false;
    }
    return true;
}
static_assert(RunsMatchTable());

void Analyse(eToken& token)
{
    switch (token.kind) {
    case lexFloat:
        token.number = xNumber::FloatValue(token.text);
        token.integer = xNumber::Truncated(token.number);
        break;
    case lexInt:
        token.integer = xNumber::DecimalValue(token.text);
        token.number = static_cast<float>(token.integer);
        // The writer gives a negative zero as "-0": read as a number it
        // keeps its sign, so that a stored float comes back bit for bit.
        if (token.integer == 0 && !token.text.empty() && token.text[0] == '-')
            token.number = -0.0f;
        break;
    case lexHex:
        _FromString(&token.integer, token.text.c_str());
        token.text = ToString(token.integer, false);
        token.number = static_cast<float>(token.integer);
        token.kind = lexInt;
        break;
    default:
        token.number = 0;
        token.integer = 0;
        break;
    }
}

}  // namespace

eParser::eParser(const string& name, eStream& stream, const eParameters* parameters, size_t most)
    : most_(most), name_(name)
{
    const int left = stream.Left();
    const bool substitutes = parameters && !parameters->empty();
    if (left <= 0 || substitutes || !ReadInPlace(stream, left)) {
        Resize(left > 0 ? static_cast<size_t>(left) : 0);
        if (left > 0)
            stream.Read(text_.get(), left);
    }
    Start(parameters);
}

eParser::eParser(const eDefine& define, const eParameters* parameters, size_t most)
    : most_(most), name_(format("define '%1%'") % define.name)
{
    Assign(define.body);
    Start(parameters);
}

void eParser::Start(const eParameters* parameters)
{
    at_->state.line = 1;
    ProcessParams(parameters);
    Other().state = at_->state;
    xDebug::xCheckPoint::eStack::Get().Push(this);
}

eParser::~eParser()
{
    // Parsers of several readers may end in any order: each takes away its
    // own entry, never the one on top.
    xDebug::xCheckPoint::eStack::Get().Remove(this);
}

bool eParser::Fits(const string& text, const string& needle, const string& value, size_t found) const
{
    if (value.size() <= needle.size())
        return true;
    if (text.size() > most_)
        return false;
    const size_t growth = value.size() - needle.size();
    const size_t room = (most_ - text.size()) / growth;
    size_t count = 0;
    for (; found != string::npos; found = text.find(needle, found + needle.size()))
        if (++count > room)
            return false;
    return true;
}

void eParser::ProcessParams(const eParameters* parameters)
{
    if (parameters && !parameters->empty()) {
        string text(begin_, size_);
        strings unused;
        for (const auto& [name, value] : *parameters) {
            const string needle = "%" + name + "%";
            size_t found = text.find(needle);
            if (found == string::npos) {
                unused.push_back(name);
                continue;
            }
            // A value may hold the placeholders of the parameters after it:
            // each substitution can multiply the text, so its size is known
            // before it is made.
            if (!Fits(text, needle, value, found)) {
                cut_ = true;
                break;
            }
            // One pass that copies the text between occurrences, so that many
            // occurrences cost no more than one.
            string result;
            result.reserve(text.size());
            size_t from = 0;
            for (; found != string::npos; found = text.find(needle, from)) {
                result.append(text, from, found - from);
                result.append(value);
                from = found + needle.size();
            }
            result.append(text, from, string::npos);
            text.swap(result);
        }
        Assign(text);
        if (!unused.empty())
            xDebug::Warning(0, kUnusedParameters,
                            format("SDL: unused parameter(s) for parser \"%1%\" : %2%") % name_ %
                                ToString(unused, " "));
    }
    at_->state.cptr = begin_;
    next_ = begin_;
}

bool eParser::Get()
{
    return Next();
}

bool eParser::ByTable(eParserState& to, const unsigned char* p)
{
    const uint8_t(&cells)[xLex::stateCount][256] = xLex::table.cells;
    eToken& token = to.token;
    const unsigned char* first = nullptr;
    const unsigned char* last = nullptr;
    unsigned state = 0;
    uint8_t cell = cells[0][*p];
    for (;;) {
        if (cell == xLex::endOfText) {
            to.cptr = reinterpret_cast<const char*>(p);
            next_ = to.cptr;
            token.kind = lexEos;
            token.text.clear();
            at_->pending = ePending();
            token.number = 0;
            token.integer = 0;
            return false;
        }
        const unsigned action = cell >> 6;
        if (action != xLex::keep) {
            // The text starts where state 0 is left: at the first character
            // taken, or after the last one skipped there.
            if (state == 0)
                first = p + (action == xLex::skip);
            ++p;
            if ((cell & (xLex::doneBit | 0x1F)) == state) {
                // A row that stays in its state: run over the characters it
                // accepts (blanks, names, digits, string and comment text).
                uint8_t following;
                if (state == 0) {
                    while ((following = cells[0][*p]) == cell)
                        ++p;
                    first = p;
                } else {
                    while ((following = cells[state][*p]) == cell)
                        ++p;
                }
                if (action == xLex::take)
                    last = p;
                cell = following;
                continue;
            }
            if (action == xLex::take)
                last = p;
        }
        if (cell & xLex::doneBit) {
            token.kind = static_cast<eLexType>(int(cell & 0x1F) - 1);
            to.depth += (token.kind == lexBlockStart) - (token.kind == lexBlockEnd);
            break;
        }
        state = cell & 0x1F;
        cell = cells[state][*p];
    }
    to.cptr = reinterpret_cast<const char*>(p);
    next_ = to.cptr;
    at_->pending = ePending();
    if (last)
        token.text.assign(reinterpret_cast<const char*>(first), reinterpret_cast<const char*>(last));
    else
        token.text.clear();
    Analyse(token);
    return true;
}

void eParser::Fill() const
{
    ePending& pending = at_->pending;
    at_->state.token.text.assign(pending.first, pending.length);
    pending = ePending();
}

void eParser::LowerFilled()
{
    at_->lowered = true;
    if (const ePending& pending = at_->pending) {
        if (!pending.upper)
            return;
        const char* end = pending.first + pending.length;
        if (std::none_of(pending.first, end, [](char c) { return c >= 'A' && c <= 'Z'; }))
            return;
    }
    AsciiLower(&Filled().text);
}

void eParser::AnalyseToken()
{
    Analyse(Token());
}

void eParser::Back()
{
    if (!canBack_)
        return;
    at_ = &Other();
    next_ = at_->state.cptr;
    canBack_ = false;
    // The token stepped back over is delivered again as it was read, unless
    // it does not follow this state or was changed since.
    ahead_ = linked_ && !Other().lowered;
}

void eParser::StatePrev(const eParserState& state)
{
    Other().state = state;
    Other().pending = ePending();
    Other().converted = false;
    Other().lowered = false;
    canBack_ = true;
    ahead_ = false;
    linked_ = false;
}

string eParser::DebugStack_GetTitle()
{
    if (name_.empty())
        return string();
    return "\"" + name_ + "\"";
}

string eParser::DebugStack_GetBrief()
{
    return format(", %1%") % Line();
}

string eParser::DebugStack_GetContext()
{
    const char* begin = begin_;
    // The text ends at its first zero.
    const char* end = static_cast<const char*>(std::memchr(begin, 0, size_));
    if (!end)
        end = begin + size_;
    const char* position = InText(Cptr());
    const char* p = position;
    while (p > begin && p[-1] != '\n')
        --p;
    string context;
    int32_t line = Line();
    for (int n = 0; n < 5; ++n, ++line) {
        context += ToString(line);
        context += ":\t";
        for (;;) {
            if (p == position)
                context += '\xAB';
            if (p == end)
                break;
            const char c = *p++;
            if (c != '\r')
                context += c;
            if (c == '\n')
                break;
        }
        if (p == end)
            break;
    }
    return context;
}

}  // namespace xIo::xSdl
