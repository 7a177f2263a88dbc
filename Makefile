# Two commands do all the set-up: `make run` builds and starts the calculator,
# `make test` builds and runs every test.
BUILD_TYPE ?= Release
PREFIX ?= /usr/local
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

ifeq ($(SANITIZE),1)
BUILD_DIR ?= build-sanitize
CMAKE_FLAGS += -DNBL_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
else
BUILD_DIR ?= build
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
endif

.PHONY: all build run test record-golden install clean

all: build

# One configure line for every target, so that `make run` and `make test` share
# the build folder without configuring it again for each other.
CONFIGURE = cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) -DCMAKE_INSTALL_PREFIX=$(PREFIX)

$(BUILD_DIR)/build.ninja:
	$(CONFIGURE)

build: $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the calculator: it needs neither GoogleTest nor Python.
run: $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS) --target nblcalc
	$(BUILD_DIR)/nblcalc

# The tools first, then GoogleTest as the configure step found it; a build
# folder configured without it looks again, in case it has been installed since.
test:
	@sh tests/prerequisites.sh tools
	@test -f $(BUILD_DIR)/build.ninja || $(CONFIGURE)
	@sh tests/prerequisites.sh googletest $(BUILD_DIR) 2>/dev/null || $(CONFIGURE) >/dev/null
	@sh tests/prerequisites.sh googletest $(BUILD_DIR)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	@sh tests/prerequisites.sh skipped

# Rewrites every tests/golden/*.expected from the current calculator; review
# the change with `git diff tests/golden` before committing it.
record-golden: $(BUILD_DIR)/build.ninja
	@sh tests/prerequisites.sh googletest $(BUILD_DIR)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target nbl_tests
	NBL_RECORD_GOLDEN=1 $(BUILD_DIR)/tests/nbl_tests --gtest_filter='Transcripts/Golden.*' \
	  --gtest_brief=1
	@changed=$$(git status --short -- 'tests/golden/*.expected'); \
	  if [ -n "$$changed" ]; then echo "$$changed"; else echo "no transcript changed"; fi

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

clean:
	rm -rf build build-sanitize build-fuzz build-bench build-check

.PHONY: compare-outputs
# What this tree's tools write against what those in OLD (a folder holding nblcalc,
# nblsweep and nblzone) write, byte for byte: the README's commands, the golden
# answers, each chart kind, every refusal, the fuzz seeds and random sweeps and zones
# (tools/compare_outputs.py; COMPARE_FLAGS such as --large or --random 5000).
PYTHON ?= python3
compare-outputs:
	@test -n "$(OLD)" || { echo "usage: make compare-outputs OLD=DIR [COMPARE_FLAGS=...]" >&2; exit 2; }
	@$(MAKE) --no-print-directory build
	$(PYTHON) tools/compare_outputs.py $(OLD) $(BUILD_DIR) $(COMPARE_FLAGS)

.PHONY: bench
# Benchmarks of the model and the real binary (not part of `make test`).
bench:
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DNBL_BENCH=ON -DNBL_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	./build-bench/bench/nbl_bench

.PHONY: solve-proof
# The inverse questions' bisection against the scan of every candidate on SOLVE_POINTS random
# runs of each kind (thickness and obliquity), on JOBS threads.
SOLVE_POINTS ?= 2500
solve-proof: build
	./$(BUILD_DIR)/tests/nbl_solve_proof $(SOLVE_POINTS) $(JOBS)

.PHONY: fuzz fuzz-build fuzz-session fuzz-sweep fuzz-merge
# The libFuzzer targets (clang, their own build folder), each for
# FUZZ_SECONDS: `fuzz-session` feeds arbitrary answers to the whole dialog,
# `fuzz-sweep` arbitrary command lines to the sweep tool, its charts confined
# to a scratch folder; `fuzz` runs one after the other. Each starts from its
# seeds (fuzz/corpus, fuzz/sweep_corpus) and the committed merged corpus of
# what earlier runs learnt (fuzz/merged/session, fuzz/merged/sweep); what it
# learns stays in build-fuzz/corpus and build-fuzz/corpus-sweep, anything it
# finds in build-fuzz/findings. `fuzz-merge` minimises all of it into new
# fuzz/merged folders to commit. make test replays the seeds, the merged
# corpora and the past findings (fuzz/findings) through each target's checks.
FUZZ_SECONDS ?= 600
fuzz: fuzz-session fuzz-sweep

fuzz-build:
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DNBL_FUZZ=ON -DNBL_TESTS=OFF
	cmake --build build-fuzz --target nbl_fuzz_session nbl_fuzz_sweep -j $(JOBS)
	mkdir -p build-fuzz/corpus build-fuzz/corpus-sweep build-fuzz/findings

fuzz-session: fuzz-build
	./build-fuzz/fuzz/nbl_fuzz_session -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	  -dict=fuzz/answers.dict -artifact_prefix=build-fuzz/findings/session- \
	  build-fuzz/corpus fuzz/corpus fuzz/merged/session

fuzz-sweep: fuzz-build
	./build-fuzz/fuzz/nbl_fuzz_sweep -max_total_time=$(FUZZ_SECONDS) -max_len=512 -timeout=30 \
	  -dict=fuzz/sweep.dict -artifact_prefix=build-fuzz/findings/sweep- \
	  build-fuzz/corpus-sweep fuzz/sweep_corpus fuzz/merged/sweep fuzz/findings/sweep

fuzz-merge: fuzz-build
	rm -rf build-fuzz/merge && mkdir -p build-fuzz/merge/session build-fuzz/merge/sweep
	./build-fuzz/fuzz/nbl_fuzz_session -merge=1 -max_len=4096 build-fuzz/merge/session \
	  fuzz/merged/session build-fuzz/corpus fuzz/corpus
	./build-fuzz/fuzz/nbl_fuzz_sweep -merge=1 -max_len=512 -timeout=30 build-fuzz/merge/sweep \
	  fuzz/merged/sweep build-fuzz/corpus-sweep fuzz/sweep_corpus fuzz/findings/sweep
	rm -rf fuzz/merged && mv build-fuzz/merge fuzz/merged

.PHONY: check-format
# Every single-precision bit pattern through the number text and its "%.7G"
# reference, on every core (minutes; not part of `make test`).
check-format:
	cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=Release -DNBL_CHECK_FORMAT=ON -DNBL_TESTS=OFF
	cmake --build build-check --target nbl_check_format -j $(JOBS)
	./build-check/tools/nbl_check_format
