#pragma once

// The state of a chooser slot: owned, or the way its item is unlocked.
enum class CC_ImageType { Unlock = 0, AD = 1, CT = 2, Gem = 3, Money = 4 };
