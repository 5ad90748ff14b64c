/*
 * Shows and hides the consent pop-up through one animator flag, and stores the answer in the game
 * data. The scene calls the methods by the names bound here, and both answers also close the
 * pop-up.
 */
#include "online/ads/GDPRConsent.h"

#include "core/content/Links.h"
#include "core/state/GameData.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"

namespace zv {

void GDPRConsent::Bind(Binder& bind) {
    bind.Field("animator", animator);
    bind.Action("Open", this, &GDPRConsent::Open);
    bind.Action("Close", this, &GDPRConsent::Close);
    bind.Action("AnimatorDisable", this, &GDPRConsent::AnimatorDisable);
    bind.Action("Accept", this, &GDPRConsent::Accept);
    bind.Action("Cancel", this, &GDPRConsent::Cancel);
    bind.Action("Privacypolicy", this, &GDPRConsent::Privacypolicy);
}

void GDPRConsent::Open() {
    // `AnimatorDisable` may have switched the animator off, so it is enabled before the flag is
    // set.
    animator->SetEnabled(true);
    animator->SetBool("open", true);
}

void GDPRConsent::Close() {
    animator->SetBool("open", false);
}

void GDPRConsent::AnimatorDisable() {
    animator->SetEnabled(false);
}

void GDPRConsent::Answer(bool accepted) {
    GameData::gameData->adUserConsent = accepted;
    Close();
}

void GDPRConsent::Privacypolicy() {
    Application::OpenLink(Links().privacy);
}

}  // namespace zv
