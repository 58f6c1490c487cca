# Front door: `make test` and `make demo` install what is missing, build and run.
BUILD ?= build
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: deps configure build test translations demo screenshots clean

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# The reference translation regenerated from the sources, the language files merged with it.
translations: configure
	cmake --build $(BUILD) --target translations

# The bundled sample imposed as a booklet into the build folder; builds only
# the program and its plug-in, not the tests and benchmarks.
demo: configure
	cmake --build $(BUILD) -j$(JOBS) --target Folvane acroplugin
	@bash examples/demo.sh "$(BUILD)/Folvane 3.app/Contents/MacOS/Folvane" "$(BUILD)"

# The pictures of the interface in docs/screenshots, from the bundled sample job.
screenshots: configure
	cmake --build $(BUILD) --target screenshots

clean:
	rm -rf $(BUILD)
