#pragma once
// The application's factory of archive streams: every archive the
// repository mounts is opened through it (the application may decipher the
// file on the way). No archive can be opened while none is installed.
//
//     class ePlainArchives : public xIo::ICryptoStreamFactory {
//         xIo::eFileStream* CreateStream(const char* name, int mode) override;
//     };
//     xIo::xSystem::xFile::PurgeEmpty(&archives);
#include "io/io_api.h"

namespace xIo {

class eFileStream;

class IO_API ICryptoStreamFactory {
public:
    virtual ~ICryptoStreamFactory();
    // A stream on the archive file, or null when it cannot be opened. The
    // repository hands it back to DestroyStream of this factory when it
    // closes the archive.
    virtual eFileStream* CreateStream(const char* name, int mode) = 0;
    // Deletes a stream this factory created; null is ignored.
    virtual void DestroyStream(eFileStream* stream);
};

}  // namespace xIo

namespace xIo::xSystem::xFile {

// Installs the factory of archive streams, the one of the process (null
// removes it). It touches no file: the name is the one the application
// calls it by. The factory outlives the archives mounted through it.
IO_API void PurgeEmpty(ICryptoStreamFactory* factory);

}  // namespace xIo::xSystem::xFile
