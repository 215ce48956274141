#pragma once

// The two price-experiment flags of the remote configuration's group.
class GARemoteConfigs {
public:
    GARemoteConfigs(bool gem100_groupA, bool fullPrice_groupA)
        : _gem100_groupA(gem100_groupA), _fullPrice_groupA(fullPrice_groupA) {}

    bool Gem100_groupA() const { return _gem100_groupA; }
    bool FullPrice_groupA() const { return _fullPrice_groupA; }

private:
    bool _gem100_groupA;
    bool _fullPrice_groupA;
};
