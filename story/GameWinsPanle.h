#pragma once

#include <deque>
#include <string>
#include <vector>

#include "economy/ToastPool.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/base/ui/UIBase.h"
#include "story/BonusEpisodeConfig.h"

// The level-complete panel (UIName::GameWinsPanle). Pays the chapter reward (150 money, or five
// times that and a crown after a rewarded advertisement on every fifth level), hands over to
// the renovation offer when it is unlocked and affordable, and otherwise moves on 1.5 s later.
// It also holds the bonus-episode and dog buttons, the follow buttons with their one-time gem
// reward, a row of stars and a toast for locked buttons.
class GameWinsPanle : public UIBase {
public:
    static constexpr int kReward = 150;
    static constexpr int kRewardedMultiple = 5;
    static constexpr int kFollowGems = 20;
    // Renovation opens with this much money before its first visit.
    static constexpr int kFirstRenovationPrice = 1000;
    static constexpr int kEpisodeLevel = 5;
    static constexpr int kEpisodeUnlockCrowns = 15;
    static constexpr int kFollowLevel = 3;
    static constexpr double kMoveOnDelay = 1.5;
    // Preference flags of the follow rewards paid.
    static constexpr const char* kInstagramKey = "Instagram";
    static constexpr const char* kFacebookKey = "Facebook";
    static constexpr const char* kTikTokKey = "TicTok";
    // Toast kinds: the child of the toast that carries the message.
    static constexpr int kEpisodeLockedToast = 0;
    static constexpr int kDogLockedToast = 1;

    BonusEpisodeConfig bonusEpisodeConfig;
    // Added by Init; switches the panel's input.
    engine::Handle<engine::CanvasGroup> mainGroup;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> plusManeyText;
    // The plain reward button (bound to PlusMoneyButton150X1 by the scene).
    engine::Handle<engine::GameObject> coutinueButton;
    // The advertisement reward button (bound to PlusMoneyButton150X5 by the scene).
    engine::Handle<engine::GameObject> ADButton;
    engine::Handle<engine::GameObject> ADGroup;
    engine::Handle<engine::Transform> moneyGroup;
    engine::Handle<engine::Button> episodeButton;
    engine::Handle<engine::Button> dogButton;
    engine::Handle<engine::Animator> episodeAni;
    engine::Handle<engine::Animator> dogAni;
    std::vector<engine::Handle<engine::Animator>> starArray;
    // The toast for a locked button; its template has one child per message.
    ToastPool failedToast;
    // From configuration.
    std::string instagramURL;
    std::string facebookURL;
    std::string tiktokURL;
    engine::Handle<engine::GameObject> instagramIcon;
    engine::Handle<engine::GameObject> facebookIcon;
    engine::Handle<engine::GameObject> tiktokIcon;
    engine::Handle<engine::GameObject> URLPanel;
    // The rewarded unit the advertisement wrapper shows, to ask the SDK whether one is ready.
    std::string rewardedAdUnitId;

    // A follow reward was paid (its preference flag is 1).
    static bool Instagram();
    static bool Facebook();
    static bool TicTok();

    // Ends the chapter this panel closes, for every way on (continue, dog, bonus episode). On
    // the main line the chapter sequence advances. At the end of a side trip its flags are
    // cleared and nothing advances, except after an adoption trip that played the main line's
    // own adoption chapter, which is then passed. Call after the progression event.
    static void EndChapter();

    void Init() override;
    void Show() override;
    void Hide() override;

    void PlusMoneyButton150X1();
    void PlusMoneyButton150X5();
    void ContinueButton(int count, bool isShowAD);
    void EpisodeButton();
    void DogButton();
    void InstagramURLButton();
    void FacebookURLButton();
    void TicTokURLButton();
    void URLShow();
    void ShowFileImage(int eag);

    // Whether the plain button shows beside the advertisement button on a fifth level (no
    // rewarded advertisement could be shown).
    bool IsPlainFallbackShown() const { return fallbackShown_; }

protected:
    void Update() override;

private:
    void ShowButton();
    void Follow(const std::string& url, const char* eventName, const char* key,
                const engine::Handle<engine::GameObject>& icon);
    bool RewardedAdAvailable() const;
    void MoveOn(bool isShowAD);

    engine::Sequence pendingMove_;
    bool fallbackShown_ = false;
};
