# Installing: every program goes into one program folder (KV_PROGRAM_DIR, by default
# libexec/kv under the prefix; see CMakeLists.txt), and the launcher `kv` is put on the
# PATH as a symbolic link into that folder. The launcher finds the program folder as the
# folder of its own binary, so the link is all it needs.
set(KV_BINDIR "${CMAKE_INSTALL_BINDIR}")
string(CONFIGURE [[
  set(kv_bin_dir "${CMAKE_INSTALL_PREFIX}/@KV_BINDIR@")
  set(kv_program_dir "@KV_PROGRAM_DIR@")
  if(NOT IS_ABSOLUTE "${kv_program_dir}")
    set(kv_program_dir "${CMAKE_INSTALL_PREFIX}/${kv_program_dir}")
  endif()
  file(RELATIVE_PATH kv_target "${kv_bin_dir}" "${kv_program_dir}/kv")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${kv_bin_dir}")
  file(REMOVE "$ENV{DESTDIR}${kv_bin_dir}/kv")
  file(CREATE_LINK "${kv_target}" "$ENV{DESTDIR}${kv_bin_dir}/kv" SYMBOLIC)
  message(STATUS "Installing: $ENV{DESTDIR}${kv_bin_dir}/kv -> ${kv_target}")
]] kv_install_launcher @ONLY)
install(CODE "${kv_install_launcher}")

# The suite's programs: a hard link per program to the installed kvsuite, beside it.
string(CONFIGURE [[
  set(kv_program_dir "@KV_PROGRAM_DIR@")
  if(NOT IS_ABSOLUTE "${kv_program_dir}")
    set(kv_program_dir "${CMAKE_INSTALL_PREFIX}/${kv_program_dir}")
  endif()
  set(NAMES_FROM "$<TARGET_FILE:kvsuite>")
  set(BINARY "$ENV{DESTDIR}${kv_program_dir}/kvsuite")
  set(FOLDER "$ENV{DESTDIR}${kv_program_dir}")
  include("@CMAKE_SOURCE_DIR@/cmake/program_links.cmake")
  message(STATUS "Installing: the programs in ${FOLDER} as links to kvsuite")
]] kv_install_programs @ONLY)
install(CODE "${kv_install_programs}")

# An example settings file with every key, for a start on real store data.
install(FILES "${CMAKE_SOURCE_DIR}/config/settings.example" DESTINATION "${CMAKE_INSTALL_DATADIR}/kv")
