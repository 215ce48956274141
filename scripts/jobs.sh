# Sourced by the scripts: how many compile jobs a build runs. JOBS=N, else
# CMAKE_BUILD_PARALLEL_LEVEL, else every core.
build_jobs="${JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
