# Runs the lint on broken inputs and checks that it fails and names the
# fault. Each case: the arguments after "lint", then the text the output
# must hold.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/tables)
file(GLOB table_files ${TABLES}/*.yaml)
file(COPY ${table_files} DESTINATION ${WORK_DIR}/tables)
file(WRITE ${WORK_DIR}/empty_keys.txt "")
# The same tables, with one key of the common table written twice.
file(READ ${TABLES}/common_strings_EN.yaml common)
file(WRITE ${WORK_DIR}/tables/common_strings_EN.yaml "${common}ok: \"OK again\"\n")

# A German common table: one key dropped, one text without its number. The
# other German tables are not there (they show in English).
file(MAKE_DIRECTORY ${WORK_DIR}/german)
file(COPY ${table_files} DESTINATION ${WORK_DIR}/german)
string(REPLACE "difficulty: \"Difficulty [n]\"" "difficulty: \"Schwierigkeit\"" german "${common}")
string(REPLACE "dominance: \"Dominance: [n]\"\n" "" german "${german}")
file(WRITE ${WORK_DIR}/german/common_strings_DE.yaml "${german}")

function(expect_failure name needle)
  execute_process(COMMAND ${KEYSCAN} lint ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(result EQUAL 0)
    message(FATAL_ERROR "${name}: the lint passed\n${out}${err}")
  endif()
  string(FIND "${out}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: the output does not hold '${needle}'\n${out}${err}")
  endif()
endfunction()

expect_failure("missing key" "missing_key.cpp:6: the key \"no-such-key\" is missing from the table gameStrings"
               --tables ${TABLES} --keys ${WORK_DIR}/empty_keys.txt ${FIXTURES}/missing_key.cpp)
expect_failure("key of another table" "wrong_table.cpp:7: the key \"chat_send\" is missing from the table common"
               --tables ${TABLES} --keys ${WORK_DIR}/empty_keys.txt ${FIXTURES}/wrong_table.cpp)
expect_failure("table not shown" "unknown_table.cpp:6: the key \"ok\" is looked up in a table the lint cannot tell"
               --tables ${TABLES} --keys ${WORK_DIR}/empty_keys.txt ${FIXTURES}/unknown_table.cpp)
expect_failure("duplicate key" "the key \"ok\" is there twice"
               --tables ${WORK_DIR}/tables --keys ${WORK_DIR}/empty_keys.txt ${FIXTURES}/duplicate_key.yaml)
expect_failure("dropped slot" "common_strings_DE.yaml: \"difficulty\" (DE): drops the field [n]"
               --tables ${WORK_DIR}/german --keys ${WORK_DIR}/empty_keys.txt ${FIXTURES}/duplicate_key.yaml)
expect_failure("missing translation" "common_strings_DE.yaml: the key \"dominance\" of the English table is missing (DE)"
               --tables ${WORK_DIR}/german --keys ${WORK_DIR}/empty_keys.txt ${FIXTURES}/duplicate_key.yaml)
