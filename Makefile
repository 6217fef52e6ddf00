# make run   - set up, build and start the editor
# make test  - set up, build and run every test, then again under ASan+UBSan,
#              and fuzz the converter for a minute
# make fuzz  - look for faults at length: the converter fuzzed for
#              FUZZ_CONVERTER_SECONDS (600), then FUZZ_ACTIONS (a million)
#              random user actions on the editor under ASan+UBSan
# make build - set up and build only
# make install [PREFIX=/usr/local] [DESTDIR=...] - install the editor and the converter
# make deb   - build the Debian package into build/package/

BUILD      ?= build
SAN_BUILD  ?= build-san
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
CMAKE_GEN   = -G Ninja
# Every test gets at most 120 s: one that hangs fails instead of stalling CI.
CTEST_ARGS ?= --output-on-failure -j $(JOBS) --timeout 120

.PHONY: all deps build build-san run test test-plain test-san install deb format bench clean
.PHONY: spectrum-ready fuzz build-fuzz test-fuzz fuzz-converter fuzz-actions

PREFIX ?= /usr/local

all: build

deps:
	@./tools/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(SAN_BUILD)/build.ninja: | deps
	cmake -S . -B $(SAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DPLUMIO_SANITIZE=ON -DPLUMIO_BENCH=OFF

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-san: deps $(SAN_BUILD)/build.ninja
	cmake --build $(SAN_BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display to open the editor on: run it as 'xvfb-run -a -s \"-screen 0 1366x768x24\" $(BUILD)/bin/plumio'."; \
	  exit 1; \
	fi
	./$(BUILD)/bin/plumio

test: test-plain test-san test-fuzz

# The emulated Spectrum of the fidelity tests, made ready before they run.
ZX_RUN ?= $(or $(PLUMIO_ZX_RUN),$(CURDIR)/../shared/tools/zx-run)
spectrum-ready:
	@./tools/spectrum-ready.sh "$(ZX_RUN)"

test-plain: build spectrum-ready
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest $(CTEST_ARGS)

# The sanitizers as the tests run them.
SAN_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-san: build-san spectrum-ready
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen $(SAN_ENV) ctest $(CTEST_ARGS)

# The converter's fuzz target: clang and libFuzzer, in a tree of its own.
$(FUZZ_BUILD)/build.ninja: | deps
	cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLUMIO_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++

build-fuzz: deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

test-fuzz: build-fuzz
	cd $(FUZZ_BUILD) && ctest $(CTEST_ARGS)

# Long runs that look for faults: each fuzz-* target is one of them.
FUZZ_CONVERTER_SECONDS ?= 600
FUZZ_ACTIONS ?= 1000000

fuzz: fuzz-converter fuzz-actions

fuzz-converter: build-fuzz
	./$(FUZZ_BUILD)/bin/lintap_fuzz -max_total_time=$(FUZZ_CONVERTER_SECONDS) -timeout=10 \
	  -dict=converter/fuzz/lintap.dict -artifact_prefix=$(FUZZ_BUILD)/ -print_final_stats=1 \
	  $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/seeds

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

deb: build
	cd $(BUILD) && cpack -G DEB -B package
	@ls $(BUILD)/package/plumio_*.deb

# Random user actions from a seed taken from the clock (printed); a failure
# leaves the script that reproduces it in $(SAN_BUILD)/random_actions-failure.scn.
fuzz-actions: build-san
	cd $(SAN_BUILD) && $(SAN_ENV) ./bin/random_actions --actions $(FUZZ_ACTIONS) --seed clock \
	  --spectrum chosen

bench: build
	./$(BUILD)/bin/plumio_bench
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bin/plumio_qt_bench
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bin/plumio_qt_memory_bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
