# The two commands of the README, plus benchmarks. Each one first installs what is missing.
BUILD      ?= build
BENCH_ARGS ?=
# Where `make install` puts the program; the default needs no root and shows in the menu.
PREFIX     ?= $(HOME)/.local

.PHONY: setup configure build run test bench install clean

setup:
	@tools/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	./$(BUILD)/galaxy-rotation

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure

bench: build
	./$(BUILD)/bench/galaxy-bench $(BENCH_ARGS)

install: build
	cmake --install $(BUILD) --prefix "$(PREFIX)"

clean:
	rm -rf $(BUILD)
