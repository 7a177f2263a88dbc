# Two commands do all the set-up: `make run` builds the three tools and starts
# the calculator, `make test` builds and runs every test.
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

# The three tools, then the calculator started: needs neither GoogleTest nor
# Python, and names a missing compiler, CMake or Ninja with its Debian package
# before CMake would meet it.
run:
	@MAKE_GOAL=run sh tests/prerequisites.sh build
	@test -f $(BUILD_DIR)/build.ninja || $(CONFIGURE)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target nblcalc nblsweep nblzone
	$(BUILD_DIR)/nblcalc

# The tools first, then GoogleTest as the configure step found it; a build
# folder configured without it looks again, in case it has been installed since.
# The normal pass also builds the WebAssembly programs and the web page its web
# and browser tests run; the sanitizer pass leaves those tests to it.
test:
	@sh tests/prerequisites.sh tools
ifeq ($(SANITIZE),1)
	@echo "make test: the WebAssembly and browser tests run in the normal pass, not under the sanitizers (by design)"
	@echo "make test: the Python module's tests run in the normal pass, not under the sanitizers (by design)"
else
	@sh tests/prerequisites.sh web
	@sh tests/prerequisites.sh python
	@sh tests/prerequisites.sh browser
	@$(MAKE) --no-print-directory web-build
endif
	@test -f $(BUILD_DIR)/build.ninja || $(CONFIGURE)
	@sh tests/prerequisites.sh googletest $(BUILD_DIR) 2>/dev/null || $(CONFIGURE) >/dev/null
	@sh tests/prerequisites.sh googletest $(BUILD_DIR)
ifneq ($(SANITIZE),1)
	@sh tests/prerequisites.sh module $(BUILD_DIR) 2>/dev/null || $(CONFIGURE) >/dev/null
	@sh tests/prerequisites.sh module $(BUILD_DIR)
endif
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
	rm -rf build build-sanitize build-fuzz build-bench build-check build-web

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
# Benchmarks of the model and the real binary (not part of `make test`), then
# nblsweep against the plain-Python and the NumPy yardsticks (Debian's
# /usr/bin/python3) at 10^6 and 10^7 points on one core and on the 8 cores of
# BENCH_CORES (bench/yardsticks.py; BENCH_RUNS runs of each, alternating).
BENCH_CORES ?= 0-7
BENCH_RUNS ?= 3
bench:
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DNBL_BENCH=ON -DNBL_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	./build-bench/bench/nbl_bench
	/usr/bin/python3 bench/yardsticks.py build-bench --cores $(BENCH_CORES) --runs $(BENCH_RUNS)

.PHONY: bench-library
# The Python module beside nblsweep and the NumPy yardstick, side by side on
# pinned cores (bench/library_bench.py; not part of `make test`).
bench-library: build
	/usr/bin/python3 bench/library_bench.py $(BUILD_DIR)

.PHONY: bench-solve
# The solver's and the zone's benchmarks (bench/solve_bench.cpp, bench/zone_bench.cpp), with
# the solved sweeps and the zone every yard beside the tools in PREVIOUS (a folder holding the
# nblsweep and nblzone of the build to compare with) as whole processes on pinned cores, in
# turn; without PREVIOUS those comparisons are skipped. Not part of `make test`.
bench-solve:
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DNBL_BENCH=ON -DNBL_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	NBL_PREVIOUS_TOOLS=$(PREVIOUS) ./build-bench/bench/nbl_bench --benchmark_filter='Solve|Scan|Zone'

.PHONY: solve-proof
# The inverse questions' bisection against the scan of every candidate on SOLVE_POINTS random
# runs of each kind (thickness and obliquity), and as many points along random sweeps of every
# input and random zone tables solved warm from the point before, on JOBS threads.
SOLVE_POINTS ?= 2500
solve-proof: build
	./$(BUILD_DIR)/tests/nbl_solve_proof $(SOLVE_POINTS) $(JOBS)

