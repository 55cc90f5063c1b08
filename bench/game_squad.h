#pragma once
// The tagged squad the term and quest benchmarks count: units of the tag
// "squad" with a death extender, every third dead.
//
//     Squad(scene, 10);                       // seven of them living
namespace xScene {
class eScene;
}

void Squad(xScene::eScene& scene, int units);
