/*
 * Sorts port names by their client part, telling this program's own from others' and finding the
 * device behind a port, with no state kept between calls.
 */
#include "platform/midi/MidiSystem.h"

#include <algorithm>
#include <cctype>

namespace platform {
std::vector<std::string> OthersPorts(const std::vector<std::string>& names) {
  std::vector<std::string> others;
  for (const std::string& name : names)
    if (!name.empty() && !IsOwnClient(name.substr(0, name.find(':')))) others.push_back(name);
  return others;
}

bool IsOwnClient(const std::string& client) {
  const std::string own = kMidiClientName;
  if (client == own) return true;
  // The 3 stands for the dash and at least two digits: "Tempori-01" and "Tempori-100" pass,
  // "Tempori-1" does not.
  if (client.size() < own.size() + 3 || !client.starts_with(own + "-")) return false;
  return std::all_of(client.begin() + std::ptrdiff_t(own.size() + 1), client.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string DeviceOf(const std::string& port_name) {
  std::string device = port_name.substr(0, port_name.find(':'));
  size_t n = device.size();
  // "Keys-02:out" gives "Keys", while "Keys-100" keeps its number.
  if (n > 3 && device[n - 3] == '-' && std::isdigit(static_cast<unsigned char>(device[n - 2])) &&
      std::isdigit(static_cast<unsigned char>(device[n - 1])))
    device.resize(n - 3);
  return device;
}

}  // namespace platform
