// The visor factory's classes, each under the name its prototype gives.
#include "game/ai/ai_visor_factory.h"

namespace Game {
namespace {

using namespace AI::Vision;

template <class T>
const T& Prototype()
{
    static const T prototype;
    return prototype;
}

template <class T>
void Add(VisorFactory& factory)
{
    const string name = Prototype<T>().GetName();
    factory.Register<T>(name, new Utility::TrivialConstructorObjectCreator<T, Visor>(name));
}

}  // namespace

VisorFactory::VisorFactory()
{
    Add<AllyVisor>(*this);
    Add<EnemyVisor>(*this);
    Add<NeutralVisor>(*this);
    Add<FellowVisor>(*this);
}

}  // namespace Game
