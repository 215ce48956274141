#pragma once

// Installs the one list of resets of process-wide state (engine::Statics): every class of the
// engine and the game that keeps static state has its ResetStatics here. The program and the
// test and benchmark mains call it once, before their first engine.
void InstallStaticResets();
