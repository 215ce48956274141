#pragma once

// The global advertisement switch. Despite the name, true means advertisements are on:
// rewarded requests show one and interstitials follow their policy. False grants rewards at
// once and answers interstitial requests without one.
class ADTool {
public:
    ADTool() = delete;

    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    static bool _isCloseAllAD;

    static bool IsCloseAllAD() { return _isCloseAllAD; }
    static void SetIsCloseAllAD(bool value) { _isCloseAllAD = value; }
};
