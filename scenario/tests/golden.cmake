# Runs one golden scenario and compares everything it writes, byte for byte,
# with the expected files beside the script:
#   NAME.scn          the script (run from this folder, so messages name it plainly)
#   NAME.args         optional: extra arguments, e.g. --state --controls=Label3
#   NAME.out          what it prints on standard output (none when absent)
#   NAME.listing      Text3 as --listing writes it
#   NAME.subroutines  Text4 as --subroutines writes it
#   NAME.ppm          the screen as --screen writes it
#   NAME.ink          the ink pixels as --ink writes them
#   NAME.err          the script must stop: exit status 2 and this on standard error
# Called with -DSCENARIO=program -DCASE=folder/NAME -DOUT=folder for the results.
cmake_minimum_required(VERSION 3.25)

get_filename_component(name ${CASE} NAME)
get_filename_component(folder ${CASE} DIRECTORY)
set(out ${OUT}/${name})
file(REMOVE_RECURSE ${out})
file(MAKE_DIRECTORY ${out})

set(args ${name}.scn)
if(EXISTS ${CASE}.args)
  file(READ ${CASE}.args extra)
  separate_arguments(extra UNIX_COMMAND "${extra}")
  list(APPEND args ${extra})
endif()
set(outputs)
foreach(pair "listing;--listing" "subroutines;--subroutines" "ppm;--screen" "ink;--ink")
  list(GET pair 0 ext)
  list(GET pair 1 option)
  if(EXISTS ${CASE}.${ext})
    list(APPEND args ${option} ${out}/${name}.${ext})
    list(APPEND outputs ${ext})
  endif()
endforeach()

execute_process(COMMAND ${SCENARIO} ${args}
  WORKING_DIRECTORY ${folder}
  OUTPUT_FILE ${out}/${name}.out
  ERROR_FILE ${out}/${name}.err
  RESULT_VARIABLE status)

set(failures)
if(EXISTS ${CASE}.err)
  if(NOT status EQUAL 2)
    list(APPEND failures "exit status ${status}, expected 2")
  endif()
  list(APPEND outputs err)
else()
  if(NOT status EQUAL 0)
    file(READ ${out}/${name}.err message)
    list(APPEND failures "exit status ${status}: ${message}")
  endif()
endif()
if(EXISTS ${CASE}.out)
  list(APPEND outputs out)
else()
  file(SIZE ${out}/${name}.out printed)
  if(printed GREATER 0)
    list(APPEND failures "printed ${printed} bytes, expected nothing (no ${name}.out)")
  endif()
endif()

foreach(ext IN LISTS outputs)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${CASE}.${ext} ${out}/${name}.${ext}
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND failures "${name}.${ext} differs from ${out}/${name}.${ext}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "scenario ${name}:\n  ${text}")
endif()
