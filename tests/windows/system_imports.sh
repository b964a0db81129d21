#!/usr/bin/env bash
# setsuna.exe imports nothing but DLLs that every supported Windows has: a libstdc++, libgcc or
# winpthread DLL here would mean the player's folder needs files the zip does not hold.
# Usage: system_imports.sh EXE
set -euo pipefail
exe=$1
system_dlls='^(kernel32|user32|gdi32|msvcrt|comctl32|comdlg32|advapi32|shell32|shlwapi|ole32|oleaut32|uxtheme|winmm|imm32|version|api-ms-win-crt-[a-z0-9-]+)\.dll$'

imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
[ -n "$imports" ] || { echo "FAILED: no imports found in $exe"; exit 1; }
foreign=$(grep -viE "$system_dlls" <<<"$imports" || true)
if [ -n "$foreign" ]; then
    echo "FAILED: $exe imports DLLs that are not Windows' own:"
    echo "$foreign"
    exit 1
fi
echo "imports only system DLLs: $(tr '\n' ' ' <<<"$imports")"
