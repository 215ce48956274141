#pragma once

// What the network watchdog last showed.
enum class NetworkState {
    Not = 0,
    Connect = 1,
};
