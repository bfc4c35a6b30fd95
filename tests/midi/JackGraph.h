#pragma once

#include <jack/jack.h>

#include <atomic>
#include <string>
#include <vector>

// A look at the JACK server's ports and connections, as a client of its own.
class JackGraph {
 public:
  JackGraph();
  ~JackGraph();
  JackGraph(const JackGraph&) = delete;
  JackGraph& operator=(const JackGraph&) = delete;

  // The ports whose names match the regular expression.
  std::vector<std::string> Ports(const char* pattern) const;
  std::vector<std::string> ConnectionsOf(const std::string& port) const;
  // How often a connection was broken since this object was made; JACK reports it a moment later.
  int Disconnections() const { return disconnections_; }
  // How often a port was made or removed since this object was made, reported likewise.
  int PortChanges() const { return port_changes_; }

 private:
  static void Note(jack_port_id_t, jack_port_id_t, int connected, void* graph);
  static void NotePort(jack_port_id_t, int, void* graph);

  jack_client_t* client_;
  std::atomic<int> disconnections_ = 0;
  std::atomic<int> port_changes_ = 0;
};
