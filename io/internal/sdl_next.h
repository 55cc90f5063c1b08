#pragma once
// Internal to the io library: the tokenizer's reading of the next token,
// defined here so that the reader's loop, which calls it for every token,
// has it inline rather than behind a call.
#include <cstdint>

#include "io/internal/sdl_lex_table.h"
#include "io/internal/sdl_number.h"
#include "io/internal/sdl_scan.h"
#include "io/sdl_parser.h"

namespace xIo::xSdl {

inline __attribute__((always_inline)) void eParser::Take(eSlot& to, eLexType kind, const unsigned char* first,
                                                         const unsigned char* last, const unsigned char* end)
{
    to.state.cptr = reinterpret_cast<const char*>(end);
    next_ = to.state.cptr;
    to.state.token.kind = kind;
    to.pending = {reinterpret_cast<const char*>(first), static_cast<size_t>(last - first)};
}

inline __attribute__((always_inline)) const unsigned char* eParser::PastBlanks(const unsigned char* p) const
{
    // Where no blank follows, p is where a token ends or the text starts,
    // which is never the tail's start: that follows a line feed.
    if (xLex::leads.of[*p] != xLex::leadSpace)
        return p;
    do
        ++p;
    while (xLex::leads.of[*p] == xLex::leadSpace);
    return InTail(p);
}

template <xLex::eLead kLead>
inline __attribute__((always_inline)) eParser::eRead eParser::ReadLead(eSlot& slot, const unsigned char* p)
{
    eParserState& to = slot.state;
    eToken& token = to.token;
    const unsigned char* const start = p;
    if constexpr (kLead == xLex::leadName) {
        // Whether the name holds a capital is noted on the way, so that
        // lower-casing it later need not look again.
        bool capital = false;
        p = xLex::NameEnd(p, capital);
        Take(slot, lexIdent, start, p, p);
        slot.pending.upper = capital;
        token.number = 0;
        token.integer = 0;
        return readAsIs;
    } else if constexpr (kLead == xLex::leadSign || kLead == xLex::leadDigit) {
        if constexpr (kLead == xLex::leadSign) {
            if (!xLex::IsDigit(p[1]))
                return ToTable(to, start);
            ++p;
        }
        if (*p == '0' && (p[1] == 'x' || p[1] == 'e' || p[1] == 'E'))
            return ToTable(to, start);
        // The digits, as one integer while they fit, for the conversions
        // (the table's digits are the ASCII ones, tested by a subtraction).
        const unsigned char* const digits = p;
        uint64_t mantissa = 0;
        for (unsigned d; (d = unsigned(*p) - '0') < 10; ++p)
            mantissa = mantissa * 10 + d;
        const bool negative = *start == '-';
        if (*p == '.') {
            const unsigned char* const point = p;
            for (unsigned d; (d = unsigned(*++p) - '0') < 10;)
                mantissa = mantissa * 10 + d;
            if (*p == 'e' || *p == 'E')
                return ToTable(to, start);
            // The digits before and after the point.
            if (p - digits - 1 > xNumber::maxExactDigits)
                return ToTable(to, start);
            Take(slot, lexFloat, start, p, p);
            token.number = xNumber::ExactFloat(mantissa, static_cast<int>(p - point - 1), negative);
            token.integer = xNumber::Truncated(token.number);
            return readAsIs;
        }
        if (*p == 'e' || *p == 'E')
            return ToTable(to, start);
        if (p - digits > 9)
            return ToTable(to, start);
        Take(slot, lexInt, start, p, p);
        token.integer = static_cast<int32_t>(negative ? -static_cast<int64_t>(mantissa) : mantissa);
        // "-0" is how a negative zero is written: it keeps its sign.
        token.number = negative && mantissa == 0 ? -0.0f : static_cast<float>(token.integer);
        return readAsIs;
    } else if constexpr (kLead == xLex::leadQuote) {
        const unsigned char* q = xScan::PlainStringEnd(p + 1);
        if (*q != '"')
            return ToTable(to, start);
        // Without a backslash it has no escapes to convert.
        slot.converted = true;
        Take(slot, lexString, p + 1, q, q + 1);
        token.number = 0;
        token.integer = 0;
        return readAsIs;
    } else if constexpr (kLead == xLex::leadBlockStart || kLead == xLex::leadBlockEnd) {
        if constexpr (kLead == xLex::leadBlockStart) {
            if (p[1] == '#')
                return ToTable(to, start);
        }
        // "{" or "}": the text is the character.
        constexpr bool opens = kLead == xLex::leadBlockStart;
        to.cptr = reinterpret_cast<const char*>(p + 1);
        next_ = to.cptr;
        token.kind = opens ? lexBlockStart : lexBlockEnd;
        to.depth += opens ? 1 : -1;
        slot.pending = {reinterpret_cast<const char*>(p), 1};
        token.number = 0;
        token.integer = 0;
        return opens ? readBlockStart : readAsIs;
    } else {
        return ToTable(to, start);
    }
}

inline __attribute__((always_inline)) const unsigned char* eParser::InTail(const unsigned char* p) const
{
    const uintptr_t from = reinterpret_cast<uintptr_t>(p) - tailAt_;
    return from < tailLength_ ? reinterpret_cast<const unsigned char*>(text_.get()) + from : p;
}

inline __attribute__((always_inline)) eParser::eRead eParser::ToTable(eParserState& to, const unsigned char* start)
{
    // The table goes on from the token's start, kept as the position.
    to.cptr = reinterpret_cast<const char*>(start);
    next_ = to.cptr;
    return readTable;
}

template <xLex::eLead kLikely, bool kUnlessBlockEnd>
inline __attribute__((always_inline)) eParser::eRead eParser::Read()
{
    if (ahead_) {
        at_ = &Other();
        next_ = at_->state.cptr;
        canBack_ = true;
        ahead_ = false;
        return readOther;
    }
    // The common tokens read directly, as the table reads them; anything
    // else, or anything unusual within them, is left to the table from the
    // token's first character on.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(next_);
    for (p = PastBlanks(p); *p == ';'; p = PastBlanks(xScan::CommentEnd(p)))
        ;
    const xLex::eLead lead = xLex::leads.of[*p];
    if constexpr (kUnlessBlockEnd) {
        if (lead == xLex::leadBlockEnd) {
            canBack_ = false;
            return readNothing;
        }
    }
    const eParserState& from = at_->state;
    eSlot& slot = Other();
    at_ = &slot;
    canBack_ = true;
    linked_ = true;
    eParserState& to = slot.state;
    // The line is counted when it is asked for.
    to.line = 0;
    to.depth = from.depth;
    slot.converted = false;
    slot.lowered = false;
    // The kind the caller mostly meets is tested first, by a branch of its
    // own, before the dispatch over every kind.
    if constexpr (kLikely != xLex::leadOther) {
        if (lead == kLikely)
            return ReadLead<kLikely>(slot, p);
        // A number may be signed.
        if constexpr (kLikely == xLex::leadDigit) {
            if (lead == xLex::leadSign)
                return ReadLead<xLex::leadSign>(slot, p);
        }
    }
    switch (lead) {
    case xLex::leadName:
        return ReadLead<xLex::leadName>(slot, p);
    case xLex::leadSign:
        return ReadLead<xLex::leadSign>(slot, p);
    case xLex::leadDigit:
        return ReadLead<xLex::leadDigit>(slot, p);
    case xLex::leadQuote:
        return ReadLead<xLex::leadQuote>(slot, p);
    case xLex::leadBlockStart:
        return ReadLead<xLex::leadBlockStart>(slot, p);
    case xLex::leadBlockEnd:
        return ReadLead<xLex::leadBlockEnd>(slot, p);
    default:
        return ToTable(to, p);
    }
}

template <bool kCloses>
inline __attribute__((always_inline)) eParser::eItemStep eParser::ItemStep()
{
    if (ahead_)
        return stepNone;
    eSlot& current = *at_;
    eSlot& other = Other();
    const int32_t depth = current.state.depth;
    // A slot as a token read directly leaves it: its text pending, its
    // number values 0, its line counted when asked for.
    const auto set = [](eSlot& slot, eLexType kind, int32_t depth, const unsigned char* first, size_t length,
                        const unsigned char* end) {
        slot.state.token.kind = kind;
        slot.state.token.number = 0;
        slot.state.token.integer = 0;
        slot.state.line = 0;
        slot.state.cptr = reinterpret_cast<const char*>(end);
        slot.state.depth = depth;
        slot.pending = {reinterpret_cast<const char*>(first), length};
        slot.converted = false;
        slot.lowered = false;
    };
    const unsigned char* open = PastBlanks(reinterpret_cast<const unsigned char*>(next_));
    if constexpr (kCloses) {
        const unsigned char* const close = open;
        if (*close != '}')
            return stepNone;
        open = PastBlanks(close + 1);
        if (*open == '}') {
            set(other, lexBlockEnd, depth - 1, close, 1, close + 1);
            at_ = &other;
            next_ = other.state.cptr;
            canBack_ = false;
            linked_ = true;
            return stepEnd;
        }
    } else {
        if (*open == '}') {
            canBack_ = false;
            return stepEnd;
        }
    }
    if (*open != '{' || open[1] == '#')
        return stepNone;
    const unsigned char* const name = PastBlanks(open + 1);
    if (xLex::leads.of[*name] != xLex::leadName)
        return stepNone;
    bool capital = false;
    const unsigned char* const end = xLex::NameEnd(name, capital);
    // Read one by one, each token goes to the slot the one before did not
    // take: after a "}", the "{" to this slot and the name to the other;
    // else the "{" to the other and the name to this one.
    const int32_t inside = kCloses ? depth : depth + 1;
    eSlot& brace = kCloses ? current : other;
    eSlot& named = kCloses ? other : current;
    set(brace, lexBlockStart, inside, open, 1, open + 1);
    set(named, lexIdent, inside, name, static_cast<size_t>(end - name), end);
    named.pending.upper = capital;
    at_ = &named;
    next_ = named.state.cptr;
    canBack_ = true;
    linked_ = true;
    return stepNext;
}

inline eLexType eParser::Coming() const
{
    if (ahead_)
        return lexEos;
    const unsigned char* p = PastBlanks(reinterpret_cast<const unsigned char*>(next_));
    // A name and a "}" are read as they start, whatever follows them.
    switch (xLex::leads.of[*p]) {
    case xLex::leadName:
        return lexIdent;
    case xLex::leadBlockEnd:
        return lexBlockEnd;
    default:
        return lexEos;
    }
}

inline void eParser::ReadByTable()
{
    eParserState& state = at_->state;
    ByTable(state, reinterpret_cast<const unsigned char*>(state.cptr));
}

inline __attribute__((always_inline)) bool eParser::Next()
{
    if (Read<xLex::leadOther>() == readTable)
        ReadByTable();
    return at_->state.token.kind != lexEos;
}

}  // namespace xIo::xSdl
