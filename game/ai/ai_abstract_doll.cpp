// The doll: its requests, their queue and status, read from a data block.
#include "game/ai/ai_abstract_doll.h"

#include <array>
#include <cstring>

#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AnimatedDoll {
namespace {

// Keeps the doll's queue of body requests, whose front is the current one. Requests arrive from a
// data block or through AddRequest, Advance starts and retires the front, and the hooks tell a
// derived class what happened. There is one status for the whole queue, not one per request, so a
// finish or failure counts only against an active front. Names in the data become numbers by their
// position in the name tables, so each table must keep the order of its enum.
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

}  // namespace

RequestInterface::~RequestInterface() = default;

void RequestInterface::Load(xIo::xSdl::eReader& reader)
{
    // Flags are only ever switched on here, so a block without "stop" or "activate" leaves them as
    // they were. Keys other than "base" go to the derived request first, and those it refuses are
    // skipped.
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("base")) {
            for (auto base = it.Reader().begin(); base != it.Reader().end(); ++base) {
                if (base.IsKey("type")) {
                    string name;
                    base >> name;
                    // A name outside the list keeps the request's own type.
                    type = IndexOf(kTypeNames, name, type);
                } else if (base.IsKey("stop")) {
                    stop = true;
                } else if (base.IsKey("activate")) {
                    active = true;
                } else {
                    SkipItem(base);
                }
            }
        } else if (!LoadKey(it)) {
            SkipItem(it);
        }
    }
}

void RequestInterface::Store(xIo::xSdl::eWriter& writer) const
{
    {
        xIo::xSdl::eWriter::eBlock base(writer, "base");
        // The type is a plain public integer, so it is checked against the table before it is used
        // as an index; the sign test comes first because a negative number would turn into a huge
        // size_t.
        writer["type"] << (type >= 0 && size_t(type) < kTypeNames.size() ? kTypeNames[size_t(type)] : "");
        if (stop)
            writer["stop"];
        if (active)
            writer["activate"];
    }
    StoreKeys(writer);
}

bool RequestInterface::LoadKey(xIo::xSdl::eReaderIterator&) { return false; }

void RequestInterface::StoreKeys(xIo::xSdl::eWriter&) const {}

bool RotateRequest::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    // Returning false without reading anything lets Load skip the item.
    if (!item.IsKey("target"))
        return false;
    item >> target.x >> target.y;
    return true;
}

void RotateRequest::StoreKeys(xIo::xSdl::eWriter& writer) const { writer["target"] << target.x << target.y; }

bool MoveRequest::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("target"))
        item >> target.x >> target.y;
    else if (item.IsKey("distance"))
        item >> distance;
    else
        return false;
    return true;
}

void MoveRequest::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    writer["target"] << target.x << target.y;
    writer["distance"] << distance;
}

}  // namespace Game::AnimatedDoll

namespace Game::AnimatedDoll::Dolls {
namespace {

// Indexed by the Status enum, so the order must match it.
constexpr std::array<const char*, 4> kStatusNames = {"free", "working", "finish", "failed"};

// The request a key of "requests" makes, or null.
std::unique_ptr<RequestInterface> MakeRequest(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("move"))
        return std::make_unique<MoveRequest>();
    if (item.IsKey("stand"))
        return std::make_unique<StandRequest>();
    if (item.IsKey("rotate"))
        return std::make_unique<RotateRequest>();
    if (item.IsKey("meleeattack"))
        return std::make_unique<MeleeAttackRequest>();
    return nullptr;
}

}  // namespace

AbstractDoll::~AbstractDoll() = default;

int AbstractDoll::FastId()
{
    // The id is drawn on the first call and kept for the life of the program, so all dolls share
    // it.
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
        std::unique_ptr<RequestInterface> request = MakeRequest(it);
        if (!request) {
            SkipItem(it);
            continue;
        }
        // An active flag in the data is kept, but OnRequestStarted is not called for it; Advance
        // then takes such a front as already running.
        request->Load(it.Reader());
        // Loaded requests are queued as they were, replacing nothing.
        requests_.push_back(std::move(request));
    }
    return true;
}

