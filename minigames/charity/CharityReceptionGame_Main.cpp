/*
 * Runs the auction as a chain of delayed callbacks. LiraeOfferPrice opens a round and shows the
 * buttons; the choice goes through Raise or NpcOfferPrice to ShowAuctionHost, which adds the raise
 * to startMoney and then calls TamselOfferPrice. That either answers through ShowAuctionHost and
 * leads back to LiraeOfferPrice, or ends the auction. startMoney is the highest bid so far, while
 * playerMoney carries the size of a raise from one step to the next.
 */
#include "minigames/charity/CharityReceptionGame_Main.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/localization/LocalizationTable.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "minigames/common/HeadUpPanels.h"
#include "shell/base/ui/UIManager.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Show(const engine::Handle<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

std::string Translation(const char* term) {
    // A term without a translation is shown as it stands.
    return engine::LocalizationTable::GetTranslation(term).value_or(term);
}

void RaiseHand(const engine::Handle<engine::Animator>& bidder) {
    if (bidder) {
        bidder->CrossFade(CharityReceptionGame_Main::kBidState, CharityReceptionGame_Main::kBidFade,
                          CharityReceptionGame_Main::kBidLayer);
    }
}

}  // namespace

std::string CharityReceptionGame_Main::Amount(int money) {
    return std::to_string(money) + "M";
}

void CharityReceptionGame_Main::Start() {
    for (const auto& guest : npcAni) {
        // A random starting point keeps the guests from idling in step.
        if (guest) guest->Play(kIdleState, kBidLayer, engine::Random::Range(0.0f, 0.99f));
    }
    startMoney = kStartMoney;
    Show(auctionHostPanel, false);
    Show(buttonAllPanel, false);
    Show(dialoguePanel, false);
    if (SubtitleText) SubtitleText->text.clear();
    if (select1Button) select1Button->onClick.Add(this, [this] { Select1Button(); });
    if (select2Button) select2Button->onClick.Add(this, [this] { Select2Button(); });
    if (select3Button) select3Button->onClick.Add(this, [this] { Select3Button(); });
    // A guest's bid needs a guest to make it.
    if (npcAni.empty()) Show(select3Button, false);
}

void CharityReceptionGame_Main::Play() {
    LiraeOfferPrice();
    Show(dialoguePanel, true);
    if (UIManager* panels = UIManager::UI.Get()) panels->CloseAllPanel();
}

void CharityReceptionGame_Main::LiraeOfferPrice() {
    // Rounds count from 1, and the offered steps grow with them.
    roundCount += 1;
    const int r = roundCount;
    // Near the limit both choices would mean the same bid, so a single button offering maxMoney
    // remains.
    if (startMoney >= kFinalOffer) {
        if (select1Text) select1Text->text = Amount(maxMoney);
        if (select2Text) select2Text->text = Amount(maxMoney);
        Show(select2Button, false);
    } else {
        // Round 1 at 200 offers 350M and 450M. If 350M is taken and the rival lifts it to 650,
        // round 2 offers 950M and 1150M.
        if (select1Text) select1Text->text = Amount(startMoney + kSmallStep * r);
        if (select2Text) select2Text->text = Amount(startMoney + kLargeStep * r);
    }
    ShowCamera(liraeCamera.Get());
    // The highest bid does not fall during the auction, so the button needs no showing again.
    if (startMoney >= kGuestsOut) Show(select3Button, false);
    engine::Tweens::NewSequence().SetTarget(this).AppendInterval(kTurnDelay).AppendCallback([this] {
        Show(buttonAllPanel, true);
    });
}

void CharityReceptionGame_Main::Select1Button() {
    Raise(kSmallStep);
}

void CharityReceptionGame_Main::Select2Button() {
    Raise(kLargeStep);
}

