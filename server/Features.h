#pragma once

namespace korvi::server {

class Server;

/// Gives the server all its routes, sockets and commands.
void addFeatures(Server& server);

} // namespace korvi::server
