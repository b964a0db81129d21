# The two set-up commands of README.md, `make run` and `make test`, `make windows`, which packs
# the Windows game, and `make web`, which builds the page's site folder. Each installs the Debian
# packages it needs when some are missing.
BUILD ?= build
WINDOWS_BUILD ?= build-windows
WEB_BUILD ?= build-web
SANITIZE ?= OFF
# OFF leaves the Windows game out of `make test` (CI's sanitizer pass: Wine runs no sanitizer).
WINDOWS ?= ON
# OFF leaves the page out of `make test`: its wasm build, its core tests under node and the
# browser tests.
WEB ?= ON
# Tests run side by side on the cores this process may use (nproc honours taskset).
JOBS ?= $(shell nproc)

# The Linux game, and with it the artwork, which only a Linux build can draw (its drawing program
# needs Qt); $(1) is ON to build the tests too.
define configure_host
cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSETSUNA_SANITIZE=$(SANITIZE) \
    -DSETSUNA_TESTS=$(1)
endef

# The Windows game, with the artwork of the Linux build; $(1) is ON to build the tests too.
define configure_windows
cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE=cmake/windows-toolchain.cmake \
    -DSETSUNA_ART_DIR=$(abspath $(BUILD))/art -DSETSUNA_TESTS=$(1)
endef

# The page, with the artwork of the Linux build and, for its play-script test, the Linux build's
# printer of the play script; $(1) is ON to build the tests too.
define configure_web
cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten-toolchain.cmake \
    -DSETSUNA_ART_DIR=$(abspath $(BUILD))/art -DSETSUNA_TESTS=$(1) \
    -DSETSUNA_PLAY_SCRIPT_JSON=$(abspath $(BUILD))/tests/play/play_script_json
endef

.PHONY: build run test windows web bench bench-web clean

build:
	bash scripts/install-deps.sh run
	$(call configure_host,OFF)
	cmake --build $(BUILD)

run: build
	$(BUILD)/setsuna

test:
	bash scripts/install-deps.sh test
	$(call configure_host,ON)
	cmake --build $(BUILD)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)
ifeq ($(WINDOWS),ON)
	$(call configure_windows,ON)
	cmake --build $(WINDOWS_BUILD)
	JOBS=$(JOBS) bash scripts/test-windows.sh $(WINDOWS_BUILD)
endif
ifeq ($(WEB),ON)
	$(call configure_web,ON)
	cmake --build $(WEB_BUILD)
	cd $(WEB_BUILD) && ctest --output-on-failure -j$(JOBS) --timeout 1500
endif

windows:
	bash scripts/install-deps.sh windows
	$(call configure_host,OFF)
	cmake --build $(BUILD) --target setsuna_art
	$(call configure_windows,OFF)
	cmake --build $(WINDOWS_BUILD) --target setsuna_zip
	@ls $(WINDOWS_BUILD)/setsuna-*-windows.zip

web:
	bash scripts/install-deps.sh web
	$(call configure_host,OFF)
	cmake --build $(BUILD) --target setsuna_art
	$(call configure_web,OFF)
	cmake --build $(WEB_BUILD) --target setsuna_site
	@echo "The site folder: $(WEB_BUILD)/site"

# The benchmark shares the tests' support library, so it builds with the tests.
bench:
	bash scripts/install-deps.sh test
	$(call configure_host,ON)
	cmake --build $(BUILD) --target setsuna-bench
	$(BUILD)/bench/setsuna-bench $(ARGS)

# The page's benchmark: Lighthouse, pinned in tests/web/lighthouse, installed beside the site with
# npm from its lock file; it runs Debian's chromium and downloads no browser. RUNS per preset.
RUNS ?= 5
bench-web: web
	cmake -E make_directory $(WEB_BUILD)/bench-web
	cmake -E copy tests/web/lighthouse/package.json tests/web/lighthouse/package-lock.json \
	    $(WEB_BUILD)/bench-web
	PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix $(WEB_BUILD)/bench-web --no-audit --no-fund \
	    --loglevel=error
	NODE_PATH=$(abspath $(WEB_BUILD))/bench-web/node_modules \
	    node tests/web/bench_web.js $(WEB_BUILD)/site $(RUNS)

clean:
	bash scripts/wine/stop.sh $(WINDOWS_BUILD)/wine-prefix
	rm -rf $(BUILD) $(WINDOWS_BUILD) $(WEB_BUILD)
