#!/usr/bin/python3
"""A Wayland compositor that answers late, as one does on a busy machine.

Listens on LISTEN (a socket path), hands each client's connection on to the compositor listening on
COMPOSITOR, and passes on what the compositor sends only DELAY seconds after it came, in its order;
what the client sends goes on at once. Every message of the compositor is late the same: its answers
to the client's requests, its configures and the frames it has shown. The file descriptors a message
carries (the client's shared memory, the compositor's keymap) go with its bytes. With --first, only
what the compositor sends on a connection before its first message has reached the client is late,
as where a compositor busy when the client came then keeps up: a client's first round trip.
Usage: late-compositor.py [--first] LISTEN COMPOSITOR DELAY. It runs until it is ended.
"""

import array
import os
import select
import socket
import sys
import time

CHUNK = 65536
MOST_FDS = 28  # what libwayland sends with one message at most


def receive(connection):
    """Bytes and file descriptors from the connection, or None where it has closed."""
    try:
        data, ancillary, _, _ = connection.recvmsg(CHUNK, socket.CMSG_SPACE(MOST_FDS * 4))
    except ConnectionError:
        return None
    fds = array.array("i")
    for level, kind, payload in ancillary:
        if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
            fds.frombytes(payload[: len(payload) - len(payload) % fds.itemsize])
    if not data:
        for fd in fds:
            os.close(fd)
        return None
    return data, list(fds)


def send(connection, data, fds):
    """Sends it all, the file descriptors with the first bytes, and closes this side's copies."""
    try:
        sent = connection.sendmsg([data], [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))] if fds else [])
        while sent < len(data):
            sent += connection.send(data[sent:])
        return True
    except OSError:
        return False
    finally:
        for fd in fds:
            os.close(fd)


class Pair:
    def __init__(self, client, compositor):
        self.client = client
        self.compositor = compositor
        self.late = []  # (when it is due, bytes, file descriptors) from the compositor
        self.compositor_closed = False
        self.answered = False  # whether a message of the compositor has reached the client

    def drop_late(self):
        for _, _, fds in self.late:
            for fd in fds:
                os.close(fd)
        self.late.clear()

    def close(self):
        self.drop_late()
        self.client.close()
        self.compositor.close()


def main(listen, compositor_path, delay, first_only):
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(listen)
    server.listen(16)
    pairs = []
    while True:
        now = time.monotonic()
        for pair in list(pairs):
            while pair.late and pair.late[0][0] <= now:
                _, data, fds = pair.late.pop(0)
                if send(pair.client, data, fds):
                    pair.answered = True
                else:
                    pair.compositor_closed = True
                    pair.drop_late()
            if pair.compositor_closed and not pair.late:
                # What the compositor said before it closed the connection (an error) has reached the client.
                pair.close()
                pairs.remove(pair)
        due = [pair.late[0][0] for pair in pairs if pair.late]
        timeout = max(0.0, min(due) - now) if due else None
        watched = [server] + [pair.client for pair in pairs] + [pair.compositor for pair in pairs if not pair.compositor_closed]
        readable = select.select(watched, [], [], timeout)[0]
        for connection in readable:
            if connection is server:
                client, _ = server.accept()
                upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                try:
                    upstream.connect(compositor_path)
                except OSError:
                    client.close()
                    upstream.close()
                    continue
                pairs.append(Pair(client, upstream))
                continue
            pair = next((pair for pair in pairs if connection in (pair.client, pair.compositor)), None)
            if pair is None:
                continue  # closed by an earlier connection of this round
            got = receive(connection)
            if connection is pair.client:
                if got is None:
                    pair.close()
                    pairs.remove(pair)
                elif pair.compositor_closed:
                    # Lost, as it would be; what the compositor said last still reaches the client.
                    for fd in got[1]:
                        os.close(fd)
                elif not send(pair.compositor, *got):
                    pair.compositor_closed = True
            elif got is None:
                pair.compositor_closed = True
            else:
                pair.late.append((time.monotonic() + (0 if first_only and pair.answered else delay), *got))


if __name__ == "__main__":
    first = len(sys.argv) > 1 and sys.argv[1] == "--first"
    arguments = sys.argv[2:] if first else sys.argv[1:]
    if len(arguments) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    main(arguments[0], arguments[1], float(arguments[2]), first)
