# Thin wrapper over CMake presets: the two commands a new user types are
# `make run` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build configure run test asan-test release bench run-gallery run-editor package pictures atlas web serve-web bench-web web-picture clean

all: build

# CMake's warnings and hints (what is missing, how to get it) go to standard
# error and are shown; its usual chatter on standard output is not.
configure:
	cmake --preset default >/dev/null

build: configure
	cmake --build --preset default -j $(JOBS)

# Playing builds the game and what it links, nothing else.
run: configure
	cmake --build --preset default -j $(JOBS) --target jeuvie
	./build/default/jeuvie

# Before building, a build whose tests are left out (no GoogleTest) says so.
test: configure
	@bash tools/test-report.sh --check build/default
	cmake --build --preset default -j $(JOBS)
	bash tools/test-report.sh build/default default -j $(JOBS)

asan-test:
	cmake --preset asan >/dev/null
	@bash tools/test-report.sh --check build/asan
	cmake --build --preset asan -j $(JOBS)
	bash tools/test-report.sh build/asan asan -j $(JOBS) -E '^(system|web)\.'

# The libraries and programs optimised as a distribution builds them (-O3),
# without the tests, in build/release.
release:
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

bench: build
	@ls build/default/bench/*_bench >/dev/null 2>&1 || \
	    { echo "no benchmarks built: apt-get install libbenchmark-dev, then make bench"; exit 1; }
	for b in build/default/bench/*_bench; do $$b; done
	bash bench/startup.sh build/default
	bash bench/window_idle.sh build/default
	bash bench/editeur_window.sh build/default
	bash bench/toolkit_idle.sh build/default
	bash bench/game_sleeps.sh build/default none 0.1
	bash bench/game_sleeps.sh build/default terminal 0.1

run-gallery: configure
	cmake --build --preset default -j $(JOBS) --target jeuvie-galerie
	./build/default/apps/jeuvie-galerie/jeuvie-galerie

run-editor: configure
	cmake --build --preset default -j $(JOBS) --target editeur
	./build/default/apps/jeuvie-editeur/jeuvie-editeur $(FICHIER)

# The Debian packages jeuvie and libjeuvie-dev, in build/default.
package: build
	cd build/default && cpack -G DEB

# The game and the gallery as a static web site in build/web (emscripten).
web:
	cmake --preset web >/dev/null
	cmake --build --preset web -j $(JOBS)

WEB_PORT ?= 8080
serve-web: web
	node web/serve.mjs build/web $(WEB_PORT)

# The web page's size, load time (from the network and offline) and idle CPU in headless Chromium.
bench-web: web
	node bench/web_bench.mjs

web-picture: web
	node tools/web_picture.mjs

pictures: build
	bash tools/pictures.sh build/default

# The atlas's figures (docs/atlas), each catalogue pattern recorded by the game.
atlas: build
	bash tools/atlas.sh build/default

clean:
	rm -rf build
