#pragma once
// What compiling script items produces: a text of declarations and a text
// of code. While declaring is set every writer appends to the declarations,
// otherwise to the code.
//
//     xHelper::eCompiler compiler;
//     command.Store(compiler);
//     Run(compiler.code);
//
//     compiler << "{con";
//     compiler.Quoted(text);      // {con "say \"hi\""}
//     compiler << "}";
#include "base/string.h"
#include "scene/scene_api.h"

namespace xHelper {

struct SCENE_API eCompiler {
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
    // A text argument: a space and the text as a string, its quotes,
    // backslashes and line ends escaped so that it stays one string.
    eCompiler& Quoted(const string& text);

    string declarations;
    string code;
    bool declaring = false;
};

}  // namespace xHelper
