#pragma once

namespace engine {

// How a looping tween begins its next loop.
enum class LoopType {
    Restart,      // from the start value again
    Yoyo,         // backwards, then forwards again
    Incremental,  // on from where the last loop ended (a sequence restarts instead)
};

}  // namespace engine
