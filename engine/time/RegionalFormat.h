#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A device's regional date-time format. Patterns are made of the fields d, dd, M, MM, yyyy,
// h, hh, H, HH, m, mm, s, ss and tt (the AM/PM designator); every other character, and any
// run of a field letter of another length, is literal text.
class RegionalFormat {
public:
    RegionalFormat(std::string name, std::string shortDatePattern, std::string longTimePattern,
                   std::string amDesignator, std::string pmDesignator);

    // The default device format: "M/d/yyyy", "h:mm:ss tt", "AM", "PM".
    static RegionalFormat EnglishUnitedStates();
    // One of the built-in formats ("en-US", "en-GB", "de-DE", "ja-JP", "fr-FR"), matched
    // ignoring ASCII case; empty for any other name.
    static std::optional<RegionalFormat> ByName(std::string_view name);

    const std::string& Name() const { return name_; }
    const std::string& ShortDatePattern() const { return shortDatePattern_; }
    const std::string& LongTimePattern() const { return longTimePattern_; }
    const std::string& AmDesignator() const { return amDesignator_; }
    const std::string& PmDesignator() const { return pmDesignator_; }

private:
    std::string name_;
    std::string shortDatePattern_;
    std::string longTimePattern_;
    std::string amDesignator_;
    std::string pmDesignator_;
};

}  // namespace engine
