#!/usr/bin/env bash
# Renders the pictures of the window's screens, pages and dialogs into a folder, for a developer to look at
# (no test compares them: the UI tests assert what a picture must show). Usage:
#   bash scripts/snapshots.sh [folder] [test filter]
# The folder defaults to build/snapshots; the filter is a GoogleTest filter of the UI tests (all by default).
# QT_SCALE_FACTOR=2 in the environment renders them at high density.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
folder="$(realpath -m "${1:-$BUILD_DIR/snapshots}")"
filter="${2:-*}"
install_missing_packages
cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target tellura_ui_tests
mkdir -p "$folder"
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 TELLURA_SNAPSHOT_DIR="$folder" \
  "$BUILD_DIR/tests/tellura_ui_tests" --gtest_filter="$filter" --gtest_brief=1
echo "Pictures in $folder:"
ls "$folder"
