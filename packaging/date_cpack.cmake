# Read by cpack before it packs: the package's files are dated from the
# sources (the date the build was configured with), unless the builder
# gives SOURCE_DATE_EPOCH.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_VYR_DATE_SOURCE}")
endif()
