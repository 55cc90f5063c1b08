#pragma once
// Readers over a text around a case, read in place or copied, and what they
// read: for tests that compare two ways of reading the same text.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/format.h"
#include "base/string.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"

namespace xTest {

using xIo::xSdl::eReader;
using xIo::xSdl::eToken;
using xIo::xSdl::lexEos;
using xIo::xSdl::lexError;
using xIo::xSdl::lexIdent;

// The text around a case: lines before it, so that a text read in place
// copies its tail, and filler after it, so that the tail starts before,
// inside and after it.
inline string Around(const string& middle, int filler)
{
    string text;
    for (int i = 0; i < 12; ++i)
        text += "{line " + std::to_string(i) + " \"text\"}\r\n";
    text += middle;
    for (int i = 0; i < filler; ++i)
        text += i % 3 ? "\nb" : "\n\t7 1.5";
    return text;
}

// A reader over the text, read in place from a block of the text's own size
// (a read past its end is a fault the sanitizers see) or copied.
struct eSource {
    eSource(const string& text, bool inPlace) : bytes(text.begin(), text.end())
    {
        if (inPlace) {
            stream = std::make_unique<xIo::eBufferStream>(bytes.data(), bytes.size());
        } else {
            auto memory = std::make_unique<xIo::eMemoryStream>();
            memory->Write(bytes.data(), static_cast<int>(bytes.size()));
            memory->Reset();
            stream = std::move(memory);
        }
        reader = std::make_unique<eReader>(stream.get());
    }
    std::vector<char> bytes;
    std::unique_ptr<xIo::eStream> stream;
    std::unique_ptr<eReader> reader;
};

// The tokens left, each with its line, up to the end or an error.
inline string Rest(eReader& r)
{
    string seen;
    for (int n = 0; n < 100; ++n) {
        const eToken& t = r.GetToken(lexEos);
        seen += string(format("%1%:%2%@%3% ") % int(t.kind) % t.text % r.Parser().Line());
        if (t.kind == lexEos || t.kind == lexError)
            break;
    }
    return seen;
}

// Reads up to the identifier "v" of the text; the line it is on.
inline int32_t ToMark(eReader& r)
{
    for (int n = 0; n < 100; ++n) {
        const eToken& t = r.GetToken(lexEos);
        if (t.kind == lexEos || (t.kind == lexIdent && t.text == "v"))
            break;
    }
    return r.Parser().Line();
}

}  // namespace xTest
