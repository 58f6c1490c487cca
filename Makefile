# Front door: `make test` and `make demo` install what is missing, build and run.
BUILD ?= build
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: deps configure build test translations demo install screenshots sanitize tsan fuzz clean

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

# The program installed under PREFIX (DESTDIR is honoured): the bundle in
# lib/folvane, bin/folvane, the desktop entry, the icon and folvane(1); builds
# only what it installs.
PREFIX ?= /usr/local
install: configure
	cmake --build $(BUILD) -j$(JOBS) --target Folvane acroplugin application_icon
	cmake --install $(BUILD) --prefix "$(PREFIX)"

# The pictures of the interface in docs/screenshots, from the bundled sample job.
screenshots: configure
	cmake --build $(BUILD) --target screenshots

# Everything built with AddressSanitizer and UndefinedBehaviorSanitizer in a folder of
# its own, and every test run there; any finding fails its test.
SANITIZE_BUILD ?= build-sanitize
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DFOLVANE_SANITIZERS=address,undefined
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j$(JOBS)

# The PDF services, the preview, the steps helper, the job engine, the batch and
# the hot folders built with ThreadSanitizer in a folder of their own, and their
# tests run there, the jobs' with the program itself built so as their
# steps helper and their jobs' children. What the program hands between its
# threads goes through locks of its own, which the sanitizer sees; Qt is not
# built with it, and what happens inside Qt is left to the suppressions.
TSAN_BUILD ?= build-tsan
tsan: deps
	cmake -S . -B $(TSAN_BUILD) -DFOLVANE_SANITIZERS=thread
	cmake --build $(TSAN_BUILD) -j$(JOBS) --target pdf_tests mupdf_tests jobs_tests preview_tests steps_tests \
		job_engine_tests batch_tests hotfolders_tests
	cd $(TSAN_BUILD) && TSAN_OPTIONS="suppressions=$(CURDIR)/tests/support/tsan-qt.supp halt_on_error=1" \
		ctest --output-on-failure -j$(JOBS) -L '^(pdf|mupdf|jobs|preview|steps|job_engine|batch|hotfolders)$$'

# The readers of what comes from outside or from a peer, each under libFuzzer with
# AddressSanitizer and UndefinedBehaviorSanitizer, built with clang in a folder of
# their own and run for FUZZ_SECONDS each on a copy of its corpus in tests/fuzz/corpus;
# any finding fails.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++-14 -DFOLVANE_FUZZ=ON -DFOLVANE_SANITIZERS=address,undefined
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target fuzzers
	bash tests/fuzz/run-fuzzers.sh $(FUZZ_BUILD)/tests/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD)
