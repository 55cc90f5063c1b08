#pragma once
// Byte streams over files on disk. Names may use '\' or '/'; the disk's
// spelling is found without regard to case.
//
//     StdLib::FileStreamOut out;
//     out.OpenAtomic("save/Slot1.sav");    // written to "Slot1.sav.tmp"
//     out.Write(bytes, count);
//     out.Close();                          // renamed over "Slot1.sav" when every write went through
//
// A failed open leaves the stream closed with its name kept: reads give 0,
// sizes and positions 0, writes 0.
#include "game/game_api.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream.h"

namespace StdLib {

class GAME_API FileStreamIn : public IStreamIn {
public:
    FileStreamIn() = default;
    explicit FileStreamIn(const char* name) { Open(name); }
    explicit FileStreamIn(const wchar_t* name) { Open(name); }
    ~FileStreamIn() override { Close(); }
    FileStreamIn(const FileStreamIn&) = delete;
    FileStreamIn& operator=(const FileStreamIn&) = delete;

    // An existing file, read sequentially; the wide name is converted in
    // the ANSI code page.
    bool Open(const char* name);
    bool Open(const wchar_t* name);

    const string& GetName() const override { return name_; }
    void Close() override;
    bool IsOpen() const override { return fd_ >= 0; }
    // The file's size, read once.
    int GetSize() const override;
    int GetPos() const override;
    void Seek(int offset, int origin) override;
    int Read(void* buffer, int count) override;
    const uint8_t* GetDataPtr() const override { return nullptr; }

private:
    string name_;
    int fd_ = -1;
    mutable int size_ = -1;
};

class GAME_API FileStreamOut : public IStreamOut {
public:
    FileStreamOut() = default;
    explicit FileStreamOut(const char* name) { Open(name); }
    explicit FileStreamOut(const wchar_t* name) { Open(name); }
    // An atomic stream not closed before is discarded: the file it was to
    // replace stays as it was.
    ~FileStreamOut() override;
    FileStreamOut(const FileStreamOut&) = delete;
    FileStreamOut& operator=(const FileStreamOut&) = delete;

    // Creates the file, or truncates it in place.
    bool Open(const char* name);
    bool Open(const wchar_t* name);
    // Writes into name + ".tmp"; a Close after writes that all went through
    // renames it over the name, otherwise removes it.
    bool OpenAtomic(const char* name);

    const string& GetName() const override { return name_; }
    // The bytes written since the open, whatever the seeks.
    int GetSize() const override { return written_; }
    int GetPos() const override;
    bool IsEOF() const override { return GetSize() == GetPos(); }
    void Seek(int offset, int origin) override;
    void Close() override;
    // Close that answers whether the file is complete on disk: every write
    // went through and, for an atomic stream, the file replaced its target.
    bool Commit();
    bool IsOpen() const override { return fd_ >= 0; }
    // A short write answers what was written and marks the stream failed.
    int Write(const void* buffer, int count) override;
    // Whether a write fell short since the open.
    bool Failed() const { return failed_; }

private:
    bool OpenAs(const char* name, bool atomic);
    bool Finish(bool keep);

    string name_;
    string tempName_;
    int fd_ = -1;
    int written_ = 0;
    bool failed_ = false;
};

} // namespace StdLib
