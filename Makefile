# Quillbee: the two commands that matter are `make run` and `make test`.
SHELL := /bin/bash
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)

RELEASE_DIR := build/release
TEST_DIR    := build/test
BENCH_DIR   := build/bench

FUZZ_DIR    := build/fuzz
FUZZ_RUNS   ?= 1000000

.PHONY: all deps build run test bench fuzz package format clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLBEE_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

# The Debian package: build/release/quillbee_<version>_<arch>.deb
package: build
	@bash scripts/install-deps.sh package
	cd $(RELEASE_DIR) && cpack -G DEB

run: build
	$(RELEASE_DIR)/stage/quillbee

test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLBEE_SANITIZE=ON -DQUILLBEE_WERROR=ON \
		-DQUILLBEE_BENCH=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
		ctest --output-on-failure -j $(JOBS) --timeout 300

# Every figure in one table (bench/figures.sh): on a virtual screen of its own, or on the X display
# BENCH_DISPLAY names (one without a window manager).
bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLBEE_BENCH=ON -DQUILLBEE_TESTS=OFF
	cmake --build $(BENCH_DIR) -j $(JOBS)
	bash bench/figures.sh $(BENCH_DIR) $(if $(BENCH_DISPLAY),--display $(BENCH_DISPLAY))

# The settings reader under libFuzzer: a million inputs at least, then it stops.
fuzz: deps
	@bash scripts/install-deps.sh fuzz
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DQUILLBEE_FUZZ=ON -DQUILLBEE_TESTS=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	mkdir -p $(FUZZ_DIR)/corpus
	$(FUZZ_DIR)/fuzz/settings_fuzz -runs=$(FUZZ_RUNS) -max_len=4096 -print_final_stats=1 \
		$(FUZZ_DIR)/corpus fuzz/seeds

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
