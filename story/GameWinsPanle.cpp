/*
 * Runs the level-complete panel from payment to the next scene. Show sets up the buttons for the
 * level; both reward buttons end in ContinueButton, which pays and then either opens the
 * renovation panel or queues MoveOn after a delay. MoveOn and DogButton close the chapter through
 * EndChapter before they ask GameFlow to load. The state of mainGroup and pendingMove_ keeps
 * ContinueButton from paying twice during the delay, and Hide cancels a queued move. Money,
 * crowns, gems and unlock flags live in DataManager::_gameData.
 */
#include "story/GameWinsPanle.h"

#include <algorithm>
#include <string>

#include "economy/ADTool.h"
#include "economy/MAXSDK.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/localization/LocalizationTable.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "shell/base/GameFlow.h"
#include "shell/base/ProgressionTags.h"
#include "shell/base/guide/GuideMaskPanel.h"
#include "shell/base/pause/PauseGameTool.h"
#include "shell/base/save/DataManager.h"
#include "shell/base/ui/UIManager.h"
#include "story/ShareURL.h"
#include "story/review/AppStoreReviewManager.h"

namespace {
constexpr const char* kDogAdoptScene = "DogAdopt";
constexpr const char* kDogFeedScene = "DogFeed";
const engine::Vector3 kDogGuideOffset{0, -40, 0};
constexpr float kNoAdsMoneyScale = 1.5f;

std::string Term(const char* term) {
    // A term without a translation is shown as its own key, so a label is not left blank.
    return engine::LocalizationTable::GetTranslation(term).value_or(term);
}

bool Flag(const char* key) {
    // A key that was never stored reads as 0, so a reward counts as unpaid until Follow writes 1.
    return engine::PlayerPrefs::GetInt(key, 0) == 1;
}

void ProgressionComplete() {
    engine::Sdks::Analytics().ProgressionEvent(engine::ProgressionStatus::Complete,
                                               {ProgressionTags::ProgressionId()});
}

// The main line's chapter at sceneIndex; empty without a chapter list.
std::string CurrentChapter(const GameFlow& manager) {
    const int index = DataManager::_gameData->sceneIndex;
    // An index equal to the list size is already out of range: with 3 chapters, 0 to 2 give a name
    // and 3 gives an empty string, which EndChapter treats as not being the adoption chapter.
    if (!manager.sceneConfig || index < 0 ||
        index >= static_cast<int>(manager.sceneConfig->sceneNames.size())) {
        return {};
    }
    return manager.sceneConfig->sceneNames[static_cast<std::size_t>(index)];
}

void SetBool(const engine::Handle<engine::Animator>& animator, const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

UIManager* Panels() {
    if (!UIManager::UI) engine::Debug::LogWarning("The panels are not ready");
    return UIManager::UI.Get();
}
}  // namespace

bool GameWinsPanle::Instagram() {
    return Flag(kInstagramKey);
}

bool GameWinsPanle::Facebook() {
    return Flag(kFacebookKey);
}

bool GameWinsPanle::TicTok() {
    return Flag(kTikTokKey);
}

void GameWinsPanle::EndChapter() {
    GameFlow* manager = GameFlow::I.Get();
    if (manager == nullptr) return;
    GameData& game = *DataManager::_gameData;
    // Both flags are read into locals first, because the lines below clear them and the decision
    // to advance still depends on them.
    const bool adoptionTrip = game.isDogAdoptScene;
    const bool sideTrip = adoptionTrip || manager->isEpisode;
    // Cleared before the scene move saves, so that no trip flag reaches the main line.
    game.isDogAdoptScene = false;
    manager->isEpisode = false;
    // An ordinary chapter advances the sequence. A bonus episode does not. An adoption trip does
    // so only when the main line itself stands at "DogAdopt", since the player would otherwise
    // have to play that chapter again.
    if (!sideTrip || (adoptionTrip && CurrentChapter(*manager) == kDogAdoptScene)) {
        manager->SetSceneDataName();
    }
}

void GameWinsPanle::Init() {
    if (episodeButton) episodeButton->onClick.Add(this, [this] { EpisodeButton(); });
    if (dogButton) dogButton->onClick.Add(this, [this] { DogButton(); });
    failedToast.PurchaseFailedInit(*this);
    mainGroup = gameObject().AddComponent<engine::CanvasGroup>();
}

void GameWinsPanle::Show() {
    UIBase::Show();
    URLShow();
    if (GameFlow::I) GameFlow::I->CurrentLanguage(engine::Device::Current().systemLanguage);
    const GameData& game = *DataManager::_gameData;
    if (game.level == 4 || game.level == 14 || game.level == 24) {
        AppStoreReview::AppStoreReviewManager::PullingReview();
    }
    if (levelText) {
        levelText->text = Term("Level") + std::to_string(game.level) + "\n" + Term("Complete");
    }
    if (plusManeyText) plusManeyText->text = '+' + std::to_string(kReward);
    ShowButton();

    // Level 10 gives 10 % 5 == 0 and starts with the advertisement button alone; level 12 leaves 2
    // and gets the plain button alone.
    const bool rewardedLevel = game.level % kRewardedMultiple == 0;
    if (ADButton) ADButton->SetActive(rewardedLevel);
    if (coutinueButton) coutinueButton->SetActive(!rewardedLevel);
    // Has to be reset before the Update call below, which returns at once while the flag from an
    // earlier visit is still set.
    fallbackShown_ = false;
    // The fifth-level check that may add the plain button runs at once, not a frame later.
    Update();

    for (const auto& star : starArray) {
        // The random start time keeps the stars of the row from moving in step.
        if (star) star->Play("Star", 0, engine::Random::value());
    }
    if (game.isNoADS) {
        if (ADGroup) ADGroup->SetActive(false);
        if (moneyGroup)
            moneyGroup->localScale = {kNoAdsMoneyScale, kNoAdsMoneyScale, kNoAdsMoneyScale};
    } else {
        if (ADGroup) ADGroup->SetActive(true);
        MAXSDK::AD().ShowMRec();
    }
    // ContinueButton switches input off, and if Hide then cancels the move, MoveOn never switches
    // it back on. Without this line the next visit could stay unresponsive.
    if (mainGroup) mainGroup->interactable = true;
}

void GameWinsPanle::Hide() {
    // A move still waiting belongs to this visit of the panel.
    if (pendingMove_.IsActive()) pendingMove_.Kill();
    pendingMove_ = {};
    UIBase::Hide();
    MAXSDK::AD().HideMRec();
}

void GameWinsPanle::Update() {
    // On a fifth level the player must never be stuck behind an advertisement that cannot
    // show: the plain button joins it. Not while an advertisement is on screen, since the one
    // being watched is no longer ready.
    if (fallbackShown_ || !ADButton || !ADButton->activeSelf() || !coutinueButton) return;
    // Looked up with find, so a caller that has not paused yet counts as not paused and no entry
    // is added to the map.
    const auto adPause = PauseGameTool::pauseStatus.find(PauseCaller::AD);
    if (adPause != PauseGameTool::pauseStatus.end() && adPause->second) return;
    if (RewardedAdAvailable()) return;
    // Set once per visit: the plain button then stays, even if an advertisement becomes ready
    // later.
    fallbackShown_ = true;
    coutinueButton->SetActive(true);
    engine::Debug::Log("No rewarded advertisement can show: the plain reward is offered as well");
}

bool GameWinsPanle::RewardedAdAvailable() const {
    // With advertisements switched off the reward is granted at once.
    if (!ADTool::IsCloseAllAD()) return true;
    return engine::Sdks::Ads().IsRewardedAdReady(rewardedAdUnitId);
}

void GameWinsPanle::ShowButton() {
    GameData& game = *DataManager::_gameData;
    if (episodeButton) episodeButton->gameObject().SetActive(game.level >= kEpisodeLevel);
    // Below level 5 the button is hidden and the unlock is not even tested, however many crowns
    // the player holds.
    if (game.level >= kEpisodeLevel) {
        // The visit that reaches 15 crowns takes the branch further down and starts "OnUnlock".
        // Later visits come here, switch that off and choose between "Unlock", when every episode
        // is open, and "UnlockLoop", when some are still locked. An empty episode list counts as
        // all open.
        if (game.isEpisodeUnlock) {
            SetBool(episodeAni, "OnUnlock", false);
            const bool allUnlocked =
                std::all_of(bonusEpisodeConfig.datas.begin(), bonusEpisodeConfig.datas.end(),
                            [&game](const BonusEpisodeData& episode) {
                                return game.GetBonusEpisode(episode.sceneName).isUnlock;
                            });
            if (allUnlocked) {
                SetBool(episodeAni, "UnlockLoop", false);
                SetBool(episodeAni, "Unlock", true);
            } else {
                SetBool(episodeAni, "Unlock", false);
                SetBool(episodeAni, "UnlockLoop", true);
            }
        } else if (game.crown >= kEpisodeUnlockCrowns) {
            // Kept at the next save point.
            game.isEpisodeUnlock = true;
            SetBool(episodeAni, "OnUnlock", true);
        }
    }

    if (!game.isDogUnlock) return;
    // The animation is chosen before the flag is set, so the first visit after the unlock plays
    // "OnUnlock" and later ones play "Loop".
    SetBool(dogAni, game.isDogUnlockAni ? "Loop" : "OnUnlock", true);
    game.isDogUnlockAni = true;
    if (game.isDogAdopt && !game.isDogAdoptGuide && dogButton && GuideMaskPanel::I) {
        GuideMaskPanel::I->ShowGuideMask(&dogButton->gameObject(), kDogGuideOffset);
    }
}

void GameWinsPanle::PlusMoneyButton150X1() {
    // Pays 150 once and asks for an interstitial when the panel moves on.
    ContinueButton(1, true);
}

void GameWinsPanle::PlusMoneyButton150X5() {
    // The reward may arrive after the panel is gone, so the callback holds a handle and checks it
    // before granting anything.
    engine::Handle<GameWinsPanle> self(this);
    MAXSDK::AD().ShowRewardedAd("Money X5", [self] {
        if (!self) return;
        GameData::Grant(DataManager::_gameData->crown, 1);
        DataManager::CrownAnimation.Raise(1);
        // Pays 150 * 5 = 750 in money on top of the crown; false skips the interstitial, as the
        // player has just watched an advertisement.
        self->ContinueButton(kRewardedMultiple, false);
    });
}

void GameWinsPanle::ContinueButton(int count, bool isShowAD) {
    // One payment per visit: the panel takes no input until it moves on.
    if (pendingMove_.IsActive() || (mainGroup && !mainGroup->interactable)) return;
    GameFlow* manager = GameFlow::I.Get();
    GameData& game = *DataManager::_gameData;
    ProgressionComplete();
    // Paid before the price check below, so the reward counts towards it. With no renovation data,
    // 900 money becomes 1050 and meets the price of 1000, while 800 becomes 950 and does not.
    GameData::Grant(game.money, kReward * count);
    DataManager::MoneyAnimation.Raise();

    // The renovation offer advances the chapter sequence itself, so it only takes over on the
    // main line: inside a side trip that would skip a chapter.
    const bool onMainLine = manager != nullptr && !game.isDogAdoptScene && !manager->isEpisode;
    if (game.isBuildHouse && onMainLine) {
        const RenovationData* renovation = DataManager::_renovationData.get();
        bool affordable = false;
        if (renovation != nullptr && !renovation->areaDatas.empty()) {
            const auto& areas = renovation->areaDatas;
            // An area or goods index outside its list leaves affordable false, and the panel moves
            // on in the usual way.
            if (renovation->areaIndex >= 0 &&
                renovation->areaIndex < static_cast<int>(areas.size())) {
                const auto& goods =
                    areas[static_cast<std::size_t>(renovation->areaIndex)].goodsDatas;
                affordable =
                    renovation->goodsIndex >= 0 &&
                    renovation->goodsIndex < static_cast<int>(goods.size()) &&
                    game.money >= goods[static_cast<std::size_t>(renovation->goodsIndex)].price;
            }
        } else {
            affordable = game.money >= kFirstRenovationPrice;
        }
        if (affordable) {
            // If the panels are not ready, control falls through to the timed move, so the player
            // still gets onward.
            if (UIManager* panels = Panels()) {
                panels->ClosePanel(UIName::GameWinsPanle);
                panels->OpenPanel(UIName::GoRenovationPanel);
                return;
            }
        }
    }

    if (mainGroup) mainGroup->interactable = false;
    engine::Handle<GameWinsPanle> self(this);
    // Input is already off here, and the stored sequence lets Hide cancel the move. The callback
    // runs 1.5 s later and checks its handle first.
    pendingMove_ = engine::Tweens::NewSequence();
    pendingMove_.AppendInterval(kMoveOnDelay)
        .AppendCallback([self, isShowAD] {
            if (self) self->MoveOn(isShowAD);
        })
        .SetTarget(this);
}

void GameWinsPanle::MoveOn(bool isShowAD) {
    // The move closes this panel; the sequence running this must not be killed by it.
    pendingMove_ = {};
    if (isShowAD) MAXSDK::AD().ShowInterstitial("Next Scene", nullptr, true);
    // Must come before the load below: it clears the trip flags and, where due, advances the
    // chapter that is then loaded.
    EndChapter();
    // The chapter at sceneIndex is now the one to play, after a trip as on the main line.
    if (GameFlow::I) GameFlow::I->LoadingReloadScene();
    if (mainGroup) mainGroup->interactable = true;
}

void GameWinsPanle::EpisodeButton() {
    if (!DataManager::_gameData->isEpisodeUnlock) {
        ShowFileImage(kEpisodeLockedToast);
        return;
    }
    if (UIManager* panels = Panels()) panels->OpenPanel(UIName::BonusEpisodePanel);
    // The advertisement would otherwise stay up while the episode list is open over this panel.
    MAXSDK::AD().HideMRec();
}

void GameWinsPanle::DogButton() {
    GameData& game = *DataManager::_gameData;
    if (!game.isDogUnlock) {
        ShowFileImage(kDogLockedToast);
        return;
    }
    GameFlow* manager = GameFlow::I.Get();
    if (manager == nullptr) return;
    if (!game.isDogAdoptGuide && GuideMaskPanel::I) GuideMaskPanel::I->HideGuideMask(false);
    // Reported before EndChapter, which may advance the chapter that the event should name.
    ProgressionComplete();
    EndChapter();
    GameData::Grant(game.money, kReward);
    DataManager::MoneyAnimation.Raise();
    if (game.isDogAdopt) {
        engine::Sdks::Analytics().DesignEvent("DogFeedScene");
        manager->SetSceneName(kDogFeedScene);
    } else {
        // Set only after EndChapter, which clears this flag; the other way round the trip would
        // start without it.
        game.isDogAdoptScene = true;
        engine::Sdks::Analytics().DesignEvent("DogAdoptScene");
        manager->SetSceneName(kDogAdoptScene);
    }
    manager->LoadingNextScene();
}

void GameWinsPanle::InstagramURLButton() {
    Follow(instagramURL, ShareURL::kInstagramEvent, kInstagramKey, instagramIcon);
}

void GameWinsPanle::FacebookURLButton() {
    Follow(facebookURL, ShareURL::kFacebookEvent, kFacebookKey, facebookIcon);
}

void GameWinsPanle::TicTokURLButton() {
    Follow(tiktokURL, ShareURL::kTikTokEvent, kTikTokKey, tiktokIcon);
}

void GameWinsPanle::Follow(const std::string& url, const char* eventName, const char* key,
                           const engine::Handle<engine::GameObject>& icon) {
    ShareURL::Follow(url, eventName);
    // The link opens on each tap, but the 20 gems are paid only while the flag is unset; a second
    // tap ends here.
    if (Flag(key)) return;
    GameData& game = *DataManager::_gameData;
    GameData::Grant(game.gemCount, kFollowGems);
    DataManager::GemAnimation.Raise(kFollowGems, kFollowGems);
    engine::PlayerPrefs::SetInt(key, 1);
    if (icon) icon->SetActive(true);
    // Saved at once: the tap leaves for another app, where this game may be killed, and the
    // flag above is already stored.
    DataManager::SaveData();
}

void GameWinsPanle::URLShow() {
    if (instagramIcon) instagramIcon->SetActive(Instagram());
    if (facebookIcon) facebookIcon->SetActive(Facebook());
    if (tiktokIcon) tiktokIcon->SetActive(TicTok());
    if (URLPanel) URLPanel->SetActive(DataManager::_gameData->level >= kFollowLevel);
}

void GameWinsPanle::ShowFileImage(int eag) {
    engine::RectTransform* toast = failedToast.ShowFileImage();
    if (toast == nullptr) return;
    for (std::size_t i = 0; i < toast->childCount(); ++i) {
        // Each child is set either on or off, so exactly the requested message shows whatever
        // state the toast came in. For example, 1 shows the second child and hides the first.
        toast->GetChild(i)->gameObject().SetActive(static_cast<int>(i) == eag);
    }
}
