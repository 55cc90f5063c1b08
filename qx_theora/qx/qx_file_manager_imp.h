#pragma once
// The file manager's implementation: the drive list, the alias table fed by
// the "FSAlias" command, and the operations that differ by system.
//
//     qx::FileManager::implementation()->addAlias("videos", "doc:/videos");
//     qx::FileManager::implementation()->copyFile("/tmp/a", "/tmp/b");
#include <cstdint>

#include "qx_theora/qx/qx_list.h"
#include "qx_theora/qx/qx_memory.h"
#include "qx_theora/qx/qx_path.h"
#include "qx_theora/qx/qx_process_lists.h"
#include "qx_theora/qx/qx_vector.h"

namespace qx {

class Drive;

struct AliasPath {
    String<32> name;
    Path path;
};

class FileManagerImp : public AutoList<Drive>, public ICommandHandler, public Allocated {
public:
    // Aliases at most.
    static constexpr int32_t maxAliases = 50;

    // Joins the command-handler list.
    FileManagerImp();
    ~FileManagerImp() override;

    // Creates the standard drives; false when that fails.
    virtual bool registerAllDrives() = 0;
    // Copies source over target; a file result code (this base: not supported).
    virtual int32_t copyFile(const Path& source, const Path& target);
    // path joined to the current folder; false when that is unknown.
    virtual bool makeAbsolutePath(Path& path) = 0;

    // Starts or stops watching a file, a folder or a drive; false, logged, when refused.
    virtual bool setFileWatch(const Path& path, bool on);
    virtual bool setDirWatch(const Path& path, bool on);
    virtual bool setDiskWatch(const Path& root, bool on);

    // Stores name (cut to 31 characters) for path made full; false when null or the table is full.
    bool addAlias(const char* name, const char* path);
    // "FSAlias", in any case.
    bool acceptCommand(const CommandLine& command) override;
    // "FSAlias" name path: adds the alias; other argument counts answer false.
    bool executeCommand(const CommandLine& command) override;

    // Whether the implementation was made completely.
    bool ready() const { return _ready != 0; }
    const Vector<AliasPath, maxAliases>& aliases() const { return _aliases; }

protected:
    uint8_t _ready = 0;

private:
    Vector<AliasPath, maxAliases> _aliases;
};

} // namespace qx
