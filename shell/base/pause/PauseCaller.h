#pragma once

// Who holds a pause of game time.
enum class PauseCaller {
    AD = 0,
    NetworkDetection = 1,
    StarterPack = 2,
    IAPShop = 3,
    Gem180 = 4,
    Gem180D = 5,
    Gem100D = 6,
    ClothTicket = 7,
};
