#pragma once

#include <string>

class ChapterStage;

// The stage's operation that starts the chapter's conversation, for its timeline's signals.
inline constexpr const char* kConversationSignal = "StartConversation";

// The conversation of a chapter scene: the dialogue interface with the game's response menu
// (plain, advertisement and gem button templates and their colours), the heroine, and the
// stage's operation kConversationSignal that starts the conversation titled `conversation`.
// Its entries end the chapter through the scene events they name ("GameWins", "GameFail").
void BuildChapterDialogue(ChapterStage& stage, const std::string& conversation);
