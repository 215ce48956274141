#pragma once

#include "engine/core/Component.h"

// The decision of the adoption scene: the scene calls AdoptDog or AbandonDog, which record the
// outcome (saved at the next save point) and open the level-complete panel.
class DogAdopt : public engine::Component {
public:
    void AdoptDog();
    void AbandonDog();

protected:
    void Start() override;

private:
    void Decide(bool adopt, const char* eventName);
};
