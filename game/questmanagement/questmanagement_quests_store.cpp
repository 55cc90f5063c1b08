// The quests in the scene's files: the mission holds the quests, the saved
// state a block per quest named by the quest.
#include "game/questmanagement/questmanagement_quests.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/service.h"

namespace Game {

void Quests::StoreTo(xIo::xSdl::eWriter& writer, xScene::eExtenderStorePlace place) const
{
    switch (place) {
    case xScene::ESP_Mission:
        xRix::xService::Store(static_cast<const xRix::eVector<SC_Quest>*>(this), writer);
        break;
    case xScene::ESP_State:
        for (int i = 0; i < Size(); ++i) {
            const SC_Quest* quest = Quest(i);
            writer << xIo::xSdl::begb << quest->name.str() << xIo::xSdl::endl;
            quest->Store(writer);
            writer << xIo::xSdl::endbl;
        }
        break;
    default:
        break;
    }
}

void Quests::LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace place)
{
    switch (place) {
    case xScene::ESP_Mission:
        xRix::xService::Load(static_cast<xRix::eVector<SC_Quest>*>(this), reader);
        break;
    case xScene::ESP_State:
        for (auto item = reader.begin(); item != reader.end(); ++item) {
            // By the name as a tag: any case, as the quest has it. A block
            // that names no quest is passed over.
            const int index = Item_Find(item.Token().text);
            item.MarkHandled();
            if (index >= 0)
                Quest(index)->Load(reader);
            else
                reader.SkipBlock(true);
        }
        break;
    default:
        reader.SkipBlock(true);
        break;
    }
}

}  // namespace Game
