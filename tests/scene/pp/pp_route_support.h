#pragma once
// The pather test world with "foot" (radius 1) on the path network "n",
// whose grid spans the world (-500, -500)-(500, 500) in cells of 10.
//
//     class SearchTest : public xTest::eRouteWorld {};
//     eNetwork& network = Build();
#include <memory>

#include "geometry/bounding_object.h"
#include "pp_support.h"
#include "scene/pp/pp_handle.h"
#include "scene/pp/pp_network.h"
#include "scene/pp/pp_networks.h"
#include "scene/pp/pp_profiles.h"

namespace xTest {

class eRouteWorld : public ePatherWorld {
protected:
    using eBox = xGeometry::eBoundingTemplate<xGeometry::eBox2>;

    eRouteWorld()
    {
        Foot().usesNetwork = true;
        Foot().networkName = "n";
    }
    static xPather::eProfile& Foot() { return const_cast<xPather::eProfile&>(*xPather::Profile("foot")); }
    xPather::xNetwork::eNetwork& Build()
    {
        auto* extender = xPather::xNetwork::eNetworksExtender::Get();
        extender->BuildNetworks();
        return *extender->Networks().at(0);
    }
    // A handle of "foot" without entity, taken after the networks are built.
    static xPather::eHandle Handle() { return xPather::eHandle(xPather::Profile("foot")); }
    static std::unique_ptr<eBox> Box(float x0, float y0, float x1, float y1)
    {
        auto box = std::make_unique<eBox>();
        box->min = Vec2(x0, y0);
        box->max = Vec2(x1, y1);
        return box;
    }
    // The box as an obstacle that blocks "foot", applied on the next search.
    void Wall(xPather::xNetwork::eNetwork& network, float x0, float y0, float x1, float y1)
    {
        walls.push_back(Box(x0, y0, x1, y1));
        xPather::xNetwork::eCosts costs{};
        costs.fill(xPather::xNetwork::kBlocked);
        network.AddOutline(walls.back().get(), costs, false);
    }

    std::vector<std::unique_ptr<eBox>> walls;
};

}  // namespace xTest
