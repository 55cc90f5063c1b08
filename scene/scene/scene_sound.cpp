// The scene's sound manager, its signals and activity, the free sound
// functions, the audibility by the user's actors, and the music extender.
#include "scene/scene/scene_sound.h"

#include <cmath>

#include "audio/audibility.h"
#include "audio/music_manager.h"
#include "audio/provider.h"
#include "audio/sound_root.h"
#include "base/console.h"
#include "loombase/console_script.h"
#include "script/base.h"
#include "script/error_marker.h"
#include "base/event_value.h"
#include "io/name.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "loombase/text_local.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_fog.h"
#include "scene/scene/internal/scene_sound_console.h"
#include "scene/scene/scene_players.h"

namespace xScene::xSound {
namespace {

// Ties the audio library's sound manager to the scene. Start allocates a sound and spawns its
// folder's signal; looping sounds with a period are also listed in repeating_, which Quant walks
// to spawn the signal again until Stop or Destroy removes the entry. Events feed two activity
// flags and a game pause into Pause. The free functions forward to the current manager and do
// nothing, or return an empty result, when there is none.
uint32_t PeriodMs(float seconds) { return uint32_t(std::lround(seconds * 1000.0f)); }

eManager* Manager() { return eManager::Get(); }

// "snd_dump": the table of the current scene's sound manager.
class eAtomSoundDump : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        if (eManager* manager = eManager::SE_Find())
            manager->Dump();
        xScript::SetErr(result);
        return nullptr;
    }
};

xAudio::xMusic::eInfo::eFlags SceneMusic()
{
    xAudio::xMusic::eInfo::eFlags flags;
    flags.Flag(xAudio::xMusic::eInfo::eFlags::eId2("scene"), true);
    return flags;
}

}  // namespace

void eFolderInfoEx::MakeInstance(const eResource* source, unsigned long key)
{
    eFolderInfo::MakeInstance(source, key);
    // A source of the plain folder kind carries no signal, so the fields here keep the values they
    // had.
    if (const auto* from = dynamic_cast<const eFolderInfoEx*>(source)) {
        signal = from->signal;
        signalPeriod = from->signalPeriod;
    }
}

void eFolderInfoEx::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & xIo::xSdl::eReaderIterator::onItem) {
        if (item.IsKey("signal")) {
            signal.Load(item.Reader());
            return;
        }
        if (item.IsKey("signalperiod")) {
            signalPeriod = item.Reader().GetFloat();
            return;
        }
    }
    // Keys other than the two above, and iterator stops that are not items, are left to the base
    // class.
    eFolderInfo::LoadIt(item);
}

eResource* eFolderInfoEx::NewObject(unsigned long) const { return new eFolderInfoEx; }

eManager::eManager() = default;

eManager::~eManager() = default;

// InfoOf casts to this type; with a plain eFolderInfo here no sound would find its signal.
xAudio::xSound::eFolderInfo* eManager::CreateFolderInfo() const { return new eFolderInfoEx; }

void eManager::Init()
{
    for (uint32_t id : {kActivityA, kActivityB, kGamePause})
        xScene::eEventable::SetHandler(id);
    activeA_ = false;
    activeB_ = false;
    // Makes the next activity event count for both sides, see OnActivity.
    firstActivity_ = true;
    {
        xIo::xSdl::eReader reader(xIo::eResourceName(string(xAudio::sound_root) + "sound.set"),
                                  xIo::xSdl::eReader::skipSignature | xIo::xSdl::eReader::optional);
        // The settings are read before the audio manager's own Init below.
        for (auto it = reader.begin(); it != reader.end(); ++it)
            if (it.Flags() & xIo::xSdl::eReaderIterator::onItem)
                xAudio::xSound::eManager::LoadLocal(it);
    }
    xAudio::xSound::eManager::Init();
}

eExtender::eQuantInfo eManager::QuantInfo() const { return {ESQO_AfterEntities, 0}; }

