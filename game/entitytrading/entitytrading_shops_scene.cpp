// The scene's trading layer and the mission block of the shops.
#include "game/entitytrading/entitytrading_shops_scene.h"

#include "base/console.h"
#include "game/entitytrading/entitytrading_commodity_param.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Trading {
namespace {

constexpr const char* kTypeNames[] = {"Global", "Mission"};

// The first shop of the name, by tag.
Shop* FindShop(const string& name)
{
    const eTag tag(name);
    for (Shop* shop : AllShops())
        if (shop->Tag() == tag)
            return shop;
    return nullptr;
}

}  // namespace

const char* ShopsTypeName(int32_t type) { return type == 0 || type == 1 ? kTypeNames[type] : nullptr; }

int32_t ShopsTypeFromName(const string& name)
{
    for (int32_t type = 0; type < 2; ++type)
        if (name == kTypeNames[type])
            return type;
    return -1;
}

void Shops::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    StoreMission(writer);
}

void Shops::LoadIt(xIo::xSdl::eReaderIterator& item) { LoadMissionItem(item); }

void Shops::StoreMission(xIo::xSdl::eWriter& writer) const
{
    writer["type"] << ShopsTypeName(type);
    for (const Shop* shop : AllShops()) {
        xIo::xSdl::eWriter::eBlock block(writer, "shop");
        writer << shop->Tag().str() << xIo::xSdl::endl;
        if (IsMission())
            shop->StoreMission(writer);
    }
}

void Shops::LoadMissionItem(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("type")) {
        string name;
        item >> name;
        const int32_t read = ShopsTypeFromName(name);
        // A type without a name could not be stored again: the one in force stays.
        if (read < 0) {
            xConsole::eWriter(3) << "Unknown trading settings type " << name << xConsole::endl;
            return;
        }
        type = read;
        if (IsMission())
            xConsole::eWriter(0) << "LOADING MISSION TRADING SETTINGS" << xConsole::endl;
        return;
    }
    if (item.IsKey("shop")) {
        string name;
        item >> name;
        if (Shop* shop = FindShop(name)) {
            shop->LoadMission(item.Reader());
            return;
        }
        xConsole::eWriter(3) << "Can't find shop <" << name << "> while loading shops mission data" << xConsole::endl;
        item.Reader().SkipBlock(true);
        return;
    }
    SkipItem(item);
}

bool IsMission()
{
    const Shops* shops = Shops::SE_Find();
    return shops && shops->IsMission();
}

void SetMission(bool on)
{
    if (Shops* shops = Shops::Get())
        shops->type = on ? Shops::kMission : Shops::kGlobal;
}

}  // namespace Game::Trading
