#pragma once

#include <string>

#include "engine/animation/PlayableDirector.h"

class SceneLoadingScript;

// The conversation of a chapter scene: the dialogue interface with the game's response menu
// (plain, advertisement and gem button templates and their colours), the heroine, and the
// scene operations the conversation's entries call to end the chapter ("GameWins",
// "GameFail"). The director's `startSignal` starts the conversation titled `conversation`.
void BuildChapterDialogue(SceneLoadingScript& script, engine::PlayableDirector& director,
                          const std::string& startSignal, const std::string& conversation);