void eManager::Quant()
{
    // One time is taken for the whole pass, so entries are judged alike however long the receivers
    // take.
    const uint32_t now = eQuantImpl::current;
    // By index, with the size read afresh: a receiver may start a looping sound and so grow the
    // vector, which would invalidate iterators.
    for (size_t i = 0; i < repeating_.size(); ++i) {
        eRepeating& entry = repeating_[i];
        if (entry.next > now)
            continue;
        const eFolderInfoEx* info = InfoOf(entry.handle);
        xAudio::xSound::eSample* sample = Sample(entry.handle);
        if (!info || !sample)
            continue;
        // Counted from now, not from the missed time, so a late pass gives one signal and no
        // burst: with a period of 0.5 s, an entry due at 1000 and met at 1700 is next due at 2200.
        entry.next = now + PeriodMs(info->signalPeriod);
        // The signal's receivers may start or stop sounds: the entry is
        // not used after it.
        xSignal::Spawn(info->signal, entry.source, sample->position, nullptr);
    }
    // The qualified name calls the audio manager's version; a plain Quant() would call this method
    // again.
    xAudio::xSound::eManager::Quant();
}

void eManager::Update(int /*milliseconds*/) { xAudio::xSound::eManager::Quant(); }

void eManager::Destroy()
{
    xAudio::xSound::eManager::Destroy();
    repeating_.clear();
}

void eManager::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.Flags() & xIo::xSdl::eReaderIterator::onItem)
        xAudio::xSound::eManager::LoadLocal(item);
}

const eFolderInfoEx* eManager::InfoOf(eHandle handle)
{
    const xAudio::xSound::eSample* sample = Sample(handle);
    // Null when the handle has no sample, or when the sample's folder is not an eFolderInfoEx.
    return sample ? dynamic_cast<const eFolderInfoEx*>(sample->Info()) : nullptr;
}

eHandle eManager::Start(const string& name, unsigned long flags, const Vec3& position,
                        const xEntity::eEntity* source, void* data)
{
    const eHandle handle = Alloc(name, flags, position);
    const eFolderInfoEx* info = InfoOf(handle);
    if (!info || !info->signal.Valid())
        return handle;
    xSignal::Spawn(info->signal, source, position, data);
    // Looked up only after the signal, since a receiver may have stopped or freed the sound
    // meanwhile. The period must be above zero; the default of -1 means the signal is spawned
    // once.
    const xAudio::xSound::eSample* sample = Sample(handle);
    if (sample && sample->Looped() && info->signalPeriod > 0)
        repeating_.push_back({handle, source, eQuantImpl::current + PeriodMs(info->signalPeriod)});
    return handle;
}

void eManager::Stop(eHandle handle, bool free)
{
    // Dropped first, in both cases, so a stopped sound that is not freed sends no more signals
    // either.
    std::erase_if(repeating_, [&](const eRepeating& entry) { return entry.handle == handle; });
    if (free)
        Free(handle);
    else
        xAudio::xSound::eManager::Stop(handle);
}

void eManager::HandleEvent(eEvent& event)
{
    const auto* value = event.Data() ? dynamic_cast<const eEventValue<bool>*>(event.Data()) : nullptr;
    // An event with no data, or data of another type, counts as off: it marks a side inactive or
    // asks for the pause to end.
    const bool on = value && value->value && *value->value;
    switch (static_cast<uint32_t>(event)) {
    case kActivityA:
        OnActivity(&activeA_, on);
        break;
    case kActivityB:
        OnActivity(&activeB_, on);
        break;
    case kGamePause:
        OnGamePause(on);
        break;
    default:
        break;
    }
    xAudio::xSound::eManager::HandleEvent(event);
}

void eManager::OnActivity(bool* flag, bool value)
{
    // Sound runs only while both sides are active, and Pause is called only when that combined
    // state changes. The first event after Init sets both flags: if A reports true, A and B become
    // true and sound resumes, though B has not spoken. If A then reports false, sound pauses; a
    // false from B after that changes nothing.
    const bool was = Active();
    *flag = value;
    if (Active() == was && !firstActivity_)
        return;
    if (firstActivity_) {
        activeA_ = activeB_ = value;
        firstActivity_ = false;
    }
    Pause(!Active());
}

void eManager::OnGamePause(bool pause)
{
    auto line = [&] {
        xConsole::eWriter(0) << "pause in=" << int(pause) << " pause is=" << int(Paused()) << " active=" << int(Active())
                             << xConsole::endl;
    };
    line();
    // While the application is inactive the request is dropped, not remembered: activity alone
    // decides the pause then.
    if (Active() && pause != Paused())
        Pause(pause);
    line();
}

