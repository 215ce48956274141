#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The localisation table service: the languages a build ships, the current one, and the
// translation of terms. The table is a JSON asset of the content pack:
//   {"languages": [{"name": "English", "code": "en", "enabled": true}, ...],
//    "terms": {"Shop/Title": {"English": "Shop", "French": "Boutique"}, ...}}
// A language name may carry a region, "English (Canada)"; lookups that ignore the region
// compare the part before " (".
class LocalizationTable {
public:
    // Back to the state of a fresh start; every new engine runs it (see engine::Statics).
    static void ResetStatics();

    struct Language {
        std::string name;
        std::string code;
        bool enabled = true;
    };

    // A table as read from its asset; it never changes, so one read serves every start that
    // reads the same file (see ContentPack).
    struct Terms;

    // Replaces the table. A malformed file is logged and leaves the table unchanged.
    static bool Load(const std::filesystem::path& file);
    static bool LoadText(std::string_view json, std::string_view origin);
    // The table of a file without putting it in use; null, logged, when it cannot be read or is
    // malformed.
    static std::shared_ptr<const Terms> Read(const std::filesystem::path& file);
    // Puts a table read before in use, as loading its file would.
    static void Use(std::shared_ptr<const Terms> terms);

    // The shipped, enabled language with that name (a regional variant counts), if any.
    static std::optional<std::string> FindLanguage(std::string_view name);
    static bool HasLanguage(std::string_view name) { return FindLanguage(name).has_value(); }
    // The first language of the table until one is chosen.
    static std::string CurrentLanguage();
    static void SetCurrentLanguage(std::string_view name);
    // The term in the current language, else in the first language; nullopt when unknown.
    static std::optional<std::string> GetTranslation(std::string_view term);
    // What a label keyed by `term` shows: its translation, else the term itself; each
    // "{Name}" in it becomes the translation of the term "Name" (so one term holds the heroine's
    // name for every text that names her).
    static std::string Localize(std::string_view term);
    // Changes whenever the table or its current language does, so a label knows to redraw.
    // Inline: every localised label compares it once a frame.
    static int Revision() { return revision_; }
    static const std::vector<Language>& Languages();

private:
    // Counts a change of the table or its language; true, to end a successful load with.
    static bool Changed() {
        ++revision_;
        return true;
    }

    static inline int revision_ = 0;
};

}  // namespace engine
