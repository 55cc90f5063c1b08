#pragma once
// Sounds by folder: every folder under the sound root is one sound, its
// ".wav" files the variations, its "folder.set" the description (channel
// and loudness class) that subfolders inherit.
//
//     eFolder* f = manager.CreateFolder("units/horse");
//     const eFileEntry* e = f->Pick("");        // the next of the shuffled round
#include <memory>
#include <vector>

#include "audio/audio_api.h"
#include "base/string.h"
#include "loombase/resource.h"
#include "loombase/tag.h"

namespace xAudio::xSound {

// The description of a folder of sound files. A derived description adds
// keys in LoadIt (calling LoadLocal) and copies its fields in MakeInstance
// (calling MakeInstanceLocal).
class AUDIO_API eFolderInfo : public eResource {
public:
    eFolderInfo() = default;
    eFolderInfo(const eFolderInfo&) = default;
    eFolderInfo& operator=(const eFolderInfo&) = default;
    ~eFolderInfo() override;

    // An instance copies the channel tag and the three numbers, not the
    // loudness tag.
    void MakeInstance(const eResource* source, unsigned long key) override;
    // "tag" (an identifier) and "loudness" (a string); other items are
    // ignored.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long key) const override;

    eFolderInfo* GetInstance(unsigned long key) const { return static_cast<eFolderInfo*>(GetInstance_(key)); }
    void LoadLocal(xIo::xSdl::eReaderIterator& item);
    void MakeInstanceLocal(const eFolderInfo* source, unsigned long key);

    eTag tag;       // the channel
    eTag loudness;  // the manager's loudness class
    float minDistance = 0;
    float maxDistance = 100;
    int priority = -1;
};

struct eFolder;

// One sound file of a folder.
struct eFileEntry {
    eFolder* folder = nullptr;
    // The file's title: no folder, no extension.
    string name;
    float volume = 1;
    int instances = 0;
    int times[2] = {0, 0};
    uint8_t reserved = 0;
};

struct AUDIO_API eFolder {
    std::unique_ptr<eFolderInfo> info;
    // The sound root joined with the folder's name, ending with "/".
    string path;
    // Entries are owned one by one, so that the shuffle moves them without
    // moving what a sound's pointer to its entry sees.
    std::vector<std::unique_ptr<eFileEntry>> files;
    int countdown = 0;

    // The entry of that title (compared exactly), or with an empty title
    // the next of the shuffled round: every file once per round of picks.
    // Null when none.
    eFileEntry* Pick(const string& title);
    // The resource name of an entry's file.
    string FileName(const eFileEntry& entry) const;
};

// Left and right with exactly one "/" between them.
AUDIO_API string JoinPath(const string& left, const string& right);
// Whether the name, under the sound root, is a folder of the repository.
AUDIO_API bool IsFolder(const string& name);

}  // namespace xAudio::xSound
