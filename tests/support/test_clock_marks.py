"""The shipped programs carry no test clock: no trace of the clock a test moves
(duel/test_clock.h), neither the name of the variable that names its file, as the Linux program
(bytes) or the Windows one (UTF-16) would hold it, nor the class's name. A test build given with
--test-build must hold the variable's name, so the check is seen to find what it looks for.

Usage: test_clock_marks.py [--test-build PROGRAM] SHIPPED_PROGRAM...
"""
import sys

VARIABLE = "SETSUNA_TEST_CLOCK"
MARKS = [VARIABLE.encode("ascii"), VARIABLE.encode("utf-16-le"), b"TestClock"]


def marks_in(program):
    """The marks of the test clock found in the program's bytes, in words."""
    return [repr(mark) for mark in MARKS if mark in program]


def main():
    args = sys.argv[1:]
    failures = []
    if args[:1] == ["--test-build"]:
        with open(args[1], "rb") as file:
            if not marks_in(file.read()):
                failures.append(f"the test build {args[1]} holds no mark of the test clock")
        args = args[2:]
    if not args:
        sys.exit(__doc__)
    for shipped in args:
        with open(shipped, "rb") as file:
            found = marks_in(file.read())
        if found:
            failures.append(f"{shipped} carries the test clock: {', '.join(found)}")
    for failure in failures:
        print(f"FAILED: {failure}")
    if failures:
        sys.exit(1)
    print(f"no test clock in {', '.join(args)}")


if __name__ == "__main__":
    main()
