#pragma once
// What compiling script items produces: a text of declarations and a text
// of code. While declaring is set every writer appends to the declarations,
// otherwise to the code.
//
//     xHelper::eCompiler compiler;
//     command.Store(compiler);
//     Run(compiler.code);
#include "base/string.h"

namespace xHelper {

struct eCompiler {
    // The text writers append to now.
    string& Out() { return declaring ? declarations : code; }
    eCompiler& operator<<(const string& text)
    {
        Out() += text;
        return *this;
    }
    eCompiler& operator<<(const char* text)
    {
        Out() += text;
        return *this;
    }
    eCompiler& operator<<(char c)
    {
        Out() += c;
        return *this;
    }

    string declarations;
    string code;
    bool declaring = false;
};

}  // namespace xHelper
