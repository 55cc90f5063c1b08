#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "audio/internal/voice_candidate.h"

namespace {

using xAudio::xSound::eHandle;
using xAudio::xSound::eVoiceCandidate;

// The rule, written out: attenuations within 1e-5 are equal, then the
// higher priority, then the smaller serial when either is looped, else the
// smaller rank value.
bool RuleBefore(const eVoiceCandidate& a, const eVoiceCandidate& b)
{
    if (std::fabs(a.attenuation - b.attenuation) > 1e-5f)
        return a.attenuation > b.attenuation;
    if (a.priority != b.priority)
        return a.priority > b.priority;
    if (a.looped || b.looped)
        return a.handle.Serial() < b.handle.Serial();
    return a.rank < b.rank;
}

// What the rule gives by insertion, alike candidates staying as made.
std::vector<eVoiceCandidate> Inserted(std::vector<eVoiceCandidate> list)
{
    for (size_t i = 1; i < list.size(); ++i)
        for (size_t j = i; j > 0 && RuleBefore(list[j], list[j - 1]); --j)
            std::swap(list[j], list[j - 1]);
    return list;
}

eVoiceCandidate Candidate(uint16_t slot, uint16_t serial, float attenuation, int priority, bool looped, float rank)
{
    eVoiceCandidate c;
    c.handle = eHandle(slot, serial);
    c.attenuation = attenuation;
    c.priority = priority;
    c.looped = looped;
    c.rank = rank;
    return c;
}

std::vector<uint16_t> Slots(const std::vector<eVoiceCandidate>& list)
{
    std::vector<uint16_t> slots;
    for (const eVoiceCandidate& c : list)
        slots.push_back(c.handle.Slot());
    return slots;
}

TEST(VoiceOrder, FollowsTheRuleStepByStep)
{
    struct Case {
        const char* what;
        std::vector<eVoiceCandidate> list;  // as the quant makes them: the higher slot first
        std::vector<uint16_t> order;
    };
    const std::vector<Case> cases = {
        {"attenuation apart decides",
         {Candidate(3, 0, 0.25f, 0, false, 0), Candidate(2, 1, 0.5f, -5, false, 0.9f), Candidate(1, 2, 1, -9, true, 0)},
         {1, 2, 3}},
        {"within the tolerance the priority decides",
         {Candidate(3, 0, 0.500004f, 1, false, 0), Candidate(2, 1, 0.5f, 7, false, 0), Candidate(1, 2, 0.499997f, 3, true, 0)},
         {2, 1, 3}},
        {"the tolerance does not carry over a chain",
         {Candidate(3, 0, 0.500008f, 1, false, 0), Candidate(2, 1, 0.5f, 7, false, 0), Candidate(1, 2, 0.499995f, 3, true, 0)},
         {2, 3, 1}},
        {"a looped sound and a one-shot go by serial",
         {Candidate(3, 9, 1, 0, false, 0.1f), Candidate(2, 4, 1, 0, true, 0.8f), Candidate(1, 6, 1, 0, false, 0.0f)},
         {2, 1, 3}},
        {"one-shots go by rank value",
         {Candidate(3, 1, 1e-6f, 0, false, 5e37f), Candidate(2, 2, 2e-6f, 0, false, 0.3f), Candidate(1, 3, 0, 0, false, 1e38f)},
         {2, 3, 1}},
        {"alike candidates keep their order",
         {Candidate(5, 0, 1, 2, false, 5e37f), Candidate(4, 1, 1, 2, false, 5e37f), Candidate(2, 7, 3e-6f, 2, false, 5e37f),
          Candidate(0, 3, 1e-6f, 2, false, 5e37f)},
         {5, 4, 2, 0}},
        {"looped sounds of one serial keep their order",
         {Candidate(9, 3, 0.5f, 0, true, 0.7f), Candidate(8, 3, 0.5f, 0, true, 0.1f)},
         {9, 8}},
    };
    for (const Case& c : cases) {
        std::vector<eVoiceCandidate> list = c.list;
        xAudio::xSound::OrderVoiceCandidates(list);
        EXPECT_EQ(Slots(list), c.order) << c.what;
    }
}

// Where the rule is a strict order over the candidates (levels of
// attenuation far apart, each looped or not as a whole) the result is the
// rule's insertion order exactly, alike candidates included.
TEST(VoiceOrder, MatchesTheRuleWhereItIsStrict)
{
    std::mt19937 random(201);
    const float levels[] = {1, 0.5f, 0.25f, 0.0625f, 3e-5f, 0};
    for (int round = 0; round < 40; ++round) {
        std::vector<eVoiceCandidate> list;
        const int count = 1 + int(random() % 300);
        for (int i = count; i-- > 0;) {
            const int level = int(random() % 6);
            const float jitter = float(random() % 5) * 1e-6f;  // within the tolerance of its level
            list.push_back(Candidate(uint16_t(i), uint16_t(random() % 40), std::max(levels[level] - jitter, 0.f),
                                     int(random() % 3) - 1, level % 2 == 0, float(random() % 4) * 0.25f));
        }
        std::vector<eVoiceCandidate> ordered = list;
        xAudio::xSound::OrderVoiceCandidates(ordered);
        EXPECT_EQ(Slots(ordered), Slots(Inserted(list))) << "round " << round;
    }
}

// Attenuations packed below the tolerance's width (the far sounds of a big
// scene) chain without transitivity; still no neighbours are the wrong way
// round and every candidate is kept.
TEST(VoiceOrder, ChainedAttenuationsLeaveNoNeighboursInverted)
{
    std::mt19937 random(7);
    std::vector<eVoiceCandidate> list;
    for (int i = 2000; i-- > 0;)
        list.push_back(Candidate(uint16_t(i), uint16_t(random()), float(random() % 4000) * 1e-8f, int(random() % 2),
                                 random() % 3 != 0, float(random() % 100) * 0.01f));
    std::vector<eVoiceCandidate> ordered = list;
    xAudio::xSound::OrderVoiceCandidates(ordered);
    for (size_t i = 1; i < ordered.size(); ++i)
        ASSERT_FALSE(RuleBefore(ordered[i], ordered[i - 1])) << "at " << i;
    std::vector<uint16_t> slots = Slots(ordered);
    std::sort(slots.begin(), slots.end());
    for (size_t i = 0; i < slots.size(); ++i)
        ASSERT_EQ(slots[i], i);
}

}  // namespace
