#pragma once
// Small helpers of the structured-data tests: texts as streams, the tokens
// of a text, and deeply nested texts.
#include <cstring>
#include <vector>

#include "base/string.h"
#include "io/buffer_stream.h"
#include "io/sdl_parser.h"
#include "io/sdl_reader.h"
#include "tests/support/sdl_text.h"

namespace xTest {

struct eLexed {
    xIo::xSdl::eLexType kind;
    string text;
    int32_t integer = 0;
    float number = 0;
    int32_t line = 0;
};

inline std::vector<eLexed> Lex(const string& text, const xIo::xSdl::eParameters* parameters = nullptr)
{
    eTextSource source(text);
    xIo::xSdl::eParser parser("test", source, parameters);
    std::vector<eLexed> tokens;
    while (parser.Get()) {
        const xIo::xSdl::eToken& t = parser.Token();
        tokens.push_back({t.kind, t.text, t.integer, t.number, parser.Line()});
        if (t.kind == xIo::xSdl::lexError)
            break;
    }
    return tokens;
}

// Text nesting a block levels deep: open written levels times, then inner,
// then a "}" for each level (Nested("{a ", 2, "x") is "{a {a x}}").
inline string Nested(const string& open, int levels, const string& inner = string())
{
    string text;
    text.reserve((open.size() + 1) * size_t(levels) + inner.size());
    for (int i = 0; i < levels; ++i)
        text += open;
    text += inner;
    text.append(size_t(levels), '}');
    return text;
}

// The items of the current block, each as its name followed by its values
// and its nested items in braces: "n 1, m {y 2}".
inline void Walk(xIo::xSdl::eReader& r, string& out)
{
    using namespace xIo::xSdl;
    bool first = true;
    for (auto it = r.begin(); it != r.end(); ++it) {
        const string name = r.Token().text;
        it.IsKey(name.c_str());
        out += first ? "" : ", ";
        out += name;
        first = false;
        while (!r.End()) {
            if (r.Start()) {
                out += " {";
                Walk(r, out);
                out += "}";
                continue;
            }
            const eToken& t = r.GetToken(lexEos);
            if (t.kind == lexEos)
                return;
            out += " " + t.text;
        }
    }
}

inline string Walk(const string& text)
{
    eTextReader r(text);
    string out;
    Walk(r.reader, out);
    return out;
}

}  // namespace xTest
