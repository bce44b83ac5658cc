#!/usr/bin/env bash
# The desktop benchmark, run by hand: the program beside bare Qt under Xvfb
# and openbox. BUILD is a configured build folder; the options go to run.py
# (--program PATH to time another build of the program, --rounds N, --json).
#
#   benchmarks/desktop/run.sh BUILD [--program PATH] [--rounds N]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: benchmarks/desktop/run.sh BUILD [--program PATH] [--rounds N]}
shift
cmake --build "$build" -j"$(nproc)" --target tubalon bench_bare_qt bench_first_paint >/dev/null
exec /usr/bin/python3 "$here/run.py" --build "$build" "$@"
