# Thin wrapper over CMake presets: the two commands a new user types are
# `make run` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test asan-test bench run-gallery pictures clean

all: build

build:
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

run: build
	./build/default/jeuvie

test: build
	ctest --preset default -j $(JOBS)

asan-test:
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS) -E '^system\.'

bench: build
	for b in build/default/bench/*_bench; do $$b; done
	bash bench/window_idle.sh build/default

run-gallery: build
	./build/default/apps/gallery/galerie

pictures: build
	bash tools/pictures.sh build/default

clean:
	rm -rf build
