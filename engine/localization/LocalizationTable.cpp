/*
 * Reads a localisation asset into a compact table and answers lookups from the one in use.
 * ReadTable builds a Terms that is constant from then on, and Use puts it into the single static
 * state together with its first language. Lookups find a term by binary search, then its text for
 * the current language. Changes of table or language go through Changed, which raises the revision
 * that labels compare; ResetStatics sets it back to 0 instead.
 */
#include "engine/localization/LocalizationTable.h"

#include <algorithm>
#include <cstdint>

#include "engine/json/JsonAsset.h"

namespace engine {

// The terms in one block of characters, sorted by name, each with its texts in the order
// written, so a lookup costs a binary search and a table one allocation of text instead of one
// a string.
struct LocalizationTable::Terms {
    // An offset into `chars` rather than a string_view, because `chars` may reallocate while the
    // table is being read and a view into it would dangle.
    struct Span {
        std::uint32_t at = 0;
        std::uint32_t size = 0;
    };
    struct Text {
        Span language;
        Span text;
    };
    struct Term {
        Span name;
        // Its texts: `count` of them from texts[first].
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    std::string_view View(Span span) const { return {chars.data() + span.at, span.size}; }

    // Relies on `terms` being sorted by name without duplicates. lower_bound gives the first name
    // not less than the key, which may be a different one, hence the comparison after it.
    const Term* Find(std::string_view name) const {
        const auto found = std::lower_bound(
            terms.begin(), terms.end(), name,
            [this](const Term& term, std::string_view key) { return View(term.name) < key; });
        return found != terms.end() && View(found->name) == name ? &*found : nullptr;
    }

    // The last text written for the language.
    const Text* TextOf(const Term& term, std::string_view language) const {
        // Runs backwards so the later of two texts for a language wins. With first 4 and count 2
        // it visits 5, then 4; with count 0 it visits nothing.
        for (std::uint32_t i = term.first + term.count; i-- > term.first;) {
            if (View(texts[i].language) == language) return &texts[i];
        }
        return nullptr;
    }

