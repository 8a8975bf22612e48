# Shared by the build scripts; source it. pakete PAKET...: installs those of the Debian
# packages that are missing (through sudo when not root), and nothing when all are there.
pakete() {
  local fehlend=() p sudo=""
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
  done
  [ ${#fehlend[@]} -gt 0 ] || return 0
  echo "Installing: ${fehlend[*]}"
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
}
