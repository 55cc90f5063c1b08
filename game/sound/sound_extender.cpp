// The sound extender: the entity's sound group driven by its notifications.
#include "game/sound/sound_extender.h"

#include "game/extenders/extenders_audible_property.h"
#include "game/extenders/extenders_codes.h"
#include "game/gamestates/gamestates_application.h"
#include "game/sound/sound_entity_sound.h"
#include "game/sound/sound_global_sound_desc.h"
#include "game/sound/sound_kinds.h"
#include "game/sound/sound_scene_valid_listener.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game::Sound {
namespace {

// Turns the entity's notifications into calls on its sound group, which may be null and is
// therefore tested before use. Load, MakeInstance and SetupFromRaw leave the group unattached; the
// spawn notification gives it its entity and decides whether it is quanted, while SetGroupKind
// does both at once. Code that changes what NeedsQuant depends on has to call RefreshQuantUse
// afterwards, because the quant subscription is not evaluated anywhere else.
GlobalSoundDesc* Global() { return Application::Instance().GetGlobalSoundDesc(); }

// A template named by an animation event: more than "_snd", ending so.
bool NamesSound(const string& text)
{
    // The length test keeps size() - 4 from wrapping on short texts and refuses a bare "_snd";
    // "mill_snd" has 8 characters, so the compare starts at 4 and matches.
    return text.size() > 4 && text.compare(text.size() - 4, 4, "_snd") == 0;
}

}  // namespace

int eSound::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void eSound::OnNotify(xEntity::eNotify& notify)
{
    if (Notify<xEntity::NC_SetupRaw>()) {
        SetupFromRaw();
    } else if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<xEntity::NC_Quant>()) {
        if (group)
            group->Quant();
    } else if (Notify<xEntity::NC_Spawn>()) {
        // Refreshed before attaching: a looped group that is still silent counts as needing
        // quants, and so stays watched after AttachGroup starts it.
        RefreshQuantUse();
        AttachGroup();
    } else if (Notify<xEntity::NC_Placement>()) {
        if (group && (static_cast<xEntity::NC_Placement&>(notify).changes & 1))
            group->UpdatePosition();
    } else if (Notify<NC_FrameReached>()) {
        const eTag& name = static_cast<NC_FrameReached&>(notify).name;
        // Needs no group: the event's own name is the template, so an entity whose group is null
        // can still sound here.
        if (IsAudible(Owner()) && NamesSound(name.str()))
            PlayGlobalSoundAt(Owner(), name, g_sceneSoundsMuted, Global());
    }
}

void eSound::RIX_Handle()
{
    if (group && group->Serve())
        RefreshQuantUse();
}

void eSound::Load(xIo::xSdl::eReader& reader) { LoadGroup(reader, &g_sceneSoundsMuted, Global(), group); }

void eSound::Store(xIo::xSdl::eWriter& writer, const eResource* base) const { StoreGroup(group.get(), writer, base); }

void eSound::MakeInstance(const eResource* source, unsigned long key)
{
    eExtender::MakeInstance(source, key);
    const auto* other = dynamic_cast<const eSound*>(source);
    // A source without a group leaves this one's group as it is, and the self test avoids cloning
    // a group into its own slot.
    if (other && other != this && other->group)
        CloneGroup(other->group.get(), &g_sceneSoundsMuted, Global(), group);
}

void eSound::PlayEvent(const int& kind, bool instant)
{
    if (group)
        group->PlayHandled(kind, instant);
}

void eSound::StopEvent(const int& kind)
{
    if (group && group->Handles(kind))
        group->Stop(kind);
}

void eSound::SetGroupKind(const string& name)
{
    CreateGroup(GroupKindByName(name), &g_sceneSoundsMuted, Global(), group);
    if (!group)
        return;
    AttachGroup();
    RefreshQuantUse();
}

void eSound::RefreshQuantUse()
{
    const bool enable = group && group->NeedsQuant();
    NotifyEnable<xEntity::NC_Quant>(enable);
    QuantUse(enable);
}

void eSound::SetupFromRaw()
{
    string name;
    if (!FindRawSoundTemplate(Owner(), name))
        return;
    using namespace xIo::xSdl;
    // For the name "mill" the text is {"generic" {desc {template "mill"}}}, so raw setup goes
    // through Load like stored data; the inner scope ends the writer before the buffer is read.
    xIo::eMemoryStream stream(256, 256);
    {
        eWriter writer(&stream);
        writer << begb << GroupKindName(kGroupGeneric).str() << begb << ident("desc") << begb << ident("template")
               << name << endb << endb << endb;
    }
    xIo::eBufferStream text(stream.Buffer(), size_t(stream.Size()));
    eReader reader(&text);
    Load(reader);
}

void eSound::AttachGroup()
{
    if (group)
        group->SetEntity(Owner());
}

bool FindRawSoundTemplate(const xEntity::eEntity* entity, string& name)
{
    const GlobalSoundDesc* global = entity ? Global() : nullptr;
    return global && global->GetEffectPlaylist(entity->RawId().Text(), name);
}

bool HasRawSoundTemplate(const xEntity::eEntity* entity)
{
    string scratch;
    return FindRawSoundTemplate(entity, scratch);
}

}  // namespace Game::Sound
