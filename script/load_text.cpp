// Compiling a script text, with its syntax errors caught into a text when the
// caller asks for them.
#include <memory>

#include "base/debug.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "script/collection.h"
#include "script/load.h"

namespace xScript {

namespace {

constexpr int kUnexpectedTokenLine = 602;

// What the catching handler throws: the error's whole text.
struct eCaughtError {
    string text;
};

// Turns an error of the error channel into an eCaughtError, so that the
// compilation unwinds instead of ending the process.
class eCatchingHandler : public xDebug::eErrorHandler {
public:
    bool UnderDebugger() override { return false; }
    void Error(const string& text) override { throw eCaughtError{text}; }
};

// Makes the catching handler current for its lifetime, then the one that
// was in force.
class eCatchScope {
public:
    eCatchScope() : saved_(xDebug::CurrentErrorHandler()) { xDebug::InitHandler(&Catcher()); }
    ~eCatchScope() { xDebug::InitHandler(saved_); }
    eCatchScope(const eCatchScope&) = delete;
    eCatchScope& operator=(const eCatchScope&) = delete;

private:
    static eCatchingHandler& Catcher()
    {
        // Never destroyed: a handler's destructor gives the fatal signals
        // back to the filter saved before, which is not this one's to do.
        static eCatchingHandler* catcher = new eCatchingHandler;
        return *catcher;
    }
    xDebug::eErrorHandler* saved_;
};

std::unique_ptr<eAtom> Compile(const string& text)
{
    // The terminating zero is part of the source, as the reader expects.
    xIo::eBufferStream stream(text.c_str(), static_cast<unsigned long>(text.size() + 1));
    auto root = std::make_unique<eAtom>();
    xIo::xSdl::eReader reader(&stream);
    xDebug::PushErrorHandler(260, string());
    root->AtomsLoad(reader);
    // Whatever follows the last block is no atom: text that is not wholly
    // read is a failure, not a shorter script.
    if (!reader.Test(xIo::xSdl::lexEos))
        xDebug::Error("atom_generic", kUnexpectedTokenLine, xIo::xSdl::eReader::defaultError);
    xDebug::PopErrorHandler();
    return root;
}

}  // namespace

eAtom* LoadAtom(const string& text, string* error)
{
    if (!error)
        return Compile(text).release();
    std::unique_ptr<eAtom> root;
    LoadCaught([&root, &text] { root = Compile(text); }, error);
    return root.release();
}

bool LoadCaught(const std::function<void()>& load, string* error)
{
    eCollection* collection = GetScriptCollection();
    const int numbered = collection ? collection->AtomCount() : 0;
    try {
        eCatchScope scope;
        load();
        error->clear();
        return true;
    } catch (const eCaughtError& caught) {
        // The atoms made so far are gone: the table must not name them.
        if (collection)
            collection->AtomsTruncate(numbered);
        *error = caught.text;
        return false;
    }
}

}  // namespace xScript
