/*
 * Reapplies the shell's conversation language; without a shell, nothing changes.
 */
#include "shell/DialogueManagerSetLanguage.h"

#include "shell/GameManager.h"

void DialogueManagerSetLanguage::Start() {
    if (GameManager::I) GameManager::I->DialogueLanguage();
}
