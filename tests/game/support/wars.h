#pragma once
// What the whole-game maps set out alike: their kingdoms at war, given again
// at every load, and the machine of their walking units.
//
//     DeclareWars({"north", "south", "wild"});   // made, at war with each other; the north plays
//     SettingOut dress([this] { Dress(); });     // run when a load has read the entities
#include <functional>
#include <initializer_list>

#include "base/event.h"

// The animation machine of a unit: it stands ("idle"), walks ("move") or
// dies ("death"); its walk tells MOVE_RESUME when it starts, its dying
// FINAL_DEATH.
extern const char* const kUnitMachine;

// Makes the kingdoms that do not exist yet, the first the local player's,
// and sets every two of them at war.
void DeclareWars(std::initializer_list<const char*> kingdoms);

// Runs its setting out whenever a load has read the entities of the map,
// before they spawn: what no stored form brings back (the kingdoms, their
// wars, each entity's kingdom).
class SettingOut : public eEventable {
public:
    explicit SettingOut(std::function<void()> dress);
    void HandleEvent(eEvent& event) override;

private:
    std::function<void()> dress_;
};
