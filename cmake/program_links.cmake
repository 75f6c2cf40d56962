# Makes the links of the suite's programs to the one binary that holds them, one per
# program named as the program (kv0000, kv0603, ...): hard links, so that each link is a
# program file of its own name that starts alone, and a program started next from the
# same binary runs in the same process. Where the file system has no hard links, copies
# (each then starts by exec). Run as a script:
#   NAMES_FROM  a binary of the suite to ask for the names (kvsuite --program-names)
#   BINARY      the file the links lead to
#   FOLDER      the folder the links go into
execute_process(COMMAND "${NAMES_FROM}" --program-names OUTPUT_VARIABLE names RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR names STREQUAL "")
  message(FATAL_ERROR "${NAMES_FROM} --program-names did not name the programs (${status})")
endif()
string(STRIP "${names}" names)
string(REPLACE "\n" ";" names "${names}")
foreach(name ${names})
  file(REMOVE "${FOLDER}/${name}")
  file(CREATE_LINK "${BINARY}" "${FOLDER}/${name}" COPY_ON_ERROR)
endforeach()
