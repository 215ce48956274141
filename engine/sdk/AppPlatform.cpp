/*
 * Maps the outcome of a dependency check to its text. The switch has no default, so a compiler
 * that warns about unhandled enumerators can point out a new status left without a name.
 */
#include "engine/sdk/AppPlatform.h"

namespace engine {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::MissingComponent:
            return "MissingComponent";
        case DependencyStatus::OutdatedComponent:
            return "OutdatedComponent";
        case DependencyStatus::Disabled:
            return "Disabled";
        case DependencyStatus::PermissionDenied:
            return "PermissionDenied";
        case DependencyStatus::Updating:
            return "Updating";
        case DependencyStatus::Failed:
            return "Failed";
    }
    // A value outside the enum reads as a failure.
    return "Failed";
}

}  // namespace engine
