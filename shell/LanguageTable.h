#pragma once

#include <span>
#include <string>

#include "engine/platform/Device.h"

// The device languages the game speaks: the localisation table's language name and the
// conversation runtime's code. Every other language is English.
namespace LanguageTable {

std::string LocalisationLanguage(engine::SystemLanguage language);
std::string ConversationCode(engine::SystemLanguage language);
// The languages of the table, English first (what the developer panel offers).
std::span<const engine::SystemLanguage> Languages();

}  // namespace LanguageTable
