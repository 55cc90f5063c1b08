#pragma once
// The program's archive stream factory: io opens every archive it mounts
// through it, and it answers a stream that deciphers ".pak" archives.
//
//     FileSystem::Crypt::RegisterStreamFactory();         // before the first mount
//     xIo::xRepository::Mount("data/", "/", 1);           // its ".pak" files open deciphered
#include "game/game_api.h"
#include "io/archive_factory.h"

namespace FileSystem::Crypt {

class GAME_API StreamFactory : public xIo::ICryptoStreamFactory {
public:
    // The process's one factory.
    static StreamFactory& Instance();

    // A deciphering stream at offset 0 for a name whose extension is "pak"
    // in any case, keyed by the archive key; null when the file does not
    // open or gets no key (any other extension).
    xIo::eFileStream* CreateStream(const char* name, int mode) override;
    void DestroyStream(xIo::eFileStream* stream) override;
};

// Hands the factory to io the first time; later calls do nothing.
GAME_API void RegisterStreamFactory();

} // namespace FileSystem::Crypt