.PHONY: fuzz fuzz-build fuzz-session fuzz-sweep fuzz-cases fuzz-zone fuzz-merge fuzz-clean
# The libFuzzer targets (clang, their own build folder), each for
# FUZZ_SECONDS: `fuzz-session` feeds arbitrary answers to the whole dialog,
# `fuzz-sweep` arbitrary command lines to the sweep tool, `fuzz-cases`
# arbitrary cases files (after a command line) and `fuzz-zone` arbitrary
# command lines and range tables to the zone tool, their charts and files
# confined to a scratch folder; `fuzz` runs one after the other. Each starts
# from its seeds (fuzz/corpus, fuzz/sweep_corpus, fuzz/cases_corpus,
# fuzz/zone_corpus) and the committed merged corpus of what earlier runs
# learnt (fuzz/merged/TARGET); what it learns stays in build-fuzz/corpus-TARGET,
# anything it finds in build-fuzz/findings. `fuzz-merge` minimises all of it
# into new fuzz/merged folders to commit. make test replays the seeds, the
# merged corpora and the past findings (fuzz/findings) through each target's
# checks. The scratch folders a killed or failing run leaves behind are
# removed before and after each run (`fuzz-clean`).
FUZZ_SECONDS ?= 600
FUZZ_TARGETS = session sweep cases zone
fuzz: fuzz-session fuzz-sweep fuzz-cases fuzz-zone

fuzz-build:
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DNBL_FUZZ=ON -DNBL_TESTS=OFF
	cmake --build build-fuzz --target $(addprefix nbl_fuzz_,$(FUZZ_TARGETS)) -j $(JOBS)
	mkdir -p $(addprefix build-fuzz/corpus-,$(FUZZ_TARGETS)) build-fuzz/findings

fuzz-clean:
	@sh fuzz/remove_stale_scratch.sh

# The options of each target: its longest input, its dictionary, its seeds.
FUZZ_OPTIONS_session = -max_len=4096 -dict=fuzz/answers.dict
FUZZ_OPTIONS_sweep = -max_len=512 -timeout=30 -dict=fuzz/sweep.dict
FUZZ_OPTIONS_cases = -max_len=2048 -timeout=30 -dict=fuzz/cases.dict
FUZZ_OPTIONS_zone = -max_len=2048 -timeout=30 -dict=fuzz/zone.dict
FUZZ_SEEDS_session = fuzz/corpus
FUZZ_SEEDS_sweep = fuzz/sweep_corpus fuzz/findings/sweep
FUZZ_SEEDS_cases = fuzz/cases_corpus
FUZZ_SEEDS_zone = fuzz/zone_corpus

$(addprefix fuzz-,$(FUZZ_TARGETS)): fuzz-%: fuzz-build
	@sh fuzz/remove_stale_scratch.sh
	./build-fuzz/fuzz/nbl_fuzz_$* -max_total_time=$(FUZZ_SECONDS) $(FUZZ_OPTIONS_$*) \
	  -artifact_prefix=build-fuzz/findings/$*- build-fuzz/corpus-$* $(FUZZ_SEEDS_$*) \
	  $(wildcard fuzz/merged/$*); status=$$?; sh fuzz/remove_stale_scratch.sh; exit $$status

fuzz-merge: fuzz-build
	rm -rf build-fuzz/merge && mkdir -p $(addprefix build-fuzz/merge/,$(FUZZ_TARGETS))
	$(foreach t,$(FUZZ_TARGETS),./build-fuzz/fuzz/nbl_fuzz_$(t) -merge=1 \
	  $(filter-out -dict=%,$(FUZZ_OPTIONS_$(t))) build-fuzz/merge/$(t) $(wildcard fuzz/merged/$(t)) \
	  build-fuzz/corpus-$(t) $(FUZZ_SEEDS_$(t)) &&) true; \
	  status=$$?; sh fuzz/remove_stale_scratch.sh; exit $$status
	rm -rf fuzz/merged && mv build-fuzz/merge fuzz/merged

