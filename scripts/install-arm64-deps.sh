#!/usr/bin/env bash
# Installs what the aarch64 build (preset "arm64") needs beside the x86-64 one, when any is missing
# (as root, or through sudo): Debian's cross compiler, qemu-user and the :arm64 development
# packages. SDL2_mixer's is not among them: it cannot be installed beside the x86-64 one, so that
# build plays silent. apt stops rather than remove an installed package (--no-remove).
set -euo pipefail

packages=(
  crossbuild-essential-arm64 qemu-user-static
  libsdl2-dev:arm64 libepoxy-dev:arm64 libegl-dev:arm64 libgles-dev:arm64
  libbullet-dev:arm64 librecast-dev:arm64 libsqlite3-dev:arm64 libspdlog-dev:arm64 libfmt-dev:arm64
  libstb-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64 libbenchmark-dev:arm64 libboost-dev:arm64
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
dpkg --print-foreign-architectures | grep -qx arm64 || "${as_root[@]}" dpkg --add-architecture arm64
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
  --no-remove "${missing[@]}"
