# Builds the program as it ships, optimised and without the sanitizers,
# with clang in a folder of its own, and fails when it does not compile or
# does not link. Only an optimised build shows some faults: clang may leave
# an inline function out of every object file, which at -O0 another file
# happens to supply.
# -DSOURCE_DIR, -DBINARY_DIR, -DCLANGXX, -DGENERATEUR, -DTRAVAUX.
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G ${GENERATEUR}
          -DCMAKE_CXX_COMPILER=${CLANGXX} -DCMAKE_BUILD_TYPE=Release -DVYR_SANITIZE=OFF
          -DBUILD_TESTING=OFF -DVYR_BENCH=OFF
  RESULT_VARIABLE resultat)
if(resultat)
  message(FATAL_ERROR "clang: the program's build folder could not be configured (${BINARY_DIR})")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target vyrzek -j ${TRAVAUX}
  RESULT_VARIABLE resultat)
if(resultat)
  message(FATAL_ERROR "clang does not build the program: see the compiler's or the linker's errors above")
endif()
message(STATUS "the program builds and links with clang")
