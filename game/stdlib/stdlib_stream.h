#pragma once
// The support library's byte streams: one interface with an input and an
// output side, over files, memory and formatted text. Positions, sizes and
// counts are 32-bit; files are below 2 GiB.
//
//     StdLib::FileStreamIn file("units/Peasant.xml");
//     StdLib::MemoryStreamIn memory(file);        // the rest of the file in memory
//     const uint8_t* bytes = memory.GetDataPtr(); // parse in place
//
// Seek origins: 0 from the start, 1 from the position, 2 from the end. For
// files an end offset is added to the size (negative goes back); memory
// streams count it back from the end and clamp to 0 ... size.
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

namespace StdLib {

enum eSeekOrigin : int {
    SEEK_FROM_START = 0,
    SEEK_FROM_CURRENT = 1,
    SEEK_FROM_END = 2,
};

class GAME_API IBaseStream {
public:
    virtual ~IBaseStream();
    // The file name for file streams; the shared empty string without one.
    virtual const string& GetName() const = 0;
    // Releases what the stream stands on; it may be opened again.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // GetPos() >= GetSize() unless a stream says otherwise.
    virtual bool IsEOF() const;
    virtual int GetSize() const = 0;
    virtual int GetPos() const = 0;
    virtual void Seek(int offset, int origin) = 0;
};

class GAME_API IStreamIn : public IBaseStream {
public:
    // Up to count bytes from the position; the number copied (0 at the end
    // or when closed).
    virtual int Read(void* buffer, int count) = 0;
    // The bytes at the position when the stream holds them in memory, else
    // null.
    virtual const uint8_t* GetDataPtr() const = 0;
};

class GAME_API IStreamOut : public IBaseStream {
public:
    // Writes count bytes at the position; the number written.
    virtual int Write(const void* buffer, int count) = 0;
};

} // namespace StdLib
