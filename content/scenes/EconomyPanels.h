#pragma once

class GemCountPanel;
class MoneyPanel;

// The economy panels' contents on the persistent overlay. Each filler takes a panel whose
// object the overlay made (a head-up box), adds its icons, counters and fly-in layer and binds
// its buttons.
namespace EconomyPanels {

void FillMoneyPanel(MoneyPanel& panel);
void FillGemCountPanel(GemCountPanel& panel);

}  // namespace EconomyPanels
