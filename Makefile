# SPDX-License-Identifier: GPL-3.0-or-later
# `make` builds the suite, `make run` starts it, `make test` runs every test.
BUILD := build
SANITIZE_BUILD := build-sanitize
STATIC_BUILD := build-static
DEB_BUILD := build-deb
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# BUILD_TESTING=OFF builds the programs alone, without GoogleTest or tmux.
BUILD_TESTING ?=
TESTING_FLAG := $(if $(BUILD_TESTING),-DBUILD_TESTING=$(BUILD_TESTING))
DEPS_FOR := $(if $(filter OFF off 0 NO no FALSE false,$(BUILD_TESTING)),programs)

PREFIX ?= /usr/local

# The builds below call make again, through cmake: no "Entering directory" lines.
MAKEFLAGS += --no-print-directory

.DEFAULT_GOAL := build
.PHONY: run test test-sanitize bench build programs configure deps clean install uninstall deb \
	autopkgtest check-deb-install check-data fuzz lint format

deps:
	@bash scripts/ensure-deps.sh $(DEPS_FOR)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(TESTING_FLAG) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The programs and the word lists of build/suite, no test.
programs: configure
	cmake --build $(BUILD) -j $(JOBS) --target quintaro_programs

# The program runs as a job of its own, so Ctrl-C in a drill is not make's interrupt.
run: programs
	cd $(BUILD)/suite && bash $(CURDIR)/scripts/run-as-job.sh ./qu_lanza

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUINTARO_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# The style of every C++ file (.clang-format) and the licence line of every source.
lint:
	@bash scripts/ensure-deps.sh lint
	bash scripts/check-format.sh
	bash scripts/check-spdx.sh

# Formats every C++ file in the project's style.
format:
	@bash scripts/ensure-deps.sh lint
	bash scripts/check-format.sh --fix

# The fuzz targets, built with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# each run for FUZZ_SECONDS (60 unless told) on seeds from data/.
fuzz:
	@bash scripts/ensure-deps.sh fuzz
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTARO_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	bash scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The shipped data and configuration files checked as the drills read them.
check-data: programs
	$(BUILD)/suite/qu_check data

# The benchmark is not part of the default build: it needs a pseudo-terminal (pty.h). The
# start-up figures come twice, for the programs as built (shared libraries) and for a
# build with libstdc++, libgcc and ncursesw linked in.
bench: programs
	@bash scripts/ensure-deps.sh bench || echo "Going on without dialog: the benchmark gives no comparison figures."
	cmake -S . -B $(STATIC_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUINTARO_STATIC_LINKING=ON $(CMAKE_FLAGS)
	cmake --build $(STATIC_BUILD) -j $(JOBS) --target quintaro_programs
	cmake --build $(BUILD) -j $(JOBS) --target quintaro_bench quintaro_countdown_bench countdown_probe quintaro_vocab_bench quintaro_verbs_bench quintaro_check_bench quintaro_import_bench
	$(BUILD)/bench/quintaro_bench $(BUILD)/suite $(STATIC_BUILD)/suite
	$(BUILD)/bench/quintaro_countdown_bench $(BUILD)/bench/countdown_probe
	$(BUILD)/bench/quintaro_vocab_bench $(BUILD)/suite
	$(BUILD)/bench/quintaro_verbs_bench $(BUILD)/suite
	$(BUILD)/bench/quintaro_check_bench $(BUILD)/suite
	$(BUILD)/bench/quintaro_import_bench $(BUILD)/suite

# The programs in $(PREFIX)/lib/quintaro, the word lists in $(PREFIX)/share/quintaro, the
# commands in $(PREFIX)/bin; DESTDIR=folder installs into a staging folder instead.
# `make uninstall` with the same PREFIX and DESTDIR takes it all away again.
install: programs
	cmake --build $(BUILD) -j $(JOBS) --target quintaro_docs
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

uninstall:
	DESTDIR="$(DESTDIR)" cmake -DPREFIX="$(PREFIX)" -P $(BUILD)/packaging/uninstall.cmake

# The Debian package, built by dpkg-buildpackage from a copy of the tree in $(DEB_BUILD)
# (where the .deb lands), then checked with lintian: any error or warning fails.
# DEB_BUILD_OPTIONS=nocheck leaves the tests out.
deb:
	@bash scripts/ensure-deps.sh deb
	rm -rf $(DEB_BUILD)
	mkdir -p $(DEB_BUILD)/source
	tar --exclude=./.git --exclude=./$(BUILD) --exclude='./build-*' -cf - . | tar -xf - -C $(DEB_BUILD)/source
	cd $(DEB_BUILD)/source && dpkg-buildpackage -us -uc -b -J$(JOBS)
	lintian --pedantic -I --fail-on error,warning $(DEB_BUILD)/quintaro_*.changes
	desktop-file-validate $(DEB_BUILD)/source/debian/quintaro/usr/share/applications/*.desktop
	appstreamcli validate --pedantic --no-net $(DEB_BUILD)/source/debian/quintaro/usr/share/metainfo/*.xml

# The package's own tests (debian/tests) against the .deb built by `make deb`, installed
# on this machine: run it as root where installing a package is fine (CI, a container).
autopkgtest:
	@bash scripts/ensure-deps.sh autopkgtest
	autopkgtest $(DEB_BUILD)/quintaro_*.deb $(DEB_BUILD)/source -- null

# apt-get install of that .deb, every program run by a user without a home folder, and
# apt-get remove, which must leave nothing: as root, where installing is fine.
check-deb-install:
	sh scripts/check-deb-install.sh

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(STATIC_BUILD) $(DEB_BUILD) $(FUZZ_BUILD)
