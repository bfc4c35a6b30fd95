/*
 * Accepts launches for one MIME type and opens the valid mailto addresses among the arguments
 * through Qt's desktop services.
 */
#include "platform/app/Roster.h"

#include <QDesktopServices>
#include <QUrl>
#include <cstring>

namespace {
const BRoster kRoster;
}  // namespace

const BRoster* be_roster = &kRoster;

status_t BRoster::Launch(const char* mimeType, int argc, char** argv, team_id*) const {
  if (mimeType == nullptr || std::strcmp(mimeType, "text/x-email") != 0) return B_NAME_NOT_FOUND;
  if (argc < 1 || argv == nullptr) return B_BAD_VALUE;
  status_t result = B_OK;
  for (int i = 0; i < argc; ++i) {
    // Only mail addresses: nothing else reaches another program through this type.
    QUrl url(QString::fromUtf8(argv[i] ? argv[i] : ""), QUrl::StrictMode);
    // One failure doesn't end the loop: if the second of three addresses fails, the third is still
    // tried and B_ERROR returned.
    if (!url.isValid() || url.scheme() != QLatin1String("mailto") || !QDesktopServices::openUrl(url)) result = B_ERROR;
  }
  return result;
}
