# The two commands of the README, plus benchmarks. Each one first installs what is missing.
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
WIN_BUILD  ?= build-windows
WEB_BUILD  ?= build-web
JOBS       ?= $(shell nproc)
BENCH_ARGS ?=
# Where `make install` puts the program; the default needs no root and shows in the menu.
PREFIX     ?= $(HOME)/.local

.PHONY: setup configure build run test package bench soak install clean windows test-windows web \
        test-web bench-web

setup:
	@tools/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	./$(BUILD)/galaxy-rotation

# Every test, then the Debian package and its check, then every test again built by a second
# compiler, clang, with AddressSanitizer and UndefinedBehaviorSanitizer, then the web edition in
# headless Chromium (test-web), and last the Windows edition under Wine (test-windows). Where no
# Qt for WebAssembly can be had (tools/web/qt_available.sh), or GALAXY_SKIP_WEB=1 asks, the web
# edition is left out and a line says so. Where no Qt for Windows can be had without an hour of
# compiling (tools/windows/qt_available.sh), or GALAXY_SKIP_WINDOWS=1 asks, the Windows edition
# is left out, and the last line says so.
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)
	@$(MAKE) --no-print-directory package
	sh tests/package_test.sh $(BUILD)/galaxy-rotation_*.deb
	@cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DGALAXY_SANITIZE=ON > /dev/null
	@cmake --build $(SAN_BUILD)
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen \
	    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --output-on-failure -j$(JOBS)
ifeq ($(GALAXY_SKIP_WEB),1)
	@echo "make test: the web edition was NOT built or tested (GALAXY_SKIP_WEB=1)"
else
	@if why=$$(sh tools/web/qt_available.sh .); then \
	    $(MAKE) --no-print-directory test-web; \
	else \
	    echo "make test: the web edition was NOT built or tested: $$why"; \
	fi
endif
ifeq ($(GALAXY_SKIP_WINDOWS),1)
	@echo "make test: the Windows edition was NOT built or tested (GALAXY_SKIP_WINDOWS=1)"
else
	@if why=$$(sh tools/windows/qt_available.sh .); then \
	    $(MAKE) --no-print-directory test-windows; \
	else \
	    echo "make test: the Windows edition was NOT built or tested: $$why"; \
	fi
endif

# One table of every figure beside its floor or reference; with BENCH_ARGS, the benchmark
# program alone with those arguments.
bench: build
ifeq ($(strip $(BENCH_ARGS)),)
	@bench/report.sh $(BUILD)
else
	./$(BUILD)/bench/galaxy-bench $(BENCH_ARGS)
endif

# The soak test of random user events, longer than in `make test` and from a new seed each time
# (printed first, so that a failure can be run again with GALAXY_SOAK_SEED=<seed>).
SOAK_EVENTS ?= 200000
SOAK_SEED   ?= $(shell date +%s)
soak: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen GALAXY_SOAK_EVENTS=$(SOAK_EVENTS) \
	    GALAXY_SOAK_SEED=$(SOAK_SEED) ./tests/soak_test

# The Debian package galaxy-rotation_<version>_<architecture>.deb in $(BUILD), for
# `sudo apt install ./build/galaxy-rotation_…deb`. Packages of earlier versions are removed first,
# so that the one left is the one just made.
package: build
	rm -f $(BUILD)/galaxy-rotation_*.deb
	cd $(BUILD) && cpack -G DEB

# The Windows edition, cross-built with MinGW-w64 against Qt 6.4.2 for Windows (README
# "Windows"): in $(WIN_BUILD) the program, its tests, the portable zip, the German installer, the
# MSI and the opsi product. The Linux build draws the window's pictures for it. With
# SIGN_CERT=<certificate> SIGN_KEY=<key> (SIGN_PASS, SIGN_TIMESTAMP) the program, the installer
# and the MSI are signed (tools/windows/sign.sh).
windows: build
	@tools/setup.sh windows
	@SIGN_CERT="$(SIGN_CERT)" SIGN_KEY="$(SIGN_KEY)" SIGN_PASS="$(SIGN_PASS)" SIGN_TIMESTAMP="$(SIGN_TIMESTAMP)" \
	    tools/windows/build.sh . $(WIN_BUILD) $(BUILD) $(JOBS)

# The Windows edition's tests under Wine: its test programs, files exchanged with the Linux
# build, the program driven as a person would, and the installer. Qt for Windows comes from the
# cache or the team's tarball; without either this stops with a message (README "Windows").
test-windows: build windows
	sh tests/windows/run.sh $(BUILD) $(WIN_BUILD)

# The web edition, built with emscripten against Qt 6.4.2 for WebAssembly (README "Im Browser"):
# in $(WEB_BUILD)/site the folder of static files a web server serves. The Linux build draws the
# window's pictures for it.
web: build
	@tools/setup.sh web
	@tools/web/build.sh . $(WEB_BUILD) $(BUILD) $(JOBS)

# The web edition driven in Debian's headless Chromium, its files and tables compared with the
# Linux build's. Qt for WebAssembly comes from the cache or the team's tarball; without either
# this stops with a message (README "Im Browser").
test-web: build web
	sh tests/web/run.sh $(BUILD) $(WEB_BUILD)

# The web edition's figures in headless Chromium beside the Linux build's, as ratios.
bench-web: build web
	sh tests/web/bench.sh $(BUILD) $(WEB_BUILD)

install: build
	cmake --install $(BUILD) --prefix "$(PREFIX)"

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(WIN_BUILD) $(WEB_BUILD)
