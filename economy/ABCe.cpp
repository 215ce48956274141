#include "economy/ABCe.h"

#include "engine/core/Debug.h"

void ABCe::ShowAB() { engine::Debug::LogWarning("Out of gems: the offer panels are not set up yet"); }
