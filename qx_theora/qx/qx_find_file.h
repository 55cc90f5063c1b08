#pragma once
// A file search: the entries of one folder whose names match a pattern.
//
//     qx::FindFilePosix search("video/*.ogv");
//     while (!search.isFinished())
//         play(search.getFileName());
//
// The pattern's last part may hold "*" (any run of characters) and "?" (one
// character), compared without regard to ASCII case; the folder before it is
// listed. The first entry is current once isFinished first answers false.
#include <dirent.h>

#include <cstdint>

#include "qx_theora/qx/qx_file_types.h"
#include "qx_theora/qx/qx_memory.h"
#include "qx_theora/qx/qx_string.h"

namespace qx {

class FindFile : public Allocated {
public:
    // Steps to the next entry; true when there is none.
    virtual bool isFinished() = 0;
    // The current entry's name.
    virtual const char* getFileName() = 0;
    // The current entry's size (2147483647 for 2 GB or more).
    virtual int32_t getFileSize() = 0;
    // The current entry's attribute bits.
    virtual uint32_t getFileAttrib() = 0;
    // The current entry's date of type.
    virtual DateTime getFileDate(FileDateType type) = 0;
    virtual ~FindFile() = default;
};

class FindFilePosix : public FindFile {
public:
    // Starts the search; the first matching entry becomes current.
    explicit FindFilePosix(const char* pattern);
    ~FindFilePosix() override;
    FindFilePosix(const FindFilePosix&) = delete;
    FindFilePosix& operator=(const FindFilePosix&) = delete;

    bool isFinished() override;
    const char* getFileName() override;
    int32_t getFileSize() override;
    uint32_t getFileAttrib() override;
    DateTime getFileDate(FileDateType type) override;

    bool isFound() const { return _found != 0; }

private:
    // Finds the next matching entry and loads it; false when none is left.
    bool findNext();

    DIR* _hFind = nullptr;
    String<260> _folder;
    String<260> _pattern;
    String<260> _name;
    int32_t _size = 0;
    uint32_t _attributes = 0;
    DateTime _dates[3];
    uint8_t _found = 0;
    uint8_t _first = 0;
};

} // namespace qx
