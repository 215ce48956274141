#pragma once

#include <filesystem>
#include <string>

#include "engine/time/RegionalFormat.h"

namespace engine {

enum class SystemLanguage {
    English, French, German, Indonesian, Italian, Japanese, Korean, Portuguese, Russian,
    Spanish, Thai, Vietnamese, Chinese, ChineseSimplified, ChineseTraditional, Arabic, Dutch,
    Turkish, Polish, Unknown,
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the game can learn about the phone it runs on; the front-end and tests set it.
struct Device {
    static constexpr int kSleepNever = -1;
    static constexpr int kSleepSystemSetting = -2;

    SystemLanguage systemLanguage = SystemLanguage::English;
    std::string applicationVersion = "1.0.0";
    std::string productName = "Story";
    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 420;
    int sleepTimeout = kSleepSystemSetting;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    RegionalFormat regionalFormat = RegionalFormat::EnglishUnitedStates();
    std::filesystem::path persistentDataPath = ".";

    static Device& Current();
};

}  // namespace engine