    // In file order, which matters: the first is current after a load and the fallback for missing
    // texts.
    std::vector<Language> languages;
    // Every name and text the entries below view.
    std::string chars;
    std::vector<Term> terms;
    std::vector<Text> texts;
};

namespace {

using Terms = LocalizationTable::Terms;

// `terms` is never null, as an empty table stands in before a load, so lookups need no check.
// `current` is empty when the table has no languages.
struct TableState {
    std::shared_ptr<const Terms> terms;
    std::string current;
};

const std::shared_ptr<const Terms>& NoTerms() {
    static const std::shared_ptr<const Terms> empty = std::make_shared<const Terms>();
    return empty;
}

TableState& State() {
    static TableState state{NoTerms(), {}};
    return state;
}

std::string_view WithoutRegion(std::string_view name) {
    const std::size_t paren = name.find(" (");
    return paren == std::string_view::npos ? name : name.substr(0, paren);
}

constexpr std::string_view kWhat = "Localisation table";

// The span is taken before the text is added, so it starts at the old end: "Shop" added to 10
// characters gives {10, 4}. Offsets are 32-bit, which bounds a table's text at 4 GiB.
Terms::Span Append(std::string& chars, std::string_view text) {
    const Terms::Span span{static_cast<std::uint32_t>(chars.size()),
                           static_cast<std::uint32_t>(text.size())};
    chars += text;
    return span;
}

std::shared_ptr<const Terms> ReadTable(const AssetNode& root) {
    root.ExpectObject({"languages", "terms"});
    auto table = std::make_shared<Terms>();
    for (const AssetNode& entry : root["languages"].Items()) {
        entry.ExpectObject({"name", "code", "enabled"});
        table->languages.push_back(
            {entry["name"].String(), entry.StringOr("code", ""), entry.BoolOr("enabled", true)});
    }
    // The terms as written, each with its texts in the order written; a term written twice
    // gathers the texts of both, and of a language written twice the later text counts.
    std::vector<Terms::Term> written;
    // In file order; `first` in `written` indexes this vector, not the one in the table.
    std::vector<Terms::Text> texts;
    if (root.Has("terms")) {
        for (const auto& [term, members] : root["terms"].Members()) {
            const Terms::Span name = Append(table->chars, term);
            const auto first = static_cast<std::uint32_t>(texts.size());
            for (const auto& [language, text] : members.Members()) {
                const Terms::Span languageSpan = Append(table->chars, language);
                texts.push_back({languageSpan, Append(table->chars, text.String())});
            }
            written.push_back({name, first, static_cast<std::uint32_t>(texts.size()) - first});
        }
    }
    // Has to be stable: entries with the same name must stay in file order for the later text to
    // win in TextOf.
    std::stable_sort(written.begin(), written.end(),
                     [&table](const Terms::Term& a, const Terms::Term& b) {
                         return table->View(a.name) < table->View(b.name);
                     });
    table->texts.reserve(texts.size());
    for (const Terms::Term& term : written) {
        // A term without texts is dropped; a lookup gives nullopt for it either way.
        if (term.count == 0) continue;
        if (table->terms.empty() ||
            table->View(table->terms.back().name) != table->View(term.name)) {
            // `first` is taken before the texts are copied in. A repeated name adds no entry: its
            // texts land right behind those of the first, so with 2 and 3 texts the one entry ends
            // with count 5.
            table->terms.push_back({term.name, static_cast<std::uint32_t>(table->texts.size()), 0});
        }
        table->texts.insert(table->texts.end(), texts.begin() + term.first,
                            texts.begin() + term.first + term.count);
        table->terms.back().count += term.count;
    }
    return table;
}

// A table that could not be read leaves the one in use.
bool Install(std::shared_ptr<const Terms> terms) {
    // Use reads through the pointer, so null must stop here.
    if (!terms) return false;
    LocalizationTable::Use(std::move(terms));
    return true;
}

}  // namespace

void LocalizationTable::ResetStatics() {
    State() = TableState{NoTerms(), {}};
    revision_ = 0;
}

std::shared_ptr<const LocalizationTable::Terms> LocalizationTable::Read(
    const std::filesystem::path& file) {
    return JsonAsset::LoadFile(file, kWhat, ReadTable).value_or(nullptr);
}

void LocalizationTable::Use(std::shared_ptr<const Terms> terms) {
    TableState& state = State();
    // Read before the move below empties `terms`. A language chosen earlier does not survive a new
    // table.
    state.current = terms->languages.empty() ? std::string() : terms->languages.front().name;
    state.terms = std::move(terms);
    Changed();
}

bool LocalizationTable::Load(const std::filesystem::path& file) {
    return Install(Read(file));
}

bool LocalizationTable::LoadText(std::string_view json, std::string_view origin) {
    return Install(JsonAsset::LoadText(json, origin, kWhat, ReadTable).value_or(nullptr));
}

std::optional<std::string> LocalizationTable::FindLanguage(std::string_view name) {
    const std::vector<Language>& languages = Languages();
    for (const Language& language : languages) {
        if (language.enabled && language.name == name) return language.name;
    }
    // Only after no exact name matched, so a variant the table has is preferred. With just
    // "English" enabled, "English (Canada)" gives "English"; the result is the table's spelling,
    // not the caller's.
    for (const Language& language : languages) {
        if (language.enabled && WithoutRegion(language.name) == WithoutRegion(name))
            return language.name;
    }
    return std::nullopt;
}

std::string LocalizationTable::CurrentLanguage() {
    return State().current;
}

void LocalizationTable::SetCurrentLanguage(std::string_view name) {
    auto found = FindLanguage(name);
    // Setting the current language again leaves the revision alone, so labels do not redraw for
    // nothing.
    if (!found || *found == State().current) return;
    State().current = *found;
    Changed();
}

std::string LocalizationTable::Localize(std::string_view term) {
    std::string text = GetTranslation(term).value_or(std::string(term));
    for (std::size_t open = text.find('{'); open != std::string::npos;
         open = text.find('{', open)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const auto name = GetTranslation(std::string_view(text).substr(open + 1, close - open - 1));
        if (!name) {
            // An unknown name keeps its braces, and the search goes on from the closing one.
            open = close;
            continue;
        }
        text.replace(open, close - open + 1, *name);
        // Continues after the inserted text, so braces inside it are not expanded and a term
        // naming itself cannot loop. In "Hi {Hero}!" with Hero as "Rose", open moves from 3 to 7,
        // the exclamation mark.
        open += name->size();
    }
    return text;
}

std::optional<std::string> LocalizationTable::GetTranslation(std::string_view term) {
    const TableState& state = State();
    const Terms& terms = *state.terms;
    const Terms::Term* found = terms.Find(term);
    if (found == nullptr) return std::nullopt;
    const Terms::Text* text = terms.TextOf(*found, state.current);
    if (text == nullptr && !terms.languages.empty())
        text = terms.TextOf(*found, terms.languages.front().name);
    if (text == nullptr) return std::nullopt;
    // A copy, so it outlives a change of table. An empty text counts as a translation and is
    // returned as such.
    return std::string(terms.View(text->text));
}

// The reference points into the table in use; do not keep it across a load or reset, which may
// free that table.
const std::vector<LocalizationTable::Language>& LocalizationTable::Languages() {
    return State().terms->languages;
}

}  // namespace engine
