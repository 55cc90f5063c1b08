// The cash card's stored form.
#include "game/entitytrading/entitytrading_cash_card.h"

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Utils {

void CashCard::Store(xIo::xSdl::eWriter& writer) const
{
    if (canGet)
        writer["cangetfromcard"];
    if (canPut)
        writer["canputtocard"];
    writer["satietybarrier"] << satietyBarrier;
    if (!classes.empty()) {
        xIo::xSdl::eWriter::eBlock block(writer, "classes");
        for (const eTag& name : classes)
            writer << name.str();
    }
    xIo::xSdl::eWriter::eBlock block(writer, "treasurekeeper");
    keeper.Store(writer);
}

void CashCard::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("cangetfromcard")) {
            canGet = true;
        } else if (item.IsKey("canputtocard")) {
            canPut = true;
        } else if (item.IsKey("satietybarrier")) {
            item >> satietyBarrier;
        } else if (item.IsKey("classes")) {
            classes.clear();
            while (!reader.End() && !reader.Test(xIo::xSdl::lexEos))
                classes.emplace_back(reader.GetString());
        } else if (item.IsKey("treasurekeeper")) {
            keeper.Load(reader);
        } else {
            SkipItem(item);
        }
    }
}

}  // namespace Game::Utils
