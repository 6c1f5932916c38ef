#!/usr/bin/env bash
# Builds the libraries of the web build from Debian's source packages with Debian's emscripten,
# once, into a cache folder that later runs reuse (emscripten's own downloaded "ports" are never
# used). Each library is rebuilt only when its Debian version or this script's recipe changed.
#   web/build-deps.sh CACHE_DIR      the libraries land in CACHE_DIR/prefix (include, lib, pkgconfig)
# Needs emscripten, dpkg-dev and deb-src entries (scripts/web sets them up).
set -euo pipefail
cache=${1:?usage: web/build-deps.sh CACHE_DIR}
mkdir -p "$cache/src" "$cache/build" "$cache/prefix"
cache=$(cd "$cache" && pwd)
prefix=$cache/prefix
jobs=${GH_JOBS:-$(nproc)}
# Bumped when a recipe below changes, so every library is built again.
recipe=3
# emscripten's JavaScript tools load Debian's node modules (acorn), which a Node.js from elsewhere
# does not look for by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# Size first: the libraries end up in a page that is downloaded.
export CFLAGS="-Oz" CXXFLAGS="-Oz"

# The newest version of a source package that any source entry offers (a security update over
# the release's).
version_of() {
    local version= v
    for v in $(apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p'); do
        if [ -z "$version" ] || dpkg --compare-versions "$v" gt "$version"; then version=$v; fi
    done
    [ -n "$version" ] || { echo "web: no source package $1 (are the deb-src entries there?)" >&2; return 1; }
    echo "$version"
}

# The unpacked source of a Debian source package: downloaded once per version, unpacked while
# its library is built.
source_of() {
    local pkg=$1 version=$2 dir
    dir=$cache/src/$pkg-${version//[:~]/_}
    if ! compgen -G "$dir/*.dsc" >/dev/null; then
        rm -rf "$dir" && mkdir -p "$dir"
        (cd "$dir" && apt-get source -qq --download-only "$pkg=$version" >/dev/null 2>"$dir.log") ||
            { cat "$dir.log" >&2; echo "web: cannot fetch the source of $pkg" >&2; return 1; }
    fi
    if [ ! -d "$dir/tree" ]; then
        (cd "$dir" && dpkg-source -q --no-check -x ./*.dsc tree >/dev/null 2>"$dir.log") ||
            { cat "$dir.log" >&2; rm -rf "$dir/tree"; echo "web: cannot unpack the source of $pkg" >&2; return 1; }
    fi
    echo "$dir/tree"
}

# Builds one library with CMake unless the stamp says this version is built already.
cmake_lib() {
    local name=$1 pkg=$2
    shift 2
    local src stamp version
    version=$(version_of "$pkg")
    # The version and the options: a change of either builds the library again.
    stamp="$recipe $pkg-$version $(echo "$*" | md5sum | cut -c1-12)"
    if [ "$(cat "$prefix/.$name" 2>/dev/null)" = "$stamp" ]; then return 0; fi
    src=$(source_of "$pkg" "$version")
    echo "web: building $name from Debian's $pkg source"
    rm -rf "$cache/build/$name"
    emcmake cmake -S "$src" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=BOTH \
        -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=BOTH -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=BOTH \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$cache/build/$name.log" 2>&1 ||
        { tail -n 30 "$cache/build/$name.log" >&2; return 1; }
    cmake --build "$cache/build/$name" -j "$jobs" >>"$cache/build/$name.log" 2>&1 &&
        cmake --install "$cache/build/$name" >>"$cache/build/$name.log" 2>&1 ||
        { tail -n 30 "$cache/build/$name.log" >&2; return 1; }
    echo "$stamp" >"$prefix/.$name"
    # Only the installed library is needed from here on; the downloaded source stays for a rebuild.
    rm -rf "$cache/build/$name" "$src"
}

# zlib's CMake file wants Windows files that Debian's source leaves out: its own configure instead.
zlib_version=$(version_of zlib)
zlib_stamp="$recipe zlib-$zlib_version"
if [ "$(cat "$prefix/.zlib" 2>/dev/null)" != "$zlib_stamp" ]; then
    zlib_src=$(source_of zlib "$zlib_version")
    echo "web: building zlib from Debian's zlib source"
    rm -rf "$cache/build/zlib" && cp -r "$zlib_src" "$cache/build/zlib"
    (cd "$cache/build/zlib" && emconfigure ./configure --static --prefix="$prefix" &&
        emmake make -j "$jobs" libz.a && emmake make install) >"$cache/build/zlib.log" 2>&1 ||
        { tail -n 30 "$cache/build/zlib.log" >&2; exit 1; }
    echo "$zlib_stamp" >"$prefix/.zlib"
    rm -rf "$cache/build/zlib" "$zlib_src"
fi
cmake_lib libpng libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
# FreeType's own copy of zlib would clash with the real one at the link: it uses the real one.
cmake_lib freetype freetype -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
# CMake misreads type sizes from emscripten objects: the wasm32 sizes are given.
cmake_lib libzip libzip -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_OPENSSL=OFF \
    -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF -DENABLE_WINDOWS_CRYPTO=OFF \
    -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
    -DHAVE_SIZEOF_OFF_T=TRUE -DSIZEOF_OFF_T=8 -DHAVE_SIZEOF_SIZE_T=TRUE -DSIZEOF_SIZE_T=4 \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
# No threads in the web build: the page needs no special server headers.
cmake_lib sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
    -DSDL_PTHREADS=OFF -DSDL_ASSEMBLY=OFF
cmake_lib sdl2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
# WAV, OGG (stb_vorbis) and MP3 (dr_mp3) from the decoders inside SDL_mixer's own source.
cmake_lib sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"
cmake_lib sdl2_image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DPNG_LIBRARY="$prefix/lib/libpng.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
echo "web: libraries ready in $prefix"
