# Runs the lint on broken inputs and checks that it fails and names the
# fault and where it is.
file(REMOVE_RECURSE ${WORK_DIR})
# A rom tree whose atlas page holds a region reaching past its edge.
file(MAKE_DIRECTORY ${WORK_DIR}/rom/atlases)
file(COPY_FILE ${ROM}/common/dark_layer.png ${WORK_DIR}/rom/atlases/page.png)
file(WRITE ${WORK_DIR}/rom/atlases/page.pack "inside.png 0 0 16 16\nwide.png 8 0 16 4\n")

function(expect_failure name needle)
  execute_process(COMMAND ${RESLINT} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 1)
    message(FATAL_ERROR "${name}: the lint exited with ${result}\n${out}${err}")
  endif()
  string(FIND "${out}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: the output does not hold '${needle}'\n${out}${err}")
  endif()
endfunction()

expect_failure("missing picture" "missing file gamescene/nowhere.png\n    named at ${FIXTURES}/src/nowhere.cpp:4"
               --rom ${ROM} --strings ${STRINGS} ${FIXTURES}/src)
expect_failure("missing component" "missing_component.yaml:5: unknown component class QORUINoSuchButton"
               --rom ${ROM} --strings ${STRINGS} --classes ${FRAMEWORK} --layouts ${FIXTURES}/layouts)
expect_failure("unsafe inventory path" "unsafe_inventory.txt:3: path leaves the rom tree: ../outside.png"
               --rom ${ROM} --strings ${STRINGS} --inventory ${FIXTURES}/unsafe_inventory.txt)
expect_failure("backslash inventory path" "unsafe_inventory.txt:4: path leaves the rom tree: sounds\\click.ogg"
               --rom ${ROM} --strings ${STRINGS} --inventory ${FIXTURES}/unsafe_inventory.txt)
expect_failure("region outside its page" "atlases/page.pack:2: region wide.png lies outside its page (16 x 16)"
               --rom ${WORK_DIR}/rom --strings ${STRINGS})
