#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The charity auction: the heroine bids against a rival who answers each of her raises with
// twice as much, or lets a guest bid 50; the host's caption types out every new highest bid.
// When the rival's answer would reach the limit the auction ends with the closing timeline and
// the head-up panels come back. The amounts are story values: nothing is paid or kept.
class CharityReceptionGame_Main : public engine::Component {
public:
    static constexpr int kStartMoney = 200;
    static constexpr int kSmallStep = 150;
    static constexpr int kLargeStep = 250;
    static constexpr int kGuestBid = 50;
    // From this highest bid the guests stop bidding, and from the next only the limit is offered.
    static constexpr int kGuestsOut = 1500;
    static constexpr int kFinalOffer = 3000;
    static constexpr double kTurnDelay = 1;
    static constexpr double kCaptionDelay = 0.5;
    static constexpr double kTyping = 0.5;
    static constexpr double kCaptionHold = 1;
    static constexpr float kBidFade = 0.2f;
    static constexpr const char* kHighestBid = "Highest bid";
    static constexpr const char* kWhoRaises = "Who will raise the bid?";
    static constexpr const char* kBidState = "UP";
    static constexpr const char* kIdleState = "Idle";
    static constexpr int kBidLayer = 1;

    engine::Handle<engine::PlayableDirector> timeline_1;
    engine::Handle<engine::Animator> lirae;
    engine::Handle<engine::Animator> tamsel;
    std::vector<engine::Handle<engine::Animator>> npcAni;
    engine::Handle<engine::GameObject> dialoguePanel;
    engine::Handle<engine::GameObject> auctionHostPanel;
    engine::Handle<engine::Text> SubtitleText;
    engine::Handle<engine::GameObject> buttonAllPanel;
    engine::Handle<engine::Button> select1Button;
    engine::Handle<engine::Text> select1Text;
    engine::Handle<engine::Button> select2Button;
    engine::Handle<engine::Text> select2Text;
    engine::Handle<engine::Button> select3Button;
    int startMoney = kStartMoney;
    int playerMoney = 0;
    int roundCount = 0;
    engine::Handle<engine::GameObject> liraeCamera;
    engine::Handle<engine::GameObject> tamselCamera;
    engine::Handle<engine::GameObject> npcCamera;
    int maxMoney = 5000;
    engine::Handle<engine::GameObject> tempCamera;

    // Bound in the scene: starts the auction.
    void Play();
    void Select1Button();
    void Select2Button();
    void Select3Button();
    void LiraeOfferPrice();
    void TamselOfferPrice();
    void NpcOfferPrice();
    // Adds `money` to the highest bid, types the host's caption (with the question when
    // `flag`), then runs `ac`.
    void ShowAuctionHost(int money, bool flag, std::function<void()> ac);
    void ShowCamera(engine::GameObject* _camera);

    // An amount as the auction shows it: 350 is "350M".
    static std::string Amount(int money);

protected:
    void Start() override;

private:
    void Raise(int step);
    void End();
};
