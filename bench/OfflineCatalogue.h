#pragma once

namespace bench_support {

// Points the catalogue download of every game started from now on, in this process or as a
// child of it, at a closed local port: its failure then costs no name lookup on the machine's
// network, so no network time is measured (the benchmarks' plays never see it work).
void PointTheCatalogueAtAClosedPort();

}  // namespace bench_support
