# Quillbee: the two commands that matter are `make run` and `make test`.
SHELL := /bin/bash
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)

RELEASE_DIR := build/release
TEST_DIR    := build/test
BENCH_DIR   := build/bench
PACKAGE_DIR := build/package

FUZZ_DIR    := build/fuzz
FUZZ_RUNS   ?= 1000000

.PHONY: all deps build run test bench fuzz package installcheck translations new-language check-translations format clean

all: build

# Every package that any target needs; each target installs only what it needs itself
# (scripts/install-deps.sh says which).
deps:
	@bash scripts/install-deps.sh all

deps-%:
	@bash scripts/install-deps.sh $*

build: deps-build
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLBEE_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

# The Debian package: build/package/quillbee_<version>_<arch>.deb, built with Debian's hardening
# flags and checked by lintian.
package: deps-package
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all && \
	cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLBEE_TESTS=OFF \
		-DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	rm -f $(PACKAGE_DIR)/quillbee_*.deb
	cd $(PACKAGE_DIR) && cpack -G DEB
	bash packaging/lintian.sh --hardened $(PACKAGE_DIR) $(PACKAGE_DIR)/quillbee_*.deb

# The package installed with apt-get in a clean Debian 12 root of its own (build/installcheck/),
# and run there by an ordinary user on a virtual screen. Needs root and the network.
installcheck: package deps-installcheck
	bash packaging/installcheck.sh $(PACKAGE_DIR) build/installcheck

run: build
	$(RELEASE_DIR)/stage/quillbee

test: deps-test
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLBEE_SANITIZE=ON -DQUILLBEE_WERROR=ON \
		-DQUILLBEE_BENCH=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && status=0 && QT_QPA_PLATFORM=offscreen ALSA_CONFIG_PATH=$(CURDIR)/tests/ui/desktop/silent.asoundrc \
		ctest --output-on-failure -j $(JOBS) --timeout 300 || status=$$?; \
		bash $(CURDIR)/scripts/skip-reasons.sh Testing/Temporary/LastTest.log; exit $$status

# Every figure in one table (bench/figures.sh): on a virtual screen of its own, or on the X display
# BENCH_DISPLAY names (one without a window manager).
bench: deps-bench
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLBEE_BENCH=ON -DQUILLBEE_TESTS=OFF
	cmake --build $(BENCH_DIR) -j $(JOBS)
	bash bench/figures.sh $(BENCH_DIR) $(if $(BENCH_DISPLAY),--display $(BENCH_DISPLAY))

# The settings reader and the wave reader under libFuzzer: a million inputs each, then it stops.
fuzz: deps-fuzz
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DQUILLBEE_FUZZ=ON -DQUILLBEE_TESTS=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	mkdir -p $(FUZZ_DIR)/corpus $(FUZZ_DIR)/artifacts
	$(FUZZ_DIR)/fuzz/settings_fuzz -runs=$(FUZZ_RUNS) -max_len=4096 -print_final_stats=1 \
		-artifact_prefix=$(FUZZ_DIR)/artifacts/ $(FUZZ_DIR)/corpus fuzz/seeds
	mkdir -p $(FUZZ_DIR)/wave_corpus
	$(FUZZ_DIR)/fuzz/wave_fuzz -runs=$(FUZZ_RUNS) -max_len=4096 -print_final_stats=1 \
		-artifact_prefix=$(FUZZ_DIR)/artifacts/ $(FUZZ_DIR)/wave_corpus fuzz/wave_seeds

# Brings translations/quillbee_<language>.ts up to date with the sources (lupdate): new texts come
# in untranslated, and make test fails until they are translated.
translations: deps-build
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLBEE_TESTS=OFF
	cmake --build $(RELEASE_DIR) --target update_translations

# The language named on make's command line (LANGUAGE=sv); the desktop's own LANGUAGE variable,
# the list of languages its programs speak, is not one.
NAMED_LANGUAGE = $(if $(filter command line,$(origin LANGUAGE)),$(LANGUAGE))

# Starts a new language for a translator: translations/quillbee_$(LANGUAGE).ts with every text and
# its note, and resources/vordan.$(LANGUAGE).hlp, the English help marked to translate.
new-language: deps-build
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLBEE_TESTS=OFF
	bash scripts/new-language.sh "$(NAMED_LANGUAGE)" $(RELEASE_DIR)/translation-tools.sh

# What each language still needs, language by language (or LANGUAGE's alone): untranslated texts,
# texts that do not fit, the typography, the help against the program. Builds only the check and
# what it needs (the program's windows in every language), in the release build; needs no root
# once make build has run once.
check-translations: deps-build
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLBEE_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target check-translations
	$(RELEASE_DIR)/tools/translations/check-translations $(NAMED_LANGUAGE)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
