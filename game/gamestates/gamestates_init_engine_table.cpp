// The engine's start-up: its steps in their order, with the splash window's
// progress texts and the labels of their timing lines.
#include <iterator>

#include "game/gamestates/internal/init_engine_steps.h"

namespace GameStates::InitEngine {
namespace {

// Holds engine start-up as data: each row pairs a step function with a timing label and, where one
// is given, a progress text. Steps hands the rows out in array order, and that order carries
// dependencies. SeedAndSplash puts the splash window into the context, MountFiles mounts the
// resources before LoadCommonTextures names a resource folder, and CreateDevice precedes that step
// too. RunPreload alone fills the fourth field, with PreloadAllowed.
const Step kSteps[] = {
    {nullptr, &SetFogMapSize, "__super::OnActivate"},
    {nullptr, &SeedAndSplash, "Splash window"},
    {"Mounting resources...", &MountFiles, "MountFiles"},
    {"Creating device...", &CreateDevice, "Creating device"},
    {"Initializing GUI...", &InitGui, "InitGUI"},
    {"Preparing...", &InitGlobalRegistry, "Init global registry"},
    {nullptr, &ExecStartupScript, "startup exec"},
    {"Init screen...", &CreateMainWindow, "main window"},
    {"Creating HID...", &CreateInputDevices, "xHid"},
    {"Creating modules...", &CreateAppModules, "GlobalCreate(app)"},
    {"Loading common textures...", &LoadCommonTextures, "Common textures"},
    {"Loading common sounds...", &LoadCommonSounds, "Common sounds"},
    {"Loading campaigns...", &LoadCampaigns, "CampaignManager"},
    {nullptr, &InitOptions, "Init options"},
    {"Loading profiles...", &LoadProfiles, "profileManager"},
    {"Loading unit actions...", &LoadUnitActions, "GetUnitActionsDB"},
    {"Loading RPG parameters...", &LoadRpgParameters, "GetRPGParamsDB"},
    {"Loading spells...", &LoadSpells, "InitGlobalSpellLibrary"},
    {"Loading unit decor...", &LoadUnitDecor, "UnitDecour"},
    {"Loading dynamic GUI...", &LoadDynamicGui, "LoadDynamicGUIOnce"},
    {"Loading inventions...", &LoadInventions, "GetInventionsDB"},
    {"Loading perks...", &LoadPerks, "GetPerksDB"},
    {"Loading elixirs...", &LoadElixirs, "GetElixirsDB"},
    {"Loading artefacts...", &LoadArtefacts, "GetArtefactsDB"},
    {"Loading enchants...", &LoadEnchants, "GetEnchantsDB"},
    {"Loading emotions ...", &LoadEmotions, "GetEmotionsDB"},
    {"Loading global spawn settings...", &LoadGlobalSpawnSettings, "GetGlobalSpawnProgsDB"},
    {"Loading css data base...", &LoadCssDataBase, "GetGlobalCSSDataBase"},
    {"Loading camera trajectories data base...", &LoadTrajectories, "GetTrajectoriesDB"},
    {"Loading visual patches data base...", &LoadVisualPatches, "GetVisualPatchesDB"},
    {"Ready...", &SetupWindows, "Setup windows"},
    {nullptr, &LoadGuiTextures, "LoadGUITextures"},
    {nullptr, &InitUi, "xUi::Init"},
    {nullptr, &ShowMainPage, "Show main page"},
    {nullptr, &CalculateHeroInfo, "CalculateHeroInfo"},
    {nullptr, &ResetInputDevices, "Reset HID"},
    {nullptr, &PatchDontStoreFlag, "PatchLoomDontStoreFlag"},
    {nullptr, &RunPreload, "GamePreloadManager", &PreloadAllowed},
    {nullptr, &SendAppInitialized, "evAppInitialized().Send()"},
    {nullptr, &ExecVhStartupScript, "vhStartup exec"},
    {nullptr, &SetEditorMode, "StartupSetEditorMode"},
    {nullptr, &ShowProgramCursor, "cursor"},
};

}  // namespace

// Returns a pointer to the first row and writes the row count to count, so a caller needs both to
// walk the table. The rows have static storage: the pointer stays valid while the program runs,
// and the caller must not free it.
const Step* Steps(size_t& count)
{
    // std::size reads the length from the array's type, so adding or removing a row needs no
    // second edit. It has to be taken here, because the returned pointer no longer carries the
    // length.
    count = std::size(kSteps);
    return kSteps;
}

}  // namespace GameStates::InitEngine
