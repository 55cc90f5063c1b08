// What linkers know of their trees of links.
//
// A linker knows its place only while the linker of its uplink knows its
// own, or while it hangs on nothing; so a change forgets the place of the
// changed linker and the places below it, and can stop where they are
// forgotten already. Asking walks up to the nearest known place and fills in
// the way back down. What reaches down is known only while it is known of
// every downlink; a change forgets it up the chain, again stopping where it
// is forgotten already, and asking walks down what is not known.
#include "scene/entity/internal/entity_linker_chain.h"

#include <utility>
#include <vector>

#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_volumes.h"

namespace xEntity::xInternal {
namespace {

bool Stops(eUplinkType type) { return type == UT_NONE || type == UT_SUITABLE; }

}  // namespace

eChainPlace eLinkChain::Known(const eLinker* linker)
{
    return {linker->memo_.root, linker->memo_.suitable, linker->memo_.depth};
}

void eLinkChain::Keep(const eLinker* linker, const eChainPlace& place)
{
    linker->memo_.root = place.root;
    linker->memo_.suitable = place.suitable;
    linker->memo_.depth = place.depth;
    linker->memo_.placeKnown = true;
    // A place found again may stand on other links than the answer kept.
    linker->memo_.firstUpFrame = 0;
}

eChainPlace eLinkChain::Place(const eEntity* entity)
{
    eEntity* const self = const_cast<eEntity*>(entity);
    const eLinker* linker = Linker(entity);
    if (linker->Dummy())
        return {self, self, 0};
    if (linker->memo_.placeKnown)
        return Known(linker);
    // Up to the nearest linker that knows its place, or to the top.
    std::vector<const eLinker*> way;
    eEntity* top = self;
    while (!linker->memo_.placeKnown && linker->uplink_) {
        way.push_back(linker);
        top = linker->uplink_;
        linker = Linker(top);
        if (linker->Dummy())
            break;
    }
    eChainPlace place{top, top, 0};
    if (!linker->Dummy()) {
        if (!linker->memo_.placeKnown)
            Keep(linker, place);
        place = Known(linker);
    }
    // Down again, each linker taking its place from the one above.
    for (auto it = way.rbegin(); it != way.rend(); ++it) {
        const eLinker* below = *it;
        ++place.depth;
        if (Stops(below->uplinkType_))
            place.suitable = below->Owner();
        Keep(below, place);
    }
    return place;
}

eEntity* eLinkChain::FirstUp(const eEntity* entity, bool (*test)(const eEntity*), uint32_t frame)
{
    if (!entity)
        return nullptr;
    auto kept = [frame](const eLinker* linker) {
        return frame != 0 && !linker->Dummy() && linker->memo_.placeKnown && linker->memo_.firstUpFrame == frame;
    };
    if (const eLinker* own = Linker(entity); kept(own))
        return own->memo_.firstUp;
    // The places known up the chain tell the answers kept there are still
    // of the links they were found on.
    if (frame != 0)
        Place(entity);
    // Up to a kept answer, or to the entity that passes or the top.
    eEntity* found = nullptr;
    for (const eEntity* at = entity;;) {
        const eLinker* linker = Linker(at);
        if (kept(linker)) {
            found = linker->memo_.firstUp;
            break;
        }
        if (test(at) || !linker->uplink_) {
            found = const_cast<eEntity*>(at);
            break;
        }
        at = linker->uplink_;
    }
    // The same way again (without a list to keep it), each linker keeping
    // the answer.
    if (frame != 0)
        for (const eEntity* at = entity; at;) {
            const eLinker* linker = Linker(at);
            if (linker->Dummy() || kept(linker))
                break;
            linker->memo_.firstUp = found;
            linker->memo_.firstUpFrame = frame;
            if (at == found)
                break;
            at = linker->uplink_;
        }
    return found;
}

bool eLinkChain::Above(const eEntity* above, const eEntity* below)
{
    if (!above || !below || above == below)
        return false;
    const eChainPlace up = Place(above);
    const eChainPlace down = Place(below);
    if (up.root != down.root || up.depth >= down.depth)
        return false;
    const eEntity* e = below;
    for (int32_t depth = down.depth; depth > up.depth; --depth)
        e = Uplink(e);
    return e == above;
}

int32_t eLinkChain::Height(const eEntity* entity, int32_t most)
{
    // Depth first, an entity by its depth below the one asked about.
    int32_t height = 0;
    std::vector<std::pair<const eEntity*, int32_t>> open{{entity, 0}};
    while (!open.empty()) {
        const auto [at, depth] = open.back();
        open.pop_back();
        if (depth > height)
            height = depth;
        if (height > most)
            return most + 1;
        for (const eEntity* downlink : Linker(at)->downlinks_)
            open.emplace_back(downlink, depth + 1);
    }
    return height;
}

bool eLinkChain::Reaches(const eLinker* linker)
{
    if (linker->Dummy())
        return false;
    if (linker->memo_.reachKnown)
        return linker->memo_.reach;
    // Depth first over what is not known, each linker known once all its
    // downlinks are.
    struct eVisit {
        const eLinker* linker;
        size_t next;
        bool reach;
    };
    std::vector<eVisit> open{{linker, 0, false}};
    while (!open.empty()) {
        eVisit& at = open.back();
        if (at.next < at.linker->downlinks_.size()) {
            const eLinker* down = Linker(at.linker->downlinks_[at.next++]);
            if (down->Dummy())
                continue;
            at.reach = at.reach || (down->uplinkBone_ && down->updateEnabled_);
            if (down->memo_.reachKnown)
                at.reach = at.reach || down->memo_.reach;
            else
                open.push_back({down, 0, false});
            continue;
        }
        const eVisit done = at;
        open.pop_back();
        done.linker->memo_.reach = done.reach;
        done.linker->memo_.reachKnown = true;
        if (!open.empty())
            open.back().reach = open.back().reach || done.reach;
    }
    return linker->memo_.reach;
}

void eLinkChain::Changed(const eLinker* linker, const eEntity* uplink)
{
    // What is kept of where the entity's volumes stand follows the link.
    if (const eVolumes* volumes = Volumes(linker->Owner()))
        volumes->BoundaryChanged();
    std::vector<const eLinker*> open{linker};
    while (!open.empty()) {
        const eLinker* at = open.back();
        open.pop_back();
        if (!at->memo_.placeKnown)
            continue;
        at->memo_.placeKnown = false;
        for (const eEntity* downlink : at->downlinks_)
            open.push_back(Linker(downlink));
    }
    FollowChanged(uplink);
}

void eLinkChain::FollowChanged(const eEntity* uplink)
{
    for (const eLinker* up = Linker(uplink); up->memo_.reachKnown; up = Linker(up->uplink_))
        up->memo_.reachKnown = false;
}

}  // namespace xEntity::xInternal
