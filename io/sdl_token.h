#pragma once
// The tokens of structured-data text and the tokenizer's saved position.
#include <cstdint>
#include <map>

#include "base/string.h"

namespace xIo::xSdl {

// Token kinds. No token of kind 6 exists.
enum eLexType : int32_t {
    lexError = -1,       // a character that starts no token, or a line end in a quoted string
    lexEos = 0,          // the end of the source
    lexIdent = 1,
    lexString = 2,       // "...": the characters between the quotes
    lexString1 = 3,      // '...'
    lexBlockStart = 4,   // "{", or "{#tag": the text holds the "{" and the tag
    lexBlockEnd = 5,     // "}"
    lexParenOpen = 7,    // "("
    lexParenClose = 8,   // ")"
    lexFloat = 9,        // a number with a fraction or an exponent
    lexInt = 10,         // a decimal integer
    lexHex = 11,         // 0x...: delivered as lexInt
    lexOperator = 12,    // one or two operator characters
    lexPercent = 13,     // a lone "%"
};

// Named parameters substituted into a source as "%name%".
using eParameters = std::map<string, string>;

struct eToken {
    eLexType kind = lexEos;
    string text;
    float number = 0;
    int32_t integer = 0;
};

struct eParserState {
    eToken token;
    int32_t line = 1;
    const char* cptr = nullptr;
    // The blocks of this source open after the token: its block starts
    // counted up, its block ends down.
    int32_t depth = 0;
};

// A define of the reader: its name, the line where it was defined and its
// body, as written.
struct eDefine {
    string name;
    int32_t line = 0;
    string body;
};

}  // namespace xIo::xSdl
