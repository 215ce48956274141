/*
 * Runs the end-of-content screen: Start wires the buttons, pops the elements in and registers for
 * the tip result, and the other methods answer taps. A tip goes from CoffeeButton to IAPController
 * and comes back through the KRV_Coffee hook, which shows the panel that ChrresButton closes.
 * OnDestroy removes the hook that Start registered.
 */
#include "story/ToBeContinuedPanel.h"

#include <cctype>
#include <cstdio>

#include "economy/IAPController.h"
#include "engine/platform/Device.h"
#include "engine/sdk/Sdks.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "story/OutgoingLink.h"

namespace {

// Percent-encodes all but the unreserved characters and `keep`.
std::string Escape(std::string_view text, std::string_view keep = {}) {
    std::string out;
    for (const char c : text) {
        // isalnum is undefined for negative values, and a plain char may be negative above 127. As
        // unsigned bytes, the two UTF-8 bytes of "é" become %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~' ||
            keep.find(c) != std::string_view::npos) {
            out += c;
        } else {
            // Room for the percent sign, two hex digits and the terminating zero; a space gives
            // "%20".
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            out += code;
        }
    }
    return out;
}

void PopIn(engine::Transform& target) {
    // The scale drops to zero first so that the element grows from nothing; OutBack carries it a
    // little past full size before it settles.
    target.localScale = engine::Vector3::Zero();
    engine::DOScale(target, engine::Vector3::One(), ToBeContinuedPanel::kPopIn)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(&target);
}

}  // namespace

std::string ToBeContinuedPanel::MailLink(std::string_view address, std::string_view productName) {
    std::string link(kMailFormat);
    const std::string subject = Escape(productName);
    // Escape encodes braces, so a product name that contains "{0}" cannot be taken for the
    // placeholder replaced next.
    link.replace(link.find("{1}"), 3, subject);
    link.replace(link.find("{0}"), 3, Escape(address, "@+"));
    return link;
}

void ToBeContinuedPanel::Start() {
    // The tiles must exist before NewGameURLButton shows the panel, because Show treats a panel
    // without tiles as a tap on play.
    if (moreSeriesPanel) moreSeriesPanel->Init();
    if (continueButton) continueButton->onClick.Add(this, [this] { ContinueButton(); });
    if (coffeeButton) coffeeButton->onClick.Add(this, [this] { CoffeeButton(); });
    if (chrresButton) chrresButton->onClick.Add(this, [this] { ChrresButton(); });
    if (newGameButton) PopIn(*newGameButton);
    if (shareGroup) PopIn(*shareGroup);
    if (continueButton) PopIn(continueButton->transform());
    if (IAPController* controller = IAPController::IAP()) {
        coffeeHook_ = controller->KRV_Coffee.Set(
            [self = engine::Handle<ToBeContinuedPanel>(this)](bool bought) {
                if (self) self->KRV_Coffee(bought);
            });
    }
}

void ToBeContinuedPanel::OnDestroy() {
    // A tip result after the screen is gone reaches nothing.
    if (IAPController* controller = IAPController::IAP())
        controller->KRV_Coffee.Remove(coffeeHook_);
}

void ToBeContinuedPanel::EmailButton() {
    OutgoingLink::Open(MailLink(supportMail, engine::Device::Current().productName),
                       "support mail");
    engine::Sdks::Analytics().DesignEvent("mailto");
}

void ToBeContinuedPanel::GammeButton() {
    OutgoingLink::Open(otherGameURL, "other game");
    engine::Sdks::Analytics().DesignEvent("Fernhollow");
}

void ToBeContinuedPanel::NewGameURLButton() {
    if (moreSeriesPanel) moreSeriesPanel->Show();
}

void ToBeContinuedPanel::ContinueButton() {
    MoreSeries::MoreSeriesPanel::ResetLooks();
}

void ToBeContinuedPanel::CoffeeButton() {
    // Reported before the controller is looked up, so the tap counts even when no purchase can
    // start.
    engine::Sdks::Analytics().DesignEvent("ClickCoffeeButton");
    if (IAPController* controller = IAPController::IAP()) {
        controller->ProductBoughtCallback(ShopProductNames::KRV_Coffee);
    }
}

void ToBeContinuedPanel::ChrresButton() {
    if (coffeePanel) coffeePanel->SetActive(false);
}

void ToBeContinuedPanel::KRV_Coffee(bool /*obj*/) {
    if (coffeePanel) coffeePanel->SetActive(true);
}
