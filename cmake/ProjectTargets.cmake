# Shared compile settings for the project's own code: strict warnings, optional sanitizers.
add_library(curved_options INTERFACE)
target_compile_options(curved_options INTERFACE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
target_include_directories(curved_options INTERFACE ${PROJECT_SOURCE_DIR})
# Programs must load every library they link: components register themselves when it loads.
target_link_options(curved_options INTERFACE -Wl,--no-as-needed)
target_compile_definitions(curved_options INTERFACE
  CURVED_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  CURVED_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
if(CURVED_SANITIZE)
  target_compile_options(curved_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(curved_options INTERFACE -fsanitize=address,undefined)
endif()

# A library made of every source below DIR; new files join without editing any list. Shared, so
# that every component's self-registration runs even when nothing names the class directly.
function(curved_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} SHARED ${sources})
    target_link_libraries(${name} PUBLIC curved_options ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE curved_options ${ARGN})
  endif()
endfunction()

# One GoogleTest program per folder of tests/.
function(curved_test_suite name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy")
endfunction()

# One Google Benchmark program per folder of bench/: bench_<folder>.
function(curved_benchmark area)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(bench_${area} ${sources})
  target_link_libraries(bench_${area} PRIVATE ${ARGN} benchmark::benchmark)
endfunction()
