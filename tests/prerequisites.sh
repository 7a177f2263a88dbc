#!/bin/sh
# What `make run` and `make test` need, checked before they build anything.
# Each missing piece is named with the Debian package that provides it.
#
#   tests/prerequisites.sh build             cmake 3.25+, ninja and a C++ compiler: all that
#                                            `make run` needs to build the three tools
#   tests/prerequisites.sh tools             the same, and python3 and pexpect for the tests,
#                                            Chromium and the DejaVu fonts to measure the
#                                            charts' text (installed with apt-get as root)
#   tests/prerequisites.sh web               emscripten and Node.js for the WebAssembly tests;
#                                            emscripten installed with apt-get when run as root
#   tests/prerequisites.sh python            the Python module's pieces for /usr/bin/python3:
#                                            pybind11, the Python headers, NumPy, pytest;
#                                            installed with apt-get when run as root
#   tests/prerequisites.sh module BUILD      the Python module, as the configure step of BUILD found it
#   tests/prerequisites.sh browser           Chromium and the pinned npm packages of the browser
#                                            tests: chromium installed with apt-get when run as
#                                            root, the packages with npm ci from the lock file
#   tests/prerequisites.sh googletest BUILD  GoogleTest, as the configure step of BUILD found it
#   tests/prerequisites.sh skipped           repeats, after the tests, what was skipped and why
#
# Without pexpect the terminal tests skip themselves, so outside CI it is only
# noted; in CI (CI set and not empty) it is missing like the rest.
set -u

status=0
# The command that needs the pieces, for the messages: MAKE_GOAL=run for `make run`.
goal="make ${MAKE_GOAL:-test}"
missing() {
  echo "$goal: missing $1 (Debian package $2)" >&2
  status=1
}

no_pexpect() {
  command -v python3 >/dev/null 2>&1 && ! python3 -c 'import pexpect' >/dev/null 2>&1
}
pexpect_note() {
  echo "$goal: the Python module pexpect is missing (Debian package python3-pexpect):" \
    "the terminal tests are skipped" >&2
}

build_tools() {
  if ! command -v cmake >/dev/null 2>&1; then
    missing "cmake" "cmake"
  else
    version=$(cmake --version | sed -n '1s/[^0-9]*\([0-9]*\)\.\([0-9]*\).*/\1 \2/p')
    # shellcheck disable=SC2086
    set -- $version
    if [ "${1:-0}" -lt 3 ] || { [ "${1:-0}" -eq 3 ] && [ "${2:-0}" -lt 25 ]; }; then
      missing "cmake 3.25 or later (found ${1:-?}.${2:-?})" "cmake"
    fi
  fi
  command -v ninja >/dev/null 2>&1 || missing "ninja" "ninja-build"
  # The compiler CMake would pick: CXX if set, else the first of these on PATH.
  if [ -n "${CXX:-}" ]; then
    command -v "${CXX%% *}" >/dev/null 2>&1 || missing "the C++ compiler CXX=$CXX" "g++"
  elif ! command -v c++ >/dev/null 2>&1 && ! command -v g++ >/dev/null 2>&1 &&
    ! command -v clang++ >/dev/null 2>&1; then
    missing "a C++17 compiler" "g++"
  fi
}

# The charts name DejaVu Sans first; the test of their text boxes measures
# them in Chromium with that font.
DEJAVU=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
chart_browser() {
  if { ! command -v chromium >/dev/null 2>&1 || [ ! -f "$DEJAVU" ]; } &&
    [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "$goal: installing chromium and fonts-dejavu-core (Debian packages) to measure" \
      "the charts' text" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y chromium fonts-dejavu-core >&2 ||
      { apt-get update >&2 && apt-get install -y chromium fonts-dejavu-core >&2; }
  fi
  command -v chromium >/dev/null 2>&1 || missing "chromium, to measure the charts' text" "chromium"
  [ -f "$DEJAVU" ] || missing "the DejaVu Sans font of the charts ($DEJAVU)" "fonts-dejavu-core"
}

case "${1:-}" in
build)
  build_tools
  ;;
tools)
  build_tools
  chart_browser
  command -v python3 >/dev/null 2>&1 || missing "python3" "python3"
  if no_pexpect; then
    if [ -n "${CI:-}" ]; then
      missing "the Python module pexpect, needed in CI" "python3-pexpect"
    else
      pexpect_note
    fi
  fi
  ;;
