#pragma once
// The hand-written floor of the scene's quant: per entity a separately
// allocated object, its extender table with one list per code (the slots
// that take NC_QuantBefore and those that take NC_Quant) and the attached
// array, and its handlers, walked in two passes with one virtual call per
// handler and none of the dispatch's bookkeeping. The sizes of the real
// handler, table and entity are given, so that the allocator spreads them
// alike; each benchmark gives the handlers' bodies.
//
//     struct eCount : xSceneBench::eFloorHandler<sizeof(eQuantHandler)> { void Quant() override { ++count; } long count = 0; };
//     xSceneBench::eQuantFloor<sizeof(eQuantHandler), sizeof(eExtenders), sizeof(eEntity)> floor;
//     floor.Add({new eCount, new eCount});   // both on NC_Quant
//     floor.Quant();
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace xSceneBench {

// A handler of about the real one's size, its own fields (8 bytes) added
// by the benchmark.
template <size_t kSize>
struct eFloorHandler {
    virtual ~eFloorHandler() = default;
    virtual void Quant() = 0;
    char pad[kSize > 24 ? kSize - 24 : 1] = {};
};

template <size_t kHandlerSize, size_t kTableSize, size_t kEntitySize>
class eQuantFloor {
public:
    using eHandler = eFloorHandler<kHandlerSize>;

    // An entity with the handlers (owned), each taking NC_Quant.
    void Add(std::initializer_list<eHandler*> handlers)
    {
        auto entity = std::make_unique<eEntity>();
        for (eHandler* handler : handlers) {
            entity->table->quant.push_back(uint8_t(entity->table->attached.size()));
            entity->table->attached.push_back(handler);
        }
        entities_.push_back(std::move(entity));
    }

    // Both passes over every entity.
    void Quant() const
    {
        for (const auto& entity : entities_)
            for (uint8_t slot : entity->table->before)
                entity->table->attached[slot]->Quant();
        for (const auto& entity : entities_)
            for (uint8_t slot : entity->table->quant)
                entity->table->attached[slot]->Quant();
    }

private:
    struct eTable {
        std::vector<eHandler*> attached;
        std::vector<uint8_t> before;  // the slots that take NC_QuantBefore: none
        std::vector<uint8_t> quant;   // the slots that take NC_Quant
        char pad[kTableSize > 72 ? kTableSize - 72 : 1] = {};
    };

    struct eEntity {
        eEntity() = default;
        eEntity(const eEntity&) = delete;
        eEntity& operator=(const eEntity&) = delete;
        ~eEntity()
        {
            for (eHandler* handler : table->attached)
                delete handler;
        }
        std::unique_ptr<eTable> table = std::make_unique<eTable>();
        char pad[kEntitySize > 8 ? kEntitySize - 8 : 1] = {};
    };

    std::vector<std::unique_ptr<eEntity>> entities_;
};

}  // namespace xSceneBench
