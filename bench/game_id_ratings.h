#pragma once
// A target manager for the choice benchmarks: a candidate's allure comes
// from its entity id alone, with ties and some not above 0, the same on
// every run.
//
//     IdRatings ratings;
//     zone->Init(unit, nullptr, &ratings);
#include "game/ai/ai_target_manager.h"
#include "scene/entity/entity.h"

class IdRatings : public Game::AI::TargetManager {
public:
    float GetAllure(const char*, xEntity::eEntity* target) override { return float((target->Id() * 37) % 16) - 2.0f; }
    void RIX_Handle() override {}
    void Load(xIo::xSdl::eReader&) override {}
    void Store(xIo::xSdl::eWriter&) const override {}
};
