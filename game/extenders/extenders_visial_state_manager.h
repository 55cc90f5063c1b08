#pragma once
// The visual state manager ("visialstatemanager"): dresses a building after
// its condition (being built, damaged, idle), whether people are inside and
// heroes entering or leaving. Each description of the definition ("desc")
// names the state tags that want it and what it does: an effect at a bone
// of a building piece, an animation of a piece, or a texture state of the
// whole building. Each quant turns the wanted descriptions into entries on
// the building's linked pieces. Nothing of it is stored.
//
//     states->ReportBroking(40.0f);        // "BROKING" until healthy again
//     states->HeroEntering(1);             // "ENTERING_HERO", "PEOPLE_INSIDE"
#include <cstdint>
#include <vector>

#include "game/game_api.h"
#include "game/utility/utility_describe.h"
#include "loombase/soft_link.h"
#include "loombase/tag.h"
#include "scene/bone/bone_animation_flags.h"
#include "scene/entity/entity_extender.h"

namespace Game {

struct VisualStateDesc {
    enum Kind : int { kNone = 0, kEffect = 1, kAnimation = 2, kTextureWhole = 3 };

    std::vector<eTag> enable;
    std::vector<eTag> disable;
    bool detachOff = false;
    // Effect: the piece's bone; animation: the piece's prototype name.
    eTag reference;
    // The reference's text as a resource name: lower case, slashes.
    string referenceName;
    bool single = false;
    float delay = 0.0f;
    float randomDelay = 0.0f;
    // The effect prototype, the animation or the texture state.
    eTag name;
    bool looped = false;
    int kind = kNone;
};

struct VisualStateEntry {
    enum State : int { kReady = 0, kWaiting = 1, kDelayed = 2, kRunning = 3 };

    // Index into the manager's descriptions.
    size_t desc = 0;
    Utility::QuantTimer delay;
    int state = kReady;
    eSoftLink<xEntity::eEntity> effect;
    eSoftLink<xEntity::eEntity> target;
    xBone::eAnimationEventId flag;
};

class GAME_API VisialStateManager : public xEntity::eExtender {
public:
    VisialStateManager();
    ~VisialStateManager() override;
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "visialstatemanager"; }
    const char* FullName() const override { return "visialstatemanager"; }
    // Kept out of files.
    uint32_t Options() const override { return 8; }
    void OnNotify(xEntity::eNotify& notify) override;
    void RIX_Handle() override;

    void MakeInstance(const eResource* prototype, unsigned long key) override;
    // The manager's block, key by key, through ReadDescriptionKey.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long key) const override { return new VisialStateManager; }

    void ReportBuilding(float health);
    void ReportBroking(float health);
    // At or above the idle health a condition other than "IDLE" falls back
    // to it after the idle delay.
    void ReportHealth(float health);
    // "ENTERING_HERO" (or "EXITING_HERO") is the last visitor event, the
    // people tag follows the count of units inside (PeopleTag), and the
    // state has changed.
    void HeroEntering(int32_t count);
    void HeroExiting(int32_t count);
    // "PEOPLE_INSIDE" for a count above 0, "NO_PEOPLE_INSIDE" otherwise
    // (a negative count too).
    static eTag PeopleTag(int32_t count);
    // A piece's animation started under the flag ended: the first running
    // animation entry of that flag on that piece (on any piece for null).
    void OnPieceAnimationEnd(const xBone::eAnimationEventId& flag, const xEntity::eEntity* piece = nullptr);
    // The entity is the target of an entry, or a description refers to its
    // prototype name.
    bool IsManagedPiece(const xEntity::eEntity* entity) const;
    // An entity linked below one of the building's pieces came off: as a
    // detach from the building itself.
    void PieceLinkDetached(const xEntity::eEntity* entity) { Detached(entity); }
    // A piece was shown or hidden: waiting entries look for it again.
    void PiecesChanged()
    {
        piecesChanged_ = true;
        Wake();
    }
    // "<condition> ; <people> ; <event> ;".
    string StateText() const;

    const std::vector<VisualStateDesc>& Descriptions() const { return descs_; }
    const std::vector<VisualStateEntry>& Entries() const { return entries_; }
    const eTag& Condition() const { return condition_; }
    const eTag& People() const { return people_; }
    // The visitor event not yet shown; the empty tag once the quant showed it.
    const eTag& Visitor() const { return event_; }
    // The state must be shown again.
    bool Changed() const { return changed_; }
    const eTag& TextureState() const { return textureState_; }
    float IdleHealth() const { return idleHealth_; }
    float IdleDelay() const { return idleDelay_; }

    // One key of the definition: "desc" appends a description and reads
    // it; the end of the block completes the descriptions (animations
    // detach off and single, descriptions of heroes entering or leaving
    // single and not looped). True when the key was one of them.
    bool ReadDescriptionKey(xIo::xSdl::eReaderIterator& item);
    // Fills the description from a "desc" block; "idledelay" and
    // "idlehealth" in it are the manager's. Other keys are skipped, blocks
    // and all.
    void ReadDescriptor(VisualStateDesc& desc, xIo::xSdl::eReader& reader);
    // The prototype's descriptions, idle delay and idle health.
    void CopyDescription(const VisialStateManager& prototype);

    // The quant step: the idle fall-back, the keep-check, the candidates of
    // a change and the restarts.
    void Quant();

private:
    // Back on the quant.
    void Wake();
    // Whether the quant step would change nothing until something wakes it.
    bool Settled() const;
    void Start(VisualStateEntry& entry);
    void Fire(VisualStateEntry& entry);
    void Stop(VisualStateEntry& entry);
    bool FindTarget(VisualStateEntry& entry) const;
    bool HasEntryOf(size_t desc) const;
    void Attached(xEntity::eEntity* entity);
    void Detached(const xEntity::eEntity* entity);

    std::vector<VisualStateDesc> descs_;
    std::vector<VisualStateEntry> entries_;
    float idleDelay_ = 1.0f;
    float idleHealth_ = 0.0f;
    float health_ = 0.0f;
    Utility::QuantTimer idleTimer_;
    eTag textureState_;
    bool changed_ = true;
    // The keep-check is due: entries were added since the last one.
    bool recheck_ = false;
    bool piecesChanged_ = true;
    eTag condition_;
    eTag people_;
    eTag event_;
};

}  // namespace Game