web)
  if ! command -v em++ >/dev/null 2>&1 && [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "$goal: installing emscripten (Debian package emscripten) for the WebAssembly tests" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y emscripten >&2 || { apt-get update >&2 && apt-get install -y emscripten >&2; }
  fi
  command -v em++ >/dev/null 2>&1 || missing "em++, for the WebAssembly tests" "emscripten"
  command -v node >/dev/null 2>&1 || missing "node, for the WebAssembly tests" "nodejs"
  ;;
python)
  # Debian's interpreter, whose packages serve it (python3 on PATH may be another build).
  py=/usr/bin/python3
  python_missing() {
    lacking=""
    [ -f /usr/lib/cmake/pybind11/pybind11Config.cmake ] || [ -f /usr/share/cmake/pybind11/pybind11Config.cmake ] ||
      lacking="$lacking pybind11-dev"
    [ -x "$py" ] && ls /usr/include/python3*/Python.h >/dev/null 2>&1 || lacking="$lacking python3-dev"
    [ -x "$py" ] && "$py" -c 'import numpy' >/dev/null 2>&1 || lacking="$lacking python3-numpy"
    [ -x "$py" ] && "$py" -c 'import pytest' >/dev/null 2>&1 || lacking="$lacking python3-pytest"
    echo "$lacking"
  }
  lacking=$(python_missing)
  if [ -n "$lacking" ] && [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "make test: installing$lacking for the Python module" >&2
    export DEBIAN_FRONTEND=noninteractive
    # shellcheck disable=SC2086
    apt-get install -y $lacking >&2 || { apt-get update >&2 && apt-get install -y $lacking >&2; }
    lacking=$(python_missing)
  fi
  for package in $lacking; do
    missing "$package, for the Python module and its tests (for $py)" "$package"
  done
  ;;
module)
  if ! grep -q '^NBL_HAVE_PYTHON:INTERNAL=1$' "${2:?build folder}/CMakeCache.txt" 2>/dev/null; then
    echo "make test: $2 does not build the Python module (pybind11, python3-dev, python3-numpy)" >&2
    status=1
  fi
  ;;
browser)
  have_chromium() {
    [ -n "${CHROMIUM:-}" ] || command -v chromium >/dev/null 2>&1 || command -v chromium-browser >/dev/null 2>&1
  }
  if ! have_chromium && [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "make test: installing chromium (Debian package chromium) for the browser tests" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y chromium >&2 || { apt-get update >&2 && apt-get install -y chromium >&2; }
  fi
  have_chromium || missing "chromium, for the browser tests (or CHROMIUM=/path/to/it)" "chromium"
  command -v node >/dev/null 2>&1 || missing "node, for the browser tests" "nodejs"
  web=$(dirname "$0")/web
  # The version the lock file pins against the one installed.
  pinned=$(sed -n '/"node_modules\/playwright-core"/,/"version"/ s/.*"version": *"\([^"]*\)".*/\1/p' \
    "$web/package-lock.json")
  installed=$(sed -n 's/^  "version": *"\([^"]*\)".*/\1/p' "$web/node_modules/playwright-core/package.json" 2>/dev/null)
  if [ -z "$installed" ] || [ "$installed" != "$pinned" ]; then
    if command -v npm >/dev/null 2>&1; then
      echo "make test: installing the browser tests' npm packages (npm ci in tests/web)" >&2
      (cd "$web" && npm ci --no-audit --no-fund >&2) || missing "the npm packages of tests/web (npm ci failed)" "npm"
    else
      missing "npm, to install the browser tests' packages pinned by tests/web/package-lock.json" "npm"
    fi
  fi
  ;;
googletest)
  cache="${2:?build folder}/CMakeCache.txt"
  if grep -q '^NBL_TESTS:BOOL=OFF' "$cache" 2>/dev/null; then
    echo "$goal: $2 is configured without the tests (NBL_TESTS=OFF)" >&2
    status=1
  elif ! grep -q '^NBL_HAVE_GTEST:INTERNAL=1$' "$cache" 2>/dev/null; then
    missing "GoogleTest" "libgtest-dev"
  fi
  ;;
skipped)
  if [ -z "${CI:-}" ] && no_pexpect; then pexpect_note; fi
  ;;
*)
  echo "usage: $0 build | tools | web | python | module BUILD | browser | googletest BUILD | skipped" >&2
  status=2
  ;;
esac
exit "$status"
