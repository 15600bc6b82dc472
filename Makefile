# Two commands for a fresh machine: `make run` and `make test`.
# `make run` uses an optimised build without sanitizers (build-release/);
# `make test` the test build with AddressSanitizer and UndefinedBehaviorSanitizer (build/).
BUILD_DIR := build
RELEASE_DIR := build-release
JOBS := $(shell nproc 2>/dev/null || echo 2)
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=0
# Ninja checks a built tree in a fraction of the time Make's recursion takes.
GENERATOR := -G Ninja

.PHONY: run test bench deps configure build release clean

run: release
	./$(RELEASE_DIR)/varnik

test: build
	cd $(BUILD_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

deps:
	scripts/install-deps

# Clang builds the test build in half the time GCC takes, its sanitizers
# the same.
configure: deps
	scripts/keep-generator $(BUILD_DIR)
	cmake $(GENERATOR) -S . -B $(BUILD_DIR) -DCMAKE_CXX_COMPILER=clang++ -DVARNIK_SANITIZE=ON -DVARNIK_WERROR=ON

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Only what the program needs: no tests.
release: deps
	scripts/keep-generator $(RELEASE_DIR)
	cmake $(GENERATOR) -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DVARNIK_BUILD_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

# Figures of the optimised build (see bench/); not part of the tests.
bench: deps
	scripts/keep-generator $(RELEASE_DIR)
	cmake $(GENERATOR) -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DVARNIK_BUILD_TESTS=OFF -DVARNIK_BUILD_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target varnik_bench transfer_bench card_tables_bench mmc110_bench mmc300_bench mmc400_bench mmc420_bench mmc409_bench mmc700_bench mmc600_bench mmc500_bench mmc730_bench mmc610_bench mmc716_bench mmc714_bench mmc740_bench mmc840_bench mmc830_bench mmc810_bench mmc850_bench report722_bench mmc108_export_bench conversion_bench program_file_bench import728_bench
	./$(RELEASE_DIR)/varnik_bench
	./$(RELEASE_DIR)/card_tables_bench
	./$(RELEASE_DIR)/mmc110_bench
	./$(RELEASE_DIR)/mmc300_bench
	./$(RELEASE_DIR)/mmc400_bench
	./$(RELEASE_DIR)/mmc420_bench
	./$(RELEASE_DIR)/mmc409_bench
	./$(RELEASE_DIR)/mmc700_bench
	./$(RELEASE_DIR)/mmc600_bench
	./$(RELEASE_DIR)/mmc610_bench
	./$(RELEASE_DIR)/mmc500_bench
	./$(RELEASE_DIR)/mmc730_bench
	./$(RELEASE_DIR)/mmc716_bench
	./$(RELEASE_DIR)/mmc714_bench
	./$(RELEASE_DIR)/mmc740_bench
	./$(RELEASE_DIR)/mmc840_bench
	./$(RELEASE_DIR)/mmc830_bench
	./$(RELEASE_DIR)/mmc810_bench
	./$(RELEASE_DIR)/mmc850_bench
	./$(RELEASE_DIR)/report722_bench
	./$(RELEASE_DIR)/mmc108_export_bench
	./$(RELEASE_DIR)/conversion_bench
	./$(RELEASE_DIR)/transfer_bench
	./$(RELEASE_DIR)/program_file_bench
	./$(RELEASE_DIR)/import728_bench

clean:
	rm -rf $(BUILD_DIR) $(RELEASE_DIR)
