# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE).
if(CPACK_GENERATOR STREQUAL "DEB")
  if(NOT CPACK_PHASEN_DEBIAN)
    message(FATAL_ERROR "A Debian package wants the program built as Debian builds it: "
                        "configure with -DPHASEN_DEBIAN=ON")
  endif()
  # The archive's times, as dpkg-buildpackage would set them from the changelog.
  if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_PHASEN_ZEIT)
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_PHASEN_ZEIT})
  endif()
endif()
