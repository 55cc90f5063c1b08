#pragma once
// Spatial areas: the handles through which everything else uses a spatial
// storage. An area stands around a bounding object (not owned), says what
// it is (its kind mask) and what it wants to meet (its interaction mask),
// and, once filed into its storage, is found by the storage's queries.
//
//     xSpatial::eArea area(*xSpatial::MainStorage(), &shape, kindUnit, kindUnit | kindBuilding);
//     area.Setup(entity, xSpatial::eArea::AF_Begin | xSpatial::eArea::AF_End);
//     area.Flags(area.Flags() | xSpatial::eArea::AF_Contacts);
//     area.Insert(-1);             // filed; area.Id() is its id there
//     ... each Collide: area.Contacts() holds the areas it touches
//     ... shape moved ...
//     area.Update();
//     std::vector<const xSpatial::eArea*> touching;
//     area.Intersect(touching, 0);
//     area.Remove();               // before the area goes
#include <cstdint>
#include <vector>

#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}
namespace xGeometry {
class eBoundingObject;
}

namespace xSpatial {

class eArea;
class eStorage;

// An extent on one axis.
struct eInterval {
    float begin = 0;
    float end = 0;
};

// An entry of an area's contact list: the touching area, and whether it
// was offered the contact too (side 1).
struct eCollisionPoint {
    int32_t side = 0;
    const eArea* other = nullptr;
};

// A contact report to one area: kind 0 begin, 1 continue, 2 end.
struct eCollisionReport {
    int32_t side = 0;
    int32_t kind = 0;
    const eArea* self = nullptr;
    const eArea* other = nullptr;
};

class SCENE_API eArea {
public:
    // Flag bits.
    enum : uint32_t {
        AF_Begin = 1,      // wants begin reports
        AF_Continue = 2,   // wants continue reports
        AF_End = 4,        // wants end reports
        AF_Reports = 15,   // the report bits (bit 3 carried, never reported)
        AF_Active = 16,    // takes part in collisions and queries
        AF_Contacts = 32,  // keeps a contact list
    };

    // No storage, no bound, no owner, kind and mask 0, active only, obstacle
    // id -1, not filed.
    eArea();
    eArea(eStorage& storage, xGeometry::eBoundingObject* bound, uint32_t kind, uint32_t mask);
    // Copies every field, the index and the contact list too: only areas
    // that are not filed are copied.
    eArea(const eArea&) = default;
    eArea& operator=(const eArea&) = default;
    // Does not take the area out of its storage: owners Remove it first.
    ~eArea();

    // Sets storage, bound, kind and mask; no owner; active, no reports, no
    // contact list; not filed. Obstacle id and contacts stay.
    void Construct(eStorage* storage, xGeometry::eBoundingObject* bound, uint32_t kind, uint32_t mask);
    // Sets the owner and the report bits (reports & AF_Reports).
    void Setup(xEntity::eEntity* owner, uint32_t reports);
    // Takes storage, kind, mask, the flag bits 0 to 5 and the obstacle id of
    // other; keeps its own bound, owner, index and contacts.
    void CopyFrom(const eArea& other);

    // Files the area into its storage and answers its index. hint names an
    // area of the storage filed near it (the caller's last index there), -1
    // for none; a stale or foreign hint is passed over. An area already filed
    // there is only re-filed.
    int Insert(int hint);
    // Re-files the area after its bound moved, turned or changed size.
    void Update();
    // Takes the area out of its storage and empties its contact list.
    void Remove();
    // Appends the active areas of the storage that this area's mask meets and
    // whose shapes meet its bound: for a filed area those paired with it, for
    // another the storage's pyramid answers. The integer has no effect.
    void Intersect(std::vector<const eArea*>& out, int unused) const;
    // Sets or clears the active flag; a filed area's pyramid entry follows at
    // once, its contacts when it or a partner is next updated.
    void Activate(bool on);
    // Keeps the contact list (with AF_Contacts): begin replaces the other
    // area's entries by one, end removes them, continue changes nothing.
    void ReportCollision(const eCollisionReport& report) const;

    // The axis-aligned extent of the bound on each axis.
    void GetIntervals(eInterval& x, eInterval& y, eInterval& z) const;
    // other's kind & this area's mask.
    uint32_t InteractionType(const eArea& other) const { return other.kind_ & mask_; }
    // Both active, and either's kind meets the other's mask.
    bool InteractWith(const eArea& other) const;
    // Whether the area is filed.
    bool Linked() const { return id_ >= 0; }
    // Forgets the index without touching the storage (which is being emptied).
    void Unlink() const { id_ = -1; }

    eStorage* Storage() const { return storage_; }
    xGeometry::eBoundingObject* Bound() const { return bound_; }
    void Bound(xGeometry::eBoundingObject* bound) { bound_ = bound; }
    xEntity::eEntity* Owner() const { return owner_; }
    void Owner(xEntity::eEntity* owner) { owner_ = owner; }
    uint32_t Kind() const { return kind_; }
    uint32_t Mask() const { return mask_; }
    uint32_t Flags() const { return flags_; }
    void Flags(uint32_t flags) { flags_ = flags; }
    bool Active() const { return (flags_ & AF_Active) != 0; }
    // The obstacle class the path planner reads; -1 for none.
    int32_t ObstacleId() const { return obstacleId_; }
    void ObstacleId(int32_t id) { obstacleId_ = id; }
    // The index in the storage, -1 while not filed.
    int32_t Id() const { return id_; }
    bool Changed() const { return changed_ != 0; }
    const std::vector<eCollisionPoint>& Contacts() const { return contacts_; }
    const eInterval& X() const { return x_; }
    const eInterval& Y() const { return y_; }
    const eInterval& Z() const { return z_; }

private:
    friend class eStorage;

    // Room for a crowd in the contact list of an area that keeps one, taken
    // once: as it is filed, or at its first contact if it was filed before.
    SCENE_LOCAL void ContactRoom() const;

    eStorage* storage_ = nullptr;
    xGeometry::eBoundingObject* bound_ = nullptr;
    xEntity::eEntity* owner_ = nullptr;
    uint32_t kind_ = 0;
    uint32_t mask_ = 0;
    uint32_t flags_ = AF_Active;
    int32_t obstacleId_ = -1;
    mutable int32_t id_ = -1;
    eInterval x_, y_, z_;
    uint8_t changed_ = 1;
    mutable std::vector<eCollisionPoint> contacts_;
};

}  // namespace xSpatial
