// A contact made, and the current scene's list: contacts added, a body's
// taken out, a producer's batch cut down to its limit.
#include "scene/entity/entity_physics_contact.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_scene_contacts.h"

namespace xEntity::xPhysics {
namespace {

std::vector<eContact>* List()
{
    eSceneContacts* scene = eSceneContacts::Get();
    return scene ? &scene->contacts : nullptr;
}

float Distance(const Vec3& a, const Vec3& b) { return (a - b).Norm(); }

}  // namespace

// The closing velocity and the solver's work are not filled from the arguments. Either body may be
// null, so each is tested before it is told.
eContact::eContact(eRigidBody* a, eRigidBody* b, const Vec3& point, const Vec3& normal, float depth, float friction,
                   float restitution)
    : a(a), b(b), friction(friction), restitution(restitution), point(point), depth(depth), normal(normal)
{
    if (a)
        a->OnContact();
    if (b)
        b->OnContact();
}

void ContactAdd(const eContact& contact)
{
    if (std::vector<eContact>* list = List())
        list->push_back(contact);
}

void ContactRemove(const Physics::CRigidBody* body)
{
    std::vector<eContact>* list = List();
    // The null test matters: contacts with the static world hold a null b, and a null body would
    // match and erase them.
    if (!list || !body)
        return;
    std::erase_if(*list, [body](const eContact& c) {
        return static_cast<const Physics::CRigidBody*>(c.a) == body ||
               static_cast<const Physics::CRigidBody*>(c.b) == body;
    });
}

eContactBatch::eContactBatch(int32_t limit) : limit(limit)
{
    // An index is kept, not a pointer, because later additions may reallocate the list.
    const std::vector<eContact>* list = List();
    start = list ? static_cast<int32_t>(list->size()) : 0;
}

void eContactBatch::Reduce() const
{
    std::vector<eContact>* list = List();
    if (!list)
        return;
    std::vector<eContact>& c = *list;
    const int32_t n = static_cast<int32_t>(c.size());
    const int32_t keep = std::max(limit, 0);
    // A negative limit counts as 0. With start 10 and limit 4, a list of up to 14 contacts is left
    // alone.
    if (start < 0 || n - start <= keep)
        return;
    if (keep > 0) {
        int32_t deepest = start;
        for (int32_t i = start + 1; i < n; ++i)
            if (c[i].depth > c[deepest].depth)
                deepest = i;
        std::swap(c[start], c[deepest]);
        // Fills the slots one by one. A candidate scores its distance to the nearest kept contact
        // plus its own depth: 3 away and 0.1 deep scores 3.1 and loses to 2.9 away and 0.5 deep,
        // at 3.4.
        for (int32_t s = start + 1; s < start + keep; ++s) {
            int32_t best = -1;
            float bestSpread = 0;
            for (int32_t k = s; k < n; ++k) {
                float spread = 1e38f;
                for (int32_t kept = start; kept < s; ++kept)
                    spread = std::min(spread, Distance(c[k].point, c[kept].point) + c[k].depth);
                // The strict comparison lets the first of equals win. When no score is above 0,
                // best stays -1 and the slot keeps the contact already there.
                if (spread > bestSpread) {
                    bestSpread = spread;
                    best = k;
                }
            }
            if (best >= 0)
                std::swap(c[s], c[best]);
        }
    }
    // Everything past the kept ones goes, up to the end of the list, so a batch must be reduced
    // before another producer adds its contacts.
    c.erase(c.begin() + start + keep, c.end());
}

}  // namespace xEntity::xPhysics
