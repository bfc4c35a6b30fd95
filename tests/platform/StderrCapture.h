/*
 * Points the stderr descriptor at a temporary file until Release puts the old one back and returns
 * the text, so writes that bypass stdio are caught too.
 */
#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>

// Everything the process writes to stderr while it lives.
class StderrCapture {
 public:
  StderrCapture() : file_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    dup2(fileno(file_), STDERR_FILENO);
  }
  ~StderrCapture() {
    Release();
    std::fclose(file_);
  }
  std::string Release() {
    // The destructor calls this again after an explicit release.
    if (saved_ < 0) return "";
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
    std::string text;
    std::rewind(file_);
    for (int c; (c = std::fgetc(file_)) != EOF;) text += char(c);
    return text;
  }

 private:
  FILE* file_;
  int saved_;
};
