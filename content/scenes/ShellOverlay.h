#pragma once

class ContentPack;
class UIManager;

// The persistent overlay of the first scene: every panel of UIName under one canvas with the
// panel manager, the boot bar, the network watchdog, the guide mask and the developer panel.
// Returns the panel manager, the first start-up service.
UIManager* BuildShellOverlay(const ContentPack& pack);
