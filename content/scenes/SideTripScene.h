#pragma once

#include <string>

// A placeholder side-trip scene (the dog-care scene until it is built): a page and a button back
// to the chapter at sceneIndex, the way a real side trip leaves.
void BuildSideTripScene(const std::string& title, const std::string& line);