eHandle Start(const string& name, bool looped)
{
    // Declared before the using below, so this is the scene's manager, while PLAY, AMBIENT and
    // LOOP are then named through the audio library's class.
    eManager* manager = Manager();
    using xAudio::xSound::eManager;
    return manager ? manager->Start(name, looped ? eManager::PLAY | eManager::AMBIENT | eManager::LOOP
                                                 : eManager::PLAY | eManager::AMBIENT,
                                    Vec3(ZERO_VALUE), nullptr, nullptr)
                   : eHandle();
}

eHandle Start(const string& name, const Vec3& position, bool looped, const xEntity::eEntity* source, void* data)
{
    eManager* manager = Manager();
    using xAudio::xSound::eManager;
    return manager ? manager->Start(name, looped ? eManager::PLAY | eManager::LOOP : eManager::PLAY, position, source,
                                    data)
                   : eHandle();
}

void Stop(eHandle handle, bool free)
{
    if (eManager* manager = Manager())
        manager->Stop(handle, free);
}

bool IsPlaying(eHandle handle)
{
    eManager* manager = Manager();
    const xAudio::xSound::eSample* sample = manager ? manager->Sample(handle) : nullptr;
    return sample && sample->Started();
}

void UpdatePosition(eHandle handle, const Vec3& position)
{
    eManager* manager = Manager();
    if (xAudio::xSound::eSample* sample = manager ? manager->Sample(handle) : nullptr)
        sample->Position(position);
}

void Preload(const string& name)
{
    if (eManager* manager = Manager())
        manager->Preload(name);
}

void Listener(const xAudio::xSound::eListener& listener)
{
    if (eManager* manager = Manager())
        manager->Listener(listener);
}

void SetVolume(const eTag& channel, float volume)
{
    if (eManager* manager = Manager())
        manager->SetVolume(channel, volume);
}

void UpdateVolume()
{
    if (eManager* manager = Manager())
        manager->UpdateVolume();
}

string AdapterDesc()
{
    if (const char* adapter = xAudio::Provider().AdapterName())
        return adapter;
    return ::_LT("options/audio/adapter_failed");
}

float Audibility(const Vec3& position, float nearDistance, float farDistance)
{
    const eScene* scene = eScene::the;
    if (!scene || !FogEnabled())
        return 1;
    const ePlayerId user = xScene::User();
    const float nearSquared = nearDistance * nearDistance;
    // Larger than any expected squared distance. If the user has no actor it stays, the share t
    // below becomes huge for ordinary distances, and the result is 0.
    float least = 1e38f;
    for (const xEntity::eEntity* actor : scene->Actors()) {
        if (!actor || actor->Player() != user)
            continue;
        const Vec3 d = actor->Position() - position;
        // Squared distances are compared in the loop, so a single square root is enough at the
        // end.
        least = std::min(least, d.x * d.x + d.y * d.y + d.z * d.z);
        if (least < nearSquared)
            return 1;
    }
    // Equal distances leave no fall-off band: inside was answered above.
    if (farDistance <= nearDistance)
        return 0;
    // With near 10, far 50 and the nearest actor 30 away, t is 20 / 40 = 0.5 and the result 0.5;
    // at 50 or beyond t is capped at 1 and the result is 0.
    const float t = (std::sqrt(least) - nearDistance) / (farDistance - nearDistance);
    return t < 0 ? 1 : 1 - std::min(t, 1.0f);
}

xScript::eAtom* xInternal::MakeSoundDump() { return new eAtomSoundDump; }

void xInternal::InstallAudibility(bool on) { xAudio::xSound::SetAudibilityHandler(on ? &Audibility : nullptr); }

}  // namespace xScene::xSound

namespace xScene {

eMusic::~eMusic()
{
    if (xAudio::xMusic::eManager* music = xAudio::xMusic::eManager::Find())
        music->FreeStoppedChannels();
}

void eMusic::Destroy()
{
    // Without a music manager nothing plays.
    if (!xAudio::xMusic::eManager::Find())
        return;
    xAudio::xMusic::eInfo filter;
    // Limits the stop to music flagged "scene"; Store passes the same flags, so what is stored and
    // what is stopped are chosen alike.
    filter.flags = xSound::SceneMusic();
    xAudio::xMusic::Stop(filter);
}

void eMusic::Load(xIo::xSdl::eReader& reader)
{
    if (xAudio::xMusic::eManager* music = xAudio::xMusic::eManager::Get())
        music->Load(reader);
}

void eMusic::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    if (const xAudio::xMusic::eManager* music = xAudio::xMusic::eManager::Find())
        music->Store(writer, xSound::SceneMusic());
}

}  // namespace xScene