.PHONY: check-format
# Every single-precision bit pattern through the page's number text and its
# "%.7G" reference and through the shortest text and std::to_chars, and a
# sample of doubles through the one-decimal text and std::to_chars, on every
# core (minutes; not part of `make test`).
check-format:
	cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=Release -DNBL_CHECK_FORMAT=ON -DNBL_TESTS=OFF
	cmake --build build-check --target nbl_check_format -j $(JOBS)
	./build-check/tools/nbl_check_format

# The WebAssembly build (Debian's emscripten) in build-web/: the sweep and zone
# tools and the proofs, as programs that Node runs. emscripten's own scripts
# need Debian's Node.js modules beside the Node.js on PATH.
WEB_DIR = build-web
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs$${NODE_PATH:+:$$NODE_PATH}
.PHONY: web web-build check-format-web check-web-rows check-web-maths check-native
WEB_CONFIGURE = test -f $(WEB_DIR)/build.ninja || $(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_DIR) \
	  -G Ninja -DNBL_WEB=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
web-build:
	@$(WEB_CONFIGURE)
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_DIR) -j $(JOBS)

# The web page alone: the static site in build-web/site/ (open index.html, or serve the
# folder with any static server).
web:
	@sh tests/prerequisites.sh web
	@$(WEB_CONFIGURE)
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_DIR) -j $(JOBS) --target nbl_site
	@echo "make web: the site is in $(WEB_DIR)/site/ (open $(WEB_DIR)/site/index.html)"

# The native programs the WebAssembly ones are compared with, in build-check/.
check-native:
	cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=Release -DNBL_CHECK_FORMAT=ON -DNBL_TESTS=OFF
	cmake --build build-check --target nblsweep nblzone nbl_number_proof nbl_random_cases \
	  nbl_maths_proof -j $(JOBS)

# Every single-precision bit pattern through the page's number text and the
# shortest text under Node, and a sample of doubles through the one-decimal
# text, against the native texts of std::to_chars (digests of every text in
# order) and the C library of the WebAssembly build (minutes on every core;
# not part of `make test`).
check-format-web: check-native
	@sh tests/prerequisites.sh web
	@$(MAKE) --no-print-directory web-build
	python3 tools/number_proof.py build-check/tools/nbl_number_proof $(WEB_DIR)/nbl_number_proof.js \
	  --jobs $(JOBS)

# WEB_ROWS_RUNS (default 10^6) random runs through the WebAssembly sweep tool
# under Node and the native one, every covering, solved points, charts and
# immune zones among them, compared byte for byte (minutes; not part of `make
# test`, which compares a sample).
WEB_ROWS_RUNS ?= 1000000
check-web-rows: check-native
	@sh tests/prerequisites.sh web
	@$(MAKE) --no-print-directory web-build
	python3 tools/web_rows.py build-check/nblsweep $(WEB_DIR)/nblsweep.js \
	  build-check/tools/nbl_random_cases build-check/web-rows --runs $(WEB_ROWS_RUNS) --jobs $(JOBS) \
	  --zone build-check/nblzone $(WEB_DIR)/nblzone.js docs/range_table/16in_2700lb_2500fps.csv

# The model's library functions on every argument of each call site that is
# a float (and a large sample of the others) in the WebAssembly build under
# Node against the native build, as doubles and as the values the model
# stores (minutes on every core; not part of `make test`, which runs a sample).
check-web-maths: check-native
	@sh tests/prerequisites.sh web
	@$(MAKE) --no-print-directory web-build
	python3 tools/maths_proof.py build-check/tools/nbl_maths_proof $(WEB_DIR)/nbl_maths_proof.js \
	  build-check/web-maths --jobs $(JOBS)
