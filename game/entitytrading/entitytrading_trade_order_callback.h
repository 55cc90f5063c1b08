#pragma once
// What a trade order does when it completes: a callback, made by class name
// through the callbacks' factory, that delivers the order's commodity to
// whom it serves. An order owns a copy of the callback it was given; the
// stored form is the class name and the callback's block.
//
//     Game::Trading::BuyWeaponOrderCallback prototype(hero);
//     seller->MakeTradeOrder(eTag("sword"), kWeapon, purse, prototype, hero);
//     Game::Trading::WriteTradeOrderCallback(writer, order.callback.get());   // {"BuyWeaponOrderCallback" {owner 0x1a}}
#include <cstddef>
#include <memory>
#include <new>

#include "base/string.h"
#include "game/game_api.h"
#include "game/utility/utility_entity_link.h"
#include "game/utility/utility_object_factory.h"
#include "game/utility/utility_sdl_serialized.h"
#include "geometry/vec3.h"
#include "rix/server.h"
#include "scene/entity/entity.h"

namespace xIo::xSdl {
class eReaderIterator;
}

namespace Game::Trading {

class Commodity;

class GAME_API TradeOrderCallback : public xRix::eServer, public Utility::ISDLSerialized {
public:
    TradeOrderCallback() = default;
    TradeOrderCallback(const TradeOrderCallback& other);
    TradeOrderCallback& operator=(const TradeOrderCallback&) = delete;
    ~TradeOrderCallback() override;

    const char* RIX_Name() const override { return "Trade order callback"; }
    // The class name the factory makes it under.
    virtual const char* ClassName() const = 0;
    // A copy of the same class, its links registered anew.
    virtual std::unique_ptr<TradeOrderCallback> Clone() const = 0;
    // The same copy made in the room of size bytes (aligned as the heap
    // aligns), or null, nothing made, when the class does not fit in it.
    virtual TradeOrderCallback* CloneInto(void* room, std::size_t size) const = 0;
    // Delivers the commodity of the completed order (null allowed); run
    // once, after which the order and its callback go.
    virtual void Process(Commodity* commodity) = 0;
    // Where the purchase is placed; zero by default.
    virtual Vec3 Position() const { return Vec3::ZERO; }
    // What the purchase faces; zero by default.
    virtual Vec3 Direction() const { return Vec3::ZERO; }

    // No keys of its own.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
};

// A callback serving one entity, stored under the key with its entity id;
// an id no entity has leaves it serving nobody.
class GAME_API OwnedCallback : public TradeOrderCallback {
public:
    OwnedCallback(xEntity::eEntity* owner, const char* key) : owner_(owner), key_(key) {}
    OwnedCallback(const OwnedCallback& other);

    void Load(xIo::xSdl::eReader& reader) override;
    // The key only while the owner is there.
    void Store(xIo::xSdl::eWriter& writer) const override;

    // The entity served, or null once gone.
    xEntity::eEntity* Owner() const { return owner_.Get(); }

protected:
    // Reads the item into the owner when it is the owner's key.
    bool LoadOwner(xIo::xSdl::eReaderIterator& item);

private:
    Utility::EntityLink owner_;
    const char* key_;
};

// ClassName and Clone of a concrete class Self over its base.
template <class Self, class Base>
class CallbackClass : public Base {
public:
    using Base::Base;
    const char* ClassName() const override { return Self::kClassName; }
    std::unique_ptr<TradeOrderCallback> Clone() const override
    {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    TradeOrderCallback* CloneInto(void* room, std::size_t size) const override
    {
        if (sizeof(Self) > size || alignof(Self) > alignof(std::max_align_t))
            return nullptr;
        return ::new (room) Self(static_cast<const Self&>(*this));
    }
};

using CallbackFactory = Utility::ObjectFactory<TradeOrderCallback, string>;

// Writes an item of the class name, "NULL" for no callback, holding what
// the callback's Store writes.
GAME_API void WriteTradeOrderCallback(xIo::xSdl::eWriter& writer, const TradeOrderCallback* callback);
// Reads such an item: null for "NULL", else the factory's callback of the
// name having read the rest of the item. A name the factory lacks throws
// its EClassNotFound.
GAME_API std::unique_ptr<TradeOrderCallback> ReadTradeOrderCallback(xIo::xSdl::eReaderIterator& item);

}  // namespace Game::Trading

// The callbacks' factory's one instance pointer
// (entitytrading_trade_order_callback.cpp).
template <>
GAME_API Game::Trading::CallbackFactory* Game::Trading::CallbackFactory::instance;
