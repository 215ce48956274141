#pragma once

#include <memory>

class ADPapawPanel;
class ChangeClothesPanel;
class ClothAndHandPanel;
class PlayerReloadingData;

namespace engine {
class GameObject;
}

// The wardrobe's overlay panels of the sample content, each under `root` with its object named
// after its panel and closed: the closet drawer at the left edge, the dress-up chooser with its
// five steps of four slots, and the coin bubble's band above the chooser.
namespace WardrobePanels {

ClothAndHandPanel* AddClothAndHandPanel(engine::GameObject* root,
                                        std::shared_ptr<const PlayerReloadingData> catalogue);
ChangeClothesPanel* AddChangeClothesPanel(engine::GameObject* root,
                                          std::shared_ptr<const PlayerReloadingData> catalogue);
ADPapawPanel* AddADPapawPanel(engine::GameObject* root);

}  // namespace WardrobePanels
