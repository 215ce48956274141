# Two entry points: `make run` plays the sample content, `make test` runs every test.
PRESET ?= release
JOBS ?= $(shell nproc)

.PHONY: setup run test test-asan bench clean

setup:
	@bash scripts/setup.sh

run: setup
	@cmake --preset $(PRESET) >/dev/null
	@cmake --build --preset $(PRESET) --target story_game -j $(JOBS)
	@./build/$(PRESET)/app/story_game $(ARGS)

test: setup
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)
	@ctest --preset debug

test-asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan

bench: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target benchmarks -j $(JOBS)
	@./build/release/bench/benchmarks

clean:
	@rm -rf build
