#!/usr/bin/env bash
# Builds the program and starts it. Without TELLURA_BASE_URL it first starts the local fake service with
# demo data on loopback and points the program at it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing_packages
build_project

if [ -z "${TELLURA_BASE_URL:-}" ] && [ -x "$BUILD_DIR/tests/fake_service/tellura-fake-service" ]; then
  port_file="$(mktemp)"
  "$BUILD_DIR/tests/fake_service/tellura-fake-service" --port 0 >"$port_file" &
  fake_pid=$!
  trap 'kill "$fake_pid" 2>/dev/null || true; rm -f "$port_file"' EXIT
  for _ in $(seq 50); do
    grep -q '^[0-9]' "$port_file" && break
    sleep 0.1
  done
  port="$(head -n1 "$port_file")"
  if ! [[ "$port" =~ ^[0-9]+$ ]]; then
    echo "The local fake service did not start" >&2
    exit 1
  fi
  export TELLURA_BASE_URL="http://127.0.0.1:$port"
  echo "Using the local fake service at $TELLURA_BASE_URL"
fi
"$BUILD_DIR/tellura-desktop" "$@"