void CharityReceptionGame_Main::Raise(int step) {
    // Uses the same roundCount as the labels, so the bid matches the button's text.
    playerMoney = step * roundCount;
    // Hidden at once, so that one round takes one choice.
    Show(buttonAllPanel, false);
    RaiseHand(lirae);
    int raise = playerMoney;
    if (startMoney >= kFinalOffer) {
        // Whatever the step, the raise fills the gap to the limit: at 4400 it is 600. The 0 keeps
        // a bid above the limit from being lowered.
        raise = startMoney <= maxMoney ? maxMoney - startMoney : 0;
        playerMoney = raise;
    }
    // Asked with the bid before this raise: the new bid plus one more such raise.
    const bool flag = startMoney + 2 * raise >= maxMoney;
    ShowAuctionHost(raise, flag, [this] {
        // The rival's answer is twice the raise: 150 takes 200 to 350, and 300 more takes it to
        // 650.
        playerMoney = 2 * playerMoney;
        TamselOfferPrice();
    });
}

void CharityReceptionGame_Main::Select3Button() {
    Show(buttonAllPanel, false);
    NpcOfferPrice();
}

void CharityReceptionGame_Main::NpcOfferPrice() {
    if (npcAni.empty()) return;
    const auto index =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(npcAni.size())));
    const engine::Handle<engine::Animator> guest = npcAni[index];
    // The shared guest camera is moved to the chosen guest before it is switched on.
    if (npcCamera && guest) npcCamera->transform().SetPosition(guest->transform().position());
    ShowCamera(npcCamera.Get());
    engine::Tweens::NewSequence()
        .SetTarget(this)
        .AppendInterval(kTurnDelay)
        .AppendCallback([this, guest] {
            RaiseHand(guest);
            // Not doubled here, so the rival matches the guest: 200 becomes 250, then 300.
            playerMoney = kGuestBid;
            ShowAuctionHost(kGuestBid, true, [this] { TamselOfferPrice(); });
        });
}

void CharityReceptionGame_Main::ShowAuctionHost(int money, bool flag, std::function<void()> ac) {
    // Added before the caption is built, so the text shows the new highest bid.
    startMoney += money;
    const std::string highest = Translation(kHighestBid) + Amount(startMoney);
    const std::string ask = Translation(kWhoRaises);
    if (SubtitleText) SubtitleText->text.clear();
    Show(auctionHostPanel, true);
    // Timing: 0.5 seconds of delay, then 0.5 of typing and 1 of hold for each text. That is 2
    // seconds, or 3.5 with the question.
    engine::Sequence caption =
        engine::Tweens::NewSequence().SetTarget(this).AppendInterval(kCaptionDelay);
    // Capturing the sequence by reference works because this helper runs only while the sequence
    // is being built.
    const auto type = [&caption, this](const std::string& text) {
        if (SubtitleText) {
            caption.Append(engine::DOText(*SubtitleText, text, kTyping, true));
        } else {
            // Without a text field the typing time still passes, so the turns keep their pace.
            caption.AppendInterval(kTyping);
        }
        caption.AppendInterval(kCaptionHold);
    };
    type(highest);
    if (flag) {
        caption.AppendCallback([this] {
            if (SubtitleText) SubtitleText->text.clear();
        });
        type(ask);
    }
    // The caption and panel are put away before `ac` runs, since `ac` starts the next turn.
    caption.AppendCallback([this, ac = std::move(ac)] {
        if (SubtitleText) SubtitleText->text.clear();
        Show(auctionHostPanel, false);
        if (ac) ac();
    });
}

void CharityReceptionGame_Main::TamselOfferPrice() {
    // Tests the answer before it is made. At 2900 with an answer of 1500 the sum is 4400 and
    // bidding goes on; at 5000 it ends.
    if (startMoney + playerMoney >= maxMoney || playerMoney >= maxMoney) {
        End();
        return;
    }
    ShowCamera(tamselCamera.Get());
    engine::Tweens::NewSequence().SetTarget(this).AppendInterval(kTurnDelay).AppendCallback([this] {
        RaiseHand(tamsel);
        ShowAuctionHost(playerMoney, true, [this] { LiraeOfferPrice(); });
    });
}

void CharityReceptionGame_Main::End() {
    if (timeline_1) timeline_1->Play();
    Show(dialoguePanel, false);
    OpenHeadUpPanels();
}

void CharityReceptionGame_Main::ShowCamera(engine::GameObject* _camera) {
    // Switching off first also works when the same camera is passed again: it ends up on. A null
    // camera leaves the previous one off.
    if (tempCamera) tempCamera->SetActive(false);
    tempCamera = _camera;
    if (_camera != nullptr) _camera->SetActive(true);
}
