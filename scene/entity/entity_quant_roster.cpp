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
    spans_.assign(words, 0);
    spanned_ = 0;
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
    if (items[0].group != 1) {
        for (uint32_t at = 0; at < items[0].group; ++at) {
            const bool idle = idler && items[at].extender == idler;
            items[at].idleFrom = idle ? from : 0;
            items[at].idleSpan = idle ? span : 0;
        }
        return;
    }
    // A table of one item: its span also goes where the pass looks.
    const bool idle = idler && items[0].extender == idler;
    items[0].idleFrom = skipFrom_[first] = idle ? from : 0;
    items[0].idleSpan = skipSpan_[first] = idle ? span : 0;
    Spanned(first, items[0].idleSpan != 0);
    // The bits are made afresh at each pass's start: only an item the
    // running pass has yet to reach takes its bit now.
    if (running_ && first >= watched_)
        Mark(first);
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
    Spanned(first, false);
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
#if defined(__SSE2__)
    // Four items a step: an item idles while now - from < span, compared
    // unsigned (the bias turns the signed compare into it).
    const __m128i bias = _mm_set1_epi32(INT32_MIN);
    const __m128i clock = _mm_set1_epi32(static_cast<int32_t>(now));
#endif
    for (size_t word = 0; word < awake_.size(); ++word) {
        // A word without spans has nothing to pass over.
        if (!spans_[word]) {
            awake_[word] = firsts_[word];
            continue;
        }
        uint64_t idle = 0;
        const size_t first = word * 64;
        for (size_t quad = 0; quad < 16; ++quad) {
            const size_t at = first + quad * 4;
#if defined(__SSE2__)
            const __m128i since = _mm_sub_epi32(clock, _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)));
            const __m128i spans = _mm_loadu_si128(reinterpret_cast<const __m128i*>(span + at));
            const __m128i four = _mm_cmpgt_epi32(_mm_xor_si128(spans, bias), _mm_xor_si128(since, bias));
            idle |= uint64_t(static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(four)))) << (quad * 4);
#else
            for (size_t k = 0; k < 4; ++k)
                idle |= now - from[at + k] < span[at + k] ? uint64_t(1) << (quad * 4 + k) : 0;
#endif
        }
        awake_[word] = firsts_[word] & ~(idle & spans_[word]);
    }
}

}  // namespace xEntity
