# cmake -DCFGPACK=... -DDATA_DIR=... -DFIXTURE_DIR=... -DWORK_DIR=... [-DROM_DIR=...] -P roundtrip.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB_RECURSE sources RELATIVE ${DATA_DIR} ${DATA_DIR}/*.yaml ${DATA_DIR}/*.json)
if(NOT sources)
  message(FATAL_ERROR "no data files found in ${DATA_DIR}")
endif()

function(run expect_status)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expect_status)
    message(FATAL_ERROR "${ARGN}: exit ${status} (expected ${expect_status})\n${err}")
  endif()
  set(run_out "${out}" PARENT_SCOPE)
endfunction()

set(count 0)
foreach(source ${sources})
  string(MAKE_C_IDENTIFIER ${source} id)
  # The reference: the tree as YAML after one trip through the plain form.
  run(0 ${CFGPACK} pack --mode 0 ${DATA_DIR}/${source} ${WORK_DIR}/${id}.0)
  run(0 ${CFGPACK} unpack --mode 0 ${WORK_DIR}/${id}.0)
  set(reference "${run_out}")
  # That YAML packs to the same bytes again. (Every mode below must unpack
  # to this very text, so one packing of it stands for all of them.)
  file(WRITE ${WORK_DIR}/${id}.yaml "${reference}")
  run(0 ${CFGPACK} pack --mode 0 ${WORK_DIR}/${id}.yaml ${WORK_DIR}/${id}.again)
  file(SHA256 ${WORK_DIR}/${id}.0 first)
  file(SHA256 ${WORK_DIR}/${id}.again second)
  if(NOT first STREQUAL second)
    message(FATAL_ERROR "${source}: its YAML form does not pack back to the same bytes")
  endif()
  foreach(mode 1 2 3)
    run(0 ${CFGPACK} pack --mode ${mode} ${DATA_DIR}/${source} ${WORK_DIR}/${id}.${mode})
    run(0 ${CFGPACK} unpack --mode ${mode} ${WORK_DIR}/${id}.${mode})
    if(NOT run_out STREQUAL reference)
      message(FATAL_ERROR "${source}: mode ${mode} does not unpack to the same tree")
    endif()
  endforeach()
  math(EXPR count "${count} + 1")
endforeach()

# The build's rom tree holds the engine configuration in mode 3 with the
# keys the engine reads at start-up.
if(ROM_DIR)
  run(0 ${CFGPACK} unpack ${ROM_DIR}/config.v2)
  foreach(key version languages savePath)
    if(NOT run_out MATCHES "(^|\n)${key}:")
      message(FATAL_ERROR "rom config.v2 lacks the key ${key}:\n${run_out}")
    endif()
  endforeach()
endif()

# Bad input: a clear message and exit status 1.
file(WRITE ${WORK_DIR}/broken.yaml "a: [1, 2\n")
run(1 ${CFGPACK} pack ${WORK_DIR}/broken.yaml ${WORK_DIR}/broken.v2)
file(WRITE ${WORK_DIR}/empty.json "")
run(1 ${CFGPACK} pack ${WORK_DIR}/empty.json ${WORK_DIR}/empty.v2)
run(1 ${CFGPACK} pack ${WORK_DIR}/missing.yaml ${WORK_DIR}/missing.v2)
run(1 ${CFGPACK} pack ${WORK_DIR}/broken.txt ${WORK_DIR}/broken.v2)
run(1 ${CFGPACK} unpack ${WORK_DIR}/broken.yaml)
run(1 ${CFGPACK} unpack --mode 2 ${WORK_DIR}/${id}.3)
run(1 ${CFGPACK} pack --mode 9 ${DATA_DIR}/${source} ${WORK_DIR}/x)
run(1 ${CFGPACK})

# A binary tree holding text that is not UTF-8 ([true, "E\x92"], which once
# crashed the YAML writer) has no YAML form: refused with a message saying
# why, nothing on standard output.
execute_process(COMMAND ${CFGPACK} unpack --mode 0 ${FIXTURE_DIR}/text-not-utf8.v2
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT out STREQUAL "" OR NOT err MATCHES "not valid UTF-8")
  message(FATAL_ERROR "text-not-utf8.v2: exit ${status} (expected 1), output '${out}', message '${err}'")
endif()
message(STATUS "${count} data files round-trip in modes 0 to 3")
