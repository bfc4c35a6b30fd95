/*
 * Opens its own client on an already running JACK server, copies port and connection names into
 * strings on request, and counts port and connection changes as JACK reports them. If the client
 * cannot be opened it stays null, and the queries then answer with empty lists.
 */
#include "tests/midi/JackGraph.h"

namespace {

// Takes over a null-terminated array allocated by JACK and frees it once the names are copied. A
// null array gives an empty list.
std::vector<std::string> TakeNames(const char** names) {
  std::vector<std::string> list;
  for (const char** name = names; name != nullptr && *name != nullptr; ++name) list.emplace_back(*name);
  jack_free(names);
  return list;
}

}  // namespace

JackGraph::JackGraph() : client_(jack_client_open("Test Graph", JackNoStartServer, nullptr)) {
  if (client_ == nullptr) return;
  // JACK takes callbacks only from an inactive client, so both are set before activation.
  jack_set_port_connect_callback(client_, Note, this);
  jack_set_port_registration_callback(client_, NotePort, this);
  jack_activate(client_);
}

JackGraph::~JackGraph() {
  if (client_ != nullptr) jack_client_close(client_);
}

std::vector<std::string> JackGraph::Ports(const char* pattern) const {
  if (client_ == nullptr) return {};
  return TakeNames(jack_get_ports(client_, pattern, JACK_DEFAULT_MIDI_TYPE, 0));
}

std::vector<std::string> JackGraph::ConnectionsOf(const std::string& port) const {
  jack_port_t* found = client_ != nullptr ? jack_port_by_name(client_, port.c_str()) : nullptr;
  if (found == nullptr) return {};
  return TakeNames(jack_port_get_all_connections(client_, found));
}

void JackGraph::Note(jack_port_id_t, jack_port_id_t, int connected, void* graph) {
  if (!connected) ++static_cast<JackGraph*>(graph)->disconnections_;
}

void JackGraph::NotePort(jack_port_id_t, int, void* graph) { ++static_cast<JackGraph*>(graph)->port_changes_; }
