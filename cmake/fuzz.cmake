# Fuzz targets (-DKV_FUZZ=ON, clang only): one libFuzzer program per decoder of outside
# bytes, in build/.../fuzz/. The whole build is then instrumented for coverage and runs
# under AddressSanitizer and UndefinedBehaviorSanitizer (set in CMakeLists.txt before the
# layers are made). Seed corpora are written at test time by kv_fuzz_seeds from the demo
# store and the demo templates; fuzz/crashers/TARGET/ keeps inputs that once failed.
# CTest runs every target once over its seeds and crashers (label "fuzz");
# scripts/fuzz.sh runs them for as long as asked.
file(GLOB fuzz_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/fuzz/targets/*_fuzz.cpp")
set(KV_FUZZ_DIR "${CMAKE_BINARY_DIR}/fuzz")
set(KV_FUZZ_TARGETS)
foreach(src ${fuzz_sources})
  get_filename_component(target ${src} NAME_WE)
  add_executable(${target} ${src})
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE kv_tools_lib kv_subsystems)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${KV_FUZZ_DIR}")
  list(APPEND KV_FUZZ_TARGETS ${target})
endforeach()

add_executable(kv_fuzz_seeds "${CMAKE_SOURCE_DIR}/fuzz/seeds/fuzz_seeds.cpp")
target_include_directories(kv_fuzz_seeds PRIVATE "${CMAKE_SOURCE_DIR}")
target_link_libraries(kv_fuzz_seeds PRIVATE kv_tools_lib kv_subsystems)
target_compile_definitions(kv_fuzz_seeds PRIVATE KV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
set_target_properties(kv_fuzz_seeds PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${KV_FUZZ_DIR}")
add_custom_target(kv_fuzz DEPENDS ${KV_FUZZ_TARGETS} kv_fuzz_seeds)

enable_testing()
add_test(NAME fuzz.seeds COMMAND kv_fuzz_seeds "${KV_FUZZ_DIR}/corpus")
set_tests_properties(fuzz.seeds PROPERTIES LABELS fuzz FIXTURES_SETUP kv_fuzz_corpus)
foreach(target ${KV_FUZZ_TARGETS})
  string(REGEX REPLACE "_fuzz$" "" name ${target})
  set(folders "${KV_FUZZ_DIR}/corpus/${name}")
  if(EXISTS "${CMAKE_SOURCE_DIR}/fuzz/crashers/${name}")
    list(APPEND folders "${CMAKE_SOURCE_DIR}/fuzz/crashers/${name}")
  endif()
  # -runs=0: every input of the folders once, no fuzzing.
  add_test(NAME fuzz.${name} COMMAND ${target} -runs=0 ${folders})
  set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz FIXTURES_REQUIRED kv_fuzz_corpus TIMEOUT 60)
endforeach()
