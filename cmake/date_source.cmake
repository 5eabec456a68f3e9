# The one time the build stamps on what it makes (the icons built into the
# program, every file of the package), so that the same sources give the
# same program and package wherever and whenever they are built: the
# builder's SOURCE_DATE_EPOCH when set, else the last commit's, else, in a
# tree without its git history, the date of the changelog's last entry.
# Sets VYR_DATE_SOURCE (seconds since 1970) and VYR_ORIGINE_DATE_SOURCE.
# Usage: include(cmake/date_source.cmake), or cmake -DSOURCE_DIR=... -P
# to print them.
function(vyr_date_source dossier)
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
      message(FATAL_ERROR "SOURCE_DATE_EPOCH doit être un nombre de secondes depuis 1970, pas « $ENV{SOURCE_DATE_EPOCH} ».")
    endif()
    set(VYR_DATE_SOURCE "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
    set(VYR_ORIGINE_DATE_SOURCE "SOURCE_DATE_EPOCH" PARENT_SCOPE)
    return()
  endif()

  find_program(VYR_GIT git)
  if(VYR_GIT)
    # Only this tree's own history: a source tree unpacked inside another
    # repository must not take that one's last commit. The tree may belong
    # to another user than the builder, whom git would otherwise refuse.
    set(git ${VYR_GIT} -c safe.directory=${dossier})
    execute_process(COMMAND ${git} rev-parse --show-toplevel
      WORKING_DIRECTORY ${dossier}
      OUTPUT_VARIABLE racine OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE resultat ERROR_QUIET)
    if(resultat EQUAL 0)
      file(REAL_PATH "${racine}" racine)
      file(REAL_PATH "${dossier}" sources)
    endif()
    if(resultat EQUAL 0 AND racine STREQUAL sources)
      execute_process(COMMAND ${git} log -1 --format=%ct
        WORKING_DIRECTORY ${dossier}
        OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE resultat ERROR_QUIET)
      if(resultat EQUAL 0 AND date MATCHES "^[0-9]+$")
        # A build folder configured once and built again after a commit or
        # a pull takes the new date, as a fresh one would.
        execute_process(COMMAND ${git} rev-parse --path-format=absolute --git-path logs/HEAD
          WORKING_DIRECTORY ${dossier}
          OUTPUT_VARIABLE journal OUTPUT_STRIP_TRAILING_WHITESPACE
          RESULT_VARIABLE resultat ERROR_QUIET)
        if(resultat EQUAL 0 AND EXISTS "${journal}" AND NOT CMAKE_SCRIPT_MODE_FILE)
          set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${journal}")
        endif()
        set(VYR_DATE_SOURCE ${date} PARENT_SCOPE)
        set(VYR_ORIGINE_DATE_SOURCE "dernier commit" PARENT_SCOPE)
        return()
      endif()
    endif()
  endif()

  # The signature line of the changelog's last entry, in the form Debian
  # fixes: " -- Name <address>  Wed, 16 Dec 2026 08:00:00 +0000", the
  # maintainer left to be filled in.
  file(STRINGS ${dossier}/packaging/changelog signature REGEX "^ -- .*  " LIMIT_COUNT 1)
  string(REGEX REPLACE "^ -- .*  " "" date_changelog "${signature}")
  execute_process(COMMAND date -u -d "${date_changelog}" +%s
    OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE resultat ERROR_QUIET)
  if(date_changelog STREQUAL "" OR NOT resultat EQUAL 0 OR NOT date MATCHES "^[0-9]+$")
    message(FATAL_ERROR "La date de la dernière entrée de packaging/changelog (« ${date_changelog} ») est illisible.")
  endif()
  set(VYR_DATE_SOURCE ${date} PARENT_SCOPE)
  set(VYR_ORIGINE_DATE_SOURCE "changelog" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT DEFINED SOURCE_DIR)
    set(SOURCE_DIR ${CMAKE_SOURCE_DIR})
  endif()
  vyr_date_source(${SOURCE_DIR})
  message("${VYR_DATE_SOURCE} (${VYR_ORIGINE_DATE_SOURCE})")
else()
  vyr_date_source(${CMAKE_SOURCE_DIR})
endif()
