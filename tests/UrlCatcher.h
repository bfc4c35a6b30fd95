#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <string>
#include <vector>

// Stands in for the desktop's program for one URL scheme while it lives, and keeps what it was
// asked to open.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  explicit UrlCatcher(const char* scheme) : scheme_(QString::fromUtf8(scheme)) {
    QDesktopServices::setUrlHandler(scheme_, this, "Catch");
  }
  ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(scheme_); }

  std::vector<std::string> urls;

 public slots:
  void Catch(const QUrl& url) { urls.push_back(url.toString().toStdString()); }

 private:
  QString scheme_;
};
