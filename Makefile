# The two commands a newcomer needs: `make run` and `make test`.
BUILD := build
SANITIZE_BUILD := build-sanitize
DEB_BUILD := build-deb
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

PREFIX ?= /usr/local

.PHONY: run test test-sanitize bench build deps clean install deb check-data fuzz

deps:
	@bash scripts/ensure-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# The program runs as a job of its own, so Ctrl-C in a drill is not make's interrupt.
run: build
	cd $(BUILD)/suite && bash $(CURDIR)/scripts/run-as-job.sh ./qu_lanza

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUINTARO_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# The fuzz targets, built with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# each run for FUZZ_SECONDS (60 unless told) on seeds from data/.
fuzz:
	@bash scripts/ensure-deps.sh fuzz
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTARO_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	bash scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The shipped data and configuration files checked as the drills read them.
check-data: build
	$(BUILD)/suite/qu_check data

# The benchmark is not part of the default build: it needs a pseudo-terminal (pty.h).
bench: build
	@bash scripts/ensure-deps.sh bench || echo "Going on without dialog: the benchmark gives no comparison figures."
	cmake --build $(BUILD) -j $(JOBS) --target quintaro_bench quintaro_countdown_bench countdown_probe quintaro_vocab_bench quintaro_verbs_bench quintaro_check_bench
	$(BUILD)/bench/quintaro_bench $(BUILD)/suite
	$(BUILD)/bench/quintaro_countdown_bench $(BUILD)/bench/countdown_probe
	$(BUILD)/bench/quintaro_vocab_bench $(BUILD)/suite
	$(BUILD)/bench/quintaro_verbs_bench $(BUILD)/suite
	$(BUILD)/bench/quintaro_check_bench $(BUILD)/suite

# The suite under $(PREFIX)/lib/quintaro and the quintaro command in $(PREFIX)/bin;
# DESTDIR=folder installs into a staging folder instead.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# The Debian package in $(DEB_BUILD)/package, checked with lintian. Its own build links
# the system's shared ncursesw, as Debian wants.
deb: deps
	@bash scripts/ensure-deps.sh deb
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DQUINTARO_STATIC_NCURSES=OFF $(CMAKE_FLAGS)
	cmake --build $(DEB_BUILD) -j $(JOBS)
	rm -f $(DEB_BUILD)/package/*.deb
	cd $(DEB_BUILD) && cpack -G DEB
	lintian --fail-on error $(DEB_BUILD)/package/*.deb

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(DEB_BUILD) $(FUZZ_BUILD)
