# Writes one CTest test per test suite of a GoogleTest program: the suite's
# tests run in one process. Starting a sanitized test program costs far more
# than most tests take; the core's tests build a fresh model each and share
# nothing, so a suite needs no process of its own per test.
#   cmake -DPROGRAMME=... -DFICHIER=... -DREPERTOIRE=... "-DENVIRONNEMENT=..." -P suites_gtest.cmake
execute_process(COMMAND "${PROGRAMME}" --gtest_list_tests
  WORKING_DIRECTORY "${REPERTOIRE}"
  OUTPUT_VARIABLE sortie RESULT_VARIABLE resultat TIMEOUT 120)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "${PROGRAMME} --gtest_list_tests a échoué (${resultat}) :\n${sortie}")
endif()
string(REPLACE ";" "," sortie "${sortie}")
string(REPLACE "\n" ";" lignes "${sortie}")
set(contenu "")
foreach(ligne IN LISTS lignes)
  # A suite line: "Suite." possibly followed by "  # TypeParam = ..."
  if(ligne MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND contenu
      "add_test([=[${suite}]=] [=[${PROGRAMME}]=] [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${suite}]=] PROPERTIES WORKING_DIRECTORY [=[${REPERTOIRE}]=]"
      " ENVIRONMENT [=[${ENVIRONNEMENT}]=])\n")
  endif()
endforeach()
file(WRITE "${FICHIER}" "${contenu}")
