# The Debian package: `cpack --config <build>/CPackConfig.cmake`.
set(CPACK_PACKAGE_NAME vormel-config)
set(CPACK_PACKAGE_VENDOR "Vormel Config developers")
set(CPACK_PACKAGE_CONTACT "Vormel Config developers <vormel-config@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configure an APRS position tracker over a serial line")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # the Qt 6 libraries Debian ships, found by dpkg-shlibdeps
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
include(CPack)
