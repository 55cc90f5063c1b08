#pragma once
// "Diplomacy": sets the relation between two kingdoms when the trigger
// runs. It compiles to
// {SC_change_kingdoms_diplomacy  "<first>" "<second>" <relation>} and sums
// itself up as "R: <relation>; K1: <first>; K2: <second>". The relation is
// edited, stored and loaded by its name.
//
//     auto* command = xHelper::eScriptCommand::IR_Create("Diplomacy");
#include <cstdint>

#include "base/named_enum.h"
#include "game/game_api.h"
#include "game/triggerssystem/triggerssystem_command.h"

namespace Game::TriggerSystem {

class GAME_API SC_ChangeKingdomsDiplomacy : public Command {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    // The relations by name, in the editor's order.
    static const xEnumWithNames::eItem kRelations[];

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
    // "First" and "Second", kingdoms; "Relation", by name.
    void HandleProperties() override;
    void StoreCall(xHelper::eCompiler& compiler) const override;
    void Summary(string& text, const xRix::eValueInfo& info) const override;

    // The keyword's action: the pair's relation set; what the diplomacy
    // refuses (an unknown or repeated kingdom, a relation it has no name
    // for) is written as a console line and nothing changes.
    static void ChangeRelation(const string& first, const string& second, const int& relation);

    string first;
    string second;
    // A Diplomacy::WarRelation: "Ally".
    int32_t relation = 2;
};

}  // namespace Game::TriggerSystem
