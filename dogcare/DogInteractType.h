#pragma once

// How a dog interaction is unlocked: free, by one rewarded advertisement, or by gems.
enum class DogInteractType {
    Free = 0,
    AD = 1,
    Gem = 2,
};
