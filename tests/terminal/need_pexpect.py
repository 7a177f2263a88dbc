"""pexpect for the terminal tests, or the reason they cannot run: outside CI
a machine without it still runs every other test (the terminal tests skip
themselves with status 77); in CI the terminal must be tried, so they fail."""
import os
import sys

try:
    import pexpect  # noqa: F401  (re-exported)
except ImportError:
    REASON = "the Python module pexpect is missing (Debian package python3-pexpect)"
    if os.environ.get("CI"):
        print("FAIL:", REASON)
        sys.exit(1)
    print("SKIPPED:", REASON + "; the calculator was not tried at a terminal")
    sys.exit(77)
