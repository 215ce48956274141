#pragma once

#include "content/RenovationContent.h"

// "Renovation Scene": the house with every goods of the content in both designs (shown once
// bought, or while previewed), a camera per area, the upgrade panel with the next price, the
// design choice with its advertisement and cloth-ticket badges, and the way back to the story.
void BuildRenovationScene(const RenovationContent& content);
