#!/usr/bin/env bash
# jeuvie_recensement_liens_test.sh PROGRAM [SYMBOL]: the census (or the
# pattern search, whose SYMBOL proves its symbols readable) is built on the rule
# library alone: no picture or compression library among the shared ones it
# loads (ldd), and none of the platform's code nor the game's among its
# symbols (nm). It makes no child process: none of the functions that make
# one or run a program is among those it takes from the shared libraries
# (its threads are made inside the C++ library). Skips (77) without ldd or
# nm, or when the program's symbols cannot be read (a stripped program would
# show none and pass for nothing).
set -u
program=${1:?usage: jeuvie_recensement_liens_test.sh PROGRAM [SYMBOL]}
own_symbol=${2:-LancerRecensement}
for tool in ldd nm; do
    command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done
libraries=$(ldd "$program" 2>&1) || { echo "FAIL: ldd $program: $libraries"; exit 1; }
symbols=$(nm -C "$program" 2>/dev/null)
grep -q "$own_symbol" <<<"$symbols" || { echo "SKIP: no symbols to read in $program"; exit 77; }

failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
for library in 'libgif\.' 'libpng' 'libz\.so' 'libSDL2'; do
    grep -q "$library" <<<"$libraries" && fail "it loads ${library//\\/}"
done
# The platform's namespace, its faces of the old interface, and the game.
for symbol in ' platform::' ' randomize()' ' random(int)' ' calendar_time()' ' initgraph(' \
              ' delay(unsigned int)' ' GenererVie(' ' InitGraph('; do
    n=$(grep -cF -- "$symbol" <<<"$symbols")
    [ "$n" = 0 ] || fail "it holds '${symbol# }' ($n symbols)"
done
# A child would hold the parent's ending cleanups (the CSV's temporary file).
imported=$(nm -D --undefined-only "$program" 2>/dev/null | awk '{ sub(/@.*/, "", $2); print $2 }')
for function in fork vfork _Fork clone clone3 syscall daemon system popen posix_spawn posix_spawnp \
                execl execle execlp execv execve execvp execvpe fexecve; do
    grep -qx -- "$function" <<<"$imported" && fail "it calls $function: it could make a child process"
done
[ "$failures" = 0 ] || { printf '%s\n' "--- ldd said:" "$libraries"; exit 1; }
echo "$(basename "$program") links the rule library alone: no picture library, no platform, no game, no child process"
