// The plug-in: loaded, it installs the OpenAL provider as the current one;
// unloaded, it puts the silent one back. Its one export marks it.
#include "base/debug.h"
#include "base/set.h"
#include "openal_provider/openal_provider_api.h"
#include "openal_provider/provider_openal.h"

extern "C" OPENAL_PROVIDER_API void DummyFunction() {}

namespace {

// Made in this order at load and undone in reverse at unload.
const xDebug::eRegisterLib registration("loom", "openal_provider");

// The read chunk, in KiB, of the repository streams that file streams read.
xSet::eSet<int> snd_readChunkSizeStreamKb("snd_readChunkSizeStreamKb", 256);

// The provider over the default device, current while the module is loaded.
struct eInstalled {
    eInstalled() { xAudio::SetProvider(&provider); }
    ~eInstalled() { xAudio::SetProvider(nullptr); }
    xAudio::eProviderOpenAL provider;
};
eInstalled installed;

}  // namespace