void AbstractDoll::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // The doll's own keys are tried first, and only what they leave reaches the base loader.
    if (LoadDollKey(item))
        return;
    eExtender::LoadIt(item);
    SkipItem(item);
}

void AbstractDoll::MakeInstance(const eResource* prototype, unsigned long key) { eExtender::MakeInstance(prototype, key); }

void AbstractDoll::Stand() { AddRequest(std::make_unique<StandRequest>()); }

void AbstractDoll::Rotate(const Vec2& target) { AddRequest(std::make_unique<RotateRequest>(target)); }

void AbstractDoll::Move(const Vec2& target, float distance)
{
    AddRequest(std::make_unique<MoveRequest>(target, distance));
}

void AbstractDoll::MeleeAttack() { AddRequest(std::make_unique<MeleeAttackRequest>()); }

// Takes ownership of the request; null is ignored. Nothing is started here, so a new front waits
// for the next Advance.
void AbstractDoll::AddRequest(std::unique_ptr<RequestInterface> request)
{
    if (!request)
        return;
    for (auto& queued : requests_) {
        // Names are compared as text, and the first match ends the search, so later requests of
        // the same name stay queued.
        if (std::strcmp(queued->RequestName(), request->RequestName()) != 0)
            continue;
        // Must be read before the assignment, which destroys the old request. If an active "move"
        // is replaced by a fresh one, the new one is inactive in the same place, and the next
        // Advance starts it.
        const bool wasActive = queued->active;
        queued = std::move(request);
        if (wasActive)
            OnRequestReplaced();
        return;
    }
    // At most one request is dropped. With "rotate" and "move" queued, adding "stand", a job,
    // removes "move" and leaves "rotate", "stand". If the dropped one was active, Remove stops it
    // before the new one is appended.
    if (!requests_.empty() &&
        (requests_.back()->type == RequestInterface::kState || request->type == RequestInterface::kJob))
        Remove(requests_.end() - 1);
    requests_.push_back(std::move(request));
}

// The iterator must point at a queued request. OnRequestStopped runs before the erase, so a
// derived class can still find the request in the queue, active and with its old status.
void AbstractDoll::Remove(Requests_t::iterator at)
{
    RequestInterface& request = **at;
    if (request.active) {
        OnRequestStopped();
        status_ = kFinish;
        request.active = false;
    }
    requests_.erase(at);
}

// The queue must not be empty. Status and flag are set before the hook, so a derived class already
// sees the request as running.
void AbstractDoll::StartFront()
{
    status_ = kWorking;
    requests_.front()->active = true;
    OnRequestStarted();
}

void AbstractDoll::Advance()
{
    if (requests_.empty())
        return;
    // This reference dies when Remove erases the front, so it must not be read after that call.
    const RequestInterface& front = *requests_.front();
    // A status left over from an earlier request cannot retire a front that has not started, since
    // removal below also asks for the active flag. Example: an active "move" with status finish is
    // removed, and a waiting "rotate" becomes the front and starts in the same call.
    const bool done = front.type != RequestInterface::kState && (status_ == kFinish || status_ == kFailed);
    if (front.active && !done)
        return;
    if (front.active)
        Remove(requests_.begin());
    if (!requests_.empty())
        StartFront();
}

RequestInterface* AbstractDoll::Front() const { return requests_.empty() ? nullptr : requests_.front().get(); }

RequestInterface* AbstractDoll::Back() const { return requests_.empty() ? nullptr : requests_.back().get(); }

// Looks for RequestName, so a melee attack is found as "melee_attack" and not by its key in the
// data.
RequestInterface* AbstractDoll::Find(const string& name) const
{
    for (const auto& request : requests_)
        if (name == request->RequestName())
            return request.get();
    return nullptr;
}

}  // namespace Game::AnimatedDoll::Dolls
