#pragma once

// The client's transport before it moved to QNetworkAccessManager: HTTP/1.1
// on sockets of its own, one connection per request in flight, a pool of idle
// ones. Kept here only so the benchmark can measure the two in one run.

#include "HttpTransport.h"

namespace Tallyglass::OldClient {

QCoro::Task<Result<HttpTransport::Answer>> send(HttpTransport::Request request);

// Closes the kept connections, so the next request starts cold.
void closeConnections();

} // namespace Tallyglass::OldClient
