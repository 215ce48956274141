#pragma once

// The "Loading" scene between two scenes: a loading screen and its LoadingScene controller.
void BuildLoadingScene();
