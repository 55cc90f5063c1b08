// The catalogue's bottle wraps and the bottle factory's instance.
#include "game/inventoryitems/inventoryitems_bottle_wrap.h"

#include "base/console.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

template <>
Game::BottleFactory* Game::BottleFactory::instance = nullptr;

namespace Game {
namespace {

constexpr xConsole::eMode kInfo = 1;

// A new bottle of the class, or null when the factory lacks it.
std::unique_ptr<Bottle> Make(const string& className)
{
    if (!BottleFactory::instance || !BottleFactory::instance->Find(className))
        return nullptr;
    return std::unique_ptr<Bottle>(BottleFactory::instance->Create(className));
}

}  // namespace

BottleWrap::BottleWrap(const string& className) : concreteBottle_(Make(className))
{
    if (!concreteBottle_)
        return;
    bottleType_ = className;
    xConsole::eWriter(kInfo) << "Bottle <" << className << "> created ok" << xConsole::endl;
}

BottleWrap::BottleWrap(std::unique_ptr<Bottle> bottle) : concreteBottle_(std::move(bottle))
{
    if (concreteBottle_)
        bottleType_ = concreteBottle_->GetClassName();
}

std::unique_ptr<InventoryItem> BottleWrap::Clone() const
{
    auto copy = std::make_unique<BottleWrap>();
    copy->CopyBottle(*this);
    copy->bottleType_ = bottleType_;
    if (concreteBottle_) {
        copy->concreteBottle_.reset(static_cast<Bottle*>(concreteBottle_->Clone().release()));
        // A clone of an item keeps no editor name; the catalogue's entry
        // is known by it.
        copy->concreteBottle_->SetEditorName(concreteBottle_->GetEditorName());
    }
    return copy;
}

const eTag& BottleWrap::GetEditorName() const
{
    static const eTag none;
    return concreteBottle_ ? concreteBottle_->GetEditorName() : none;
}

void BottleWrap::SetEditorName(const eTag& name)
{
    if (concreteBottle_)
        concreteBottle_->SetEditorName(name);
}

void BottleWrap::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("bottle_type")) {
            string className;
            item >> className;
            if (std::unique_ptr<Bottle> made = Make(className)) {
                concreteBottle_ = std::move(made);
                bottleType_ = className;
            }
        } else if (item.IsKey("concrete_bottle")) {
            // Data before a known class have no bottle to go to.
            if (concreteBottle_)
                concreteBottle_->Load(reader);
            else
                reader.SkipBlock(true);
        } else {
            SkipItem(item);
        }
    }
}

void BottleWrap::Store(xIo::xSdl::eWriter& writer) const
{
    if (!concreteBottle_)
        return;
    writer["bottle_type"] << bottleType_;
    xIo::xSdl::eWriter::eBlock block(writer, "concrete_bottle");
    concreteBottle_->Store(writer);
}

}  // namespace Game
