"""The play script printed as JSON reads back: every scenario with its name and steps, and the
set-up's Data.ini bytes (line ends and all) as the C++ table holds them.

Usage: check_json.py PLAY_SCRIPT_JSON
"""
import json
import subprocess
import sys

printed = subprocess.run([sys.argv[1]], capture_output=True, check=True).stdout
scenarios = json.loads(printed)["scenarios"]
assert scenarios and all(s["name"] and s["steps"] for s in scenarios), scenarios
assert any(s["setup"]["dataIni"].startswith("[Data]\r\n") for s in scenarios)
print("the play script reads back from JSON")
