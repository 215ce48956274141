#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "content/ContentPack.h"
#include "engine/localization/LocalizationTable.h"
#include "engine/localization/LocalizedLabel.h"
#include "engine/ui/Text.h"
#include "support/HostedGame.h"

namespace {

class PanelTextsTest : public testing_support::HostedGameTest {
protected:
    // The terms of every localised label now built, shown or hidden, the shell overlay's
    // included. A label the game has written itself (a count, a toggled caption) is the
    // game's, and a caption without a letter ("0", "+") is no sentence to translate.
    void Collect() {
        for (const engine::Text* text : host->Engine().FindObjectsOfType<engine::Text>(true)) {
            const auto* label = text->GetComponent<engine::LocalizedLabel>();
            if (label == nullptr) continue;
            if (text->text != engine::LocalizationTable::Localize(label->term)) continue;
            if (std::none_of(label->term.begin(), label->term.end(),
                             [](unsigned char c) { return std::isalpha(c); })) {
                continue;
            }
            terms.insert(label->term);
        }
    }

    std::set<std::string> terms;
};

// Every caption the content's panels and scenes build is a term of the table in each language
// the sample content speaks, so no panel shows English on a French or Thai phone.
TEST_F(PanelTextsTest, EveryCaptionIsATermInEnglishFrenchAndThai) {
    Collect();  // The first chapter with the shell overlay and the story panels.
    for (const std::string& scene : host->Engine().Scenes().Catalogue().Names()) {
        SCOPED_TRACE(scene);
        host->Engine().Scenes().LoadScene(scene);
        Run(1);
        Collect();
    }
    for (const char* expected : {"Renovate now", "Not now", "No thanks", "Close"}) {
        EXPECT_TRUE(terms.count(expected)) << expected << " was not built";
    }
    std::ifstream file(ContentPack::DefaultDataDir() / "localization.json");
    const nlohmann::json table = nlohmann::json::parse(file)["terms"];
    for (const std::string& term : terms) {
        for (const char* language : {"English", "French", "Thai"}) {
            EXPECT_TRUE(table.contains(term) && table[term].contains(language))
                << "\"" << term << "\" in " << language;
        }
    }
}

}  // namespace
