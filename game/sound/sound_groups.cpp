// The game's sound groups and the folder's table.
#include "game/sound/sound_groups.h"

#include "game/engine_control/engine_control_scene_kind.h"
#include "game/extenders/extenders_table.h"
#include "game/sound/sound_ask_manager.h"
#include "game/sound/sound_ducking.h"
#include "game/sound/sound_entity_sound_prop.h"
#include "game/sound/sound_extender.h"
#include "game/sound/sound_instant_sounds.h"
#include "game/sound/sound_music_storer.h"
#include "game/sound/sound_page.h"
#include "game/sound/sound_scene_valid_listener.h"
#include "game/sound/sound_tuning_commands.h"
#include "game/sound/sound_voices.h"
#include "game/utility/utility_console_commands.h"
#include "ui/pages.h"

namespace Game::Sound {
namespace {

// The table is a local static, built on first use, so code that runs during start-up can call it
// whatever the order of static construction.
std::vector<Group>& MutableGroups()
{
    // Position is the index SetGroupFactor takes: 0 is "sfx" and 2 is "voice". Reordering the rows
    // redirects callers that pass fixed indices.
    static std::vector<Group> groups = {
        {eTag("sfx"), 1.0f}, {eTag("environment"), 1.0f}, {eTag("voice"), 1.0f}, {eTag("interface"), 1.0f}};
    return groups;
}

// Each row pairs the name an extender is registered under with the function that makes it;
// RegisterSound turns the rows into factory entries.
constexpr ExtenderRow kExtenders[] = {
    {"sound", &MakeExtender<eSound>},
    {"snd_props", &MakeExtender<EntitySoundProp>},
};

// The test behind the "sound" auto-create entry: it answers whether the entity has a raw sound
// template.
bool AutoSound(xEntity::eEntity* entity) { return HasRawSoundTemplate(entity); }

constexpr Utility::ConsoleCommand kCommands[] = {
    {"vhSoundDuck", &MakeSoundDuckCommand},
    {"vhLogSoundDelay", &MakeLogSoundDelayCommand},
    {"vhSound", &SoundPage::MakeCommand},
    {"snd_updatesPerSec", &MakeUpdatesPerSecCommand},
    {"vhSound2DMaxCount", &MakeSound2DMaxCountCommand},
};

}  // namespace

// The folder's scene extenders, in order.
const xScene::eExtender::eStaticInfo SceneValidListener::static_info("sound_scene_valid_listener",
                                                                      &MakeSceneExtender<SceneValidListener>,
                                                                      &xScene::eExtender::SE_Dummy, kAtStart);
// Objects in one source file are constructed from top to bottom, so moving one of these
// definitions changes the order in which they come into being.
const xScene::eExtender::eStaticInfo SceneValidListenerInstantSnd::static_info("sound_scene_valid_listener_instant_snd",
                                                                &MakeSceneExtender<SceneValidListenerInstantSnd>,
                                                                &xScene::eExtender::SE_Dummy, kAtStart);

// The registered name ends in "gui_fixer", unlike the class name; a lookup by name needs this
// text.
const xScene::eExtender::eStaticInfo SceneValidListenerInterfaceFixer::static_info(
    "sound_scene_valid_listener_gui_fixer", &MakeSceneExtender<SceneValidListenerInterfaceFixer>,
    &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo AskManager::static_info("ask_manager", &MakeSceneExtender<AskManager>,
                                                             &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo VhMusicStorer::static_info("musicstorer", &MakeSceneExtender<VhMusicStorer>,
                                                                &xScene::eExtender::SE_Dummy, kAtStart);

// Callers get the live table, not a copy, so a later SetGroupFactor shows through a reference they
// kept. Nothing here adds or removes rows, so references to its elements stay valid.
const std::vector<Group>& Groups() { return MutableGroups(); }

void SetGroupFactor(size_t index, float factor)
{
    // With four groups, index 3 is accepted and index 4 does nothing. The factor is stored as
    // given, without clamping.
    if (index < MutableGroups().size())
        MutableGroups()[index].factor = factor;
}

void RegisterSound()
{
    // Called only for its side effect: the table is built now instead of at the first reader.
    Groups();
    // The entries are static so that they outlive this call, and a repeated call does not register
    // them twice.
    static const std::vector<xEntity::eFactoryEntry> entries = MakeFactoryEntries(kExtenders);
    static const xEntity::eAutoCreateEntry soundAuto("sound", &AutoSound);
    static const xUi::ePageEntry soundPage(SoundPage::kStateName, &SoundPage::Make, "Sound workspace");
    // Initialising a static from a lambda runs the command registration once, however often
    // RegisterSound is called.
    static const bool commands = []() -> bool {
        Utility::RegisterConsoleCommands(kCommands);
        return true;
    }();
    (void)commands;
}

}  // namespace Game::Sound
