"""The play script printed as JSON reads back: every scenario with its name and steps, the
set-up's Data.ini bytes (line ends and all) as the C++ table holds them, the drivers left out
with a reason, and what a driver needs beside the scenarios: the action kinds, every menu entry
the script chooses with its keys, and every answer a box step gives with its button's caption.

Usage: check_json.py PLAY_SCRIPT_JSON
"""
import json
import subprocess
import sys

printed = json.loads(subprocess.run([sys.argv[1]], capture_output=True, check=True).stdout)
scenarios = printed["scenarios"]
assert scenarios and all(s["name"] and s["steps"] for s in scenarios), scenarios
assert any(s["setup"]["dataIni"].startswith("[Data]\r\n") for s in scenarios)
assert all(reason for s in scenarios for reason in s["leftOut"].values()), "a driver left out without a reason"
steps = [step for s in scenarios for step in s["steps"]]
assert {"keyDown", "ticksPass", "systemEnd"} <= set(printed["actions"]) and "box" not in printed["actions"]
for step in steps:
    if step["act"] == "menu":
        keys = printed["menuKeys"][step["control"]]
        assert keys and keys[0]["mnemonic"], (step["control"], keys)
    for answer in step["buttons"] + ([step["answer"]] if step["answer"] else []):
        assert printed["boxButtons"][str(answer)]["caption"], answer
assert printed["menuKeys"]["mnuKesu"][-1] == {"mnemonic": "", "downs": 5}, printed["menuKeys"]["mnuKesu"]
assert printed["boxButtons"]["6"] == {"caption": "はい(&Y)", "name": "はい"}
print("the play script reads back from JSON")
