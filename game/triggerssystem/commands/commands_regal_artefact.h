#pragma once
// "player.regal_artefact": gives the local player a regal artefact (a
// special spell) or takes it away, when the player rules the kingdom named.
// "Mode" is "add" (0) or "remove" (1), stored by name. It compiles to
// {SC_Regal_Artefact  <mode> "<kingdom>" "<artefact>"} and sums itself up as
// "K: <kingdom>; A: <artefact>".
//
//     {SC_Regal_Artefact  0 "north" "orb"}     // the orb in the book, then 7000168
#include <cstdint>

#include "base/named_enum.h"
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_command.h"

namespace Game::TriggerSystem {

class GAME_API SC_PlayerRegalArtefact : public Command {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    // "add" 0, "remove" 1.
    static const xEnumWithNames::eItem kModes[];
    static constexpr uint32_t kAdded = 7000168;
    static constexpr uint32_t kRemoved = 7000169;

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
    // "Mode", "Kingdom" (one of the kingdoms), "Artefact" (one of the regal
    // spells).
    void HandleProperties() override;
    void StoreCall(xHelper::eCompiler& compiler) const override;
    void Summary(string& text, const xRix::eValueInfo& info) const override;

    // The keyword's action. Nothing without a current player or for another
    // kingdom than the player's; otherwise the artefact is added to the
    // player's spell book once (7000168) or removed from it (7000169), the
    // event sent with its name even when the book did not change. Any other
    // mode does nothing.
    static void Give(const int& mode, const string& kingdom, const string& artefact);

    int32_t mode = 0;
    string kingdom;
    string artefact;
};

}  // namespace Game::TriggerSystem
