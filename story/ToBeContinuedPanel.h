#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hook.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "story/moreseries/MoreSeriesPanel.h"

// The end-of-content screen where the available story ends: its elements pop in; it offers a
// support mail, the maker's other game, a tip with a thank-you panel, the cross-promotion
// panel and a continue button that puts the heroine's looks back to the defaults.
class ToBeContinuedPanel : public engine::Component {
public:
    static constexpr double kPopIn = 0.35;
    static constexpr const char* kMailFormat = "mailto:{0}?subject={1}";

    engine::Handle<engine::Transform> newGameButton;
    engine::Handle<engine::Transform> shareGroup;
    engine::Handle<engine::Button> continueButton;
    engine::Handle<engine::Button> coffeeButton;
    engine::Handle<engine::GameObject> coffeePanel;
    engine::Handle<engine::Button> chrresButton;
    engine::Handle<MoreSeries::MoreSeriesPanel> moreSeriesPanel;
    // Configuration: the support address and the other game's attribution link.
    std::string supportMail;
    std::string otherGameURL;

    // The support mail link: the address and the product name, each escaped.
    static std::string MailLink(std::string_view address, std::string_view productName);

    void EmailButton();
    void GammeButton();
    void NewGameURLButton();
    void ContinueButton();
    void CoffeeButton();
    void ChrresButton();
    // The tip's purchase hook.
    void KRV_Coffee(bool obj);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::HookId coffeeHook_ = 0;
};
