/*
 * Overrides the catalogue address through an environment variable, which child processes inherit.
 */
#include "bench/OfflineCatalogue.h"

#include <cstdlib>

namespace bench_support {

void PointTheCatalogueAtAClosedPort() {
    ::setenv("STORY_CATALOGUE_BASE_URL", "http://127.0.0.1:9/", 1);
}

}  // namespace bench_support
