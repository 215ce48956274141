#pragma once

#include <memory>
#include <vector>

#include "dogcare/DogPanelTween.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DogMainPanel;
class DogMenuPanel;

// The feeding panel of the dog-care scene: a free food, one paid with a rewarded advertisement
// and one paid with gems, each paid anew at every feeding. The chosen food shows in the scene
// and the feeding timeline plays once the panel is away.
class DogFeedPanel : public engine::Component {
public:
    // One food as the scene shows it: the food, its effect, and the food in each basin.
    struct DogFeed {
        engine::Handle<engine::GameObject> dogFeedObject;
        engine::Handle<engine::GameObject> dogFeedFX;
        std::vector<engine::Handle<engine::GameObject>> dogBasinFeedObject;

        void SetActive(bool v) const;
    };

    static constexpr const char* kAdPlacement = "DogFeedPanelAD";

    DogPanelTween dogPanelTween;
    engine::Handle<engine::Button> dogFeedButton;
    engine::Handle<engine::Button> dogFeedADButton;
    engine::Handle<engine::Button> dogFeedGemButton;
    engine::Handle<engine::Image> dogFeedImage;
    engine::Handle<engine::Image> dogFeedADImage;
    engine::Handle<engine::Image> dogFeedGemImage;
    std::shared_ptr<const engine::Sprite> dogFeedSprite;
    std::shared_ptr<const engine::Sprite> dogFeedADSprite;
    std::shared_ptr<const engine::Sprite> dogFeedGemSprite;
    engine::Handle<engine::PlayableDirector> dogFeedTimeline;
    engine::Handle<engine::Text> dogFeedGemText;
    int dogFeedGemNumber = 0;
    // Index 0 the free food, 1 the advertisement one, 2 the gem one.
    std::vector<DogFeed> dogFeeds;
    engine::Handle<DogMenuPanel> dogMenuPanel;
    engine::Handle<DogMainPanel> dogMainPanel;

    void Init(DogMenuPanel* menu, DogMainPanel* main);
    void Show();
    void CloseButton();
    void DogFeedButton();
    void DogFeedADButton();
    void DogFeedGemButton();
    void SelectDogFeed(int index);
    // The end signal of the feeding timeline.
    void TimelineStop();
};
