#pragma once
// Components: named parts of an entity that work, break and are destroyed
// (a wall, a tower, a gate). The extender "components" holds them. A state
// change tells scripts ("break" or "repair", with the member "component")
// and, at the next quant, exchanges the component's views and volumes for
// those of the variant prototype (raw id + "_x" broken, + "_xx" destroyed)
// and plays the animation "<component>_break" or "<component>_repair".
//
//     if (xEntity::eComponent* gate = xEntity::ComponentFind(castle, eTag("gate")))
//         gate->ChangeState(xEntity::CS_DESTROYED, nullptr);   // "break" twice
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"
#include "scene/scene_api.h"

namespace xRender::xSprite {
class eSprite;
}

namespace xEntity {

class eEntity;
class eNotifyScript;

// The states; their names in files are "work", "broken" and "destroyed".
enum eComponentState : uint8_t {
    CS_WORK = 0,
    CS_BROKEN = 1,
    CS_DESTROYED = 2,
};

class SCENE_API eComponent {
public:
    // Bits of the flags.
    enum : uint8_t {
        eCF_Repairing = 1,
        eCF_Changed = 2,        // the look must be updated
        eCF_IconRequested = 4,
    };

    explicit eComponent(const eTag& name = eTag()) : name_(name) {}
    // Copies share the icon, each with its own reference.
    eComponent(const eComponent& other);
    eComponent& operator=(const eComponent& other);
    eComponent(eComponent&& other) noexcept;
    eComponent& operator=(eComponent&& other) noexcept;
    ~eComponent() { Free(); }

    const eTag& Name() const { return name_; }
    eComponentState State() const { return state_; }
    bool Changed() const { return (flags_ & eCF_Changed) != 0; }
    bool Repairing() const { return (flags_ & eCF_Repairing) != 0; }
    void Repairing(bool on) { Flag(eCF_Repairing, on); }
    float RepairTime() const { return repairTime_; }
    float RepairTimeLeft() const { return repairTimeLeft_; }
    void RepairTimeLeft(float left) { repairTimeLeft_ = left; }
    eEntity* Owner() const { return owner_; }
    void Owner(eEntity* owner) { owner_ = owner; }

    // Ends any repair; a new state is taken (work to destroyed through
    // broken), each step told to scripts. The notification given (or null)
    // is copied into the ones sent.
    void ChangeState(eComponentState state, const eNotifyScript* notification);
    // Broken, not being repaired, with a repair time.
    bool CanRepair() const;
    // Updates the look when the component changed.
    void Update();
    // The icon "<folder>/<name>.mtl", made on the first call only (a
    // sprite of the material file, blended); null when the file is missing.
    // An icon shared from the component copied is kept.
    xRender::xSprite::eSprite* View(const string& folder);
    // Name, repair times, state and the icon (shared); no owner.
    void CopyFrom(const eComponent& other);
    // Lets go of the icon.
    void Free();

    // The component's block; "Invalid component state" for a bad state.
    void Load(xIo::xSdl::eReader& reader);
    // What differs from base (null: a default component).
    void Store(xIo::xSdl::eWriter& writer, const eComponent* base) const;

protected:
    // Takes the state and tells scripts.
    void Modify(eComponentState state, const eNotifyScript* notification);
    // Takes the component's views and volumes from the variant prototype.
    void UpdateView();

private:
    void Flag(uint8_t bit, bool on) { flags_ = on ? uint8_t(flags_ | bit) : uint8_t(flags_ & ~bit); }
    // Holds the icon (or none) with a reference of its own.
    void ShareIcon(xRender::xSprite::eSprite* icon);

    eTag name_;
    eEntity* owner_ = nullptr;
    xRender::xSprite::eSprite* icon_ = nullptr;
    float repairTime_ = 0;
    float repairTimeLeft_ = 0;
    eComponentState state_ = CS_WORK;
    uint8_t flags_ = 0;
};

class SCENE_API eComponentsExtender : public eExtender {
public:
    using eList = std::vector<eComponent>;

    eComponentsExtender();
    eComponentsExtender(const eComponentsExtender&) = delete;
    eComponentsExtender& operator=(const eComponentsExtender&) = delete;
    // Frees the icons.
    ~eComponentsExtender() override;

    const char* Name() const override { return "components"; }
    const char* FullName() const override { return "components"; }
    uint32_t Options() const override { return eO_Fixed; }
    int GetFastId() const override { return FastId(); }
    static int FastId();
    static int FindId() { return FastId(); }

    void OnNotify(eNotify& notify) override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override;
    eResource* NewObject(unsigned long key) const override;
    void MakeInstance(const eResource* source, unsigned long key) override;
    void MakeInstanceLocal(const eComponentsExtender* source, unsigned long key);

    const eList& List() const { return components_; }
    eList& List() { return components_; }
    // The first component of that tag, or null.
    eComponent* Find(const eTag& name);
    // Wakes the extender for the next quant.
    void SetChanged();
    // Updates the changed components, then sleeps.
    void Update();

private:
    eList components_;
};

// The entity's component of that tag, or null.
SCENE_API eComponent* ComponentFind(const eEntity* entity, const eTag& name);
// The entity's components; a shared empty list without the extender.
SCENE_API const std::vector<eComponent>& Components(const eEntity* entity);

}  // namespace xEntity
