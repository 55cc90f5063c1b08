// Folder descriptions, file entries and the shuffled choice of a file.
#include "audio/sound_folder.h"

#include <utility>

#include "audio/sound_root.h"
#include "base/text.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "loombase/randomizer.h"

namespace xAudio::xSound {

eFolderInfo::~eFolderInfo() = default;

void eFolderInfo::MakeInstance(const eResource* source, unsigned long key)
{
    // The cast is unchecked, so the source must be an eFolderInfo.
    MakeInstanceLocal(static_cast<const eFolderInfo*>(source), key);
}

void eFolderInfo::MakeInstanceLocal(const eFolderInfo* source, unsigned long)
{
    tag = source->tag;
    minDistance = source->minDistance;
    maxDistance = source->maxDistance;
    priority = source->priority;
}

void eFolderInfo::LoadIt(xIo::xSdl::eReaderIterator& item) { LoadLocal(item); }

void eFolderInfo::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    // A derived LoadIt must test its own keys before calling this, because an item with another
    // key is marked handled and skipped here.
    if (item.IsKey("tag")) {
        tag = eTag(item.Reader().GetIdent(true));
    } else if (item.IsKey("loudness")) {
        string name = item.Reader().GetString();
        // Lower case makes "Loud" and "loud" the same tag.
        AsciiLower(&name);
        loudness = eTag(name);
    } else if (item.Flags() & xIo::xSdl::eReaderIterator::onItem) {
        item.MarkHandled();
        item.Reader().SkipBlock(true);
    }
}

eResource* eFolderInfo::NewObject(unsigned long) const { return new eFolderInfo; }

eFileEntry* eFolder::Pick(const string& title)
{
    if (files.empty())
        return nullptr;
    // A pick by title leaves the shuffled round as it was.
    if (!title.empty()) {
        for (const std::unique_ptr<eFileEntry>& entry : files)
            if (entry->name == title)
                return entry.get();
        return nullptr;
    }
    if (files.size() == 1)
        return files[0].get();
    if (countdown == 0)
        countdown = static_cast<int>(files.size());
    // The first countdown entries are those not yet played in this round. The chosen one is
    // swapped to the end of that range, which then shrinks by one: with A, B, C and r = 0 the
    // order becomes C, B, A, A is returned, and the next pick is between C and B. A new round may
    // begin with the file that ended the last one. Files must not be removed in mid-round without
    // resetting countdown, or the index could pass the end.
    const int r = static_cast<int>(xRnd::std.Next() % uint32_t(countdown));
    --countdown;
    std::swap(files[size_t(r)], files[size_t(countdown)]);
    return files[size_t(countdown)].get();
}

string eFolder::FileName(const eFileEntry& entry) const { return JoinPath(path, entry.name) + ".wav"; }

string JoinPath(const string& left, const string& right)
{
    // An empty side counts as having no slash: "a" and "" give "a/", and two empty strings give
    // "/".
    const bool leftSlash = !left.empty() && left.back() == '/';
    const bool rightSlash = !right.empty() && right.front() == '/';
    if (leftSlash && rightSlash)
        return left + right.substr(1);
    if (!leftSlash && !rightSlash)
        return left + "/" + right;
    return left + right;
}

bool IsFolder(const string& name)
{
    string path = JoinPath(sound_root, name);
    // JoinPath returns at least one "/", so back() has a character to read even for empty names.
    // The closing slash is needed for the exact comparison below.
    if (path.back() != '/')
        path += '/';
    for (xIo::xRepository::eSelect s(path, ""); s.Valid(); s.Next())
        if (xIo::GetItem(s.Name(), xIo::eItemFolder) == path)
            return true;
    return false;
}

}  // namespace xAudio::xSound
