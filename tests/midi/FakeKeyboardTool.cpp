// A fake keyboard as a process of its own, for tests of the real program: it shows itself on
// the JACK server, says "ready", and then takes one command a line from its input:
//   send 90 45 64    plays those bytes (hexadecimal) into the program
//   received         prints every message the program sent it, one a line in hexadecimal,
//                    then a line "end"
// It ends when its input does.
#include <stdio.h>

#include <iostream>
#include <sstream>
#include <string>

#include "tests/midi/FakeKeyboard.h"

int main() {
  FakeKeyboard keyboard;
  printf("ready\n");
  fflush(stdout);
  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "send") {
      MidiBytes bytes;
      for (unsigned value; words >> std::hex >> value;) bytes.push_back(static_cast<unsigned char>(value));
      keyboard.Send(bytes);
    } else if (command == "received") {
      for (const MidiBytes& message : keyboard.Received()) {
        for (size_t i = 0; i < message.size(); ++i) printf(i == 0 ? "%02x" : " %02x", message[i]);
        printf("\n");
      }
      printf("end\n");
      fflush(stdout);
    }
  }
  return 0;
}
