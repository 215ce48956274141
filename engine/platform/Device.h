#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/RegionalFormat.h"

namespace engine {

enum class SystemLanguage {
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Vietnamese,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Arabic,
    Dutch,
    Turkish,
    Polish,
    Unknown,
};

// The member's own name ("Thai", "ChineseSimplified"), and back; none for a text that names no
// member (case-sensitive).
std::string_view SystemLanguageName(SystemLanguage language);
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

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
    // The application's own data folder and its streaming assets; empty when the build has none.
    std::filesystem::path dataPath;
    std::filesystem::path streamingAssetsPath;

    // The phone the game runs on; the running engine installs its own.
    static void Install(Device* device);
    bool Online() const { return internetReachability != NetworkReachability::NotReachable; }

    static Device& Current();
};

}  // namespace engine
