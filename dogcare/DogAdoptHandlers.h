#pragma once

class ChapterHandlers;

// The adoption chapter's game "DogAdopt": its scene's DogAdopt, whose decisions "AdoptDog" and
// "AbandonDog" the chapter's conversation names.
void RegisterDogAdoption(ChapterHandlers& handlers);
