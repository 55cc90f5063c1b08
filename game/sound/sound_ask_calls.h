#pragma once
// The record of the asks the callers made, for their tests: the last 256
// (entity, reply) pairs, oldest first, in a fixed ring, so that recording
// one neither allocates nor frees and a reply written over the same reply
// leaves its tag's count alone.
//
//     for (const Game::Sound::AskCall& call : Game::Sound::AskManager::Asked()) ...
#include <array>
#include <cstddef>
#include <cstdint>

#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::Sound {

// One PlayAsk call.
struct AskCall {
    const xEntity::eEntity* entity;
    eTag reply;
};

class AskCalls {
public:
    static constexpr size_t kKept = 256;

    class const_iterator {
    public:
        const_iterator(const AskCalls* calls, size_t index) : calls_(calls), index_(index) {}
        const AskCall& operator*() const { return (*calls_)[index_]; }
        const AskCall* operator->() const { return &(*calls_)[index_]; }
        const_iterator& operator++()
        {
            ++index_;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        const AskCalls* calls_;
        size_t index_;
    };

    size_t size() const { return pushed_ < kKept ? size_t(pushed_) : kKept; }
    bool empty() const { return pushed_ == 0; }
    // The i-th call from the oldest kept: once full, the oldest is in the
    // place the next call takes.
    const AskCall& operator[](size_t i) const
    {
        const size_t first = pushed_ < kKept ? 0 : size_t(pushed_);
        return calls_[uint8_t(first + i)];
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Keeps the call; once full, in the place of the oldest.
    void Push(const xEntity::eEntity* entity, const eTag& reply)
    {
        AskCall& call = calls_[uint8_t(pushed_)];
        call.entity = entity;
        call.reply = reply;
        ++pushed_;
    }
    // Forgets the calls; their places keep their replies until written over.
    void Clear() { pushed_ = 0; }

private:
    static_assert(kKept == 256, "the ring's places are counted by an 8-bit index");
    std::array<AskCall, kKept> calls_{};
    // The calls since the last Clear; the next takes the place of its
    // low 8 bits.
    uint64_t pushed_ = 0;
};

}  // namespace Game::Sound
