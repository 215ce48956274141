#pragma once

class ContentPack;

// The end-of-content screen where the chapter list ends: the links, the tip and the
// cross-promotion panel; continue (or play) ends the chapter through its level-end hook.
void BuildEndOfContentScene(const ContentPack& pack);
