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

.PHONY: all build run test install clean

all: build

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) -DCMAKE_INSTALL_PREFIX=$(PREFIX)

build: $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/nblcalc

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

clean:
	rm -rf build build-sanitize build-fuzz build-bench

.PHONY: bench
# Benchmarks of the model and the real binary (not part of `make test`).
bench:
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DNBL_BENCH=ON -DNBL_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	./build-bench/bench/nbl_bench

.PHONY: fuzz fuzz-build fuzz-session fuzz-sweep
# The libFuzzer targets (clang, their own build folder), each for
# FUZZ_SECONDS: `fuzz-session` feeds arbitrary answers to the whole dialog from
# the seed sessions in fuzz/corpus, `fuzz-sweep` arbitrary command lines to the
# sweep tool from the seeds in fuzz/sweep_corpus, its charts confined to a
# scratch folder; `fuzz` runs one after the other. What they learn stays in
# build-fuzz/corpus and build-fuzz/corpus-sweep, anything they find in
# build-fuzz/findings.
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
	  build-fuzz/corpus fuzz/corpus

fuzz-sweep: fuzz-build
	./build-fuzz/fuzz/nbl_fuzz_sweep -max_total_time=$(FUZZ_SECONDS) -max_len=512 -timeout=30 \
	  -dict=fuzz/sweep.dict -artifact_prefix=build-fuzz/findings/sweep- \
	  build-fuzz/corpus-sweep fuzz/sweep_corpus
