#pragma once
// The file manager: the library's one entry to files. A path belongs to the
// first drive of the manager's list that accepts it: the letters "A" to "Z"
// (never present here), the root "/", "doc:", "set:", "tmp:", network paths
// and "exe:", in that order.
//
//     qx::FileManager::_init();
//     qx::StreamRead* video = qx::FileManager::openFileRead("exe:/intro.ogv");
//     delete video;
//     qx::FileManager::_term();
//
// Before _init and after _term every call is reported ("File manager was
// not inited") and answers null or false.
#include <cstdint>

#include "qx_theora/qx/qx_path.h"

namespace qx {

class Drive;
class FileManagerImp;
class StreamRead;
class StreamWrite;

class FileManager {
public:
    // Starts the manager and registers the drives; false when that fails.
    static bool _init();
    // Deletes every drive and the implementation.
    static void _term();
    // The implementation, or null when not started.
    static FileManagerImp* implementation();

    // The first drive that accepts path, or null.
    static Drive* findDrive(const Path& path);
    // path as a full path in place (prefixes translated, relative paths made
    // absolute); whether a drive takes the result.
    static bool convertToFullPath(Path& path);
    // path opened for reading, or null.
    static StreamRead* openFileRead(const Path& path);
    // path created for writing, or null (logged).
    static StreamWrite* openFileWrite(const Path& path);
    // A drive for prefix (three letters) over folder; false when no drive holds the folder.
    static bool createTranslateDisk(const String<4>& prefix, const Path& folder);
};

} // namespace qx
