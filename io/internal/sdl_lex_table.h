#pragma once
// The tokenizer's state machine, internal to the io library.
//
// The rows below are the machine as designed: from a state, the first row
// whose condition holds for the character decides the action and the next
// state. At compile time they become one dense table with a cell for every
// state and byte, so that reading a character costs one look-up.
#include <cstdint>

#include "io/sdl_token.h"

namespace xIo::xSdl::xLex {

enum eAction : uint8_t {
    skip,  // consume the character
    take,  // consume it and extend the token text
    keep,  // leave it: it starts the next token
};

// Character classes of a row's condition. Letters and digits are ASCII:
// bytes above 127 are neither (the C locale's classification).
enum eClass : uint8_t {
    letter = 1,
    digit = 2,
    hex = 4,
    blank = 8,     // space, tab
    lineEnd = 16,  // line feed, carriage return
    any = 32,
};

constexpr uint8_t done = 0xFF;  // next state: the token ends with the row's kind

struct eRow {
    uint8_t state;
    uint8_t classes;
    const char* chars;  // characters that also satisfy the condition
    eAction action;
    uint8_t next;
    eLexType kind;
};

// clang-format off
constexpr eRow rows[] = {
    {0,  letter,  "",       take, 10,   lexEos},
    {0,  0,       "_",      take, 10,   lexEos},
    {0,  0,       "(",      skip, done, lexParenOpen},
    {0,  0,       ")",      skip, done, lexParenClose},
    {0,  0,       "%",      take, 11,   lexEos},
    {0,  blank,   "",       skip, 0,    lexEos},
    {0,  lineEnd, "",       skip, 0,    lexEos},
    {0,  0,       "0",      take, 12,   lexEos},
    {0,  digit,   "",       take, 7,    lexEos},
    {0,  0,       "-",      take, 6,    lexEos},
    {0,  0,       "+",      take, 6,    lexEos},
    {0,  0,       "*/=<>!", take, 16,   lexEos},
    {0,  0,       "&|",     take, done, lexOperator},
    {0,  0,       "\"",     skip, 2,    lexEos},
    {0,  0,       "'",      skip, 4,    lexEos},
    {0,  0,       ";",      skip, 1,    lexEos},
    {0,  0,       "{",      take, 14,   lexEos},
    {0,  0,       "}",      take, done, lexBlockEnd},
    {0,  any,     "",       keep, done, lexError},
    // 1: comment
    {1,  lineEnd, "",       skip, 0,    lexEos},
    {1,  any,     "",       skip, 1,    lexEos},
    // 2: in "..."
    {2,  0,       "\"",     skip, done, lexString},
    {2,  0,       "\\",     take, 3,    lexEos},
    {2,  lineEnd, "",       keep, done, lexError},
    {2,  any,     "",       take, 2,    lexEos},
    // 3: after a backslash in "..."
    {3,  any,     "",       take, 2,    lexEos},
    // 4: in '...'
    {4,  0,       "'",      skip, done, lexString1},
    {4,  0,       "\\",     take, 5,    lexEos},
    {4,  lineEnd, "",       keep, done, lexError},
    {4,  any,     "",       take, 4,    lexEos},
    // 5: after a backslash in '...'
    {5,  any,     "",       take, 4,    lexEos},
    // 6: after a sign
    {6,  digit,   "",       take, 7,    lexEos},
    {6,  0,       "=",      take, done, lexOperator},
    {6,  any,     "",       keep, done, lexOperator},
    // 7: integer
    {7,  digit,   "",       take, 7,    lexEos},
    {7,  0,       ".",      take, 8,    lexEos},
    {7,  0,       "eE",     take, 9,    lexEos},
    {7,  any,     "",       keep, done, lexInt},
    // 8: fraction
    {8,  digit,   "",       take, 8,    lexEos},
    {8,  0,       "eE",     take, 9,    lexEos},
    {8,  any,     "",       keep, done, lexFloat},
    // 9: exponent
    {9,  digit,   "-+",     take, 9,    lexEos},
    {9,  any,     "",       keep, done, lexFloat},
    // 10: identifier
    {10, letter | digit, "_", take, 10, lexEos},
    {10, any,     "",       keep, done, lexIdent},
    // 11: after '%'
    {11, letter | digit, "_", take, 10, lexEos},
    {11, any,     "",       keep, done, lexPercent},
    // 12: after '0'
    {12, 0,       "x",      skip, 13,   lexEos},
    {12, digit,   "",       take, 7,    lexEos},
    {12, 0,       ".",      take, 8,    lexEos},
    {12, any,     "",       keep, done, lexInt},
    // 13: hexadecimal
    {13, digit | hex, "",   take, 13,   lexEos},
    {13, any,     "",       keep, done, lexHex},
    // 14: after '{'
    {14, 0,       "#",      take, 15,   lexEos},
    {14, any,     "",       keep, done, lexBlockStart},
    // 15: block tag
    {15, letter | digit, "#-+", take, 15, lexEos},
    {15, any,     "",       keep, done, lexBlockStart},
    // 16: operator
    {16, 0,       "=",      take, done, lexOperator},
    {16, any,     "",       keep, done, lexOperator},
};
// clang-format on

constexpr int stateCount = 17;

constexpr bool Holds(const eRow& row, unsigned char c)
{
    if (row.classes & any)
        return true;
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool isDigit = c >= '0' && c <= '9';
    const bool isHex = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (((row.classes & letter) && isLetter) || ((row.classes & digit) && isDigit) ||
        ((row.classes & hex) && isHex) || ((row.classes & blank) && (c == ' ' || c == '\t')) ||
        ((row.classes & lineEnd) && (c == '\n' || c == '\r')))
        return true;
    for (const char* p = row.chars; *p; ++p)
        if (static_cast<unsigned char>(*p) == c)
            return true;
    return false;
}

// A cell: the action in the top two bits; then a bit that says whether the
// token ends; then the next state or, for an ending row, the kind + 1.
// endOfText: the character 0 ends the source without a token.
constexpr uint8_t endOfText = 0xFF;
constexpr uint8_t doneBit = 0x20;

constexpr uint8_t Cell(const eRow& row)
{
    if (row.next == done)
        return uint8_t(row.action << 6 | doneBit | (row.kind + 1));
    return uint8_t(row.action << 6 | row.next);
}

struct eTable {
    uint8_t cells[stateCount][256];
};

constexpr eTable Compile()
{
    eTable table{};
    for (int state = 0; state < stateCount; ++state) {
        for (int c = 0; c < 256; ++c) {
            uint8_t cell = endOfText;
            for (const eRow& row : rows) {
                if (row.state == state && Holds(row, static_cast<unsigned char>(c))) {
                    cell = Cell(row);
                    break;
                }
            }
            // The end of the text is never consumed: it completes a token only
            // where its row ends one, and never in state 0.
            if (c == 0 && (state == 0 || !(cell & doneBit) || (cell >> 6) != keep))
                cell = endOfText;
            table.cells[state][c] = cell;
        }
    }
    return table;
}

constexpr eTable table = Compile();

// Character tests taken from the table, for the tokenizer's direct paths.
constexpr bool Is(unsigned state, unsigned char c, eAction action, unsigned next)
{
    return table.cells[state][c] == uint8_t(action << 6 | next);
}
constexpr bool IsNameChar(unsigned char c) { return Is(10, c, take, 10); }
constexpr bool IsDigit(unsigned char c) { return Is(6, c, take, 7); }
// Characters of a double-quoted string other than its end, a backslash, a
// line end and the end of the text.
constexpr bool IsPlainStringChar(unsigned char c) { return Is(2, c, take, 2); }

// How a token starts, for the direct paths.
enum eLead : uint8_t { leadOther, leadSpace, leadName, leadDigit, leadSign, leadQuote, leadBlockStart, leadBlockEnd };

struct eLeads {
    eLead of[256];
};

constexpr eLeads Leads()
{
    eLeads leads{};
    for (int c = 0; c < 256; ++c) {
        const auto u = static_cast<unsigned char>(c);
        eLead lead = leadOther;
        if (Is(0, u, skip, 0))
            lead = leadSpace;
        else if (Is(0, u, take, 10))
            lead = leadName;
        else if (Is(0, u, take, 7) || Is(0, u, take, 12))
            lead = leadDigit;
        else if (Is(0, u, take, 6))
            lead = leadSign;
        else if (Is(0, u, skip, 2))
            lead = leadQuote;
        else if (Is(0, u, take, 14))
            lead = leadBlockStart;
        else if (table.cells[0][c] == uint8_t(take << 6 | doneBit | (lexBlockEnd + 1)))
            lead = leadBlockEnd;
        leads.of[c] = lead;
    }
    return leads;
}

constexpr eLeads leads = Leads();

// The characters of a name, for the direct path's run over one: a name
// character has nameChar, a capital (ASCII) has capital as well.
enum : uint8_t { nameChar = 1, capital = 2 };

struct eNames {
    uint8_t of[256];
};

constexpr eNames Names()
{
    eNames names{};
    for (int c = 0; c < 256; ++c) {
        const auto u = static_cast<unsigned char>(c);
        names.of[c] = uint8_t((IsNameChar(u) ? nameChar : 0) | (u >= 'A' && u <= 'Z' ? capital : 0));
    }
    return names;
}

constexpr eNames names = Names();

// The end of the name that starts at p (with a name character); capital
// tells whether the name holds a capital.
inline const unsigned char* NameEnd(const unsigned char* p, bool& capital)
{
    unsigned seen = names.of[*p];
    for (unsigned c; (c = names.of[*++p]) & nameChar;)
        seen |= c;
    capital = (seen & xLex::capital) != 0;
    return p;
}

constexpr bool DigitsAreAscii()
{
    for (int c = 0; c < 256; ++c)
        if (IsDigit(static_cast<unsigned char>(c)) != (c >= '0' && c <= '9'))
            return false;
    return true;
}
static_assert(DigitsAreAscii());
static_assert(names.of['Q'] == (nameChar | capital) && names.of['q'] == nameChar && names.of['_'] == nameChar);

static_assert(table.cells[0][0] == endOfText);
static_assert(leads.of[' '] == leadSpace && leads.of['\n'] == leadSpace && leads.of[';'] == leadOther);
static_assert(leads.of['a'] == leadName && leads.of['_'] == leadName && leads.of['%'] == leadOther);
static_assert(leads.of['0'] == leadDigit && leads.of['-'] == leadSign && leads.of['"'] == leadQuote);
static_assert(table.cells[10][0] == (keep << 6 | doneBit | (lexIdent + 1)));
static_assert(table.cells[2][0] == endOfText);

}  // namespace xIo::xSdl::xLex
