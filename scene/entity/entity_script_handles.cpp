// The handles of entities in script values: a table of the entities that
// script values named, each followed through its delivery signal; and the
// table of the script notifications that values named, each dropped by the
// notification's destructor.
#include "scene/entity/internal/entity_script_handles.h"

#include <memory>
#include <unordered_map>

#include "loombase/soft_link.h"
#include "scene/entity/entity.h"

namespace xEntity::xInternal {

namespace {

class eHandles;

// One named entity, dropped when the entity is destroyed.
class eHandle final : public xDelivery::eReceiver {
public:
    eHandle(eHandles& owner, uint64_t number, eEntity* entity) : owner_(owner), number_(number), entity_(entity)
    {
        entity->Catch(xDelivery::SIGNAL_DESTROYED, this);
    }
    ~eHandle() override
    {
        if (eEntity* entity = entity_.Get())
            entity->Loose(this);
    }
    eHandle(const eHandle&) = delete;
    eHandle& operator=(const eHandle&) = delete;

    void HandleSignal(const xDelivery::eInfo& info) override;

    uint64_t Number() const { return number_; }
    eEntity* Entity() const { return entity_.Get(); }

private:
    eHandles& owner_;
    uint64_t number_;
    // Null once the entity is deleted, also when it was never destroyed.
    eSoftLink<eEntity> entity_;
};

class eHandles {
public:
    uint64_t Of(eEntity* entity)
    {
        if (!entity)
            return 0;
        if (const auto found = byEntity_.find(entity); found != byEntity_.end()) {
            if (found->second->Entity() == entity)
                return found->second->Number();
            // An entity deleted without being destroyed left its address to
            // this one.
            byNumber_.erase(found->second->Number());
            byEntity_.erase(found);
        }
        if (++made_ % kSweepPeriod == 0)
            Sweep();
        const uint64_t number = ++last_;
        auto handle = std::make_unique<eHandle>(*this, number, entity);
        byEntity_[entity] = handle.get();
        byNumber_[number] = std::move(handle);
        return number;
    }

    eEntity* Find(uint64_t number) const
    {
        const auto found = byNumber_.find(number);
        return found == byNumber_.end() ? nullptr : found->second->Entity();
    }

    // Forgets the handle of the destroyed entity; the handle is deleted.
    void Dropped(eHandle* handle, eEntity* entity)
    {
        if (const auto found = byEntity_.find(entity); found != byEntity_.end() && found->second == handle)
            byEntity_.erase(found);
        byNumber_.erase(handle->Number());
    }

    size_t Count() const { return byNumber_.size(); }

private:
    static constexpr uint64_t kSweepPeriod = 256;

    // Forgets the handles of entities deleted without being destroyed.
    void Sweep()
    {
        std::erase_if(byEntity_, [](const auto& item) { return item.second->Entity() == nullptr; });
        std::erase_if(byNumber_, [](const auto& item) { return item.second->Entity() == nullptr; });
    }

    std::unordered_map<uint64_t, std::unique_ptr<eHandle>> byNumber_;
    std::unordered_map<const eEntity*, eHandle*> byEntity_;
    uint64_t last_ = 0;
    uint64_t made_ = 0;
};

eHandles& Handles()
{
    static eHandles handles;
    return handles;
}

void eHandle::HandleSignal(const xDelivery::eInfo&)
{
    eEntity* entity = entity_.Get();
    if (!entity)
        return;
    entity->Loose(this);
    entity_ = nullptr;
    // Deletes this handle: nothing of it is touched afterwards.
    owner_.Dropped(this, entity);
}

class eNotifyHandles;

// The table while it exists: static notifications outlive it at exit and
// must not reach it then.
eNotifyHandles* notifyTable = nullptr;

// Notifications have no delivery signal: their destructor tells the table.
class eNotifyHandles {
public:
    eNotifyHandles() { notifyTable = this; }
    ~eNotifyHandles() { notifyTable = nullptr; }
    eNotifyHandles(const eNotifyHandles&) = delete;
    eNotifyHandles& operator=(const eNotifyHandles&) = delete;

    uint64_t Of(eNotifyScript* notify)
    {
        if (!notify)
            return 0;
        if (const auto found = byNotify_.find(notify); found != byNotify_.end())
            return found->second;
        const uint64_t number = ++last_;
        byNotify_[notify] = number;
        byNumber_[number] = notify;
        return number;
    }

    eNotifyScript* Find(uint64_t number) const
    {
        const auto found = byNumber_.find(number);
        return found == byNumber_.end() ? nullptr : found->second;
    }

    void Drop(const eNotifyScript* notify)
    {
        // Most notifications never had a handle.
        if (byNotify_.empty())
            return;
        if (const auto found = byNotify_.find(notify); found != byNotify_.end()) {
            byNumber_.erase(found->second);
            byNotify_.erase(found);
        }
    }

    size_t Count() const { return byNumber_.size(); }

private:
    std::unordered_map<uint64_t, eNotifyScript*> byNumber_;
    std::unordered_map<const eNotifyScript*, uint64_t> byNotify_;
    uint64_t last_ = 0;
};

eNotifyHandles& NotifyHandles()
{
    static eNotifyHandles handles;
    return handles;
}

}  // namespace

uint64_t ScriptHandle(eEntity* entity) { return Handles().Of(entity); }

eEntity* ScriptHandleEntity(uint64_t handle) { return handle ? Handles().Find(handle) : nullptr; }

size_t ScriptHandleCount() { return Handles().Count(); }

uint64_t ScriptNotifyHandle(eNotifyScript* notify) { return NotifyHandles().Of(notify); }

eNotifyScript* ScriptNotifyHandleTarget(uint64_t handle) { return handle ? NotifyHandles().Find(handle) : nullptr; }

void ScriptNotifyHandleDrop(const eNotifyScript* notify)
{
    if (notifyTable)
        notifyTable->Drop(notify);
}

size_t ScriptNotifyHandleCount() { return NotifyHandles().Count(); }

}  // namespace xEntity::xInternal
