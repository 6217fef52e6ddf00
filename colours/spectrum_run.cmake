# Runs a scenario script on the headless editor, then its listing on an
# emulated 48K Spectrum through zx-run: the program must end with report OK
# and leave the whole drawing area in the PAPER that the editor showed last.
# Skipped (the message starts "zx-run skipped:") when zx-run or the tools
# it needs are not there.
# Called with -DSCENARIO=program -DSCRIPT=file.scn -DOUT=folder -DZX_RUN=path
# -DPAPER=n -DBRIGHT=0|1; the environment variable PLUMIO_ZX_RUN, when set
# and not empty, names zx-run instead.
cmake_minimum_required(VERSION 3.25)

if(NOT "$ENV{PLUMIO_ZX_RUN}" STREQUAL "")
  set(ZX_RUN $ENV{PLUMIO_ZX_RUN})
endif()
if(NOT EXISTS ${ZX_RUN})
  message("zx-run skipped: ${ZX_RUN} is not there")
  return()
endif()

get_filename_component(name ${SCRIPT} NAME_WE)
get_filename_component(folder ${SCRIPT} DIRECTORY)
file(MAKE_DIRECTORY ${OUT})
set(listing ${OUT}/${name}.bas)
set(pixels ${OUT}/${name}.pbm)
file(REMOVE ${listing} ${pixels})

execute_process(COMMAND ${SCENARIO} ${name}.scn --listing ${listing}
  WORKING_DIRECTORY ${folder}
  RESULT_VARIABLE status
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scenario ${name}: exit status ${status}: ${errors}")
endif()

# On a busy machine the emulator may fail to come up at all (zx-run's own
# message and no report): such a run is tried once more.
foreach(attempt 1 2)
  execute_process(COMMAND ${ZX_RUN} --pbm ${pixels} --paper ${PAPER} --bright ${BRIGHT} ${listing}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE report
    ERROR_VARIABLE errors
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT (status EQUAL 1 AND "${report}${errors}" MATCHES "^zx-run: "))
    break()
  endif()
endforeach()
if(status EQUAL 2)
  message("zx-run skipped: its tools are missing: ${errors}")
  return()
endif()
if(NOT status EQUAL 0 OR NOT report MATCHES "^0 OK")
  message(FATAL_ERROR "${name} on the Spectrum: '${report}' (exit status ${status}) ${errors}")
endif()

# P1: a header "P1", the size "256 176", then one 0 or 1 per pixel.
file(READ ${pixels} pbm)
string(REGEX REPLACE "^P1[ \t\r\n]+256[ \t\r\n]+176" "" bits "${pbm}")
if(bits STREQUAL pbm)
  message(FATAL_ERROR "${pixels}: not a 256x176 plain PBM")
endif()
if(bits MATCHES "1")
  message(FATAL_ERROR "${name}: the Spectrum's screen is not all PAPER ${PAPER} BRIGHT ${BRIGHT}")
endif()
message("${name} on the Spectrum: ${report}")
