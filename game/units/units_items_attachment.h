#pragma once
// The items-attachment extender ("itemsattachment"): the models of what a
// unit carries, hung on named bones of its skeleton, at most one per
// point, each an instance of a prototype's bone tree. Points may name
// default models, one of which is picked when the extender is set on a
// living owner.
//
//     defaults p_shield "items/shield_a" "items/shield_b"
//     attachment p_helmet "items/helmet"
//
//     items->Attach(xEntity::xRaw::eId("items/sword"), eTag("p_weapon"), false);
//     items->AttachAndNotify(sword, eTag("p_weapon"), eTag("fx_fire"), eTag(), false);   // 59 follows
#include <map>
#include <vector>

#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_raw_id.h"

namespace xBone {
class eBone;
}

namespace Game {

class GAME_API ItemsAttachment : public xEntity::eExtender {
public:
    struct Entry {
        eTag point;
        // Owned: made by this extender, linked under the point's bone.
        xBone::eBone* model = nullptr;
        // The model's prototype; empty when nothing is attached.
        xEntity::xRaw::eId raw;
    };

    ItemsAttachment() = default;
    ItemsAttachment(const ItemsAttachment&) = delete;
    ItemsAttachment& operator=(const ItemsAttachment&) = delete;
    // Unlinks and deletes the models.
    ~ItemsAttachment() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    uint32_t Options() const override { return 0; }
    const char* Name() const override { return "itemsattachment"; }
    const char* FullName() const override { return "itemsattachment"; }
    void OnNotify(xEntity::eNotify& notify) override;
    void RIX_Handle() override;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new ItemsAttachment; }

    // Hangs a model of the raw id at the point, replacing what hangs there
    // unless it is the same raw id and force is not given; an empty raw id
    // removes the model. A point the skeleton lacks is reported and gets
    // no model.
    void Attach(const xEntity::xRaw::eId& raw, const eTag& point, bool force);
    // Attach with force = flag, then the owner hears 59 with the two
    // effect names and the flag.
    void AttachAndNotify(const xEntity::xRaw::eId& raw, const eTag& point, const eTag& first, const eTag& second,
                         bool flag);
    bool HasPoint(const eTag& point) const;

    const std::vector<Entry>& Entries() const { return entries_; }
    const std::map<eTag, std::vector<xEntity::xRaw::eId>>& Defaults() const { return defaults_; }

private:
    Entry& EntryOf(const eTag& point);
    // Unlinks and deletes the entry's model.
    static void DropModel(Entry& entry);
    // A model of the raw id under the bone, or null (written on the console).
    xBone::eBone* MakeModel(const xEntity::xRaw::eId& raw, xBone::eBone* parent) const;
    // The owner-set step: existing models kept, defaults drawn.
    void OnOwnerSet();

    std::map<eTag, std::vector<xEntity::xRaw::eId>> defaults_;
    std::vector<Entry> entries_;
};

}  // namespace Game
