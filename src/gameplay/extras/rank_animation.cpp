/*
 * Shows the star object of one rank and triggers its animations after short delays.
 */
#include "gameplay/extras/rank_animation.h"

#include "engine/render/animator.h"
#include "engine/tween/tween.h"

namespace {

constexpr float showDelaySeconds = 0.1f;
constexpr float hideDelaySeconds = 2;

}  // namespace

void RankAnimation::Show(int rank, bool autoHide) {
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i == rank);
    Tweens::After(*this, showDelaySeconds, [this] { anim->SetTrigger("Show"); }).Unscaled();
    // Both delays count from the call, so Hide follows the Show trigger by about 1.9 seconds.
    if (autoHide) Tweens::After(*this, hideDelaySeconds, [this] { Hide(); }).Unscaled();
}

void RankAnimation::Hide() {
    anim->SetTrigger("Hide");
}
