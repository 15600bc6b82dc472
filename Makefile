# Two commands for a fresh machine: `make run` and `make test`.
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=0

.PHONY: run test deps configure build clean

run: build
	$(SANITIZER_ENV) ./$(BUILD_DIR)/varnik

test: build
	cd $(BUILD_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DVARNIK_SANITIZE=ON -DVARNIK_WERROR=ON

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
