/*
 * Ignores the name it is given, so calling it changes nothing.
 */
#include "wardrobe/interview/InterviewDressMain.h"

void InterviewDressMain::SetOutfit(const std::string& /*outfitName*/) {}
