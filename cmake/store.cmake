# The field description files delivered with the suite (kvdfinv, kvdfpay, kvdfsls, kvdfhr)
# are made from the field table by a small build-time tool, placed beside the programs in
# the build tree and installed into the program folder.
add_executable(kvfielddesc "${CMAKE_SOURCE_DIR}/tools/build/kvfielddesc.cpp")
target_link_libraries(kvfielddesc PRIVATE kv_store)

set(KV_FIELD_DESCRIPTION_DIR "${CMAKE_BINARY_DIR}/programs")
set(KV_FIELD_DESCRIPTION_FILES)
foreach(name kvdfinv kvdfpay kvdfsls kvdfhr)
  list(APPEND KV_FIELD_DESCRIPTION_FILES "${KV_FIELD_DESCRIPTION_DIR}/${name}")
endforeach()

add_custom_command(
  OUTPUT ${KV_FIELD_DESCRIPTION_FILES}
  COMMAND kvfielddesc "${KV_FIELD_DESCRIPTION_DIR}"
  DEPENDS kvfielddesc
  COMMENT "Writing the field description files")
add_custom_target(kv_field_descriptions ALL DEPENDS ${KV_FIELD_DESCRIPTION_FILES})
install(FILES ${KV_FIELD_DESCRIPTION_FILES} DESTINATION ${KV_PROGRAM_DIR})

# The tools' shared code (demo store builders, export) is included as "tools/lib/...", by
# the tools and by the tests that use the builders as fixtures.
target_include_directories(kv_tools_lib PUBLIC "${CMAKE_SOURCE_DIR}")
