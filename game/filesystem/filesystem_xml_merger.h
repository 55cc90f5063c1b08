#pragma once
// The game's merger of XML data files mounted twice: a mod's spells,
// perks, sounds and the other rows of g_MergeFileInfo are added to the
// version mounted before instead of replacing it. The merged file is kept
// as binary DXML in memory and served from there on.
//
//     FileSystem::RegisterFileMergers();                  // once, at start-up
//     xIo::xRepository::Mount("mods/magic/", "/", 1);      // "/data/spells.xml" merged
//
// A version that cannot be merged (not DXML, values of clashing types,
// another root) leaves the version present as it was: one error line names
// the resource and the cause.
#include <memory>
#include <vector>

#include "game/game_api.h"
#include "io/repository.h"

namespace xIo {
class eBufferStream;
}

namespace FileSystem {

struct MergeFileInfo;

class GAME_API XMLFileMerger : public xIo::xRepository::IFileMerger {
public:
    XMLFileMerger();
    ~XMLFileMerger() override;

    // The names of the versions are not wanted.
    bool WantsFileNames() override { return false; }
    // Resource names ending in ".xml" in any case, of a mount whose folder
    // mode is not 0, whose end is a row's suffix (ignoring case); the row
    // goes to context.
    bool NeedFileMerge(const xIo::eName<xIo::eResourceNameTag>& name, xIo::xRepository::FolderType type,
                       void** context) override;
    // The merged file (binary DXML), or a copy of the version mounted when
    // the versions do not merge; the stream is the merger's.
    xIo::eStream* MergeFiles(xIo::eStream* mounted, xIo::eStream* added, void* context) override;

    // The merged files kept.
    int MergedCount() const { return static_cast<int>(merged_.size()); }

private:
    struct MergedFile {
        std::vector<uint8_t> bytes;
        std::unique_ptr<xIo::eBufferStream> stream;
    };

    xIo::eStream* Keep(std::unique_ptr<MergedFile> file);
    // Logs why the versions did not merge and keeps a copy of the present.
    xIo::eStream* KeepPresent(xIo::eStream& mounted, const char* cause);

    std::vector<std::unique_ptr<MergedFile>> merged_;
    // The name NeedFileMerge accepted last, for the error line.
    string pending_;
};

// The game's file mergers, entered into the repository in order; called
// once at start-up (and again after the repository was cleared).
GAME_API void RegisterFileMergers();

} // namespace FileSystem
