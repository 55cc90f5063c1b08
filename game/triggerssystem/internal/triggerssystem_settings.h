#pragma once
// The start-up's console values that no reader's own table registers: the
// debug switches and counts nothing in the program reads, kept so that
// settings files and the console find them under their names. Each holds
// its value itself; code reads one by name.
//
//     Game::TriggerSystem::RegisterStartUpSettings();
//     xSet::Find("vhUISelectionSize", &typeid(int32_t));   // 7
namespace Game::TriggerSystem {

// Enters the values in their start-up order with their defaults; the
// trigger system's registration calls it once.
void RegisterStartUpSettings();

}  // namespace Game::TriggerSystem
