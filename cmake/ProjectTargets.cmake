# Shared compile settings for the project's own code: strict warnings, optional sanitizers.
add_library(curved_options INTERFACE)
target_compile_options(curved_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# No fused multiply-add contraction: g++ fuses a*b+c into one rounding on arm64 by default and
# cannot on baseline x86-64, so physics, the autopilot and the level generator would round
# differently on a phone than on the desktop their recorded results come from.
target_compile_options(curved_options INTERFACE -ffp-contract=off)
if(CURVED_WERROR)
  target_compile_options(curved_options INTERFACE -Werror)
endif()
target_include_directories(curved_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(curved_options INTERFACE
  CURVED_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  CURVED_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
if(CURVED_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "CURVED_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage for the fuzzer in everything it reaches; the fuzz programs link libFuzzer itself.
  target_compile_options(curved_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(CURVED_SANITIZE)
  target_compile_options(curved_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(curved_options INTERFACE -fsanitize=address,undefined)
endif()

# A library made of every source below DIR; new files join without editing any list. Static unless
# BUILD_SHARED_LIBS is on: components are registered by each library's registration function,
# called from main, so the linker keeps every class it registers. The rest of the arguments go to
# target_link_libraries after PUBLIC curved_options (so they may add PRIVATE sections).
function(curved_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} ${sources})
  target_link_libraries(${name} PUBLIC curved_options ${ARGN})
  # Half the compile time of a component's file went into parsing nlohmann/json (every Bind
  # reaches it through the field codecs): clang parses it once per library instead. Not with g++
  # 12, whose -Warray-bounds then misfires inside std::string.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_precompile_headers(${name} PRIVATE <nlohmann/json.hpp>)
  endif()
endfunction()

# Tells a program's shared main which of our libraries it links, so that it calls their
# registration functions (tests/support/LinkedTypes.h).
function(curved_link_our_libraries target)
  target_link_libraries(${target} PRIVATE ${ARGN})
  foreach(library IN ITEMS splines game)
    if(${library} IN_LIST ARGN)
      string(TOUPPER ${library} upper)
      target_compile_definitions(${target} PRIVATE CURVED_LINKS_${upper})
    endif()
  endforeach()
endfunction()

# One GoogleTest program per folder of tests/, on the shared main of tests/support. The arguments
# after DIR are the libraries it links: ours, and any third-party one its tests call directly.
function(curved_test_suite name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/LeakSuppressions.cpp)
  curved_link_our_libraries(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock)
  # Some suites make a test per level or per vehicle from the content files, so the list is read
  # from the program when ctest starts, and read again once a content file is newer than it (a
  # level added to the build list gets its tests without a relink). The script runs before the
  # discovery's own include, which reads the list again when the program is newer.
  set(tests_list "${CMAKE_CURRENT_BINARY_DIR}/${name}[1]_tests.cmake")
  set(stale_check "${CMAKE_CURRENT_BINARY_DIR}/${name}_content_check.cmake")
  file(WRITE ${stale_check}
    "file(GLOB_RECURSE content_files \"${PROJECT_SOURCE_DIR}/content/*\")\n"
    "foreach(content_file IN LISTS content_files)\n"
    "  if(EXISTS \"${tests_list}\" AND \"\${content_file}\" IS_NEWER_THAN \"${tests_list}\")\n"
    "    file(REMOVE \"${tests_list}\")\n"
    "  endif()\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${stale_check})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy")
endfunction()

# One Google Benchmark program per folder of bench/: bench_<folder>, on the shared main of
# bench/support.
function(curved_benchmark area)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(bench_${area} ${sources} ${PROJECT_SOURCE_DIR}/bench/support/BenchMain.cpp)
  curved_link_our_libraries(bench_${area} ${ARGN})
  target_link_libraries(bench_${area} PRIVATE benchmark::benchmark)
endfunction()
