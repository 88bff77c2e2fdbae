# The two commands a newcomer needs: `make run` and `make test`.
BUILD := build
SANITIZE_BUILD := build-sanitize
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FRONT_PROGRAM := $(if $(wildcard launcher/CMakeLists.txt),qu_lanza,qu_seman)

.PHONY: run test test-sanitize bench build deps clean

deps:
	@bash scripts/ensure-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# The program runs as a job of its own, so Ctrl-C in a drill is not make's interrupt.
run: build
	cd $(BUILD)/suite && bash $(CURDIR)/scripts/run-as-job.sh ./$(FRONT_PROGRAM)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUINTARO_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/quintaro_bench $(BUILD)/suite

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
