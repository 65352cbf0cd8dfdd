/*
 * Runs a pointer effect as a loop of short routines: ShowParticle flies the trail to the
 * highlight, ShowStarFadeOut fades the star while scaling it from 16 to 64, and its callback
 * starts ShowParticle again through StartLoop. ClearTutorial breaks that chain.
 */
#include "game/modes/Tutorial.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/particles/ParticleSystem.h"

engine::Routine Tutorial::ShowParticle() {
    if (engine::ParticleSystem* particle = _particle.Get()) {
        particle->Object().SetActive(false);
        particle->Stop();
        particle->Transform().SetPosition({0, 0});
    }
    if (engine::Image* star = _star.Get()) {
        star->color.a = 1;
        star->Transform().localScale = {kStarStartScale, kStarStartScale, 1};
    }
    co_await engine::WaitSeconds(kStepSeconds);
    // Looked up again because the objects may have been destroyed during the wait.
    engine::ParticleSystem* particle = _particle.Get();
    engine::Image* highlight = _highlight.Get();
    if (particle && highlight) {
        particle->Object().SetActive(true);
        particle->Play();
        _moveTween = engine::tweens::DOMove(&particle->Object(), highlight->Transform().Position(),
                                            kStepSeconds);
        co_await engine::WaitSeconds(kStepSeconds);
    }
    ShowStarFadeOut();
}

void Tutorial::ShowStarFadeOut() {
    engine::Image* star = _star.Get();
    if (!star) {
        // Without a star the loop still goes on, paced by the wait at the start of ShowParticle.
        StartLoop();
        return;
    }
    engine::Ref<Tutorial> self = this;
    _starSequence = engine::tweens::NewSequence();
    _starSequence.SetTarget(this);
    _starSequence.Append(engine::tweens::DOFade(star, 0, kStepSeconds));
    _starSequence.Join(engine::tweens::DOScale(&star->Object(), kStarEndScale, kStepSeconds));
    _starSequence.AppendCallback([self] {
        if (Tutorial* tutorial = self.Get()) {
            tutorial->StartLoop();
        }
    });
}

void Tutorial::StartLoop() {
    // Stops the chain once the object is inactive or disabled.
    if (IsActiveAndEnabled()) {
        StartRoutine(ShowParticle());
    }
}

void Tutorial::ClearTutorial() {
    StopAllRoutines();
    _moveTween.Kill();
    // The sequence must be killed along with the routines, or its callback would start the loop
    // again on an object that is still active.
    _starSequence.Kill();
    if (engine::Image* highlight = _highlight.Get()) {
        highlight->Object().SetActive(false);
    }
    if (engine::ParticleSystem* particle = _particle.Get()) {
        particle->Object().SetActive(false);
    }
    if (engine::Image* mask = _mask.Get()) {
        mask->Object().SetActive(false);
    }
}

void Tutorial::OnDisable() {
    ClearTutorial();
}
