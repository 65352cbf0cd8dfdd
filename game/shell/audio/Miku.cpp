/*
 * Fades an audio source by changing its volume in small steps from a routine. Starting a fade
 * first stops the running one, then keeps the new routine's id, where 0 means none was started.
 * The IsFading queries ask the engine about that id, because it stays set after a fade has
 * finished.
 */
#include "game/shell/audio/Miku.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Services.h"

namespace {
float FrameTime() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->Time().deltaTime : 0.0f;
}

// The routine holds its own shared pointer, so the source outlives the waits.
engine::Routine FadeIn(std::shared_ptr<engine::AudioSource> source, float fadeTime) {
    source->SetVolume(0);
    source->Play();
    while (true) {
        // A fadeTime of zero or less goes straight to full volume and never reaches the division
        // below.
        if (source->Volume() >= 1 || fadeTime <= 0) {
            source->SetVolume(1);
            co_return;
        }
        // The factors 0.2 and 5 cancel out: a 0.02 s frame in a 1 s fade adds 0.02.
        source->SetVolume(source->Volume() + 0.2f * FrameTime() / fadeTime * 5);
        co_await engine::WaitRealSeconds(Miku::kStepSeconds);
    }
}

engine::Routine FadeOut(std::shared_ptr<engine::AudioSource> source, float fadeTime) {
    const float startVolume = source->Volume();
    while (true) {
        if (source->Volume() <= 0 || fadeTime <= 0) {
            source->Stop();
            // Restored only after stopping, so the jump back is not heard and the next play is not
            // silent.
            source->SetVolume(startVolume);
            co_return;
        }
        // Scaled by the starting volume: from 0.5, a 0.02 s frame in a 0.5 s fade takes off 0.02.
        source->SetVolume(source->Volume() - startVolume * FrameTime() / fadeTime);
        co_await engine::WaitRealSeconds(Miku::kStepSeconds);
    }
}
}  // namespace

Miku* Miku::Instance() {
    return engine::Services::FindCurrent<Miku>();
}

void Miku::Awake() {
    // The latest one built is the one reached.
    engine::Services::PutCurrent<Miku>(this);
}

// Needed before a new fade, as two routines would write the same volume. A fade cut short leaves
// the volume where it was.
void Miku::StopFades() {
    if (_fadeOut != 0) {
        StopRoutine(_fadeOut);
    }
    if (_fadeIn != 0) {
        StopRoutine(_fadeIn);
    }
    _fadeOut = 0;
    _fadeIn = 0;
}

void Miku::FadeInAudio(std::shared_ptr<engine::AudioSource> audioSource, float FadeTime) {
    StopFades();
    if (!audioSource) {
        return;
    }
    _fadeIn = StartRoutine(FadeIn(std::move(audioSource), FadeTime));
}

void Miku::FadeOutAudio(std::shared_ptr<engine::AudioSource> audioSource, float FadeTime) {
    StopFades();
    if (!audioSource) {
        return;
    }
    _fadeOut = StartRoutine(FadeOut(std::move(audioSource), FadeTime));
}

bool Miku::IsFadingIn() const {
    engine::Engine* engine = engine::Engine::Current();
    return engine && _fadeIn != 0 && engine->Routines().IsRunning(_fadeIn);
}

bool Miku::IsFadingOut() const {
    engine::Engine* engine = engine::Engine::Current();
    return engine && _fadeOut != 0 && engine->Routines().IsRunning(_fadeOut);
}
