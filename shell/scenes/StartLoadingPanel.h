#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"

// The boot progress bar on the persistent overlay. It fills while the start-up runs, slowly
// while a service has not reported, then starts the first chapter load and removes itself
// once that chapter is in.
class StartLoadingPanel : public engine::Component {
public:
    // Fill rates per second of scaled time.
    static constexpr float kFastFill = 0.3f;
    static constexpr float kSlowFill = 0.01f;
    // Up to here the bar fills before the start-up has requested the advertisement SDK.
    static constexpr float kEarlyPart = 0.4f;

    // Range 0 to 1.
    engine::Handle<engine::Slider> loadingSlider;
    bool isPlay = false;
    bool isLoading = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Fill();
    void Complete();
    float Value() const;
    void MoveTowardFull(float step);
};
