"""A link with faults between games and their server, for the coin soak of scripts/soak."""

import random
import socket
import threading
import time

COIN_PATHS = ("/v1/user", "/v1/game/endgame", "/v1/user/verifySession")  # where a fault can move coins


class FaultyLink:
    """A TCP proxy in front of the server. It passes each HTTP request on over a connection of its own and now and then
    delays it, drops it, or drops its answer; a WebSocket (the relay, chat, push) is piped through, and sometimes cut."""

    def __init__(self, port, seed, tally):
        self.port, self.tally, self.random, self.lock = port, tally, random.Random(seed), threading.Lock()
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.url = f"http://127.0.0.1:{self.listener.getsockname()[1]}"
        self.sockets = []
        threading.Thread(target=self.accept, daemon=True).start()

    def chance(self, p):
        with self.lock:
            return self.random.random() < p

    def count(self, kind):
        with self.tally["lock"]:
            self.tally["faults"][kind] = self.tally["faults"].get(kind, 0) + 1

    def accept(self):
        while True:
            client, _ = self.listener.accept()
            threading.Thread(target=self.serve, args=(client,), daemon=True).start()

    def serve(self, client):
        try:
            client.settimeout(120)
            head, rest = readHead(client)
            if head is None:
                return client.close()
            method, path = head.split(b" ", 2)[:2]
            path = path.split(b"?")[0].decode()
            if b"upgrade: websocket" in head.lower():
                return self.pipe(client, head + rest)
            body = readBody(client, head, rest)
            self.forward(client, method.decode(), path, head, body)
        except OSError:
            pass
        finally:
            if not self.isPiped(client):
                client.close()

    def forward(self, client, method, path, head, body):
        risky = path in COIN_PATHS or path.startswith("/v1/user/")
        if self.chance(0.05):
            self.count("delay")
            time.sleep(self.random.uniform(0.5, 4))
        if risky and method != "GET" and self.chance(0.03):
            self.count("dropped request")
            return client.close()
        with socket.create_connection(("127.0.0.1", self.port), timeout=120) as upstream:
            upstream.sendall(closing(head) + body)
            reply = readAll(upstream)
        if risky and method != "GET" and self.chance(0.03):
            self.count("dropped answer")
            return client.close()
        client.sendall(closing(reply))
        client.close()

    def pipe(self, client, opening):
        upstream = socket.create_connection(("127.0.0.1", self.port), timeout=None)
        client.settimeout(None)
        upstream.sendall(opening)
        with self.lock:
            self.sockets.append((client, upstream))
        for source, target in ((client, upstream), (upstream, client)):
            threading.Thread(target=copy, args=(source, target), daemon=True).start()

    def isPiped(self, client):
        with self.lock:
            return any(pair[0] is client for pair in self.sockets)

    def cutOne(self):
        """Ends one open WebSocket, as a failing network does."""
        with self.lock:
            self.sockets = [pair for pair in self.sockets if pair[0].fileno() >= 0 and pair[1].fileno() >= 0]
            if not self.sockets:
                return
            pair = self.sockets.pop(self.random.randrange(len(self.sockets)))
        self.count("cut link")
        for end in pair:
            try:
                end.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def readHead(connection):
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = connection.recv(65536)
        if not chunk:
            return None, b""
        data += chunk
    end = data.index(b"\r\n\r\n") + 4
    return data[:end], data[end:]


def contentLength(head):
    for line in head.split(b"\r\n"):
        if line.lower().startswith(b"content-length:"):
            return int(line.split(b":", 1)[1])
    return 0


def readBody(connection, head, body):
    while len(body) < contentLength(head):
        chunk = connection.recv(65536)
        if not chunk:
            break
        body += chunk
    return body


def readAll(connection):
    head, rest = readHead(connection)
    return b"" if head is None else head + readBody(connection, head, rest)


def closing(message):
    """The same message, asking that its connection end with it."""
    end = message.find(b"\r\n\r\n")
    lines = [line for line in message[:end].split(b"\r\n") if not line.lower().startswith(b"connection:")]
    return b"\r\n".join(lines + [b"Connection: close"]) + message[end:]


def copy(source, target):
    """One direction of a pipe; the first to end ends both, and each closes the end it reads."""
    try:
        while chunk := source.recv(65536):
            target.sendall(chunk)
    except OSError:
        pass
    for end in (source, target):
        try:
            end.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
    source.close()
