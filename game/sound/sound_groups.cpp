// The game's sound groups, the ducking factors, and the folder's table.
#include "game/sound/sound_groups.h"

#include <algorithm>

#include "game/engine_control/engine_control_scene_kind.h"
#include "game/extenders/extenders_table.h"
#include "game/sound/sound_entity_sound_prop.h"
#include "game/sound/sound_extender.h"
#include "game/sound/sound_instant_sounds.h"
#include "game/sound/sound_music_storer.h"
#include "game/sound/sound_scene_valid_listener.h"
#include "game/sound/sound_tuning_commands.h"
#include "game/utility/utility_console_commands.h"
#include "script/atom.h"

namespace Game::Sound {
namespace {

Ducking ducking;

class SoundDuckAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue*, const xRix::eValue* begin, const xRix::eValue* end, void*, void**) const override
    {
        Ducking wanted = GetDucking();
        if (end - begin > 0)
            ConvertArg<float>(&wanted.first, begin[0], "1");
        if (end - begin > 1)
            ConvertArg<float>(&wanted.second, begin[1], "2");
        SetDucking(wanted.first, wanted.second);
        return nullptr;
    }
};

constexpr ExtenderRow kExtenders[] = {
    {"sound", &MakeExtender<eSound>},
    {"snd_props", &MakeExtender<EntitySoundProp>},
};

bool AutoSound(xEntity::eEntity* entity) { return HasRawSoundTemplate(entity); }

constexpr Utility::ConsoleCommand kCommands[] = {
    {"vhSoundDuck", &MakeSoundDuckCommand},
    {"snd_updatesPerSec", &MakeUpdatesPerSecCommand},
    {"vhSound2DMaxCount", &MakeSound2DMaxCountCommand},
};

}  // namespace

// The folder's scene extenders, in order.
const xScene::eExtender::eStaticInfo SceneValidListener::static_info("sound_scene_valid_listener",
                                                                      &MakeSceneExtender<SceneValidListener>,
                                                                      &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo SceneValidListenerInstantSnd::static_info("sound_scene_valid_listener_instant_snd",
                                                                &MakeSceneExtender<SceneValidListenerInstantSnd>,
                                                                &xScene::eExtender::SE_Dummy, kAtStart);

const xScene::eExtender::eStaticInfo SceneValidListenerInterfaceFixer::static_info(
    "sound_scene_valid_listener_gui_fixer", &MakeSceneExtender<SceneValidListenerInterfaceFixer>,
    &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo VhMusicStorer::static_info("musicstorer", &MakeSceneExtender<VhMusicStorer>,
                                                                &xScene::eExtender::SE_Dummy, kAtStart);

const std::vector<Group>& Groups()
{
    static const std::vector<Group> groups = {
        {eTag("sfx"), 1.0f}, {eTag("environment"), 1.0f}, {eTag("voice"), 1.0f}, {eTag("interface"), 1.0f}};
    return groups;
}

const Ducking& GetDucking() { return ducking; }

void SetDucking(float first, float second)
{
    // A NaN would pass a clamp: it counts as the least.
    const auto clamp = [](float value) {
        return value >= Ducking::kMin ? std::min(value, Ducking::kMax) : Ducking::kMin;
    };
    ducking.first = clamp(first);
    ducking.second = clamp(second);
}

xScript::eAtom* MakeSoundDuckCommand() { return new SoundDuckAtom; }

void RegisterSound()
{
    Groups();
    static const std::vector<xEntity::eFactoryEntry> entries = MakeFactoryEntries(kExtenders);
    static const xEntity::eAutoCreateEntry soundAuto("sound", &AutoSound);
    static const bool commands = []() -> bool {
        Utility::RegisterConsoleCommands(kCommands);
        return true;
    }();
    (void)commands;
}

}  // namespace Game::Sound
