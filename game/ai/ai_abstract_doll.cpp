// The doll: its requests and status read from a data block.
#include "game/ai/ai_abstract_doll.h"

#include <array>
#include <cstring>
#include <string_view>

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"

namespace Game::AnimatedDoll::Dolls {
namespace {

constexpr std::array<const char*, 4> kStatusNames = {"free", "working", "finish", "failed"};
constexpr std::array<const char*, 3> kTypeNames = {"state", "action", "job"};

// The index of the name in the list; the fallback for a name outside it.
template <size_t N>
int32_t IndexOf(const std::array<const char*, N>& names, const string& name, int32_t fallback)
{
    for (size_t i = 0; i < N; ++i)
        if (name == names[i])
            return int32_t(i);
    return fallback;
}

// "base" {type <name>} {stop} {activate}.
void LoadBase(xIo::xSdl::eReaderIterator& block, Request& request)
{
    for (auto it = block.Reader().begin(); it != block.Reader().end(); ++it) {
        if (it.IsKey("type")) {
            string name;
            it >> name;
            request.type = IndexOf(kTypeNames, name, request.type);
        } else if (it.IsKey("stop")) {
            request.stop = true;
        } else if (it.IsKey("activate")) {
            request.active = true;
        } else {
            SkipItem(it);
        }
    }
}

void LoadRequest(xIo::xSdl::eReaderIterator& block, Request& request)
{
    for (auto it = block.Reader().begin(); it != block.Reader().end(); ++it) {
        if (it.IsKey("base"))
            LoadBase(it, request);
        else if (it.IsKey("target"))
            it >> request.target.x >> request.target.y;
        else if (it.IsKey("distance"))
            it >> request.distance;
        else
            SkipItem(it);
    }
}

}  // namespace

AbstractDoll::~AbstractDoll() = default;

int AbstractDoll::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

bool AbstractDoll::LoadDollKey(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return false;
    if (item.IsKey("status")) {
        string name;
        item >> name;
        // A name outside the list leaves the status as it was.
        status_ = IndexOf(kStatusNames, name, status_);
        return true;
    }
    if (!item.IsKey("requests"))
        return false;
    for (auto it = item.Reader().begin(); it != item.Reader().end(); ++it) {
        Request request;
        if (it.IsKey("move")) {
            request.kind = Request::kMove, request.type = Request::kAction;
        } else if (it.IsKey("stand")) {
            request.kind = Request::kStand, request.type = Request::kJob;
        } else if (it.IsKey("rotate")) {
            request.kind = Request::kRotate, request.type = Request::kAction;
        } else if (it.IsKey("meleeattack")) {
            request.kind = Request::kMeleeAttack, request.type = Request::kAction;
        } else {
            SkipItem(it);
            continue;
        }
        LoadRequest(it, request);
        requests_.push_back(request);
    }
    return true;
}

void AbstractDoll::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (LoadDollKey(item))
        return;
    eExtender::LoadIt(item);
    SkipItem(item);
}

void AbstractDoll::MakeInstance(const eResource* prototype, unsigned long key) { eExtender::MakeInstance(prototype, key); }

}  // namespace Game::AnimatedDoll::Dolls
