#!/usr/bin/python3
"""An HTTP/2 front over TLS that misbehaves the way real edges do.

    h2-fault-front.py --cert PEM --key KEY --backend-port N --port-file FILE
                      [--fault FAULT]

Listens on 127.0.0.1 (any free port), writes its port to FILE once it accepts
connections, and hands every complete request to the plain HTTP/1.1 server on
127.0.0.1:<backend-port> (the fake Cloudflare), sending its answer back on the
request's stream. It exits when its stdin reaches end of file.

HTTP/1.1 (by ALPN) is passed through to the backend. The fault applies to
the first HTTP/2 client connection only; later connections
are served faithfully:
    goaway:N     after the N-th request arrives, GOAWAY naming its stream as
                 the last processed: later streams are never forwarded, the
                 processed ones are answered, then the connection closes
    refuse:K     every K-th stream is reset with REFUSED_STREAM, not forwarded
    close-mid:N  the N-th answer is cut after its headers and half its body,
                 and the connection closes (unanswered streams are lost)
    close:N      the connection closes when the N-th request arrives, before
                 any answer
    none         (default) no fault

Written for the tests with Debian's python3-h2: nghttpx, which fronts the
fake elsewhere, cannot be told to fail this way on cue.
"""

import argparse
import asyncio
import http.client
import os
import ssl
import struct
import sys

import h2.config
import h2.connection
import h2.errors
import h2.events


def forward(port, method, path, headers, body):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    try:
        wanted = {k: v for k, v in headers if not k.startswith(":") and k != "accept-encoding"}
        connection.request(method, path, body=body, headers=wanted)
        answer = connection.getresponse()
        payload = answer.read()
        kept = [(k.lower(), v) for k, v in answer.getheaders()
                if k.lower() not in ("connection", "keep-alive", "transfer-encoding",
                                     "content-length")]
        return answer.status, kept, payload
    finally:
        connection.close()


async def pipe_to_backend(reader, writer, port):
    """HTTP/1.1 is carried to the backend as it is, faithfully."""
    backend_reader, backend_writer = await asyncio.open_connection("127.0.0.1", port)

    async def copy(source, target):
        while data := await source.read(65536):
            target.write(data)
            await target.drain()
        target.close()

    await asyncio.gather(copy(reader, backend_writer), copy(backend_reader, writer),
                         return_exceptions=True)


class Connection:
    count = 0

    def __init__(self, reader, writer, options):
        Connection.count += 1
        self.faulty = Connection.count == 1
        self.reader, self.writer, self.options = reader, writer, options
        self.h2 = h2.connection.H2Connection(h2.config.H2Configuration(client_side=False))
        self.streams = {}
        self.arrived = 0
        self.last_processed = None
        self.answering = set()
        self.closed = False

    def flush(self):
        data = self.h2.data_to_send()
        if data and not self.closed:
            self.writer.write(data)

    def goaway(self, last_stream_id):
        # Written by hand: h2 would refuse to answer the processed streams
        # after its own GOAWAY, as a real server goes on to do.
        self.flush()
        self.writer.write(struct.pack(">I", 8)[1:] + bytes([0x7, 0]) + struct.pack(">III", 0,
                                                                                 last_stream_id, 0))

    def close(self):
        if not self.closed:
            self.closed = True
            self.writer.close()

    async def run(self):
        self.h2.initiate_connection()
        self.h2.increment_flow_control_window(2 ** 24)
        self.flush()
        while not self.closed:
            data = await self.reader.read(65536)
            if not data:
                break
            for event in self.h2.receive_data(data):
                self.handle(event)
            self.flush()
        self.close()

    def handle(self, event):
        if isinstance(event, h2.events.RequestReceived):
            self.streams[event.stream_id] = [dict(event.headers), list(event.headers), b""]
        elif isinstance(event, h2.events.DataReceived):
            self.streams[event.stream_id][2] += event.data
            self.h2.acknowledge_received_data(event.flow_controlled_length, event.stream_id)
        elif isinstance(event, h2.events.StreamEnded):
            self.arrived += 1
            self.request_complete(event.stream_id)

    def request_complete(self, stream_id):
        kind, _, value = self.options.fault.partition(":")
        number = int(value) if value else 0
        if self.faulty and self.last_processed is not None and stream_id > self.last_processed:
            return  # after GOAWAY: never processed
        if self.faulty and kind == "refuse" and self.arrived % number == 0:
            self.h2.reset_stream(stream_id, error_code=h2.errors.ErrorCodes.REFUSED_STREAM)
            return
        if self.faulty and kind == "goaway" and self.arrived == number:
            self.last_processed = stream_id
            self.goaway(stream_id)
        if self.faulty and kind == "close" and self.arrived == number:
            self.flush()
            self.close()
            return
        cut = self.faulty and kind == "close-mid" and self.arrived == number
        self.answering.add(stream_id)
        asyncio.ensure_future(self.answer(stream_id, cut))

    async def answer(self, stream_id, cut):
        named, headers, body = self.streams.pop(stream_id)
        status, kept, payload = await asyncio.to_thread(
            forward, self.options.backend_port, named[b":method"].decode(),
            named[b":path"].decode(),
            [(k.decode(), v.decode()) for k, v in headers], body)
        if self.closed:
            return
        self.h2.send_headers(stream_id, [(":status", str(status))] + kept
                             + [("content-length", str(len(payload)))])
        if cut:
            self.h2.send_data(stream_id, payload[: len(payload) // 2])
            self.flush()
            await self.writer.drain()
            self.close()
            return
        while payload:
            room = min(self.h2.local_flow_control_window(stream_id),
                       self.h2.max_outbound_frame_size)
            if room <= 0:
                await asyncio.sleep(0.01)
                self.flush()
                continue
            self.h2.send_data(stream_id, payload[:room])
            payload = payload[room:]
            self.flush()
        self.h2.end_stream(stream_id)
        self.flush()
        self.answering.discard(stream_id)
        if self.last_processed is not None and not self.answering:
            await self.writer.drain()
            self.close()


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--backend-port", type=int, required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--fault", default="none")
    options = parser.parse_args()
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(options.cert, options.key)
    context.set_alpn_protocols(["h2", "http/1.1"])

    async def serve(reader, writer):
        try:
            if writer.get_extra_info("ssl_object").selected_alpn_protocol() != "h2":
                await pipe_to_backend(reader, writer, options.backend_port)
                return
            await Connection(reader, writer, options).run()
        except (ConnectionError, ssl.SSLError, h2.exceptions.ProtocolError):
            writer.close()

    server = await asyncio.start_server(serve, "127.0.0.1", 0, ssl=context)
    with open(options.port_file + ".part", "w") as file:
        file.write(str(server.sockets[0].getsockname()[1]))
    os.rename(options.port_file + ".part", options.port_file)
    loop = asyncio.get_running_loop()
    await loop.run_in_executor(None, sys.stdin.read)
    server.close()


if __name__ == "__main__":
    import h2.exceptions

    asyncio.run(main())
