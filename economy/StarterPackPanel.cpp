/*
 * Sells the starter pack under a countdown, on top of the shared offer cycle. Init wires the
 * buttons and the purchase result once; each Show pauses the game, plays the opening and starts
 * the countdown afresh. Closing hides the popup first and then runs the follow-up.
 */
#include "economy/StarterPackPanel.h"

#include <cstdio>

#include "economy/IAPController.h"
#include "engine/core/Debug.h"

// Minutes are the whole minutes left after full hours: 3725 seconds gives 1, 62 % 60 = 2 and 5, so
// "01:02:05".
std::string StarterPackPanel::TimeText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

void StarterPackPanel::Init() {
    if (panelAnimator) panelAnimator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    if (closeButton) closeButton->onClick.Add(this, [this] { CloseButton(); });
    if (noThanks) noThanks->onClick.Add(this, [this] { CloseButton(); });
    if (usd4_99Button) usd4_99Button->onClick.Add(this, [this] { USD4_99Button(); });
    IAPController* controller = IAPController::IAP();
    if (controller == nullptr) {
        engine::Debug::LogWarning("No purchase controller: the starter pack hears no result");
        return;
    }
    controller->KRV_Starter.Add(this, [this](bool flag) { KRV_Starter(flag); });
}

void StarterPackPanel::Show() {
    UIBase::Show();
    if (IAPController* controller = IAPController::IAP()) controller->IsInitialized();
    PauseGame();
    PlayOpen();
    // Must come before EndOpenWithoutAnimator, which sets the flag again when there is no
    // animator; the other way round such a popup would ignore its buttons.
    isClick = false;
    StartCoroutine(CountDownWait());
    ShowLoadingPanel(loadingPending && loadingPending());
    EndOpenWithoutAnimator();
}

void StarterPackPanel::ShowLoadingPanel(bool flag) {
    for (const auto& object : loadingShow) {
        if (object) object->SetActive(flag);
    }
    if (closeButton) closeButton->gameObject().SetActive(!flag);
}

void StarterPackPanel::USD4_99Button() {
    BuyProduct(ShopProductNames::KRV_Starter, IAP_GA_Type::nil);
}

void StarterPackPanel::CloseAnimator() {
    Hide();
    ResumeLoading();
}

// The count is local, so it restarts from kCountdownSeconds with each Show. Reaching zero just
// ends the routine and leaves "00:00:00" on display; the offer stays open.
engine::Routine StarterPackPanel::CountDownWait() {
    int remaining = kCountdownSeconds;
    if (timeText) timeText->text = TimeText(remaining);
    while (remaining > 0) {
        // Real time: the countdown runs on while the offer holds the game paused. Its ticks
        // only redraw the text, so a front-end waiting for the player need not wait for them.
        co_await engine::Wait::TickRealtime(1);
        --remaining;
        if (timeText) timeText->text = TimeText(remaining);
    }
}
