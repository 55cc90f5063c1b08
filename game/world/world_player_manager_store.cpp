// The players' block of a scene: the players in order, older scenes'
// numbered players, and the current player's id.
#include "game/extenders/extenders_extender.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/stdlib/stdlib_report.h"
#include "game/world/world_player_manager.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kBadNumberWhere{"PlayerManagement/PlayerManager", 0};

}  // namespace

void PlayerManager::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    using namespace xIo::xSdl;
    eExtender::Store(writer, prototype);
    writer << begb << ident("players");
    for (const auto& player : players_) {
        if (!player)
            continue;
        const eWriter::eBlock block(writer, "playerdata");
        player->Store(writer);
    }
    writer << endb << endl;
    writer["currentplayer"] << int32_t(current_);
}

void PlayerManager::LoadPlayers(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("playerdata")) {
            std::unique_ptr<Player> player = MakePlayer();
            player->Load(item.Reader());
            players_.push_back(std::move(player));
            ++changeStamp_;
        } else if (item.IsKey("player")) {
            int32_t id = 0;
            item >> id;
            if (id < 1 || id > kScenePlayerIds) {
                // A number past the pool would grow the list without bound.
                ReportError(kBadNumberWhere, "Invalid player number " + std::to_string(id) + " skipped");
                // Read through and dropped, taking no scene player id.
                Player skipped;
                skipped.Load(item.Reader());
                continue;
            }
            std::unique_ptr<Player> player = MakePlayer();
            player->Load(item.Reader());
            if (players_.size() < size_t(id))
                players_.resize(size_t(id));
            players_[size_t(id) - 1] = std::move(player);
            ++changeStamp_;
        } else {
            SkipItem(item);
        }
    }
}

void PlayerManager::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("players")) {
        LoadPlayers(item.Reader());
    } else if (item.IsKey("currentplayer")) {
        int32_t id = 0;
        item >> id;
        // In a multiplayer game the kingdoms choose the client's player.
        if (Multiplayer::Initialized())
            return;
        current_ = uint32_t(id);
        ++changeStamp_;
        if (current_ != 0 && !GetPlayer(current_))
            ReportError(kLoadCurrentWhere,
                        "Can't load current player. Player with id " + std::to_string(id) + " not exist");
    } else {
        // "playerid" and unknown items.
        SkipItem(item);
    }
}

}  // namespace Game
