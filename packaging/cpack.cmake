# The Debian package: `cpack --config <build>/CPackConfig.cmake`.
set(CPACK_PACKAGE_NAME vormel-config)
set(CPACK_PACKAGE_VENDOR "Vormel Config developers")
set(CPACK_PACKAGE_CONTACT "Vormel Config developers <vormel-config@vormel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configure an APRS position tracker over a serial line")
# The extended description: paragraphs of at most 80 columns, a blank line between them.
set(CPACK_PACKAGE_DESCRIPTION
"Vormel Config reads the 128-byte configuration memory of an APRS position
tracker over a serial line at 4800 bit/s, shows its settings in one small
window and writes changes back: call sign and SSID, digipeater path, symbol,
beacon text and intervals, transmitter delay, SmartBeaconing and the report
options.

The package also holds vormelctl, which reads, edits, checks and compares
configurations from the shell and finds the port a tracker is attached to, and
vormel-tracker-emulator, which plays a tracker on a pseudo-terminal.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # the Qt 6 libraries Debian ships, found by dpkg-shlibdeps
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Qt's own texts (standard buttons, the file dialog) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# The symbols' pictures, read at run time from its symbols/symbols.dat when installed.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xastir-data")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
include(CPack)
