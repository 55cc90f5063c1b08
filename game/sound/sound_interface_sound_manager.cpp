// The interface sounds' table and their play.
#include "game/sound/sound_interface_sound_manager.h"

#include "io/buffer_stream.h"
#include "io/repository_storage.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Sound {
namespace {

// Ties the name the interface asks for to the resource its descriptor plays.
struct Row {
    const char* name;
    const char* resource;
};

// The bound is the capacity of entries_, so one row too many does not compile. A row too few would
// leave null names that Fill would copy into a string, so kCapacity and the rows must change
// together.
constexpr Row kRows[InterfaceSoundManager::kCapacity] = {
    {"select_button", "interface/gui_button/select_button"},
    {"push_button", "interface/gui_button/push_button"},
    {"unit_recruted", "interface/unit/recruted"},
    {"cancel_action", "interface/gui_button/cancel_action"},
    {"bld_cant_place", "interface/building/cant_place"},
    {"bld_placed", "interface/building/placed"},
    {"flag_attack", "interface/flag/attack"},
    {"flag_protect", "interface/flag/protect"},
    {"flag_explore", "interface/flag/explore"},
    {"flag_fear", "interface/flag/fear"},
    {"magic_select_button", "interface/gui_button/magic_select_button"},
    {"magic_push_button", "interface/gui_button/magic_push_button"},
    {"call_to_arms_pl", "effects/spells_player/call_to_arms_pl"},
    {"sample_environment_pl", "interface/samples/sample_environment/sample_environment"},
    {"sample_interface_pl", "interface/samples/sample_interface/sample_interface"},
    {"sample_sfx_pl", "interface/samples/sample_sfx/sample_sfx"},
    {"sample_voice_pl", "interface/samples/sample_voice/sample_voice"},
};

// The descriptor read from its stored form, as a data file would give it.
void LoadDescriptor(SoundDesc& desc, const char* resource)
{
    using namespace xIo::xSdl;
    // The text is built in memory as desc, param, name, and then read back, so SoundDesc::Load is
    // the one way a descriptor is filled.
    xIo::eMemoryStream stream(256, 256);
    {
        // The writer has a scope of its own, so it is destroyed before the buffer's address and
        // size are taken.
        eWriter writer(&stream);
        writer << begb << ident("desc") << begb << ident("param") << begb << ident("name") << resource << endb
               << endb << endb;
    }
    // The reader works on the memory stream's buffer, so that stream has to stay alive until the
    // loop below is done.
    xIo::eBufferStream in(stream.Buffer(), size_t(stream.Size()));
    eReader reader(&in);
    for (auto item = reader.begin(); item != reader.end(); ++item)
        if (item.IsKey("desc"))
            desc.Load(item.Reader());
}

}  // namespace

InterfaceSoundManager::~InterfaceSoundManager() { Clear(); }

void InterfaceSoundManager::Fill()
{
    // A second fill would run past the seventeen entries.
    Clear();
    for (const Row& row : kRows) {
        // Each entry owns its descriptor, but the global descriptions are only pointed to and are
        // not released here.
        auto desc = std::make_unique<SoundDesc>(global_);
        LoadDescriptor(*desc, row.resource);
        entries_[count_].name = row.name;
        entries_[count_].desc = std::move(desc);
        // count_ is both the next free slot and the number of usable entries, so it rises only
        // after the name and descriptor are in place.
        ++count_;
    }
}

void InterfaceSoundManager::Clear()
{
    // The names stay in the array, but PlaySound looks only at entries below count_, so they no
    // longer match.
    for (Entry& entry : entries_)
        entry.desc.reset();
    count_ = 0;
}

void InterfaceSoundManager::PlaySound(const string& name)
{
    // Checked before the search, so without a free sample even a known name costs no lookup.
    if (!SoundDesc::CanPlay2D())
        return;
    for (size_t i = 0; i < count_; ++i) {
        if (entries_[i].name != name)
            continue;
        SoundDesc* desc = entries_[i].desc.get();
        // The first match settles the call: an entry that is still playing ends the search, and a
        // later one of the same name is not tried.
        if (!desc || desc->IsPlaying())
            return;
        desc->Stop();
        // The sound is ambient, so the default position serves as a placeholder.
        desc->Play(false, Vec3());
        return;
    }
}

}  // namespace Game::Sound
