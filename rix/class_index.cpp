/*
 * Builds, once per class, a hash table from a property's path to its first declaration there, so
 * that later gets and sets need not walk the handler. Lookup runs the class's own RIX_Handle under
 * an index request, and the declarations recorded through Add go into a list in declaration order
 * and into an open-addressed table that refers to them by position. Finished indexes stay in a
 * registry keyed by type, with the last answer cached in front of it. A null answer means that the
 * handler has to be walked.
 */
#include "rix/internal/class_index.h"

#include <string>
#include <unordered_map>

#include "rix/internal/class_index_key.h"
#include "rix/server.h"

namespace xRix::xInternal {

namespace {

// The indexes by class. An entry without index is being built.
using eRegistry = std::unordered_map<const std::type_info*, std::unique_ptr<eClassIndex>>;

eRegistry& Registry()
{
    static eRegistry registry;
    return registry;
}

}  // namespace

eClassIndex::eLastClass eClassIndex::last;

const eClassIndex* eClassIndex::Of(eServer* server)
{
    // A class answers RIX_Declares for all its objects: the last class asked
    // for is known without asking again.
    return Of(server, &typeid(*server));
}

const eClassIndex* eClassIndex::Lookup(eServer* server, const std::type_info* type)
{
    eRegistry& classes = Registry();
    if (server->RIX_Declares() != eDeclares::eFixed) {
        // The refusal is remembered too, so further objects of this class need not be asked again.
        last = {type, nullptr};
        return nullptr;
    }
    auto found = classes.find(type);
    if (found == classes.end()) {
        // A handler that reaches an object of its own class while the index
        // is built is walked.
        classes.emplace(type, nullptr);
        auto index = std::make_unique<eClassIndex>();
        try {
            eIndexRequest request(*index, server);
            server->RIX_Handle();
        } catch (...) {
            // A null entry left behind would read as an index still being built, and the class
            // would be walked from then on; without it the next lookup tries again.
            classes.erase(type);
            throw;
        }
        // The walk may have indexed other classes: look the entry up again.
        found = classes.find(type);
        found->second = std::move(index);
    }
    // The null is not put in `last`, so the class is looked up afresh once its index is finished.
    if (!found->second)
        return nullptr;
    // The raw pointer stays good when the map rehashes, since the index is a heap object that the
    // entry merely owns.
    last = {type, found->second.get()};
    return last.index;
}

void eClassIndex::Add(const eName& path, const char* name, const std::type_info* type, const eValueInfo& info,
                      ptrdiff_t offset, eServeField serve)
{
    // Ordinals follow declaration order, which lets a find choose the earlier of two candidates by
    // comparing numbers.
    const auto ordinal = int32_t(properties_.size());
    properties_.push_back({type, info, offset, serve});
    const bool empty = !name || !*name;
    const size_t steps = path.Size() + (empty ? 0 : 1);
    string key;
    uint64_t hash = kBasis;
    for (const eName::eElement& element : path.elements) {
        hash = HashName(hash, element.name.data(), element.name.size());
        AppendStep(key, element.name.data(), element.name.size());
    }
    if (!empty) {
        const size_t size = std::char_traits<char>::length(name);
        hash = HashName(hash, name, size);
        AppendStep(key, name, size);
    }
    // Matches compares a one-name key with the bare name, so what AppendStep put in front is cut
    // off: for "hp" just the last two characters stay.
    if (steps == 1)
        key.erase(0, key.size() - (empty ? path[0].name.size() : std::char_traits<char>::length(name)));
    eSlot& slot = SlotFor(std::move(key), steps, hash);
    // A declaration "b" under path a and an unnamed one under path a/b share a key, hence two
    // ordinals per slot. A later duplicate leaves the first in place.
    int32_t& first = empty ? slot.empty : slot.named;
    if (first < 0)
        first = ordinal;
}

eClassIndex::eSlot& eClassIndex::SlotFor(string&& key, size_t steps, uint64_t hash)
{
    // Keeps the table at most a quarter full, so probing always ends at a free slot: with 16 slots
    // and 4 used, 5 * 4 > 16 grows it to 32 before the fifth key. The returned reference holds
    // until the next growth.
    if ((used_ + 1) * 4 > slots_.size())
        Grow();
    const size_t mask = mask_;
    size_t i = SlotOf(hash, shift_);
    for (; slots_[i].Used(); i = (i + 1) & mask)
        if (slots_[i].hash == hash && slots_[i].steps == steps && slots_[i].key == key)
            return slots_[i];
    ++used_;
    slots_[i].hash = hash;
    slots_[i].steps = steps;
    slots_[i].key = std::move(key);
    return slots_[i];
}

void eClassIndex::Grow()
{
    std::vector<eSlot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, eSlot());
    mask_ = slots_.size() - 1;
    // Gives 64 minus the base-two logarithm of the size: 16 slots take four halvings and yield 60.
    // This and the mask rely on the size being a power of two.
    shift_ = 64;
    for (size_t size = slots_.size(); size > 1; size /= 2)
        --shift_;
    const size_t mask = mask_;
    for (eSlot& slot : old) {
        if (!slot.Used())
            continue;
        // The stored hash places the slot anew, and as the old keys are distinct no comparison is
        // needed.
        size_t i = SlotOf(slot.hash, shift_);
        while (slots_[i].Used())
            i = (i + 1) & mask;
        slots_[i] = std::move(slot);
    }
}

}  // namespace xRix::xInternal
