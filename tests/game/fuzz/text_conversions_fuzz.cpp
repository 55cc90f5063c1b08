// Fuzz target for the text conversions that mod text reaches: base64
// decoding, UTF-8 to code pages 1251 and 1252 and back, number texts,
// tokenizing, wildcard masks and the readers' cursor. Any input must
// convert without a crash, a hang or a leak, and the conversions must keep
// their round trips: a code-page text comes back from its UTF-8 whole, the
// bytes that base64 text decodes to come back from their encoding, and the
// cursor never passes the end of its text.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/stdlib/stdlib_base_parser.h"
#include "game/stdlib/stdlib_encoding_converter.h"
#include "game/stdlib/stdlib_str_tokenizer.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace {

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

void Base64(StdLib::Encoding::Converter& converter, const std::string& text)
{
    std::vector<uint8_t> decoded;
    converter.Base64Decode(text.data(), static_cast<int>(text.size()), decoded);
    Check(decoded.size() <= text.size() / 4 * 3);
    string coded;
    converter.Base64Encode(decoded, coded);
    std::vector<uint8_t> again;
    converter.Base64Decode(coded.data(), static_cast<int>(coded.size()), again);
    Check(again == decoded);
}

void CodePages(StdLib::Encoding::Converter& converter, const std::string& text)
{
    for (uint32_t page : {1251u, 1252u}) {
        string ansi;
        converter.UTF8ToANSI(text.data(), static_cast<int>(text.size()), page, ansi);
        string utf8;
        converter.ANSIToUTF8(text, page, utf8);
        if (text.empty() || text[0] == 0)
            continue;
        string back;
        converter.UTF8ToANSI(utf8.data(), static_cast<int>(utf8.size()), page, back);
        Check(back == text);
    }
}

void Numbers(const std::string& text)
{
    const int length = static_cast<int>(text.size());
    int value = 0;
    StrUtils::StrToInt(text.data(), length, value);
    StrUtils::StrToInt(text.data(), length, value, text.empty() ? 10 : static_cast<unsigned char>(text[0]) % 37);
    float number = 0;
    StrUtils::StrToFloat(text.c_str(), length, number);
    StrUtils::StrToBool(text.c_str(), -1);
}

void Tokens(const std::string& text)
{
    StrUtils::Tokenizer tokenizer;
    tokenizer.separators = " ,;\t";
    tokenizer.quotes = "'\"";
    const unsigned flags = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    tokenizer.keepEmpty = flags & 1;
    tokenizer.trim = flags & 2;
    tokenizer.Tokenize(text.c_str(), static_cast<int>(text.size()));
    for (const StdLib::RefString& token : tokenizer.tokens) {
        Check(token.len >= 0);
        if (token.len > 0)
            Check(token.str >= text.data() && token.str + token.len <= text.data() + text.size());
    }
}

void Masks(const std::string& text)
{
    // The name up to the first line feed, the mask after it.
    const size_t split = text.find('\n');
    const std::string name = text.substr(0, split);
    const std::string mask = split == std::string::npos ? std::string("*") : text.substr(split + 1);
    StrUtils::MatchMask(name.c_str(), mask.c_str());
    Check(StrUtils::MatchMask(name.c_str(), "*"));
}

void Walk(const std::string& text, int length)
{
    StdLib::BaseParser parser;
    parser.SetInputStream(text.c_str(), length, "Fuzz.txt");
    size_t step = 0;
    while (!parser.AtEnd()) {
        const int n = 1 + static_cast<unsigned char>(text[step++ % text.size()]) % 7;
        if (parser.IsNext("\r\n"))
            parser.AdvancePos(2);
        else if (n == 7)
            parser.GetChar();
        else
            parser.AdvancePos(n);
        const int offset = parser.GetPosition().offset;
        Check(offset >= 0 && static_cast<size_t>(offset) <= text.size());
        Check(parser.Current() == text.c_str() + offset);
    }
    parser.SetError("end");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    static StdLib::Encoding::Converter converter;
    Base64(converter, text);
    CodePages(converter, text);
    Numbers(text);
    Tokens(text);
    Masks(text);
    if (!text.empty()) {
        Walk(text, static_cast<int>(text.size()));
        Walk(text, -1);
    }
    return 0;
}

#endif
