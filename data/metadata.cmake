# What the application says about itself. The program, its desktop entry, its AppStream file,
# its man page and its package are all made from these.
set(TEMPORI_SIGNATURE "application/x-vnd.Ostrel-Tempori")
set(TEMPORI_VERSION 0.7.7)
set(TEMPORI_VERSION_VARIETY "beta")
set(TEMPORI_RELEASE_DATE "2026-12-22")
set(TEMPORI_SHORT_DESCRIPTION "A Musicians Calculator")
set(TEMPORI_LICENSE "GPL-3.0-or-later")
set(TEMPORI_HOMEPAGE "https://example.org/tempori/")
set(TEMPORI_CONTACT "tempo@example.org")
set(TEMPORI_AUDIO_TYPES audio/aiff audio/x-aiff audio/x-mpeg audio/wav audio/x-wav audio/riff audio/x-riff)
# The large and the mini icon, which the program carries inside; the desktop gets every size.
set(TEMPORI_ICON_SIZES 32 16)
set(TEMPORI_INSTALLED_ICON_SIZES 16 32 48 64 128 256)
# The name of the desktop entry, the icon and the AppStream component (reverse DNS).
set(TEMPORI_APP_ID "org.example.tempori")
