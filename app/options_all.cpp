// The options file: read at OptionsInit, written by OptionsStore.
#include "app/options_all.h"

#include "app/internal/error_catch.h"
#include "base/debug.h"
#include "base/format.h"
#include "io/buffer_stream.h"
#include "io/folders.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/service.h"

namespace xApp {

namespace {

constexpr uint32_t kEventQuit = 16;
constexpr xDebug::eWhere kBadOptionsFile{"options_all", 61};

using eResource = xIo::eName<xIo::eResourceNameTag>;

}  // namespace

void eOptionsAll::HandleEvent(eEvent& event)
{
    // Arrives here only once StoreAtQuit has registered the handler.
    if (uint32_t(event) == kEventQuit)
        OptionsStore();
}

void eOptionsAll::StoreAtQuit()
{
    if (storeAtQuit_)
        return;
    storeAtQuit_ = true;
    SetHandler(kEventQuit);
}

void OptionsInit(const char* name, bool storeAtQuit)
{
    if (storeAtQuit)
        optionsAll.StoreAtQuit();
    // The name is kept even if no file is found below, so a later OptionsStore can still write
    // one.
    optionsAll.fileName = name != nullptr ? name : "";
    if (optionsAll.fileName.empty())
        return;
    const eResource file = xIo::ProfileResource(eResource(optionsAll.fileName), true);
    if (file.empty())
        return;
    // What the options were, so that a file read halfway leaves nothing.
    xIo::eMemoryStream before(1024, -1);
    {
        // The inner block ends the writer before the catch branch reads the stream's buffer.
        xIo::xSdl::eWriter writer(&before);
        xRix::xService::Store(&optionsAll, writer);
    }
    try {
        // Ends with the try block, so the restore in the catch branch runs outside it.
        xInternal::eCatchScope scope;
        xIo::xSdl::eReader reader(file, 0);
        xRix::xService::Load(&optionsAll, reader);
    } catch (const xInternal::eCaughtError& error) {
        // Load may have replaced some options before it failed. Reading the earlier state over the
        // same object puts those back too, and the warning follows once the options are whole
        // again.
        xIo::eBufferStream source(before.Buffer(), static_cast<unsigned long>(before.Size()));
        xIo::xSdl::eReader reader(&source);
        xRix::xService::Load(&optionsAll, reader);
        xDebug::Warning(0, kBadOptionsFile,
                        format("%1%: the options file cannot be read, the defaults stay (%2%)") %
                            optionsAll.fileName % error.text);
    }
}

void OptionsStore()
{
    // Without a name the profile folder itself would be the target.
    if (optionsAll.fileName.empty())
        return;
    xIo::xSdl::eWriter writer(xIo::ProfileResource(eResource(optionsAll.fileName), false));
    xRix::xService::Store(&optionsAll, writer);
}

}  // namespace xApp
