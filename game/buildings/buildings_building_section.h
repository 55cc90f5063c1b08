#pragma once
// A piece of a building ("buildingpiece"): a wall, a roof, a scaffold, an
// entity of its own that the building's structure placed. It knows its
// owner building and the upgrade level that brings it; it fades in while
// its part is built, fades out when construction leaves it behind (a
// scaffold) and, when the building is torn down, breaks off as a physical
// body pushed from the blow, settles and disappears. The building extender
// sorts and drives its pieces; this is what a piece does on its own.
//
//     Game::BuildingPiece* wall = Game::Extender<Game::BuildingPiece>(entity);
//     wall->Attach(house, "wall_l1");   // joins the house's pieces, smoking
//     wall->Appear();                   // fades in over four seconds
//     wall->Break(hit, 300.0f);         // flies off, then fades in six
#include <array>
#include <cstdint>
#include <vector>

#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"
#include "game/utility/utility_opacity_request.h"
#include "geometry/vec3.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_raw_id.h"

namespace Game {

class GAME_API BuildingPiece : public xEntity::eExtender {
public:
    static constexpr const char* kMissingOwner = "Building piece %1%[%2%]: missing owner building!";
    static constexpr xDebug::eWhere kMissingOwnerWhere{"Buildings/BuildingPiece", 0};
    // The seconds a scaffold waits before it fades, and a broken piece
    // before it fades away.
    static constexpr float kVanishDelay = 8.0f;
    // Fading rates per second: vanishing, appearing, a broken piece.
    static constexpr float kVanishRate = 1.0f / 3.0f;
    static constexpr float kAppearRate = 0.25f;
    static constexpr float kBrokenRate = 1.0f / 6.0f;
    // Quants a hidden or appeared piece stays quanted.
    static constexpr int32_t kQuietQuants = 10;

    BuildingPiece();
    BuildingPiece(const BuildingPiece&) = delete;
    BuildingPiece& operator=(const BuildingPiece&) = delete;
    ~BuildingPiece() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    uint32_t Options() const override { return eO_SecondGroup; }
    const char* Name() const override { return "buildingpiece"; }
    const char* FullName() const override { return "buildingpiece"; }
    eResource* NewObject(unsigned long) const override { return new BuildingPiece; }
    void OnNotify(xEntity::eNotify& notify) override;
    void OnNotifyScript(xEntity::eNotifyScript& notify, int parameter) override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // The building: the owner link when set, else the entity the piece
    // hangs on.
    xEntity::eEntity* BuildingEntity() const;

    // Joins the building under the place name (Game::Building::AddPiece),
    // comes into view and starts its construction smoke.
    void Attach(xEntity::eEntity* building, const string& place);
    // The same with the building's smoke already chosen (SmokeOf), for a
    // building attaching all its pieces at once.
    void Attach(xEntity::eEntity* building, const string& place, const xEntity::xRaw::eId& smoke);
    // The smoke a piece of the building makes: "building_smoke_magic" for a
    // magic construction, else "building_smoke".
    static const xEntity::xRaw::eId& SmokeOf(const xEntity::eEntity* building);
    // Built and fading in from 0.05 (nothing for a static piece).
    void Appear();
    // A scaffold of a building at or past its level starts vanishing: at
    // once, or after kVanishDelay; false for any other piece.
    bool StartVanishing(bool immediately);
    // Flies off from the hit point with the force, or goes at once when it
    // cannot break or shows nothing.
    void Break(const Vec3& hit, float force);
    // Built and whole again, put back at its place by the building, and the
    // old entity vanishes.
    void Rebuild();
    // In view (a scaffold quanted), the smoke stopped.
    void Show();
    // The smoke stopped, no longer appearing, out of view.
    void Hide();
    // Animations or linked entities play, or the building's visual states
    // still hold the piece.
    bool IsAnimating() const;
    // Whether the piece is in view.
    bool Shown() const;

    // The alpha, given to the entity's opacity when it changes.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha)
    {
        if (alpha == alpha_)
            return;
        alpha_ = alpha;
        if (!opacity_.entity) {
            RequestOpacity();
            return;
        }
        opacity_.value = alpha_;
        opacity_.Apply();
    }

    // What the quant reads comes first, beside the extender's own fields,
    // so that the scene's pass fetches it with them: the countdown, the
    // flags, the deadline, the alpha and its opacity request, the owner
    // building.
    int32_t quietCountdown = 0;
    bool attached = false;
    bool scaffold = false;
    bool breakable = false;
    bool broken = false;
    bool built = true;
    bool is_static = false;
    bool wanishing = false;
    bool forceVanishing = false;
    bool appearing = false;
    bool mayFreeze = true;
    bool jittered = false;
    // The vanishing and settling deadline (quant time; 0 for none).
    uint32_t timer = 0;

private:
    // What the quant knows of its entity, so that it reads none of it: seen
    // spawned and not deleted (an entity stays spawned, and its deletion is
    // told), and seen in view since it was last told of a change.
    bool live_ = false;
    bool shown_ = false;
    float alpha_ = 1.0f;
    Utility::OpacityRequest opacity_;

public:
    eSoftLink<xEntity::eEntity> ownerbuilding;
    // Pieces it touched (by entity id), each once.
    std::vector<uint16_t> touching;
    string placename;
    int32_t level = -1;

private:
    struct Jitter {
        int8_t count = 0;
        uint32_t deadline = 0;
        bool deadlineSet = false;
    };

    // The first change of the alpha: the opacity request is made, so that a
    // piece that never fades holds none.
    void RequestOpacity();
    void OnOwnerSet();
    void OnOverlap(xEntity::eEntity* other);
    void Quant();
    // Out of view and quanted for kQuietQuants more quants.
    void HideQuietly();
    // The entity and its smoke; each view code of the "smoke" tag.
    void Smoke(int code) const;
    // One quant's fading; false when the piece went.
    bool Fade(float delta, uint32_t now);
    bool Settle(float delta, uint32_t now);
    // The jitter test of one velocity component.
    bool Jitters(Jitter& jitter, float sample, uint32_t now) const;
    void StopBody(bool debris);
    void DeleteSelf();

    std::array<Jitter, 6> jitter_{};
    // A loaded owner link named no entity: the piece goes at its next quant.
    bool lostOwner_ = false;
};

}  // namespace Game
