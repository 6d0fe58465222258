# Fails when a subsystem file includes one of the framework's Qt adapters by
# a path through framework/qt/; the private include folder alone stops only
# the plain file name. Run with -DSOURCE_DIR=<the project's folder>.
file(GLOB_RECURSE sources
  ${SOURCE_DIR}/main.cpp
  ${SOURCE_DIR}/shell/*.h ${SOURCE_DIR}/shell/*.cpp
  ${SOURCE_DIR}/caller/*.h ${SOURCE_DIR}/caller/*.cpp
  ${SOURCE_DIR}/sheets/*.h ${SOURCE_DIR}/sheets/*.cpp
  ${SOURCE_DIR}/info/*.h ${SOURCE_DIR}/info/*.cpp
  ${SOURCE_DIR}/update/*.h ${SOURCE_DIR}/update/*.cpp)
set(offenders "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*/)?qt/")
  if(includes)
    list(APPEND offenders "${source}: ${includes}")
  endif()
endforeach()
list(LENGTH sources count)
if(count LESS 20)
  message(FATAL_ERROR "Only ${count} subsystem files found under ${SOURCE_DIR}")
endif()
if(offenders)
  list(JOIN offenders "\n" report)
  message(FATAL_ERROR "Subsystem files include the framework's Qt adapters:\n${report}")
endif()
