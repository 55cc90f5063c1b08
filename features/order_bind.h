#pragma once
// Bind orders: bring the owner to a place at a target and leave it there
// facing the right way — a point, a bone of another entity, a place on a
// volume's outline, or tight up to another entity. One algorithm (eBind)
// approaches with the move orders, chooses among the target's places and
// finishes with a short local move and a turn; the kinds give the places,
// the tests and the local moves.
//
//     executor->Push(xEntity::xOrder::BindBone(truck, eTag("load")));
//     executor->Push(xEntity::xOrder::BindTight(crate, true, 0.5f));
#include <cstdint>
#include <vector>

#include "features/features_api.h"
#include "features/order_move.h"
#include "geometry/vec2.h"
#include "loombase/tag.h"
#include "scene/entity/entity_order_single.h"
#include "scene/entity/entity_target.h"

namespace xBone {
class eBone;
}

namespace xEntity::xOrder {

class FEATURES_API eBind : public eSingle {
public:
    enum eState : int32_t { S_Start = 0, S_Approaching = 1, S_Escaping = 2, S_Local = 3, S_Finishing = 4 };

    eReport Exec(eCommand command) override;
    // The places (RequestBindPlaces), else the single order's answers.
    bool Request(eRequest& request) override;
    // The target.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    // The kind's approach radius; the base's is 0.
    virtual void Init() { radius_ = 0; }
    // The final approach to a place; null when there is none.
    virtual eOrder* GetLocalBind() { return nullptr; }
    // What is left to do at place i: the base turns to face the target;
    // null when nothing is.
    virtual eOrder* GetInplaceBind(int i);
    // Fills the places; the base has none.
    virtual void GetPlaces() {}
    // No target entity, or one that takes no quants.
    virtual bool IsFailed() const;
    // Whether the owner stands at place i.
    virtual bool Inplace(int i) const { return false; }
    // Called on stop; nothing in every kind.
    virtual void OnStopped() {}

    eState State() const { return state_; }
    const std::vector<Vec2>& Places() const { return places_; }
    int ChosenPlace() const { return chosen_; }
    float ApproachRadius() const { return radius_; }
    const eOperationTarget& Target() const { return target_; }

protected:
    // The squared ground distance from the owner to place i.
    float Distance2(int i) const;
    Vec2 OwnerPosition() const;
    Vec2 TargetPosition() const;
    // A turn toward the point when the owner's heading is more than about
    // 25° from dir; null otherwise.
    eOrder* TurnToward(const Vec2& dir, const eTarget& toward) const;

    eOperationTarget target_;
    float radius_ = 0;
    std::vector<Vec2> places_;

private:
    eReport Replan();
    // The target moved away from where it stood when the child was given.
    bool TargetMoved() const;
    // False when the owner stands where it stood at the last child.
    bool Progressed();

    eState state_ = S_Start;
    Vec2 lastPosition_{1e38f, 1e38f};
    Vec2 targetPosition_{0, 0};
    int chosen_ = 0;
    int escapes_ = 0;
};

template <class Self>
class eRegisteredBind : public eBind {
public:
    const eInfo* IR_Info() const override { return &Self::ir_info; }
    const char* IR_Id() const override { return Self::ir_info.key; }
    const char* Name() const override { return Self::ir_info.key; }
};

// To a point.
class FEATURES_API eBindPosition : public eRegisteredBind<eBindPosition> {
public:
    eBindPosition() = default;
    explicit eBindPosition(const Vec3& point) { target_.Select(point); }

    void Init() override;
    void GetPlaces() override;
    bool IsFailed() const override { return false; }
    // Within 0.05 on the first check after Init, within 0.8 afterwards.
    bool Inplace(int i) const override;
    eOrder* GetInplaceBind(int) override { return nullptr; }
    eOrder* GetLocalBind() override;

    static const eInfo& ir_info;

private:
    mutable bool firstCheck_ = true;
};

// To one of the target's bones whose names begin with the tag.
class FEATURES_API eBindBone : public eRegisteredBind<eBindBone> {
public:
    eBindBone() = default;
    eBindBone(eEntity* target, const eTag& bone);

    void Init() override;
    void GetPlaces() override;
    bool Inplace(int i) const override { return Distance2(i) < 0.05f * 0.05f; }
    // Turns to the bone's heading.
    eOrder* GetInplaceBind(int i) override;
    // The cheapest exact path to any bone.
    eOrder* GetLocalBind() override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    static const eInfo& ir_info;

private:
    eTag bone_;
    std::vector<xBone::eBone*> bones_;
};

// To a place on the outline of the target's volume.
class FEATURES_API eBindVolume : public eRegisteredBind<eBindVolume> {
public:
    eBindVolume() = default;
    eBindVolume(eEntity* target, const eTag& volume) { target_.Select(target, volume); }

    void Init() override;
    // Points along the sides of the box around the volume, kept clear of
    // the target's obstacle outline.
    void GetPlaces() override;
    // No target entity or no such volume.
    bool IsFailed() const override;
    bool Inplace(int i) const override { return Distance2(i) < threshold_ * threshold_; }
    // The cheapest path that ends near a place.
    eOrder* GetLocalBind() override;

    static const eInfo& ir_info;

private:
    float clearance_ = 0;
    float threshold_ = 0;
    float spacing_ = 0;
};

// Tight up to the target entity.
class FEATURES_API eBindTight : public eRegisteredBind<eBindTight> {
public:
    eBindTight() = default;
    eBindTight(eEntity* target, bool align, float distance);

    void Init() override;
    // One place: where the straight way meets the target's outline when it
    // is good enough, else the target's position.
    void GetPlaces() override;
    bool Inplace(int i) const override;
    eOrder* GetLocalBind() override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;

    bool Tight() const { return tight_; }

    static const eInfo& ir_info;

private:
    bool tight_ = false;
    float tightCost_ = 0;
    float distance_ = 0;
    bool align_ = false;
};

// The request kind a bind answers with its places (a std::vector<Vec2>**).
FEATURES_API int RequestBindPlaces();

FEATURES_API eOrder* BindPosition(const Vec3& point);
FEATURES_API eOrder* BindBone(eEntity* target, const eTag& bone);
FEATURES_API eOrder* BindVolume(eEntity* target, const eTag& volume);
FEATURES_API eOrder* BindTight(eEntity* target, bool align, float distance);

}  // namespace xEntity::xOrder
