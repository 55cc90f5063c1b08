/*
 * Chooses a key setter by file extension, opens the file as a FileRijndaelStream and hands out the
 * stream only if it is ready. Registration gives io the single factory.
 */
#include "game/filesystem/filesystem_crypt_factory.h"

#include <memory>

#include "base/text.h"
#include "game/filesystem/filesystem_crypt_keys.h"
#include "game/filesystem/filesystem_crypt_stream.h"
#include "game/stdlib/stdlib_file_utils.h"

namespace FileSystem::Crypt {
namespace {

constexpr int kArchiveBufferSize = 32768;

} // namespace

StreamFactory& StreamFactory::Instance()
{
    static StreamFactory factory;
    return factory;
}

xIo::eFileStream* StreamFactory::CreateStream(const char* name, int mode)
{
    string extension = FileUtils::ExtractFileExt(string(name));
    // Lower case first, so "DATA.PAK" also gets the pak setter.
    AsciiLower(&extension);
    PakSetKeyCrypters pak;
    DefaultSetKeyCrypters plain;
    // Both setters may live on the stack: the stream uses its setter only within its constructor.
    ISetKeyCrypters* setter = extension == "pak" ? static_cast<ISetKeyCrypters*>(&pak) : &plain;
    auto stream = std::make_unique<FileRijndaelStream>(name, setter, mode, kArchiveBufferSize);
    // A stream that is not ready is deleted here; a ready one passes to the caller.
    return stream->IsReadyToUse() ? stream.release() : nullptr;
}

void StreamFactory::DestroyStream(xIo::eFileStream* stream)
{
    delete stream;
}

void RegisterStreamFactory()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    xIo::xSystem::xFile::PurgeEmpty(&StreamFactory::Instance());
}

} // namespace FileSystem::Crypt
