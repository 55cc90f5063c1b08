#pragma once
// The magnet pick: of the candidates the selection gathered near the
// cursor, the one the cursor means. Candidates the player cannot pick go,
// the rest are ordered by kind, then by depth from the camera (rounded to
// thousandths, ties kept in list order), and the main game window's mouse
// locks filter them.
//
//     std::vector<Game::SelectCandidate> near = ...;
//     if (Game::SelectCandidate* meant = Game::MagnetPick(near, cursor, hovered)) ...
#include <vector>

#include "base/point2.h"
#include "game/entityselect/entityselect_candidate.h"
#include "game/game_api.h"

namespace xScript {
class eAtom;
}

namespace Game {

class Kingdom;

// The pick's context: the world point and the screen point under the
// cursor, and the current player's kingdom.
struct GAME_API MagnetContext {
    Vec3 world{0, 0, 0};
    ePoint2Generic<int> cursor{0, 0};
    const Kingdom* kingdom = nullptr;
};

struct GAME_API MagnetSelection {
    // While off, no flag candidate is rejected for lying outside the cursor.
    static bool FlagCheck;
    // "vhMagnetCursorArea" (75), "vhMagnetCursorUnitArea" (4),
    // "vhMagnetCursorChestArea" (2), "vhMagnetCursorBuildAreaCoeff" (1),
    // "s_magnetSelectionDbgInfo" (false). Only the first is read.
    static float cursorArea;
    static float unitArea;
    static float chestArea;
    static float buildAreaCoeff;
    static bool debugInfo;

    // The commands of the names above, in that order.
    static xScript::eAtom* MakeCursorAreaCommand();
    static xScript::eAtom* MakeUnitAreaCommand();
    static xScript::eAtom* MakeChestAreaCommand();
    static xScript::eAtom* MakeBuildAreaCoeffCommand();
    static xScript::eAtom* MakeDebugInfoCommand();
};

// The cursor area truncated toward zero: half the side of the square the
// selection gathers from, in pixels.
GAME_API int MagnetCursorArea();
// Whether the pick drops the candidate.
GAME_API bool IsRejected(const SelectCandidate& candidate, const MagnetContext& context);
// Whether a comes before b: the smaller kind, then the smaller |depth|
// from the camera's near plane, rounded to thousandths.
GAME_API bool ComesBefore(const SelectCandidate& a, const SelectCandidate& b);
// The candidate meant, inside the list; null for none. The list keeps what
// is left, in pick order; without a current kingdom it is emptied.
GAME_API SelectCandidate* MagnetPick(std::vector<SelectCandidate>& candidates, const ePoint2Generic<int>& cursor,
                                     const xEntity::eEntity* hovered);

}  // namespace Game
