// Fuzz target for the structured-data reader and writer: any input must end
// in values or in an error on the error channel, never in a crash, a hang or
// a leak. What the reader delivers is written with the writer and read back:
// the tokenizer and the reader must both see exactly what was written. On
// input without control blocks and tags the reader, stepping back and forth,
// must see the tokenizer's tokens.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/debug.h"
#include "base/text.h"
#include "io/buffer_stream.h"
#include "io/sdl_parser.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "tests/support/fuzz_input.h"

namespace {

using namespace xIo::xSdl;

using xFuzz::eFuzzError;


// A disagreement is a finding: it stops the run with the two tokens.
void Expect(bool holds, const char* what, size_t index, const eToken& seen, const eToken& wanted)
{
    if (holds)
        return;
    std::fprintf(stderr, "%s, token %zu: kind %d \"%s\" %g %d, expected kind %d \"%s\" %g %d\n", what, index,
                 int(seen.kind), seen.text.c_str(), double(seen.number), seen.integer, int(wanted.kind),
                 wanted.text.c_str(), double(wanted.number), wanted.integer);
    std::abort();
}

bool SameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameToken(const eToken& a, const eToken& b)
{
    return a.kind == b.kind && a.text == b.text && SameBits(a.number, b.number) && a.integer == b.integer;
}

// A string as the reader delivers it: its escapes converted.
eToken Converted(eToken token)
{
    if (token.kind == lexString || token.kind == lexString1)
        ConvertEscSequence(&token.text, false);
    return token;
}

// Writes values and blocks, and keeps the tokens the written text must read
// as, taking back a marked block that stayed empty as the writer does.
class eRoundTrip {
public:
    explicit eRoundTrip(xIo::eStream& out) : writer_(std::make_unique<eWriter>(&out)) {}

    // Closes what is open and lets the writer write its text.
    void Finish()
    {
        CloseAll();
        writer_.reset();
    }

    void Begin()
    {
        *writer_ << begb;
        open_.push_back({expected_.size(), 0, false});
        Add(lexBlockStart, "{");
    }
    // Marks the block; the first mark counts.
    void Mark()
    {
        *writer_ << stateof;
        if (!open_.empty() && !open_.back().marked)
            open_.back() = {open_.back().start, expected_.size(), true};
    }
    void End()
    {
        *writer_ << endb;
        const eOpen block = open_.back();
        open_.pop_back();
        if (block.marked && block.mark == expected_.size())
            expected_.resize(block.start);
        else
            Add(lexBlockEnd, "}");
    }
    void CloseAll()
    {
        while (!open_.empty())
            End();
    }

    // A value as the reader delivered it: numbers as numbers, identifiers
    // bare, anything else as a string.
    void Value(const eToken& t)
    {
        if (t.kind == lexFloat) {
            const float value = std::isfinite(t.number) ? t.number : 0.0f;
            *writer_ << value;
            eToken& e = Add(lexFloat, "");
            e.number = value;
        } else if (t.kind == lexInt) {
            *writer_ << t.integer;
            eToken& e = Add(lexInt, "");
            e.integer = t.integer;
            e.number = static_cast<float>(t.integer);
        } else if (t.kind == lexIdent) {
            *writer_ << ident(t.text.c_str());
            Add(lexIdent, t.text);
        } else {
            Name(t.text);
        }
    }
    // A name or any other text: a string, which ends at a zero.
    void Name(const string& text)
    {
        *writer_ << text;
        Add(lexString, text.c_str());
    }

    // The tokens read from the written text, as the reader or the tokenizer
    // (strings converted) delivers them, must be the ones written.
    void Compare(const std::vector<eToken>& read, const char* who) const
    {
        const eToken none;
        for (size_t i = 0; i < read.size() || i < expected_.size(); ++i) {
            const eToken& seen = i < read.size() ? read[i] : none;
            const eToken& wanted = i < expected_.size() ? expected_[i] : none;
            bool same = seen.kind == wanted.kind;
            if (wanted.kind == lexFloat)
                same = (seen.kind == lexFloat || seen.kind == lexInt) && seen.number == wanted.number;
            else if (wanted.kind == lexInt)
                same = same && seen.integer == wanted.integer;
            else
                same = same && seen.text == wanted.text;
            Expect(same, who, i, seen, wanted);
        }
    }

private:
    struct eOpen {
        size_t start;
        size_t mark;
        bool marked;
    };

    eToken& Add(eLexType kind, const string& text)
    {
        eToken& token = expected_.emplace_back();
        token.kind = kind;
        token.text = text;
        return token;
    }

