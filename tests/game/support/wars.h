#pragma once
// What the whole-game maps set out alike: their kingdoms at war, given when
// a map is first loaded (a saved game brings them back itself), and the
// machine of their walking units.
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

// Runs its setting out when the load of a map has read its entities,
// before they spawn: what the map itself does not hold (the kingdoms, their
// wars, each entity's kingdom). A saved game, whose scene holds its
// kingdoms already, is left as it was stored.
class SettingOut : public eEventable {
public:
    explicit SettingOut(std::function<void()> dress);
    void HandleEvent(eEvent& event) override;
    // How often the setting out ran.
    int Runs() const { return runs_; }

private:
    std::function<void()> dress_;
    int runs_ = 0;
};
