# `cpack -G DEB` in a build folder makes a Debian package of what `cmake --install` installs,
# under /usr; dpkg-shlibdeps finds the libraries it needs from the program itself.
set(CPACK_PACKAGE_NAME tempori)
set(CPACK_PACKAGE_VERSION ${TEMPORI_VERSION}~${TEMPORI_VERSION_VARIETY})
set(CPACK_PACKAGE_VENDOR "The Tempori developers")
set(CPACK_PACKAGE_CONTACT "The Tempori developers <${TEMPORI_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${TEMPORI_SHORT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "Seven small calculators for musicians and audio engineers in one window: note
lengths and tap tempo, loop lengths in samples, bytes and seconds, delay times, time stretch
percentages, time code sums, MIDI program numbers and note frequencies. Notes and program changes
from a MIDI input show in the calculators; an audio file's length gives a loop's tempo. The
command tempori-tempo detects the tempo of audio files without a window and can write it into
their tags.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TEMPORI_HOMEPAGE}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the panels are drawn in; no library of theirs is linked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
