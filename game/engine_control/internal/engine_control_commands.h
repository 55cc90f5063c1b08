#pragma once
// The bodies of the engine console commands, one function each, with the
// parameters the console converts the operands into; the registration
// table (engine_control_engine_commands.cpp) makes each an atom.
#include "base/string.h"

namespace Game::EngineControl {

// Saves (engine_control_save_commands.cpp).
void SaveGame(const string& name);
void DeleteSave(const string& name);
void LoadGame(const string& name);
void DumpSavesList();
void ShowAllSaves();

// The scene's entities (engine_control_entity_commands.cpp).
void SpawnCrowd(const string& raw, const string& kingdom, int count);
void DeleteAllTree();
void DeleteAllEntities();
void EntitesCount();
void DumpEntitiesStatistics(const string& base);
void DumpBuildingObserver();
void SpawnCss(const string& name);
void ReplaceSkeleton(const string& raw, const string& second);
void EnumAllExtenders();
// engine_control_respawn_command.cpp.
void RespawnEntity();

// Camera, sizes and the rest (engine_control_view_commands.cpp).
void SetHpBarsMode(const string& mode);
void TestMatrix34();
void DumpCommoditySize();
void DumpGameObjectsSizes();
void MoveCamera(float x, float y, float z);
void DumpCameraAngles();
void GetMyStats();

// The repository (engine_control_repository_commands.cpp).
void ScanRepository(const string& folder);
void DumpRepository();
void DumpFileSystem();
void TestCharPool();

}  // namespace Game::EngineControl
