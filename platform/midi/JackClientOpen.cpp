#include "platform/midi/JackClientOpen.h"

namespace platform {
namespace {

constexpr int kFirstNumber = 100;
constexpr int kLastNumber = 9999;
// A failed open costs a round trip to the server: a server that refuses every client is given
// up on after a few, however many numbers are left.
constexpr int kOpenAttempts = 8;

}  // namespace

jack_client_t* OpenJackClient(const char* name, const std::function<bool(const std::string&)>& taken) {
  if (jack_client_t* client = jack_client_open(name, JackNoStartServer, nullptr)) return client;
  const auto exactly = static_cast<jack_options_t>(JackNoStartServer | JackUseExactName);
  for (int number = kFirstNumber, attempts = 0; number <= kLastNumber && attempts < kOpenAttempts; ++number) {
    const std::string numbered = std::string(name) + "-" + std::to_string(number);
    if (taken && taken(numbered)) continue;
    ++attempts;
    if (jack_client_t* client = jack_client_open(numbered.c_str(), exactly, nullptr)) return client;
  }
  return nullptr;
}

}  // namespace platform
