#pragma once
// A test extender ("test_purchase_notices") that records what a buyer is
// told of its purchases, in order: "look" for 87, "delivered" or "failed"
// for 88.
//
//     auto* notices = PurchaseNotices::Of(hero);
//     callback.Process(offer);
//     EXPECT_EQ(notices->heard, (std::vector<std::string>{"look", "delivered"}));
#include "base/string.h"
#include <vector>

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_trade_codes.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender.h"

class PurchaseNotices : public xEntity::eExtender {
public:
    const char* Name() const override { return "test_purchase_notices"; }
    eResource* NewObject(unsigned long) const override { return new PurchaseNotices; }
    void OnNotify(xEntity::eNotify& notify) override
    {
        if (Notify<Game::NC_LookRebuilt>())
            heard.push_back("look");
        else if (Notify<Game::NC_PurchaseFinished>())
            heard.push_back(static_cast<Game::NC_PurchaseFinished&>(notify).delivered ? "delivered" : "failed");
        eExtender::OnNotify(notify);
    }
    static PurchaseNotices* Of(const xEntity::eEntity* entity)
    {
        return static_cast<PurchaseNotices*>(entity->ExtenderFind("test_purchase_notices"));
    }
    strings heard;
};
