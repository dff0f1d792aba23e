#!/usr/bin/env bash
# Builds Tcl 8.6, Tk 8.6 and libcurl (Schannel) for 64-bit Windows, static,
# from Debian's source packages at the versions pinned in prefix-versions,
# into a prefix cached outside the clone. Prints the prefix folder on its
# last line. A prefix already built from the pinned versions is reused
# without reaching the network.
set -euo pipefail
host=x86_64-w64-mingw32
recipe=r1   # raise when the way the prefix is built changes
cache=${TOVRIN_WINDOWS_CACHE:-$HOME/.cache/tovrin-windows}
pins=$(dirname "$0")/prefix-versions
jobs=$(nproc)

fail() { echo "build-prefix.sh: $*" >&2; exit 1; }
pinned() {
  local version
  version=$(sed -n "s/^$1=//p" "$pins")
  [ -n "$version" ] || fail "$pins pins no version of $1"
  echo "$version"
}
tcl_v=$(pinned tcl8.6); tk_v=$(pinned tk8.6); curl_v=$(pinned curl)
sources=("tcl8.6=$tcl_v" "tk8.6=$tk_v" "curl=$curl_v")
prefix="$cache/tcl-$tcl_v-tk-$tk_v-curl-$curl_v-$recipe"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

echo "Building the Windows prefix $prefix" >&2
mkdir -p "$cache"
work=$(mktemp -d "$cache/work.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Debian's source packages through a private apt configuration, so that the
# machine's own apt sources stay as they are.
mirror=$(sed -n 's/^URIs: *\(http[^ ]*debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)
mirror=${mirror:-http://deb.debian.org/debian}
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
cat > "$work/apt/sources.list" <<SOURCES
deb-src $mirror bookworm main
deb-src $mirror bookworm-updates main
deb-src ${mirror%/debian}/debian-security bookworm-security main
SOURCES
apt_opts=(-o "Dir::Etc::sourcelist=$work/apt/sources.list" -o "Dir::Etc::sourceparts=-"
          -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
          -o "APT::Sandbox::User=$(id -un)")
apt-get "${apt_opts[@]}" -q update --error-on=any >&2 ||
  fail "cannot fetch Debian's source lists to build the missing prefix $prefix"
# A pinned version that the archive no longer offers (Debian keeps only the
# latest of each suite) is said, with the one it offers, rather than built.
for pin in "${sources[@]}"; do
  package=${pin%%=*}; version=${pin#*=}
  offered=$(apt-cache "${apt_opts[@]}" showsrc "$package" | sed -n 's/^Version: //p' | sort -uV)
  grep -qxF -- "$version" <<< "$offered" ||
    fail "$package $version is pinned in $pins, but the archive offers $(paste -sd' ' <<< "${offered:-none}"): move the pin (see the README)"
done

rm -rf "$prefix"
mkdir -p "$work/src"
(cd "$work/src" && apt-get "${apt_opts[@]}" -q source --download-only "${sources[@]}" >&2)
for dsc in "$work"/src/*.dsc; do
  (cd "$work/src" && dpkg-source -q -x "$dsc" >&2)
done
tcl_src=$(echo "$work"/src/tcl8.6-*/); tk_src=$(echo "$work"/src/tk8.6-*/); curl_src=$(echo "$work"/src/curl-*/)

(cd "$tcl_src/win" &&
 ./configure --host=$host --prefix="$prefix" --enable-64bit --disable-shared >&2 &&
 make -j"$jobs" >&2 && make install >&2)
(cd "$tk_src/win" &&
 ./configure --host=$host --prefix="$prefix" --enable-64bit --disable-shared --with-tcl="$tcl_src/win" >&2 &&
 make -j"$jobs" >&2 && make install >&2)
# A static Tk needs its cursors and bitmaps compiled into each program.
mkdir -p "$prefix/share/tk-rc"
cp -r "$tk_src/win/rc/." "$prefix/share/tk-rc/"

# Debian's curl source carries patches that build its NSS and GnuTLS
# flavours; taken back out, the Windows build uses Schannel.
(cd "$curl_src" &&
 patch -s -R -p1 < debian/patches/99_nss.patch >&2 &&
 patch -s -R -p1 < debian/patches/90_gnutls.patch >&2)
# CPPFLAGS from the environment: on make's command line it would replace the
# makefile's own include paths. Unicode: file names (the CA bundle's) are
# taken as UTF-8, so any install folder works. The object folder is made
# first, as a parallel make would race to make it.
(cd "$curl_src/lib" && mkdir -p $host &&
 CPPFLAGS=-DCURL_DISABLE_LDAP make -f Makefile.mk -j"$jobs" CROSSPREFIX=$host- \
      CFG=-schannel-sspi-ipv6-unicode libcurl.a >&2)
mkdir -p "$prefix/include/curl" "$prefix/lib"
cp "$curl_src"/include/curl/*.h "$prefix/include/curl/"
cp "$curl_src/lib/libcurl.a" "$prefix/lib/"

touch "$prefix/.complete"
echo "$prefix"
