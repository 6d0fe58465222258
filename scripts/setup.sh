#!/bin/bash
# Installs what Vornalee needs to build and run on Debian 12, only what is missing.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-declarative-dev qt6-speech-dev qt6-speech-flite-plugin qt6-speech-speechd-plugin
  qt6-qpa-plugins fonts-liberation
  libqt6svg6 libhunspell-dev hunspell-en-us libxcb1-dev desktop-file-utils xvfb
  libgtest-dev libgmock-dev
  poppler-utils
  libcups2-dev cups-daemon cups-client
)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
