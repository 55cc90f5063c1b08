#pragma once
// The file streams the archive reader reads enciphered archives through:
// every window is read from a 16-byte boundary and its whole blocks are
// deciphered in place, so reads and seeks may land anywhere. A read of a
// window or more goes to the reader's own bytes and is deciphered there. A final part
// shorter than 16 bytes is stored plain, and so is a file that begins with
// its key's check word.
//
//     FileSystem::Crypt::PakSetKeyCrypters pak;
//     FileSystem::Crypt::FileRijndaelStream archive("data/base.pak", &pak, xIo::eModeRead, 32768);
//     if (archive.IsReadyToUse()) archive.Read(header, 30);   // deciphered bytes
//
// The stream checks nothing: a wrong key gives the reader garbled bytes,
// which it refuses as a corrupt archive. One enciphered archive in 65536
// begins, by chance, with its key's check word and would be read plain:
// the archive tool re-keys such an archive (another name or size) before
// it ships.
#include <memory>
#include <vector>

#include "game/game_api.h"
#include "io/file_stream.h"

namespace FileSystem::Crypt {

class IDataCrypterBase;
class ISetKeyCrypters;

// A file stream with its list of ciphers (owned).
class GAME_API FileCryptStreamPool : public xIo::eFileStream {
public:
    ~FileCryptStreamPool() override;

protected:
    // Reads the window at the position.
    virtual void Refill() = 0;
    virtual void FlushBlocks() = 0;
    virtual void Open() = 0;

    std::vector<std::unique_ptr<IDataCrypterBase>> ciphers_;
};

// Deciphers each window as it is read, enciphers it as it is written.
class GAME_API FileSequentiallyCryptStream : public FileCryptStreamPool {
public:
    ~FileSequentiallyCryptStream() override;
    void Flush() override;

protected:
    void Overflow() override;
    void Underflow() override { Refill(); }
    // A read of a window or more from a block boundary of a file open for
    // reading only: the blocks are read at the destination and deciphered
    // there, and the last window's worth is kept as the window.
    int ReadThrough(uint8_t* destination, int count) override;
    void Refill() override;
    void FlushBlocks() override;
};

class GAME_API FileRijndaelStream : public FileSequentiallyCryptStream {
public:
    // Opens the file (the handle stays invalid when it does not open, or
    // when the setter gives its cipher no key) and keys one cipher by the
    // file-name part of the name and the file's size.
    FileRijndaelStream(const char* name, ISetKeyCrypters* setter, int mode, int bufferSize);
    ~FileRijndaelStream() override;

    // Whether the file is read plain.
    bool IsPlain() const { return ciphers_.empty(); }

protected:
    void Open() override {}
};

} // namespace FileSystem::Crypt
