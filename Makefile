# Placardo: `make run` and `make test` set up everything on a fresh Debian 12 machine.

BUILD      ?= build
BUILD_SAN  ?= build-sanitize
BUILD_FUZZ ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local
CMAKE_ARGS ?=

# Every Debian package the project needs to build, test, run and benchmark.
PACKAGES := build-essential cmake ninja-build pkg-config \
            qt6-base-dev qt6-base-dev-tools libgl-dev \
            libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev \
            fontconfig fonts-liberation fonts-dejavu-core fonts-noto-core fonts-wqy-microhei \
            clang libclang-rt-14-dev llvm \
            desktop-file-utils appstream libxml2-utils shared-mime-info dpkg-dev file groff-base \
            libcups2-dev cups printer-driver-cups-pdf poppler-utils \
            qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libpotrace-dev clang-format lintian debhelper devscripts libglib2.0-bin weston qt6-wayland \
            xvfb x11-utils xdotool imagemagick openbox python3-pyatspi at-spi2-core dbus-daemon \
            libzint-dev zbar-tools dmtx-utils librsvg2-bin clang-tidy adwaita-icon-theme locales

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build build-sanitize build-fuzz test test-sanitize format-check tidy fuzz run bench install dist package clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi

# The project's own trees treat warnings as errors. The main tree is the Release build a packager
# makes, so its optimiser's warnings are caught here. Each tree is configured again when this
# file changes, so an existing one picks up new settings.
WERROR := -DPLACARDO_WERROR=ON

$(BUILD)/build.ninja: Makefile
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(WERROR) $(CMAKE_ARGS)
	@touch $@

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

$(BUILD_SAN)/build.ninja: Makefile
	cmake -S . -B $(BUILD_SAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLACARDO_SANITIZE=ON \
	  -DPLACARDO_BENCH=OFF $(WERROR) $(CMAKE_ARGS)
	@touch $@

build-sanitize: deps $(BUILD_SAN)/build.ninja
	cmake --build $(BUILD_SAN) -j $(JOBS)

# The format check, the normal suite, then the same suite once more under ASan and UBSan (any
# report fails it).
test: build format-check
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitize

test-sanitize: build-sanitize
	ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

# Every C++ file of the project's folders formatted as .clang-format says, or the files that are
# not are listed and the check fails; `clang-format -i FILE` formats one.
FORMATTED_DIRS := platform artwork resources model symbols paint batch print editor cli fuzz \
                  install tools tests bench

format-check: deps
	@unformatted=$$(find $(FORMATTED_DIRS) -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | \
	  xargs -0 -r -n 20 -P $(JOBS) sh -c \
	    'for f; do clang-format --style=file "$$f" | cmp -s - "$$f" || echo "$$f"; done' sh | sort); \
	if [ -n "$$unformatted" ]; then \
	  echo "Not formatted as .clang-format says (clang-format -i FILE):"; \
	  echo "$$unformatted" | sed 's/^/  /'; exit 1; \
	fi

# clang-tidy with the checks of .clang-tidy over every project file the main tree compiles (each
# once, though several targets build it), and the project's headers they include. Not part of
# `make test`: it takes about ten minutes with three jobs.
tidy: build
	@grep '"file":' $(BUILD)/compile_commands.json | sed 's/.*"file": "\(.*\)".*/\1/' | \
	  grep -v '^$(CURDIR)/$(BUILD)/' | sort -u | \
	  xargs -r -n 4 -P $(JOBS) clang-tidy -p $(BUILD) --quiet \
	    --header-filter='^$(CURDIR)/($(subst $(eval) ,|,$(FORMATTED_DIRS)))/' 2>/dev/null | \
	  tee $(BUILD)/tidy.log; \
	if grep -q 'error:' $(BUILD)/tidy.log; then \
	  echo "clang-tidy found the above ($(BUILD)/tidy.log)"; exit 1; fi

# libFuzzer needs clang; this tree builds only the fuzz targets.
$(BUILD_FUZZ)/build.ninja: Makefile
	cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DPLACARDO_FUZZ=ON -DPLACARDO_TESTS=OFF -DPLACARDO_BENCH=OFF \
	  $(WERROR) $(CMAKE_ARGS)
	@touch $@

build-fuzz: deps $(BUILD_FUZZ)/build.ninja
	cmake --build $(BUILD_FUZZ) -j $(JOBS)

# Each target for FUZZ_SECONDS, from its seeds in tests/data/fuzz/<target>/. New inputs collect
# in $(BUILD_FUZZ)/corpus/; a crash or hang stops here: copy it into the seeds, then fix it.
fuzz: build-fuzz
	@for exe in $(BUILD_FUZZ)/fuzz/fuzz_*; do \
	  [ -x "$$exe" ] && [ -f "$$exe" ] || continue; \
	  name=$${exe##*/fuzz_}; \
	  mkdir -p $(BUILD_FUZZ)/corpus/$$name $(BUILD_FUZZ)/findings/$$name; \
	  echo "== fuzz_$$name for $(FUZZ_SECONDS) s"; \
	  $$exe -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	    -artifact_prefix=$(BUILD_FUZZ)/findings/$$name/ \
	    $(BUILD_FUZZ)/corpus/$$name tests/data/fuzz/$$name || { \
	    echo "fuzz_$$name found a fault: see $(BUILD_FUZZ)/findings/$$name/;" \
	         "add the input to tests/data/fuzz/$$name/ and fix it"; exit 1; }; \
	done

run: build
	$(BUILD)/editor/placardo

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  echo "== $$b"; $$b || exit 1; done

# The standard route: programs, desktop entry, icons, file types, metainfo and manual page
# under PREFIX (DESTDIR is honoured for staging).
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The distribution folder: the installer, the editor's program file as PLACRD30.EX_, the icon.
dist: build
	@echo "Distribution folder: $(BUILD)/dist (run $(BUILD)/dist/install)"

# A Debian package of the same tree as install, in $(BUILD)/package/.
package: build
	cpack --config $(BUILD)/CPackConfig.cmake -B $(BUILD)/package

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ)
