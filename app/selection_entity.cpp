// The selection of entities: its life, the notices, the pruning, deletion
// and the placement of the picked entities.
#include "app/selection_entity.h"

#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene_state.h"

namespace xSceneControl {

eSelectionEntity::eSelectionEntity() { Register(); }

// The matrices stay the caller's: just the pointer is copied, so both selections use one table,
// which must outlive them or be replaced through SetMatrices.
eSelectionEntity::eSelectionEntity(const eSelectionEntity& other)
    : eSelection(other),
      eEventable(other),
      matrices_(other.matrices_),
      changed_(other.changed_),
      autoChange_(other.autoChange_),
      updateRequested_(other.updateRequested_)
{
    Register();
}

// No Register here, since either constructor has already set this object's handlers.
eSelectionEntity& eSelectionEntity::operator=(const eSelectionEntity& other)
{
    eSelection::operator=(other);
    matrices_ = other.matrices_;
    changed_ = other.changed_;
    autoChange_ = other.autoChange_;
    updateRequested_ = other.updateRequested_;
    return *this;
}

// Virtual calls made by Clear stop at this class during destruction, so an override of OnChanged
// further down is not reached. A selection that still holds links can send its notice from here.
eSelectionEntity::~eSelectionEntity() { eSelectionEntity::Clear(); }

void eSelectionEntity::Register()
{
    SetHandler(EVENT_SCENE_DESTROYING);
    SetHandler(EVENT_SCENE_QUANT);
}

// The index is not checked here and must lie from 0 to size() - 1.
xEntity::eEntity* eSelectionEntity::Entity(int index) const { return (*this)[size_t(index)].Get(); }

eSelectionEntity::eEntities eSelectionEntity::Entities() const
{
    eEntities entities;
    entities.reserve(size());
    for (const auto& link : *this)
        entities.push_back(link.Get());
    return entities;
}

// Returning the old value lets a bulk operation silence the notices and put the flag back
// afterwards, as Clear does.
bool eSelectionEntity::AutoChange(bool on)
{
    const bool old = autoChange_;
    autoChange_ = on;
    return old;
}

void eSelectionEntity::OnSelect(bool selected)
{
    // Set before the notice goes out, so a listener that asks Changed() gets true. With
    // autoChange_ off the mark stays and the bulk operation sends the notice itself.
    changed_ = true;
    if (!selected)
        Subject(nullptr);
    if (autoChange_)
        OnChanged();
}

void eSelectionEntity::OnChanged() { eEvent(EVENT_ENTITY_SELECTION_CHANGED).Send(); }

// Runs on each scene quant, so it sends a notice only if this pass dropped a link; earlier changes
// are forgotten by the reset. The notice does not depend on autoChange_.
void eSelectionEntity::Update()
{
    changed_ = false;
    updateRequested_ = false;
    const uint8_t current = xScene::state.currentManager;
    // The manager is tested only while the map or the mission is current; then game entities and
    // those of the current manager stay. Otherwise being alive and visible is enough.
    const bool editing = current == xScene::MT_MAP || current == xScene::MT_MISSION;
    // The kept links close up in their order; a link moves (and joins its
    // entity's list anew) only once one before it went.
    size_t kept = 0;
    for (size_t i = 0; i < size(); ++i) {
        const xEntity::eEntity* entity = (*this)[i].Get();
        const bool keep = entity && entity->Visible() &&
                          (!editing || entity->Manager() == xScene::MT_GAME || entity->Manager() == current);
        if (!keep) {
            changed_ = true;
            continue;
        }
        // For links A, dead, C: A stays in place, the dead one leaves kept at 1, C moves from slot
        // 2 to slot 1, and the erase below cuts the list to two.
        if (kept != i)
            (*this)[kept] = (*this)[i];
        ++kept;
    }
    erase(begin() + std::ptrdiff_t(kept), end());
    if (changed_)
        OnChanged();
}

void eSelectionEntity::Clear()
{
    // Silenced while the links go, so that one notice follows for the whole list. If the caller
    // had already switched notices off, none is sent and the flag stays off.
    const bool remembered = AutoChange(false);
    const size_t count = size();
    clear();
    autoChange_ = remembered;
    if (count > 0 && autoChange_) {
        OnChanged();
        Update();
    }
}

void eSelectionEntity::Delete()
{
    // Per-entity notices are held back until the list is empty; the single one at the end is sent
    // even if nothing was selected.
    autoChange_ = false;
    // Deleting one entity may take others of the list with it (an owner its
    // members): the live ones are held aside by links of their own first,
    // and each is deleted only while it still lives.
    std::vector<eSoftLink<xEntity::eEntity>> live;
    for (const auto& link : *this)
        if (link.Get())
            live.push_back(link);
    for (const auto& link : live)
        if (xEntity::eEntity* entity = link.Get()) {
            entity->Flag(xEntity::xFlags::temporary_uid, true);
            xEntity::Delete(entity, xEntity::DM_QUIET);
        }
    clear();
    autoChange_ = true;
    OnChanged();
    Update();
}

// A dead entity answers the origin and still counts in Size(), and so in Center(), until Update
// drops its link.
Vec3 eSelectionEntity::Position(int index) const
{
    const xEntity::eEntity* entity = Entity(index);
    return entity ? entity->Position() : Vec3(ZERO_VALUE);
}

void eSelectionEntity::Position(int index, const Vec3& position)
{
    xEntity::eEntity* entity = Entity(index);
    if (!entity)
        return;
    // A matrix table must have an entry for this index, as at() throws beyond its end.
    entity->AdjustPlacement(matrices_ ? matrices_->at(size_t(index)) : Matrix34::ID, &position);
    xEntity::NC_EditorPlacement().Send(entity);
}

void eSelectionEntity::Rotate(int index, float angle)
{
    xEntity::eEntity* entity = Entity(index);
    if (!entity)
        return;
    // The turn is added to the present orientation and the position is passed back unchanged;
    // swinging about the centre is left to Turn, which calls Position afterwards.
    Matrix33 orientation = entity->Orientation();
    orientation.RotateZ(angle);
    entity->SetPlacementMatrix(Matrix34(orientation, entity->Position()), xEntity::PC_ORIENTATION, nullptr);
    xEntity::NC_EditorPlacement().Send(entity);
}

xRix::eServer* eSelectionEntity::Properable(int index) const { return Entity(index); }

void eSelectionEntity::GenericSelect(xRix::eServer* server, bool select)
{
    // A null server, or one that is not an entity, fails the cast and changes nothing. No flags
    // come in, so AllowSelect is not asked here.
    if (auto* entity = dynamic_cast<xEntity::eEntity*>(server))
        Select(entity, select);
}

void eSelectionEntity::HandleEvent(eEvent& event)
{
    if (uint32_t(event) == EVENT_SCENE_DESTROYING)
        Clear();
    else if (uint32_t(event) == EVENT_SCENE_QUANT)
        Update();
}

}  // namespace xSceneControl
