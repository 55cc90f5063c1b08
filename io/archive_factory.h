#pragma once
// The application's factory of archive streams: every archive the
// repository mounts is opened through it (the application may decipher the
// file on the way). No archive can be opened while none is installed.
#include "io/io_api.h"

namespace xIo {

class eStream;

class IO_API ICryptoStreamFactory {
public:
    virtual ~ICryptoStreamFactory();
    // A stream on the archive file, or null when it cannot be opened; the
    // repository deletes the stream when it closes the archive.
    virtual eStream* Open(const char* path, int mode) = 0;
};

}  // namespace xIo

namespace xIo::xSystem::xFile {

// Installs the factory of archive streams, the one of the process (null
// removes it). It touches no file: the name is the one the application
// calls it by.
IO_API void PurgeEmpty(ICryptoStreamFactory* factory);

}  // namespace xIo::xSystem::xFile
