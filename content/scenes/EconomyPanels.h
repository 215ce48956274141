#pragma once

class ClothTicketPanel;
class GemCountPanel;
class GemOfferPanel;
class IAPShopPanel;
class MoneyPanel;
class OfferPopup;
class StarterPackPanel;

// The economy panels' contents on the persistent overlay. Each filler takes a panel whose
// object the overlay made (a head-up box, or a popup with its "Title"), adds its controls and
// texts and binds its buttons. Every popup gets the shared "Open" and "Close" animation on
// unscaled time.
namespace EconomyPanels {

void FillMoneyPanel(MoneyPanel& panel);
void FillGemCountPanel(GemCountPanel& panel);
void FillStarterPackPanel(StarterPackPanel& panel);
void FillIAPShopPanel(IAPShopPanel& panel);
void FillClothTicketPanel(ClothTicketPanel& panel);
void FillGemOfferPanel(GemOfferPanel& panel);

}  // namespace EconomyPanels
