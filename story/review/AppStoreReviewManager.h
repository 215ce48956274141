#pragma once

#include "engine/core/Object.h"

namespace AppStoreReview {

class AppStoreReviewPanel;

// Where the game asks for the store-review prompt: the level-complete panel on some levels and
// the level label's tap.
class AppStoreReviewManager {
public:
    AppStoreReviewManager() = delete;

    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    // Set by the prompt when its scene starts.
    static inline engine::Handle<AppStoreReviewPanel> appStoreReviewPanel;

    // Shows the prompt unless it has closed before on this install. Without a registered
    // prompt the request is logged and dropped; it can come again.
    static void PullingReview();
};

}  // namespace AppStoreReview
