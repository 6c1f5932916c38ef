# The web build: the player compiled with emscripten against the libraries web/build-deps.sh built
# from Debian's sources (GH_WEB_PREFIX). Included by the top-level CMakeLists.txt when configured
# with emcmake; scripts/web does that and assembles the page around the program.
if(NOT GH_WEB_PREFIX)
  message(FATAL_ERROR "the web build needs GH_WEB_PREFIX, the libraries' prefix (scripts/web sets it)")
endif()

# nlohmann's JSON is headers only: the host's copy, without the rest of the host's headers.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/host-include)
file(CREATE_LINK /usr/include/nlohmann ${CMAKE_BINARY_DIR}/host-include/nlohmann SYMBOLIC)

# The standard library here has coroutines only as the Coroutines TS: web/include/coroutine.
# Coroutines hand over to each other with tail calls, but this compiler's tail calls of its own
# choosing lose arguments passed by value on the caller's stack (a tween's end scale arrived as
# garbage): only the calls that must be tail calls are.
set(GH_WEB_COMPILE -fexceptions -mtail-call -fno-optimize-sibling-calls -Os -Wno-deprecated-experimental-coroutine)
add_compile_options(${GH_WEB_COMPILE})
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/include)
include_directories(SYSTEM ${CMAKE_BINARY_DIR}/host-include ${GH_WEB_PREFIX}/include
                    ${GH_WEB_PREFIX}/include/SDL2)

# The desktop's HTTP (libcurl on worker threads) and library loading (dlopen) give way to the
# browser's fetch and the statically linked libraries.
file(GLOB_RECURSE GH_ENGINE_SOURCES CONFIGURE_DEPENDS engine/*.cpp)
list(REMOVE_ITEM GH_ENGINE_SOURCES ${CMAKE_SOURCE_DIR}/engine/io/WebRequest.cpp
     ${CMAKE_SOURCE_DIR}/engine/core/LateLibrary.cpp)
set(GH_GAME_SOURCES)
foreach(dir core escape story macro_story data outgame)
  file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(APPEND GH_GAME_SOURCES ${dir_sources})
endforeach()
file(GLOB GH_APP_SOURCES CONFIGURE_DEPENDS app/*.cpp)
list(REMOVE_ITEM GH_APP_SOURCES ${CMAKE_SOURCE_DIR}/app/main.cpp)
list(APPEND GH_APP_SOURCES ${CMAKE_SOURCE_DIR}/app/web/WebMain.cpp)

add_executable(glassharbor ${GH_ENGINE_SOURCES} ${GH_GAME_SOURCES} ${GH_APP_SOURCES})
target_include_directories(glassharbor PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(glassharbor PRIVATE GH_SOURCE_DIR="/" GH_VERSION="${PROJECT_VERSION}")
set(gh_lib ${GH_WEB_PREFIX}/lib)
target_link_libraries(glassharbor PRIVATE ${gh_lib}/libSDL2_mixer.a ${gh_lib}/libSDL2_ttf.a
                      ${gh_lib}/libfreetype.a ${gh_lib}/libSDL2.a ${gh_lib}/libzip.a ${gh_lib}/libpng16.a
                      ${gh_lib}/libz.a)
target_link_options(glassharbor PRIVATE
  -fexceptions -Os
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sMAX_WEBGL_VERSION=2
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,ccall
  -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  # What SDL's browser code calls in the page (emscripten's own SDL port asks for the same); in a
  # file, as the names start with a dollar sign that a shell would take.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json
  --pre-js ${CMAKE_SOURCE_DIR}/web/pre.js)
# emscripten's JavaScript tools load Debian's node modules (acorn), which a Node.js from elsewhere
# does not look for by itself.
set_target_properties(glassharbor PROPERTIES LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js
                      CXX_LINKER_LAUNCHER "env;NODE_PATH=/usr/share/nodejs")
