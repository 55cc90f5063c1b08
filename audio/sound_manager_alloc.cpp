// The sound manager's sounds by name: folders made on demand, the shared
// sound data of each file, and the volume of each sound.
#include "audio/audibility.h"
#include "audio/audio_options.h"
#include "audio/internal/audio_settings.h"
#include "audio/sound_manager.h"
#include "audio/sound_root.h"
#include "base/debug.h"
#include "base/format.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_reader.h"

namespace xAudio::xSound {

namespace {

constexpr const char* kFile = "sound_manager";
constexpr xDebug::eWhere kUnknownSound{kFile, 40};
constexpr xDebug::eWhere kLoadFailed{kFile, 41};
constexpr xDebug::eWhere kUnknownChannel{kFile, 42};

constexpr const char* descriptionFile = "folder.set";
constexpr const char* soundExtension = ".wav";

}  // namespace

// The tests run so that a sound out of range returns before its file is picked or loaded and
// before it takes a slot. Each refusal returns an invalid handle; only an unknown sound or a
// failed load also warns.
eHandle eManager::Alloc(const string& name, unsigned long flags, const Vec3& position)
{
    if (paused_ || snd_disable)
        return eHandle();
    string folderName = name;
    string title;
    // A folder name leaves the title empty, so the choice among the folder's files is left to
    // Pick.
    if (!IsFolder(name)) {
        folderName = xIo::GetItem(name, xIo::eItemFolder);
        title = xIo::GetItem(name, xIo::eItemTitle);
    }
    eFolder* folder = CreateFolder(folderName);
    // CreateFolder returns a record even for a name with nothing behind it, so an empty file list
    // is what marks an unknown sound.
    if (folder->files.empty()) {
        xDebug::Warning(0, kUnknownSound, format("unknown sound file '%1%'") % name);
        return eHandle();
    }
    const bool ambient = (flags & AMBIENT) != 0;
    const eFolderInfo& info = *folder->info;
    // Squares are compared: with a maximum of 50, a sound 60 away gives 3600 > 2500 and is
    // refused. A negative maximum means no limit, and ambient sounds have no range.
    if (!ambient && info.maxDistance >= 0 &&
        (position - listener_.position).Norm2() > info.maxDistance * info.maxDistance)
        return eHandle();
    eFileEntry* entry = folder->Pick(title);
    if (!entry) {
        xDebug::Warning(0, kUnknownSound, format("unknown sound file '%1%'") % name);
        return eHandle();
    }

    const string fileName = folder->FileName(*entry);
    auto cached = cache_.find(fileName);
    if (cached == cache_.end()) {
        // The null entry goes in before the load, so a failed file is remembered: later calls stop
        // at the null test below, without another load or warning, until ClearCache.
        cached = cache_.emplace(fileName, nullptr).first;
        auto buffer = std::make_unique<eBuffer>();
        if (buffer->Create(fileName)) {
            buffer->Stop();  // a template never plays
            cached->second = std::move(buffer);
        } else {
            buffer->Clear();
            xDebug::Warning(0, kLoadFailed, format("error loading sound file '%1%'") % fileName);
        }
    }
    if (!cached->second)
        return eHandle();

    const eHandle handle = AllocateSample();
    if (!handle.IsValid())
        return handle;
    eSample& sample = samples_[handle.Slot()];
    // The cache keeps ownership of the template. Destroy and the destructor therefore free the
    // samples before they clear the cache.
    sample.MakeInstance(cached->second.get());
    const eChannel* channel = Channel(info.tag);
    if (!channel) {
        sample.channel = 0;
        xDebug::Warning(0, kUnknownChannel,
                        (format("Unknown channel \"%1%\" for sound : ") % info.tag.str()).str() + "\"" + name + "\"");
    } else {
        // An index is stored rather than a pointer because channels_ may move its elements when it
        // grows. The third channel gives 2.
        sample.channel = static_cast<int16_t>(channel - channels_.data());
    }
    sample.entry = entry;
    sample.Position(position);
    if (!ambient)
        sample.SetDistances(info.minDistance, snd_useMaxDistance ? info.maxDistance : 0);
    else
        sample.ambient = true;
    // This must follow the lines above: SetSampleVolume reads the position, the ambient mark and,
    // through the entry, the folder's distances. A channel at 0.5 and a file at 0.8 request 0.4.
    SetSampleVolume(sample, ChannelVolume(sample.channel) * entry->volume);
    // LOOP counts only together with PLAY. Ambient sounds start here at once, while positional
    // ones are marked pending and wait for AssignVoices to grant a voice.
    if (flags & PLAY) {
        sample.state |= eSample::SF_STARTED;
        if (flags & LOOP)
            sample.state |= eSample::SF_LOOPED;
        if (ambient)
            sample.Play(sample.Looped());
        else
            sample.state |= eSample::SF_PENDING;
    }
    return handle;
}

// The requested volume is stored before audibility scales it, so Quant can pass it in again
// without compounding: 0.8 at an audibility of 0.5 gives 0.4 on every refresh, not 0.2 on the
// second.
void eManager::SetSampleVolume(eSample& sample, float volume)
{
    sample.requestedVolume = volume;
    const eAudibilityHandler audibility = GetAudibilityHandler();
    const eFolderInfo* info = sample.Info();
    if (!sample.ambient && audibility && info)
        volume *= audibility(sample.position, info->minDistance, info->maxDistance);
    sample.Volume(volume);
}

float eManager::ChannelVolume(int channel) const
{
    // A sound of an unknown channel plays on channel 0; with no channel at
    // all it plays at full volume.
    return channel >= 0 && size_t(channel) < channels_.size() ? channels_[size_t(channel)].volume : 1.f;
}

// Changes the channel for later Alloc calls and also rescales the sounds it already has. Sounds
// whose channel was unknown carry index 0 and so follow the first channel. A tag without a channel
// changes nothing.
void eManager::SetVolume(const eTag& tag, float volume)
{
    eChannel* channel = Channel(tag);
    if (!channel)
        return;
    channel->volume = volume;
    const int index = static_cast<int>(channel - channels_.data());
    for (eSample& sample : samples_)
        if (sample.Allocated() && sample.channel == index && sample.entry)
            SetSampleVolume(sample, volume * sample.entry->volume);
}

void eManager::UpdateVolume()
{
    // The user's volumes are applied through SetVolume; a channel without a
    // stored volume keeps its own.
    std::vector<eVolumeList::ePair> channels;
    // Apply gets a copy of the tags and volumes, so SetVolume can write to channels_ while Apply
    // is running.
    channels.reserve(channels_.size());
    for (const eChannel& channel : channels_)
        channels.emplace_back(channel.tag, channel.volume);
    Volumes().sound.Apply(channels, [this](const eTag& tag, float volume) { SetVolume(tag, volume); });
}

// Loading is a side effect of Alloc: the sample is allocated without PLAY and freed at once, and a
// template that Alloc put in the cache stays there.
void eManager::Preload(const string& name)
{
    if (!IsFolder(name)) {
        Free(Alloc(name, 0, Vec3(ZERO_VALUE)));
        return;
    }
    eFolder* folder = CreateFolder(name);
    // The titles are copied first because Alloc picks from this same folder, and the loop must not
    // depend on its file list staying as it is.
    strings titles;
    for (const std::unique_ptr<eFileEntry>& entry : folder->files)
        titles.push_back(entry->name);
    for (const string& title : titles)
        Free(Alloc(JoinPath(name, title), 0, Vec3(ZERO_VALUE)));
}

eFolder* eManager::CreateFolder(const string& name)
{
    // The names from this one up to the root (the empty name), each the
    // folder part of the one before without its final "/"; made from the
    // root down, so that every folder has its parent's description. A loop,
    // not a recursion: a name may have any number of levels.
    strings chain{name};
    // "a/b/" gives the chain "a/b/", "a/" and the empty root name. Each step is shorter than the
    // last, so the loop ends.
    while (!chain.back().empty()) {
        string trimmed = chain.back();
        if (trimmed.back() == '/')
            trimmed.pop_back();
        chain.push_back(xIo::GetItem(trimmed, xIo::eItemFolder));
    }
    eFolder* parent = nullptr;
    for (auto level = chain.rbegin(); level != chain.rend(); ++level)
        parent = CreateFolder(*level, parent);
    return parent;
}

eFolder* eManager::CreateFolder(const string& name, const eFolder* parent)
{
    // A known folder is returned as it was first read; its files are not listed again until
    // Destroy empties folders_.
    if (auto found = folders_.find(name); found != folders_.end())
        return &found->second;
    // The file entries keep the address of this record, and samples reach the description through
    // it, so it must not move within folders_.
    eFolder& folder = folders_[name];
    // The description starts from the parent's, and the folder's own description file is then
    // loaded into it. The root has no parent and starts from a new one.
    folder.info.reset(parent ? parent->info->GetInstance(1) : CreateFolderInfo());

    folder.path = JoinPath(sound_root, name);
    if (folder.path.back() != '/')
        folder.path += '/';
    for (xIo::xRepository::eSelect s(folder.path, ""); s.Valid(); s.Next()) {
        const string& entryName = s.Name();
        // Only direct members count: for "s/a/", the file "s/a/x.wav" passes and "s/a/b/y.wav" is
        // skipped. The comparison relies on the final "/" added above.
        if (xIo::GetItem(entryName, xIo::eItemFolder) != folder.path)
            continue;
        if (xIo::GetItem(entryName, xIo::eItemFileName) == descriptionFile) {
            xIo::xSdl::eReader reader(s.Name(), xIo::xSdl::eReader::skipSignature);
            folder.info->Load(reader);
        } else if (xIo::GetItem(entryName, xIo::eItemExtension) == soundExtension) {
            auto entry = std::make_unique<eFileEntry>();
            entry->folder = &folder;
            entry->name = xIo::GetItem(entryName, xIo::eItemTitle);
            folder.files.push_back(std::move(entry));
        }
    }
    // The class is looked up after the loop because the description file, which may come anywhere
    // in the listing, can name it. Its values replace the folder's own; with neither a match nor a
    // default class, those stay.
    if (const eLoudness* loudness = Loudness(folder.info->loudness)) {
        folder.info->minDistance = loudness->minDistance;
        folder.info->maxDistance = loudness->maxDistance;
        folder.info->priority = loudness->priority;
    }
    return &folder;
}

eFolderInfo* eManager::CreateFolderInfo() const { return new eFolderInfo; }

}  // namespace xAudio::xSound
