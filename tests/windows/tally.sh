# Sourced by the Windows checks: each check says PASS or FAIL as it goes, and the script ends with
# the count on a line of its own ("7 passed, 0 failed"); the first failure ends it.
passed=0
# A command that fails where the script does not check it still ends the check with a FAIL line
# and the count, saying which command and where.
set -E
trap 'echo "FAIL: ${BASH_SOURCE[0]##*/}:$LINENO: \"$BASH_COMMAND\" ended with $?"; echo "$passed passed, 1 failed"' ERR
fail() {
    echo "FAIL: $*"
    echo "$passed passed, 1 failed"
    exit 1
}
pass() {
    echo "PASS: $*"
    passed=$((passed + 1))
}
all_passed() { echo "$passed passed, 0 failed"; }
