#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then the threaded layers once more under
# AddressSanitizer with UndefinedBehaviorSanitizer (core and app) and under ThreadSanitizer (core).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages
build_project
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" --timeout 600
build_sanitized "$BUILD_DIR-asan" address,undefined tellura_core_tests tellura_app_tests
ctest --test-dir "$BUILD_DIR-asan" --output-on-failure --parallel "$(nproc)" --timeout 600
build_sanitized "$BUILD_DIR-tsan" thread tellura_core_tests
ctest --test-dir "$BUILD_DIR-tsan" --output-on-failure --parallel "$(nproc)" --timeout 600
