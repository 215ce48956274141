#pragma once

class ContentPack;

// The first scene: the persistent shell objects and the start-up services.
void BuildBootScene(const ContentPack& pack);