    std::unique_ptr<eWriter> writer_;
    std::vector<eToken> expected_;
    std::vector<eOpen> open_;
};

// Every item's name is claimed; values and nested items are read as they
// come. Items whose name has an odd length are marked after their name, so
// that an item without values is taken back; one with a name of length 2
// modulo 4 is followed by an empty nameless block, which is always taken
// back; a nested block is followed by a mark. False once reading stopped.
// Blocks nest as deep as the reader allows, and no deeper.
bool Walk(eReader& r, eRoundTrip& trip)
{
    for (auto it = r.begin(); it != r.end(); ++it) {
        const string name = r.Token().text;
        it.IsKey(name.c_str());
        trip.Begin();
        trip.Name(name);
        if (name.size() % 2)
            trip.Mark();
        for (int guard = 0; !r.End() && guard < 10000; ++guard) {
            if (r.Start()) {
                if (!Walk(r, trip))
                    return false;
                trip.Mark();
                continue;
            }
            const eToken& t = r.GetToken(lexEos);
            // A token of no kind is not consumed: reading stops at it.
            if (t.kind == lexEos || t.kind == lexError)
                return false;
            trip.Value(t);
        }
        trip.End();
        if (name.size() % 4 == 2) {
            trip.Begin();
            trip.Mark();
            trip.End();
        }
    }
    return true;
}

// Control blocks and tags make the reader's tokens differ from the
// tokenizer's.
bool Plain(const uint8_t* data, size_t size)
{
    return !std::memchr(data, '(', size) && !std::memchr(data, ')', size) && !std::memchr(data, '#', size);
}

// The tokenizer's tokens up to the end or the first token of no kind, which
// it would deliver again and again.
std::vector<eToken> Tokens(xIo::eStream& stream)
{
    eParser parser("", stream, nullptr);
    std::vector<eToken> tokens;
    while (parser.Get()) {
        tokens.push_back(Converted(parser.Token()));
        if (parser.Token().kind == lexError)
            break;
    }
    return tokens;
}

// The reader's tokens, each read, stepped back over (an identifier read
// lower-cased on the way) and read again, which must give it unchanged.
std::vector<eToken> ReaderTokens(eReader& r, size_t most)
{
    std::vector<eToken> tokens;
    while (tokens.size() < most) {
        const eToken first = r.GetToken(lexEos);
        if (first.kind == lexEos)
            break;
        tokens.push_back(first);
        if (first.kind == lexError)
            break;
        r.Back();
        if (first.kind == lexIdent) {
            r.GetIdent(true);
            r.Back();
        }
        r.Test(lexInt);
        Expect(SameToken(r.GetToken(lexEos), first), "read again after a step back", tokens.size() - 1,
               r.Token(), first);
    }
    return tokens;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = [] {
        xFuzz::InstallHandler();
        eReader::LoadingMods().push_back("addon");
        return true;
    }();
    (void)installed;
    if (xFuzz::NamesFiles(data, size))
        return -1;

    // Items read as a loader reads them, and written again.
    xIo::eMemoryStream out;
    eRoundTrip trip(out);
    try {
        xIo::eBufferStream in(data, size);
        eReader r(&in);
        Walk(r, trip);
    } catch (const eFuzzError&) {
    }
    trip.Finish();

    // What the writer wrote reads as what was written, through the tokenizer
    // and through the reader.
    out.Reset();
    trip.Compare(Tokens(out), "tokenizer on the written text");
    out.Reset();
    try {
        eReader r(&out);
        trip.Compare(ReaderTokens(r, SIZE_MAX), "reader on the written text");
    } catch (const eFuzzError& error) {
        std::fprintf(stderr, "the written text does not read: %s\n", error.what());
        std::abort();
    }

    // The plain token stream, each token read again after a step back.
    std::vector<eToken> tokenized;
    if (Plain(data, size)) {
        xIo::eBufferStream in(data, size);
        tokenized = Tokens(in);
    }
    try {
        xIo::eBufferStream in(data, size);
        eReader r(&in);
        const std::vector<eToken> read = ReaderTokens(r, 100000);
        if (Plain(data, size))
            for (size_t i = 0; i < read.size() || i < tokenized.size(); ++i)
                Expect(i < read.size() && i < tokenized.size() && SameToken(read[i], tokenized[i]),
                       "reader against the tokenizer", i, i < read.size() ? read[i] : eToken(),
                       i < tokenized.size() ? tokenized[i] : eToken());
    } catch (const eFuzzError&) {
    }
    return 0;
}

#endif
