#pragma once

#include <string>

// Names composed from the player's place in the story, for analytics events.
namespace ProgressionTags {

// "DogAdopt" during the dog-adoption side trip, else the level in at least three digits.
std::string LevelTag();
// "DogAdoptButton" during the dog-adoption side trip, else the bonus episode's scene name
// during an episode, else the level in at least four digits.
std::string ProgressionId();

}  // namespace ProgressionTags
