# The two set-up commands of README.md: `make run` and `make test`.
BUILD ?= build
SANITIZE ?= OFF

.PHONY: deps build run test bench clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSETSUNA_SANITIZE=$(SANITIZE)
	cmake --build $(BUILD)

run: build
	$(BUILD)/setsuna

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j4

bench: build
	$(BUILD)/bench/setsuna-bench $(ARGS)

clean:
	rm -rf $(BUILD)
