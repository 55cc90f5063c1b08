#pragma once
// "camera.linked_trajectory": flies the camera along a stored trajectory
// around an entity when the trigger runs: the first entity bearing a tag
// ("tag", the default), the first unit or building of given prototypes
// ("raw") or the entity whose script runs ("script"). Every run sets the
// texts the linked camera player runs as the flight starts and ends; at
// most one flight starts. While the game is paused or its message box is
// open the keyword only makes the script wait.
//
//     {sc_linked_camera_trajectory_tag "hero" "intro"}
//     {sc_linked_camera_trajectory_raw "castle knight" "intro"}
#include "base/named_enum.h"
#include "game/game_api.h"
#include "game/triggerssystem/commands/commands_linked_camera_trajectory_variants.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"

namespace Game::TriggerSystem {

class GAME_API SC_LinkedCameraTrajectory : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    // In the editor's order; the values are the variant numbers.
    static const xEnumWithNames::eItem kTypes[];

    // "tag".
    SC_LinkedCameraTrajectory();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    // The texts of a flight's start and end, with the cut-scenes' fade time.
    static string StartText();
    static string EndText();

    // The keywords' actions.
    static void ByTag(const string& tag, const string& trajectory);
    static void ByRaw(const string& entities, const string& trajectory);
    static void ByScript(const string& trajectory);

    SC_TrajectoryTypeRaw raw;
    SC_TrajectoryTypeTag tag;
    SC_TrajectoryTypeScript script;
};

}  // namespace Game::TriggerSystem
