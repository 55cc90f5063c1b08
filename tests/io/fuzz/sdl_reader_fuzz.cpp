// Fuzz target for the structured-data reader: any input must end in values
// or in an error on the error channel, never in a crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "base/debug.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace {

using namespace xIo::xSdl;

struct eFuzzError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A fatal error becomes an exception, so that bad input ends the run of one
// input, not the process.
struct eThrowingHandler : xDebug::eErrorHandler {
    bool UnderDebugger() override { return false; }
    void Error(const string& text) override { throw eFuzzError(text); }
};

eThrowingHandler handler;

// Every item's name is claimed; values and nested items are read as they come.
void Walk(eReader& r, eWriter& w, int depth)
{
    for (auto it = r.begin(); it != r.end(); ++it) {
        it.IsKey(r.Token().text.c_str());
        w << begb << r.Token().text;
        for (int guard = 0; !r.End() && guard < 10000; ++guard) {
            if (r.Start()) {
                if (depth > 64)
                    return;
                Walk(r, w, depth + 1);
                continue;
            }
            const eToken& t = r.GetToken(lexEos);
            if (t.kind == lexEos)
                return;
            if (t.kind == lexFloat)
                w << t.number;
            else if (t.kind == lexInt)
                w << t.integer;
            else
                w << t.text;
        }
        w << endb;
    }
}

// Include names reach the disk: inputs that name them are left out.
bool NamesFiles(const uint8_t* data, size_t size)
{
    static const char word[] = "include";
    for (size_t i = 0; i + 7 <= size; ++i) {
        size_t k = 0;
        while (k < 7 && (data[i + k] | 0x20) == word[k])
            ++k;
        if (k == 7)
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = [] {
        xDebug::InitHandler(&handler);
        eReader::LoadingMods().push_back("addon");
        return true;
    }();
    (void)installed;
    if (NamesFiles(data, size))
        return -1;

    xIo::eMemoryStream out;
    // Items read as a loader reads them.
    try {
        xIo::eBufferStream in(data, size);
        eReader r(&in);
        eWriter w(&out);
        Walk(r, w, 0);
        // A token of no kind is not consumed: reading stops at it.
        for (eLexType kind = lexIdent; kind != lexEos && kind != lexError;)
            kind = r.GetToken(lexEos).kind;
    } catch (const eFuzzError&) {
    }
    // The plain token stream, with a step back after each token.
    try {
        xIo::eBufferStream in(data, size);
        eReader r(&in);
        for (int n = 0; n < 100000; ++n) {
            const eLexType kind = r.GetToken(lexEos).kind;
            if (kind == lexEos || kind == lexError)
                break;
            r.Test(lexInt);
            r.Back();
            r.GetToken(lexEos);
        }
    } catch (const eFuzzError&) {
    }
    // What the writer wrote reads again.
    try {
        out.Reset();
        eReader r(&out);
        for (eLexType kind = lexIdent; kind != lexEos && kind != lexError;)
            kind = r.GetToken(lexEos).kind;
    } catch (const eFuzzError&) {
    }
    return 0;
}

#endif
