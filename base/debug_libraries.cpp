/*
 * Keeps two process-wide lists, the libraries registered under each layer and the debug messages
 * waiting for output. Constructing an eRegisterLib adds to the first, which SrcFile also uses to
 * shorten source paths. Messages queue up until FlushDebugMessages writes them, and later ones go
 * straight to the console.
 */
#include <vector>

#include "base/console.h"
#include "base/convert.h"
#include "base/debug.h"
#include "base/format.h"

namespace xDebug {
namespace {

struct eLayer {
    string name;
    strings libraries;
};

// The layers in order of first registration.
std::vector<eLayer>& Layers()
{
    // Built on first call, so static eRegisterLib objects in other files can register before this
    // file's own statics are initialized.
    static std::vector<eLayer> layers;
    return layers;
}

struct eDebugMessages {
    strings texts;
    bool flushed = false;
};

eDebugMessages& DebugMessages()
{
    static eDebugMessages messages;
    return messages;
}

void WriteInfoLine(const string& text)
{
    xConsole::eWriter(0) << "[INFO] " << text << xConsole::endl;
}

size_t FindSeparator(const string& path, size_t from = 0)
{
    return path.find_first_of("\\/", from);
}

} // namespace

eRegisterLib::eRegisterLib(const char* layer, const char* name)
{
    std::vector<eLayer>& layers = Layers();
    for (eLayer& entry : layers) {
        if (entry.name == layer) {
            entry.libraries.push_back(name);
            return;
        }
    }
    layers.push_back({layer, {name}});
}

string SrcFile(const string& path)
{
    for (const eLayer& layer : Layers()) {
        if (layer.name.empty())
            continue;
        // A match counts only when a separator follows at once. With layer "zt",
        // "/src/zt/base/a.cpp" gives "zt/base/a.cpp", while the "zt" in "/src/ztx/a.cpp" is passed
        // over. Layers are tried in registration order, so an earlier layer wins even if a later
        // one matches nearer the front.
        for (size_t at = path.find(layer.name); at != string::npos; at = path.find(layer.name, at + 1)) {
            size_t after = at + layer.name.size();
            if (after < path.size() && FindSeparator(path, after) == after)
                return string(path.substr(at));
        }
    }
    size_t last = path.find_last_of("\\/");
    return last == string::npos ? path : string(path.substr(last));
}

void ReportLibraries()
{
    for (const eLayer& layer : Layers()) {
        eAddDebugMessage(format("Libraries (%1%): %2%") % layer.name % ToString(layer.libraries, ", "));
    }
}

void FlushDebugMessages()
{
    eDebugMessages& messages = DebugMessages();
    for (const string& text : messages.texts)
        WriteInfoLine(text);
    messages.texts.clear();
    // From here on eAddDebugMessage bypasses the queue, which would otherwise hold messages until
    // another flush.
    messages.flushed = true;
}

} // namespace xDebug

void eAddDebugMessage(const string& text)
{
    xDebug::eDebugMessages& messages = xDebug::DebugMessages();
    if (messages.flushed)
        xDebug::WriteInfoLine(text);
    else
        messages.texts.push_back(text);
}

// The base library's own entry.
static xDebug::eRegisterLib registerBase("zt", "base");
