# The suite installed into a staging folder, run from there, and packaged.
set(QUINTARO_INSTALLED_PROGRAMS quintaro_docs)
foreach(program qu_lanza qu_tiemp qu_conju qu_gener qu_palab qu_numer qu_seman qu_calen qu_check)
  if(TARGET ${program})
    list(APPEND QUINTARO_INSTALLED_PROGRAMS ${program})
  endif()
endforeach()
quintaro_e2e_test(e2e_install install_test.cpp PROGRAMS ${QUINTARO_INSTALLED_PROGRAMS})
target_link_libraries(e2e_install PRIVATE quintaro_launcher)
target_compile_definitions(e2e_install PRIVATE QUINTARO_BINARY_DIR="${CMAKE_BINARY_DIR}"
  QUINTARO_CMAKE_COMMAND="${CMAKE_COMMAND}" QUINTARO_CPACK_COMMAND="${CMAKE_CPACK_COMMAND}")
