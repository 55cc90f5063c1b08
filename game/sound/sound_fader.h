#pragma once
// A countdown whose value flips between 0 and 1 each time it starts: the
// music channels' pauses and the voices' waits run on it.
//
//     Game::Sound::Fader pause;
//     pause.Start(2.0f);          // value 0 -> 1 over two seconds
//     pause.Run(0.5f);            // value 0.25, 1.5 s remaining
//     pause.Running();            // true
namespace Game::Sound {

struct Fader {
    // Toward 1 - value over t seconds; at once for t of 0 or less.
    void Start(float t) { RampTo(1.0f - value, t); }
    // Toward the target over t seconds; at once for t of 0 or less.
    void RampTo(float to, float t);
    // Runs by dt while time remains; the last step lands on the target.
    void Run(float dt);
    // Whether more than the single-precision epsilon remains.
    bool Running() const { return remaining > 1.1920929e-7f; }

    float value = 0.0f;
    float rate = 0.0f;
    float target = 0.0f;
    // Seconds.
    float remaining = 0.0f;
};

}  // namespace Game::Sound
