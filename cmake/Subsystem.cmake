# kvistborg_subsystem(CORE <file>...): adds every .cpp of the calling folder
# to the build. The files named under CORE (display-free) go into
# kvistborg_core, all others into kvistborg_gui.
function(kvistborg_subsystem)
  cmake_parse_arguments(ARG "" "" "CORE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(src ${sources})
    get_filename_component(name ${src} NAME)
    if(name IN_LIST ARG_CORE)
      target_sources(kvistborg_core PRIVATE ${src})
    else()
      target_sources(kvistborg_gui PRIVATE ${src})
    endif()
  endforeach()
endfunction()
