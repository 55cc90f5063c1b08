// The scene quant's lists: made from the quantables, their idle spans and
// their links to the tables (the pass itself: entity_extenders.cpp).
#include "scene/entity/internal/entity_quant_roster.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "scene/entity/entity.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_notify_codes.h"

namespace xEntity {
namespace {

uint32_t QuantCode() { return static_cast<uint32_t>(NC_Quant::Id()); }

}  // namespace

eQuantRoster::~eQuantRoster() { Unlink(); }

void eQuantRoster::Unlink()
{
    // Only the quant's list links its tables; another one's items may name
    // tables gone since.
    if (!links_)
        return;
    links_ = false;
    for (size_t at = 0; at < items_.size(); at += items_[at].group)
        if (eExtenders* table = items_[at].table; table && table->roster_ == this)
            table->roster_ = nullptr;
}

void eQuantRoster::Build(const std::vector<eEntity*>& entities, size_t count, uint32_t code)
{
    Unlink();
    // The capacity stays: a list made again as long as before allocates
    // nothing.
    items_.clear();
    for (size_t index = 0; index < count; ++index) {
        const eEntity* entity = entities[index];
        eExtenders* table = entity ? entity->Extenders() : nullptr;
        if (table && table->Wants(code))
            table->AppendRoster(items_, static_cast<uint32_t>(index), code);
    }
    // Only the quant's items keep idle spans, which their tables tell them.
    links_ = code == QuantCode();
    const size_t words = (items_.size() + 63) / 64;
    skipFrom_.assign(words * 64, 0);
    skipSpan_.assign(words * 64, 0);
    firsts_.assign(words, 0);
    awake_.assign(words, 0);
    for (size_t at = 0; at < items_.size(); at += items_[at].group)
        firsts_[at / 64] |= uint64_t(1) << (at % 64);
    if (links_)
        for (size_t at = 0; at < items_.size(); at += items_[at].group) {
            eExtenders* table = items_[at].table;
            table->roster_ = this;
            table->rosterAt_ = static_cast<uint32_t>(at);
            Idle(static_cast<uint32_t>(at), table->idler_, table->idleFrom_, table->idleSpan_);
        }
    count_ = count;
    code_ = code;
    stale_ = false;
}

void eQuantRoster::Idle(uint32_t first, const eExtender* idler, uint32_t from, uint32_t span)
{
    if (first >= items_.size())
        return;
    eRosterItem* items = items_.data() + first;
    for (uint32_t at = 0; at < items[0].group; ++at) {
        const bool idle = idler && items[at].extender == idler;
        items[at].idleFrom = idle ? from : 0;
        items[at].idleSpan = idle ? span : 0;
    }
    if (items[0].group == 1) {
        skipFrom_[first] = items[0].idleFrom;
        skipSpan_[first] = items[0].idleSpan;
        Mark(first);
    }
}

void eQuantRoster::Forget(uint32_t first)
{
    stale_ = true;
    if (first >= items_.size())
        return;
    eRosterItem* items = items_.data() + first;
    for (uint32_t at = 0; at < items[0].group; ++at) {
        items[at].table = nullptr;
        items[at].idleSpan = 0;
    }
    skipSpan_[first] = 0;
    Mark(first);
}

void eQuantRoster::Mark(size_t at)
{
    const uint64_t bit = uint64_t(1) << (at % 64);
    const bool runs = (firsts_[at / 64] & bit) && !(now_ - skipFrom_[at] < skipSpan_[at]);
    awake_[at / 64] = runs ? awake_[at / 64] | bit : awake_[at / 64] & ~bit;
}

void eQuantRoster::Refresh(uint32_t now)
{
    now_ = now;
    const uint32_t* from = skipFrom_.data();
    const uint32_t* span = skipSpan_.data();
    // Only the quads that hold items: the rest of the last word stays 0.
    const size_t quads = (items_.size() + 3) / 4;
#if defined(__SSE2__)
    // Four items a step: an item idles while now - from < span, compared
    // unsigned (the bias turns the signed compare into it).
    const __m128i bias = _mm_set1_epi32(INT32_MIN);
    const __m128i clock = _mm_set1_epi32(static_cast<int32_t>(now));
#endif
    for (size_t word = 0; word < awake_.size(); ++word) {
        uint64_t runs = 0;
        const size_t end = std::min<size_t>(quads - word * 16, 16);
        for (size_t quad = 0; quad < end; ++quad) {
            const size_t at = (word * 16 + quad) * 4;
#if defined(__SSE2__)
            const __m128i since = _mm_sub_epi32(clock, _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)));
            const __m128i spans = _mm_loadu_si128(reinterpret_cast<const __m128i*>(span + at));
            const __m128i idle = _mm_cmpgt_epi32(_mm_xor_si128(spans, bias), _mm_xor_si128(since, bias));
            const uint32_t four = ~static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(idle))) & 0xF;
#else
            uint32_t four = 0;
            for (size_t k = 0; k < 4; ++k)
                four |= !(now - from[at + k] < span[at + k]) ? 1u << k : 0u;
#endif
            runs |= uint64_t(four) << (quad * 4);
        }
        awake_[word] = runs & firsts_[word];
    }
}

}  // namespace xEntity
