// The units' scene-extender kinds, their records here, in this order.
#include "game/units/units_units_observer.h"

namespace Game {
namespace {

template <class T>
xScene::eExtender* Make()
{
    return new T;
}

constexpr bool kAtStart = true;

}  // namespace

const xScene::eExtender::eStaticInfo UnitsObserver::static_info("unit_observer", &Make<UnitsObserver>,
                                                                &xScene::eExtender::SE_Dummy, kAtStart);

}  // namespace Game
