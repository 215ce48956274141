# Shortcuts for the scripts in scripts/, which do the set-up themselves.
.PHONY: run test test-asan bench clean

run:
	@bash scripts/run.sh $(ARGS)

test:
	@bash scripts/test.sh debug

test-asan:
	@bash scripts/test.sh asan

bench:
	@bash scripts/setup.sh
	@cmake --preset release >/dev/null
	@. scripts/jobs.sh && cmake --build --preset release --target benchmarks -j "$$build_jobs"
	@./build/release/bench/benchmarks

clean:
	@rm -rf build
