# What the application says about itself. The program, its desktop entry and its AppStream
# file are all made from these.
set(TEMPORI_SIGNATURE "application/x-vnd.Ostrel-Tempori")
set(TEMPORI_VERSION 0.7.7)
set(TEMPORI_VERSION_VARIETY "beta")
set(TEMPORI_SHORT_DESCRIPTION "A Musicians Calculator")
set(TEMPORI_AUDIO_TYPES audio/aiff audio/x-aiff audio/x-mpeg audio/wav audio/x-wav audio/riff audio/x-riff)
# The large and the mini icon.
set(TEMPORI_ICON_SIZES 32 16)
# The name of the desktop entry, the icon and the AppStream component.
set(TEMPORI_APP_ID "tempori")
